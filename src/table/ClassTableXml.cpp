#include "table/ClassTable.h"
#include "table/ClassTableFileIo.h"

#include "util/TextEncoding.h"
#include "util/DecimalText.h"

#include <algorithm>
#include <bit>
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

// The tags the cell loop looks for, as objects of their own so that the loop can be compiled for
// each form with the tags' bytes and lengths known.
template <bool Compact>
struct CellTags;

template <>
struct CellTags<false>
{
    static constexpr std::string_view row = "<CLASS_TABLE_ROW>";
    static constexpr std::string_view cell = "<CLASS_TABLE_COLUMN>";
    static constexpr std::string_view cellEnd = "</CLASS_TABLE_COLUMN>";
};

template <>
struct CellTags<true>
{
    static constexpr std::string_view row = "<CT_R>";
    static constexpr std::string_view cell = "<CT_C";
    static constexpr std::string_view cellEnd = "</CT_C>";
};

constexpr XmlTags kFullTags = {
    "CLASS_TABLE_XML",   "<CLASS_TABLE_ROWS>",    "</CLASS_TABLE_ROWS>",
    "<CLASS_TABLE_COLUMNS>", "</CLASS_TABLE_COLUMNS>", "<CLASS_TABLE_CHARSET>",
    "</CLASS_TABLE_CHARSET>", CellTags<false>::row, "</CLASS_TABLE_ROW>",
    CellTags<false>::cell, CellTags<false>::cellEnd,
};

constexpr XmlTags kCompactTags = {
    "CLASS_TABLE_XML2", "<CT_ROWS>", "</CT_ROWS>", "<CT_COLUMNS>", "</CT_COLUMNS>",
    "<CT_CHARSET>", "</CT_CHARSET>", CellTags<true>::row, "</CT_R>", CellTags<true>::cell, CellTags<true>::cellEnd,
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

// Byte comparison kept inline: tags are compared hundreds of times per file, and with the tag's
// length known when this is compiled the comparison is a few eight-byte loads.
template <typename Word>
bool SameWord(const char* a, const char* b)
{
    Word x;
    Word y;
    std::memcpy(&x, a, sizeof x);
    std::memcpy(&y, b, sizeof y);
    return x == y;
}

// The last word overlaps the one before it rather than ending in a byte loop.
inline bool SameBytes(const char* a, const char* b, std::size_t count)
{
    if (count >= 8) {
        for (std::size_t i = 0; i + 8 < count; i += 8) {
            if (!SameWord<std::uint64_t>(a + i, b + i))
                return false;
        }
        return SameWord<std::uint64_t>(a + count - 8, b + count - 8);
    }
    if (count >= 4)
        return SameWord<std::uint32_t>(a, b) && SameWord<std::uint32_t>(a + count - 4, b + count - 4);
    for (std::size_t i = 0; i < count; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

// Offset of the first byte equal to c at or after from, or npos. The next tag of a well-formed
// file lies within a few bytes, so the first eight are looked at in one word before memchr, whose
// call costs more than such a short search.
inline std::size_t FindByte(std::string_view text, std::size_t from, char c)
{
    if (from >= text.size())
        return std::string_view::npos;
    const char* const at = text.data() + from;
    const std::size_t left = text.size() - from;
    if constexpr (std::endian::native == std::endian::little) {
        if (left >= 8) {
            std::uint64_t word;
            std::memcpy(&word, at, 8);
            constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
            constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
            const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
            // The lowest set high bit marks the first zero byte of x exactly; bits above it may
            // be false alarms, which do not matter.
            const std::uint64_t zeros = (x - kOnes) & ~x & kHighs;
            if (zeros != 0)
                return from + static_cast<std::size_t>(std::countr_zero(zeros) / 8);
            const void* hit = std::memchr(at + 8, c, left - 8);
            return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text.data())
                       : std::string_view::npos;
        }
    }
    const void* hit = std::memchr(at, c, left);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) : std::string_view::npos;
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

// The first occurrence of Tag at or after from. In a well-formed file the tag sought is the first
// byte equal to its first byte after from, which costs a glance; *next tells whether that was the
// case, and so that no such byte lies in [from, answer). Anything else is left to the finder.
template <const std::string_view& Tag>
inline std::size_t FindTag(std::string_view text, std::size_t from, ForwardFinder& finder, bool& next)
{
    const std::size_t at = FindByte(text, from, Tag[0]);
    next = at != std::string_view::npos && text.size() - at >= Tag.size() &&
           SameBytes(text.data() + at, Tag.data(), Tag.size());
    return next ? at : finder.Find(from);
}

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
    return compact ? ParseXmlCells<true>(text, p, columns, rows) : ParseXmlCells<false>(text, p, columns, rows);
}

template <bool Compact>
bool CClassTable::ParseXmlCells(std::string_view text, std::size_t p, int columns, int rows)
{
    using Tags = CellTags<Compact>;
    CCodePageConverter converter(m_nCharset);
    const bool convert = m_nCharset != kCharsetUtf8;
    ForwardFinder rowFinder(text, Tags::row);
    ForwardFinder cellFinder(text, Tags::cell);
    ForwardFinder cellEndFinder(text, Tags::cellEnd);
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
    bool next = false;
    for (int r = 0; r < rows; ++r) {
        const std::size_t row = FindTag<Tags::row>(text, std::max(p, searchFrom), rowFinder, next);
        if (row == std::string_view::npos) {
            SetSize(columns, r);
            return true;
        }
        p = row + Tags::row.size();
        searchFrom = p;
        for (int c = 0; c < columns; ++c) {
            const std::size_t cell = FindTag<Tags::cell>(text, std::max(p, searchFrom), cellFinder, next);
            if (cell == std::string_view::npos) {
                SetSize(columns, r);
                return false;
            }
            std::size_t textStart = cell + Tags::cell.size();
            if constexpr (Compact) {
                const std::size_t close = closeFinder.Find(textStart);
                if (close == std::string_view::npos) {
                    SetSize(columns, r);
                    return false;
                }
                textStart = close + 1;
            }
            const std::size_t cellEnd = FindTag<Tags::cellEnd>(text, textStart, cellEndFinder, next);
            if (cellEnd == std::string_view::npos) {
                SetSize(columns, r);
                return false;
            }
            // The end tag holds no "<" but its first byte, and none lies before it in the cell:
            // no start tag can begin before the end tag's end.
            searchFrom = next ? cellEnd + Tags::cellEnd.size() : textStart;
            if (c == 0) {
                const std::size_t cellsLeft = (text.size() - textStart) / Tags::cellEnd.size() + 1;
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
