#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A rectangular table of text cells addressed by (column, row). It holds a chord shape and, in
// memory, the program's small lists (chord files found, MIDI ports, language files). Cells are
// UTF-8 byte strings; numbers and flags are decimal text. The table's charset is a Windows code
// page number used only by the file forms, which convert every cell to it on writing and back to
// UTF-8 on reading.
//
// The logical size (GetRowCount x GetColumnCount) is independent of the stored cells: storing a
// cell never changes the size, and a cell is visible only while it lies inside the size. Shrinking
// the size hides cells without deleting them; growing it shows them again.
//
// The access guard refuses a change made from inside a reading operation of the same table. It is
// plain state for one thread and does no locking: a worker thread must read its own copy.
class CClassTable
{
public:
    CClassTable();
    // A copy holds every cell of the source's logical size (absent cells become empty texts). The
    // charset and the file charset are not copied: the copy starts with UTF-8 and no file charset.
    CClassTable(const CClassTable& source);
    // Same rule as the copy constructor: this table is cleared, then filled with CopyFrom; its own
    // charset stays.
    CClassTable& operator=(const CClassTable& source);
    ~CClassTable() = default;

    bool CopyFrom(const CClassTable& source);
    // The copy assignment without copying a cell, for a large table made on a worker and handed
    // to the window: source's size and the cells inside it move here as they are (absent cells
    // stay absent; this table's charsets stay), the cells outside it are dropped as a copy drops
    // them, and source is left empty, as Clear leaves it. False, with both tables as they were,
    // while either is being read or written.
    bool MoveFrom(CClassTable& source);

    // Size
    void Create(int columns, int rows);
    bool SetSize(int columns, int rows);
    void AddRows(int count);
    bool DeleteRow(int row);
    void Clear();
    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nColumns; }

    // Cells
    bool SetText(int column, int row, std::string_view text);
    bool SetInt(int column, int row, int value);
    std::string GetText(int column, int row) const;
    int GetLength(int column, int row) const;
    int GetInt(int column, int row) const;
    bool GetBool(int column, int row) const;
    int FindRow(int column, std::string_view text) const;

    // Charset of the file forms: 65001 for UTF-8, otherwise a Windows code page.
    void SetCharset(int codePage) { m_nCharset = codePage; }
    int GetCharset() const { return m_nCharset; }
    // The charset number recorded in the file read last; -2 when none was read.
    int GetFileCharset() const { return m_nFileCharset; }

    const std::string& GetSeparator() const { return m_strSeparator; }
    void SetSeparator(std::string_view separator) { m_strSeparator = separator; }

    // File forms. Paths are UTF-8. The writers replace the target only when every byte was
    // written (temporary file in the same folder, renamed over the old one) and answer false
    // otherwise; the readers clear the table first and answer false for a file that is missing,
    // empty or not of their form.
    bool ReadBinary(const std::string& path);
    bool WriteBinary(const std::string& path) const;
    bool ReadXml(const std::string& path);
    bool WriteXml(const std::string& path) const;
    bool ReadXml2(const std::string& path);
    bool WriteXml2(const std::string& path) const;
    bool WriteHtml(const std::string& path) const;
    bool WriteText(const std::string& path) const;

    // The same forms on byte images held in memory; the file operations above add only the file
    // handling. The parsers take any bytes and never read outside them.
    std::string BuildBinaryImage() const;
    bool ParseBinaryImage(std::string_view image);
    std::string BuildXmlText() const;
    std::string BuildXml2Text() const;
    bool ParseXmlText(std::string_view text);
    bool ParseXml2Text(std::string_view text);
    std::string BuildHtmlText() const;
    std::string BuildSeparatedText() const;

    // Arbitrary bytes kept in one cell as "<CT_STREAM>" and two lowercase hex digits per byte.
    bool SetStream(int column, int row, const std::uint8_t* bytes, int count);
    // Decodes a stream cell into buffer when capacity exceeds the stream's size; capacity is set
    // to that size either way, so a caller can ask first and then fetch.
    bool GetStream(int column, int row, std::uint8_t* buffer, int& capacity) const;

private:
    enum class Access { Idle, Reading, Writing };

    bool BeginWriting() const;
    bool BeginReading() const;
    void EndAccess() const;

    // The one storing step behind SetText, SetInt, CopyFrom and the file readers. The readers'
    // case, a cell appended to its row, is inline because they store every cell through it.
    void StoreText(int column, int row, std::string_view text);
    void StoreTextAnywhere(int column, int row, std::string_view text);
    // Readers store cells row by row; room for a row's cells is made once, just before its first
    // cell is stored, so that an unfinished read never leaves a row without cells behind.
    void ReserveNextRow(int row, std::size_t cells);
    const std::string* FindCell(int column, int row) const;
    bool ParseXmlForm(std::string_view text, bool compact);
    // The rows and cells of either XML form, from offset from on, once the counts are known.
    template <bool Compact>
    bool ParseXmlCells(std::string_view text, std::size_t from, int columns, int rows);
    // Reads a table file whole; false for an empty path, an unreadable or an empty file.
    static bool ReadTableFile(const std::string& path, std::string& bytes);
    // Writes a file form built by build(); false when it could not be built or written.
    template <typename Build>
    static bool WriteTableFile(const std::string& path, Build build);

    std::vector<std::vector<std::string>> m_Cells;
    // The guard changes during reads, which are const operations.
    mutable Access m_nAccess = Access::Idle;
    bool m_bCreated = false;
    mutable std::int32_t m_nReaders = 0;
    std::int32_t m_nRows = 0;
    std::int32_t m_nColumns = 0;
    std::int32_t m_nCharset = 65001;
    std::int32_t m_nFileCharset = -2;
    std::string m_strSeparator = ";";
};

inline void CClassTable::StoreText(int column, int row, std::string_view text)
{
    const auto r = static_cast<std::size_t>(row);
    if (r < m_Cells.size() && static_cast<std::size_t>(column) == m_Cells[r].size())
        m_Cells[r].emplace_back(text);
    else
        StoreTextAnywhere(column, row, text);
}
