#include "table/ClassTable.h"
#include "table/ClassTableFileIo.h"

#include "i18n/TextEncoding.h"
#include "table/DecimalText.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n";

// The tags of one of the two text forms.
struct XmlTags
{
    std::string_view root;
    std::string_view rows;
    std::string_view rowsEnd;
    std::string_view columns;
    std::string_view columnsEnd;
    std::string_view charset;
    std::string_view charsetEnd;
    std::string_view row;
    std::string_view rowEnd;
    std::string_view cell;      // full form: the whole start tag; compact form: "<CT_C" before "=N>"
    std::string_view cellEnd;
};

constexpr XmlTags kFullTags = {
    "CLASS_TABLE_XML",   "<CLASS_TABLE_ROWS>",    "</CLASS_TABLE_ROWS>",
    "<CLASS_TABLE_COLUMNS>", "</CLASS_TABLE_COLUMNS>", "<CLASS_TABLE_CHARSET>",
    "</CLASS_TABLE_CHARSET>", "<CLASS_TABLE_ROW>", "</CLASS_TABLE_ROW>",
    "<CLASS_TABLE_COLUMN>", "</CLASS_TABLE_COLUMN>",
};

constexpr XmlTags kCompactTags = {
    "CLASS_TABLE_XML2", "<CT_ROWS>", "</CT_ROWS>", "<CT_COLUMNS>", "</CT_COLUMNS>",
    "<CT_CHARSET>", "</CT_CHARSET>", "<CT_R>", "</CT_R>", "<CT_C", "</CT_C>",
};

void AppendNumberLine(std::string& text, std::string_view start, int value, std::string_view end)
{
    char number[16];
    std::snprintf(number, sizeof number, "%d", value);
    text += start;
    text += number;
    text += end;
    text += "\r\n";
}

// Byte comparison kept inline: tags are compared hundreds of times per file, and a call into
// memcmp costs more than comparing their twenty-odd bytes eight at a time.
bool SameBytes(const char* a, const char* b, std::size_t count)
{
    while (count >= 8) {
        std::uint64_t x;
        std::uint64_t y;
        std::memcpy(&x, a, 8);
        std::memcpy(&y, b, 8);
        if (x != y)
            return false;
        a += 8;
        b += 8;
        count -= 8;
    }
    while (count > 0) {
        if (*a++ != *b++)
            return false;
        --count;
    }
    return true;
}

// Finds a tag from ever later positions, as the readers do, remembering the last answer: while the
// search start has not passed the occurrence found before, that occurrence is still the first
// one. Each byte of the text is thus scanned once per tag, so a file built to make every search run
// to the end cannot make reading take quadratic time.
class ForwardFinder
{
public:
    ForwardFinder(std::string_view text, std::string_view tag) : m_text(text), m_tag(tag) {}

    std::size_t Find(std::size_t from)
    {
        if (m_bValid && from >= m_nFrom && (m_nFound == std::string_view::npos || from <= m_nFound))
            return m_nFound;
        m_nFrom = from;
        m_nFound = Search(from);
        m_bValid = true;
        return m_nFound;
    }

    // The same answer, looking first at the few bytes after from: in a well-formed file the tag
    // sought is the first candidate there. When it is, *first tells that no byte equal to the
    // tag's first byte lies in [from, answer), which lets the caller skip that stretch later.
    std::size_t FindNear(std::size_t from, bool& first)
    {
        first = false;
        if (from > m_text.size())
            return std::string_view::npos;
        const std::size_t end = std::min(m_text.size(), from + 32);
        for (std::size_t i = from; i < end; ++i) {
            if (m_text[i] != m_tag[0])
                continue;
            if (m_text.size() - i >= m_tag.size() && SameBytes(m_text.data() + i, m_tag.data(), m_tag.size())) {
                first = true;
                return i;
            }
            return Find(from);
        }
        return end == m_text.size() ? std::string_view::npos : Find(from);
    }

private:
    // Find the tag's first byte, then check its second and last bytes, which tell the tags of
    // these files apart (they share "<CLASS_TABLE_"), before comparing the whole tag.
    std::size_t Search(std::size_t from) const
    {
        const std::size_t length = m_tag.size();
        if (from > m_text.size() || m_text.size() - from < length)
            return std::string_view::npos;
        const char* const begin = m_text.data();
        const char* const last = begin + (m_text.size() - length);   // last possible start
        const char* at = begin + from;
        while (at <= last) {
            at = static_cast<const char*>(std::memchr(at, m_tag[0], static_cast<std::size_t>(last - at) + 1));
            if (!at)
                return std::string_view::npos;
            if (length == 1 || (at[1] == m_tag[1] && at[length - 1] == m_tag[length - 1] &&
                                SameBytes(at + 2, m_tag.data() + 2, length - 2)))
                return static_cast<std::size_t>(at - begin);
            ++at;
        }
        return std::string_view::npos;
    }

    std::string_view m_text;
    std::string_view m_tag;
    std::size_t m_nFrom = 0;
    std::size_t m_nFound = std::string_view::npos;
    bool m_bValid = false;
};

std::string_view Between(std::string_view text, std::size_t from, std::size_t to)
{
    return to > from ? text.substr(from, to - from) : std::string_view();
}

template <bool Compact>
std::string BuildXmlForm(const CClassTable& table, int charset)
{
    const XmlTags& tags = Compact ? kCompactTags : kFullTags;
    const int rows = table.GetRowCount();
    const int columns = table.GetColumnCount();
    CCodePageConverter converter(charset);
    const bool convert = charset != kCharsetUtf8;

    std::string text;
    text.reserve(256 + static_cast<std::size_t>(rows > 0 ? rows : 0) *
                           static_cast<std::size_t>(columns > 0 ? columns : 0) * 48);
    text += kDeclaration;
    text += '<';
    text += tags.root;
    text += ">\r\n";
    AppendNumberLine(text, tags.rows, rows, tags.rowsEnd);
    AppendNumberLine(text, tags.columns, columns, tags.columnsEnd);
    AppendNumberLine(text, tags.charset, charset, tags.charsetEnd);
    for (int r = 0; r < rows; ++r) {
        text += ' ';
        text += tags.row;
        text += "\r\n";
        for (int c = 0; c < columns; ++c) {
            text += "  ";
            text += tags.cell;
            if (Compact) {
                // The stored length in UTF-8 bytes, directly behind the element name.
                const int length = table.GetLength(c, r);
                char number[16];
                std::snprintf(number, sizeof number, "=%d>", length < 0 ? 0 : length);
                text += number;
            }
            const std::string cell = table.GetText(c, r);
            text += convert ? converter.FromUtf8(cell) : cell;
            text += tags.cellEnd;
            text += "\r\n";
        }
        text += ' ';
        text += tags.rowEnd;
        text += "\r\n";
    }
    text += "</";
    text += tags.root;
    text += ">\r\n";
    return text;
}

} // namespace

std::string CClassTable::BuildXmlText() const
{
    return BuildXmlForm<false>(*this, m_nCharset);
}

std::string CClassTable::BuildXml2Text() const
{
    return BuildXmlForm<true>(*this, m_nCharset);
}

bool CClassTable::WriteXml(const std::string& path) const
{
    return WriteTableFile(path, [this] { return BuildXmlText(); });
}

bool CClassTable::WriteXml2(const std::string& path) const
{
    return WriteTableFile(path, [this] { return BuildXml2Text(); });
}

bool CClassTable::ParseXmlText(std::string_view text)
{
    Clear();
    return ParseXmlForm(text, false);
}

bool CClassTable::ParseXml2Text(std::string_view text)
{
    Clear();
    return ParseXmlForm(text, true);
}

bool CClassTable::ParseXmlForm(std::string_view text, bool compact)
{
    // The text ends at its first zero byte, so a UTF-16 file is not taken for one of ours.
    text = text.substr(0, text.find('\0'));
    if (compact && (text.find(kCompactTags.rows) == std::string_view::npos ||
                    text.find(kCompactTags.rowsEnd) == std::string_view::npos))
        compact = false;
    const XmlTags& tags = compact ? kCompactTags : kFullTags;

    const std::size_t rowsStart = text.find(tags.rows);
    const std::size_t rowsEnd = text.find(tags.rowsEnd);
    if (rowsStart == std::string_view::npos || rowsEnd == std::string_view::npos)
        return false;
    const int rows = ParseLeadingInt(Between(text, rowsStart + tags.rows.size(), rowsEnd));

    const std::size_t columnsStart = text.find(tags.columns, rowsEnd + 1);
    if (columnsStart == std::string_view::npos)
        return false;
    const std::size_t columnsEnd = text.find(tags.columnsEnd, columnsStart);
    if (columnsEnd == std::string_view::npos)
        return false;
    const int columns = ParseLeadingInt(Between(text, columnsStart + tags.columns.size(), columnsEnd));

    std::size_t p = columnsEnd + 1;
    int charset = -2;
    const std::size_t charsetStart = text.find(tags.charset, p);
    if (charsetStart != std::string_view::npos && text.find(tags.charsetEnd, p) != std::string_view::npos) {
        const std::size_t charsetEnd = text.find(tags.charsetEnd, charsetStart + tags.charset.size());
        if (charsetEnd != std::string_view::npos) {
            charset = ParseLeadingInt(Between(text, charsetStart + tags.charset.size(), charsetEnd));
            p = charsetEnd + 1;
        }
    }
    m_nFileCharset = charset;
    SetSize(columns, rows);

    CCodePageConverter converter(m_nCharset);
    const bool convert = m_nCharset != kCharsetUtf8;
    ForwardFinder rowFinder(text, tags.row);
    ForwardFinder cellFinder(text, tags.cell);
    ForwardFinder cellEndFinder(text, tags.cellEnd);
    ForwardFinder closeFinder(text, ">");
    // A cell's text runs to its end tag while the next cell is looked for right behind its start
    // tag, so in a damaged file the cells can overlap and every cell can hold most of the file.
    // A sound file stores each byte once (up to three UTF-8 bytes once converted); a file whose
    // cells would add up to far more than that is taken as damaged instead of filling memory.
    const std::size_t budget = 4 * text.size() + 4096;
    std::size_t stored = 0;
    // Every row and every cell moves p forward past a tag, so the loops end with the text however
    // large the counts claim to be.
    // Where the next tag may be looked for: behind the previous cell's end tag when nothing
    // tag-like came between that cell's start and its end tag, else at p.
    std::size_t searchFrom = p;
    for (int r = 0; r < rows; ++r) {
        const std::size_t row = rowFinder.Find(std::max(p, searchFrom));
        if (row == std::string_view::npos) {
            SetSize(columns, r);
            return true;
        }
        p = row + tags.row.size();
        searchFrom = p;
        for (int c = 0; c < columns; ++c) {
            bool first = false;
            const std::size_t cell = cellFinder.FindNear(std::max(p, searchFrom), first);
            if (cell == std::string_view::npos) {
                SetSize(columns, r);
                return false;
            }
            std::size_t textStart = cell + tags.cell.size();
            if (compact) {
                const std::size_t close = closeFinder.FindNear(textStart, first);
                if (close == std::string_view::npos) {
                    SetSize(columns, r);
                    return false;
                }
                textStart = close + 1;
            }
            const std::size_t cellEnd = cellEndFinder.FindNear(textStart, first);
            if (cellEnd == std::string_view::npos) {
                SetSize(columns, r);
                return false;
            }
            // The end tag holds no "<" but its first byte, and none lies before it in the cell:
            // no start tag can begin before the end tag's end.
            searchFrom = first ? cellEnd + tags.cellEnd.size() : textStart;
            if (c == 0) {
                const std::size_t cellsLeft = (text.size() - textStart) / tags.cellEnd.size() + 1;
                ReserveNextRow(r, std::min<std::size_t>(static_cast<std::size_t>(columns), cellsLeft));
            }
            const std::string_view cellText = text.substr(textStart, cellEnd - textStart);
            stored += cellText.size();
            if (stored > budget) {
                Clear();
                return false;
            }
            if (convert)
                StoreText(c, r, converter.ToUtf8(cellText));
            else
                StoreText(c, r, cellText);
            // The next search starts right behind this cell's start tag (behind its ">" in the
            // compact form), not behind its end tag.
            p = textStart;
        }
    }
    return true;
}

bool CClassTable::ReadXml(const std::string& path)
{
    Clear();
    std::string text;
    if (!ReadTableFile(path, text))
        return false;
    return ParseXmlText(text);
}

bool CClassTable::ReadXml2(const std::string& path)
{
    Clear();
    std::string text;
    if (!ReadTableFile(path, text))
        return false;
    return ParseXml2Text(text);
}
