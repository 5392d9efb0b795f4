/*
 * Keeps the cells as a vector of rows of strings whose stored shape may differ from the logical
 * size in m_nRows and m_nColumns. FindCell is the gate through which reads see only cells inside
 * that size. The public changes take the write guard with BeginWriting, GetText, FindRow and
 * CopyFrom read under BeginReading, and each releases it with EndAccess, so a change attempted
 * during a read is refused. Clear hands small emptied rows to a per-thread pool, and
 * ReserveNextRow takes rows back from it when a reader appends rows.
 */
#include "table/ClassTable.h"

#include "util/DecimalText.h"

#include <climits>

namespace {

// Rows taken out of tables by Clear, kept with their memory for the next read on the same thread:
// a chord file loaded again and again (the chord list reads thousands) then needs no new rows.
// Only a chord file's few short rows are kept, never a large list's.
constexpr std::size_t kMaxSpareRows = 16;
// A row whose capacity is above this many strings is let go with its table instead of being kept.
constexpr std::size_t kMaxSpareCells = 64;

std::vector<std::vector<std::string>>& SpareRows()
{
    // thread_local gives each thread its own pool, so rows never pass between threads and the pool
    // needs no lock.
    thread_local std::vector<std::vector<std::string>> rows;
    return rows;
}

} // namespace

CClassTable::CClassTable() = default;

CClassTable::CClassTable(const CClassTable& source)
{
    CopyFrom(source);
}

CClassTable& CClassTable::operator=(const CClassTable& source)
{
    if (this != &source) {
        // Clearing first drops stored cells outside the source's size and resets m_bCreated, so
        // the SetSize in CopyFrom creates the table anew.
        Clear();
        CopyFrom(source);
    }
    return *this;
}

bool CClassTable::CopyFrom(const CClassTable& source)
{
    if (!source.BeginReading())
        return false;
    const int columns = source.m_nColumns;
    const int rows = source.m_nRows;
    SetSize(columns, rows);
    if (!BeginWriting()) {
        source.EndAccess();
        return false;
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const std::string* cell = source.FindCell(c, r);
            // Absent cells are stored as empty texts, so the copy has every cell of the source's
            // logical size. After each row's first cell, every cell is appended in order and
            // StoreText takes its append path.
            StoreText(c, r, cell ? std::string_view(*cell) : std::string_view());
        }
    }
    EndAccess();
    source.EndAccess();
    return true;
}

bool CClassTable::MoveFrom(CClassTable& source)
{
    if (this == &source)
        return true;
    if (!source.BeginWriting())
        return false;
    if (!BeginWriting()) {
        source.EndAccess();
        return false;
    }
    m_Cells = std::move(source.m_Cells);
    // Cells outside the logical size are not part of the table, as a copy leaves them out.
    if (m_Cells.size() > static_cast<std::size_t>(source.m_nRows))
        m_Cells.resize(static_cast<std::size_t>(source.m_nRows));
    for (auto& row : m_Cells) {
        if (row.size() > static_cast<std::size_t>(source.m_nColumns))
            row.resize(static_cast<std::size_t>(source.m_nColumns));
    }
    m_nRows = source.m_nRows;
    m_nColumns = source.m_nColumns;
    m_bCreated = source.m_bCreated;
    source.m_Cells.clear();
    source.m_nRows = 0;
    source.m_nColumns = 0;
    source.m_bCreated = false;
    EndAccess();
    source.EndAccess();
    return true;
}

bool CClassTable::BeginWriting() const
{
    // Only an idle table may be written: a read in progress, even further up the same call stack,
    // refuses the change.
    if (m_nAccess != Access::Idle)
        return false;
    m_nAccess = Access::Writing;
    return true;
}

bool CClassTable::BeginReading() const
{
    if (m_nAccess == Access::Writing)
        return false;
    ++m_nReaders;
    m_nAccess = Access::Reading;
    return true;
}

void CClassTable::EndAccess() const
{
    if (m_nAccess == Access::Writing) {
        m_nAccess = Access::Idle;
        m_nReaders = 0;
        return;
    }
    --m_nReaders;
    if (m_nReaders <= 0) {
        m_nReaders = 0;
        m_nAccess = Access::Idle;
    }
}

void CClassTable::Create(int columns, int rows)
{
    // Create works once per table: after it only SetSize changes the size, until Clear resets
    // m_bCreated. A rows value of 0 keeps the current row count.
    if (columns <= 0 || rows < 0 || m_bCreated)
        return;
    if (!BeginWriting())
        return;
    m_nColumns = columns;
    if (rows > 0)
        m_nRows = rows;
    m_bCreated = true;
    EndAccess();
}

bool CClassTable::SetSize(int columns, int rows)
{
    if (rows < 0 || columns <= 0)
        return false;
    if (!m_bCreated) {
        // A table not yet created goes through Create, so SetSize(3, 0) on a fresh table gives 3
        // columns and 0 rows and returns true.
        Create(columns, rows);
        return m_bCreated;
    }
    if (!BeginWriting())
        return false;
    m_nColumns = columns;
    m_nRows = rows;
    EndAccess();
    return true;
}

void CClassTable::AddRows(int count)
{
    if (count <= 0 || !m_bCreated)
        return;
    if (!BeginWriting())
        return;
    // Saturate rather than overflow: a row count past INT_MAX cannot be addressed anyway.
    m_nRows = m_nRows > INT_MAX - count ? INT_MAX : m_nRows + count;
    EndAccess();
}

bool CClassTable::DeleteRow(int row)
{
    // row indexes the stored rows, not the logical size; an absent or empty stored row counts as
    // nothing to delete. Later rows move up by one.
    if (row < 0 || static_cast<std::size_t>(row) >= m_Cells.size())
        return false;
    if (m_Cells[static_cast<std::size_t>(row)].empty())
        return false;
    if (!BeginWriting())
        return false;
    m_Cells.erase(m_Cells.begin() + row);
    // A row stored outside the logical size can be deleted while the count is already 0; the
    // count must not go negative, or every writer would record a nonsensical size.
    if (m_nRows > 0)
        --m_nRows;
    EndAccess();
    return true;
}

void CClassTable::Clear()
{
    if (!BeginWriting())
        return;
    std::vector<std::vector<std::string>>& spare = SpareRows();
    // Only rows small enough to be worth keeping go to the pool, which stops taking rows at
    // kMaxSpareRows; cleared rows keep their capacity.
    for (auto& row : m_Cells) {
        if (spare.size() >= kMaxSpareRows)
            break;
        if (row.capacity() > kMaxSpareCells)
            continue;
        row.clear();
        spare.push_back(std::move(row));
    }
    m_Cells.clear();
    m_nRows = 0;
    m_nColumns = 0;
    m_bCreated = false;
    EndAccess();
}

void CClassTable::StoreTextAnywhere(int column, int row, std::string_view text)
{
    const auto c = static_cast<std::size_t>(column);
    const auto r = static_cast<std::size_t>(row);
    // Grows the stored shape, never the logical size: an existing row is padded with empty texts
    // up to column, and missing rows are appended with column + 1 empty texts each. Example: on an
    // empty table, (2, 1) adds two rows of three cells.
    if (r < m_Cells.size()) {
        std::vector<std::string>& cells = m_Cells[r];
        if (c >= cells.size())
            cells.resize(c + 1);
        cells[c].assign(text);
        return;
    }
    while (m_Cells.size() <= r)
        m_Cells.emplace_back(c + 1);
    m_Cells[r][c].assign(text);
}

void CClassTable::ReserveNextRow(int row, std::size_t cells)
{
    if (row < 0 || static_cast<std::size_t>(row) != m_Cells.size())
        return;
    std::vector<std::vector<std::string>>& spare = SpareRows();
    if (spare.empty()) {
        m_Cells.emplace_back().reserve(cells);
        return;
    }
    m_Cells.push_back(std::move(spare.back()));
    spare.pop_back();
    m_Cells.back().reserve(cells);
}

const std::string* CClassTable::FindCell(int column, int row) const
{
    // Stored cells outside the logical size are hidden here, and a stored row shorter than column
    // also gives null.
    if (column < 0 || row < 0 || column >= m_nColumns || row >= m_nRows)
        return nullptr;
    const auto r = static_cast<std::size_t>(row);
    const auto c = static_cast<std::size_t>(column);
    if (r >= m_Cells.size() || c >= m_Cells[r].size())
        return nullptr;
    return &m_Cells[r][c];
}

bool CClassTable::SetText(int column, int row, std::string_view text)
{
    // A negative position cannot be stored; refusing it keeps a caller's bad index from
    // corrupting memory.
    if (column < 0 || row < 0)
        return false;
    if (!BeginWriting())
        return false;
    StoreText(column, row, text);
    EndAccess();
    return true;
}

bool CClassTable::SetInt(int column, int row, int value)
{
    return SetText(column, row, std::to_string(value));
}

std::string CClassTable::GetText(int column, int row) const
{
    if (!BeginReading())
        return {};
    const std::string* cell = FindCell(column, row);
    std::string text = cell ? *cell : std::string();
    EndAccess();
    return text;
}

int CClassTable::GetLength(int column, int row) const
{
    const std::string* cell = FindCell(column, row);
    if (!cell)
        return -1;
    // -1 tells an absent cell from an empty one, which gives 0; a text longer than INT_MAX bytes
    // reports INT_MAX.
    return cell->size() > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(cell->size());
}

int CClassTable::GetInt(int column, int row) const
{
    const std::string* cell = FindCell(column, row);
    if (!cell)
        return 0;
    // Like strtol on the text: the conversion ends at its first zero byte.
    const std::size_t zero = cell->find('\0');
    return ParseLeadingInt(std::string_view(*cell).substr(0, zero));
}

bool CClassTable::GetBool(int column, int row) const
{
    const std::string* cell = FindCell(column, row);
    // Only the first byte counts: "1" and "10" are true, while "0", "true" and an empty or absent
    // cell are false.
    return cell && !cell->empty() && (*cell)[0] == '1';
}

namespace {

bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // ASCII letters only: the lowering of the C locale, which stored lists were matched with.
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        // Adding 32 maps 'A'..'Z' to 'a'..'z'; bytes of 128 and above, as in UTF-8 letters, are
        // compared unchanged.
        const unsigned char lx = (x >= 'A' && x <= 'Z') ? static_cast<unsigned char>(x + 32) : x;
        const unsigned char ly = (y >= 'A' && y <= 'Z') ? static_cast<unsigned char>(y + 32) : y;
        if (lx != ly)
            return false;
    }
    return true;
}

} // namespace

int CClassTable::FindRow(int column, std::string_view text) const
{
    if (column < 0)
        return -1;
    if (!BeginReading())
        return -1;
    int found = -1;
    const auto c = static_cast<std::size_t>(column);
    // Every stored row is searched, including rows outside the logical size, and the first match
    // wins; rows too short to have the column are skipped.
    for (std::size_t r = 0; r < m_Cells.size(); ++r) {
        if (m_Cells[r].size() < c + 1)
            continue;
        if (EqualNoCase(m_Cells[r][c], text)) {
            found = r > static_cast<std::size_t>(INT_MAX) ? -1 : static_cast<int>(r);
            break;
        }
    }
    EndAccess();
    return found;
}
