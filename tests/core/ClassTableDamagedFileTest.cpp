/*
 * Feeds damaged copies of known-good table files to the binary reader and both XML readers and
 * checks what each of them does with the damage. Variants builds every truncation of a golden
 * file, two single-byte changes per position and 300 seeded corruptions at several places.
 * ReferenceParseXml restates the XML reading rules with plain substring searches. The first test
 * requires the fast readers to agree with it on every variant. The other tests check that refused
 * binary input leaves an empty table, that accepted binary input survives a write-and-read round
 * trip, that XML cells stay within what the input could hold, and that the file readers refuse
 * tiny or foreign files.
 */
#include "util/TextEncoding.h"
#include "table/ClassTable.h"
#include "util/DecimalText.h"

#include "TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

// Chord files come from other people. Every reader is fed every truncation and bit flips of the
// known-good files; none may crash or read outside the bytes (run under the address sanitizer to
// see the latter), and whatever a reader accepts must be a table the writers can write and read
// back unchanged.

namespace {

// Reads a golden file from the table folder of the test data directory given by QUORVEL_TEST_DATA.
std::string Golden(const std::string& name)
{
    return CTempFolder::Read(std::string(QUORVEL_TEST_DATA) + "/table/" + name);
}

// For a file of n bytes the result holds n truncations (lengths 0 to n-1, so the intact file is
// never among them), 2n single-byte changes and 300 multi-place corruptions, which is 3n + 300
// variants in all; an empty file gives no variants at all.
std::vector<std::string> Variants(const std::string& good)
{
    std::vector<std::string> variants;
    for (std::size_t length = 0; length < good.size(); ++length)
        variants.push_back(good.substr(0, length));
    for (std::size_t i = 0; i < good.size(); ++i) {
        std::string flipped = good;
        // Flips one bit per byte and cycles through the eight bit positions, so byte 0 has bit 0
        // flipped and byte 9 has bit 1 flipped (9 % 8 = 1).
        flipped[i] = static_cast<char>(flipped[i] ^ (1 << (i % 8)));
        variants.push_back(flipped);
        std::string high = good;
        // Puts a byte with the high bit set in place of the original, so code-page conversion gets
        // exercised; for i = 3 this is 0x80 | 111 = 0xEF.
        high[i] = static_cast<char>(0x80 | (i * 37 % 128));
        variants.push_back(high);
    }
    // A few hundred files damaged in several places at once, the same ones on every run.
    std::mt19937 random(12345);
    // The empty check also protects the modulo by damaged.size() below, which would divide by
    // zero.
    for (int n = 0; n < 300 && !good.empty(); ++n) {
        std::string damaged = good;
        // One to four changes per file; positions are drawn independently, so two changes may hit
        // the same byte.
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int k = 0; k < changes; ++k)
            damaged[random() % damaged.size()] = static_cast<char>(random() % 256);
        variants.push_back(damaged);
    }
    return variants;
}

// Compares the sizes, then every cell inside them through GetText; cells stored outside the size
// are not looked at, and an empty cell equals an absent one because both read as "".
bool SameVisibleCells(const CClassTable& a, const CClassTable& b)
{
    if (a.GetRowCount() != b.GetRowCount() || a.GetColumnCount() != b.GetColumnCount())
        return false;
    for (int r = 0; r < a.GetRowCount(); ++r) {
        for (int c = 0; c < a.GetColumnCount(); ++c) {
            if (a.GetText(c, r) != b.GetText(c, r))
                return false;
        }
    }
    return true;
}

// The reading rules of both XML forms written out plainly, one substring search per step, the way
// the format describes them: the yardstick for the fast reader, which must give the same table
// for any bytes at all. Only the guards against impossible column counts and overlapping cells
// are the reader's own additions.
bool ReferenceParseXml(std::string_view text, bool compact, CClassTable& table, int& fileCharset)
{
    table.Clear();
    // Everything from the first zero byte on is ignored, so text after a zero byte never reaches
    // the tag searches.
    text = text.substr(0, text.find('\0'));
    const auto npos = std::string_view::npos;
    // The compact form falls back to the full tag names when either compact rows tag is missing,
    // which is how the compact reader also accepts full-form files.
    if (compact && (text.find("<CT_ROWS>") == npos || text.find("</CT_ROWS>") == npos))
        compact = false;
    const std::string_view rowsTag = compact ? "<CT_ROWS>" : "<CLASS_TABLE_ROWS>";
    const std::string_view rowsEndTag = compact ? "</CT_ROWS>" : "</CLASS_TABLE_ROWS>";
    const std::string_view columnsTag = compact ? "<CT_COLUMNS>" : "<CLASS_TABLE_COLUMNS>";
    const std::string_view columnsEndTag = compact ? "</CT_COLUMNS>" : "</CLASS_TABLE_COLUMNS>";
    const std::string_view charsetTag = compact ? "<CT_CHARSET>" : "<CLASS_TABLE_CHARSET>";
    const std::string_view charsetEndTag = compact ? "</CT_CHARSET>" : "</CLASS_TABLE_CHARSET>";
    const std::string_view rowTag = compact ? "<CT_R>" : "<CLASS_TABLE_ROW>";
    const std::string_view cellTag = compact ? "<CT_C" : "<CLASS_TABLE_COLUMN>";
    const std::string_view cellEndTag = compact ? "</CT_C>" : "</CLASS_TABLE_COLUMN>";
    // A reversed range, where the end tag comes before the start tag's content, parses an empty
    // view instead of a wrapped length.
    auto number = [&](std::size_t from, std::size_t to) {
        return ParseLeadingInt(to > from ? text.substr(from, to - from) : std::string_view());
    };

    const std::size_t rowsStart = text.find(rowsTag);
    const std::size_t rowsEnd = text.find(rowsEndTag);
    if (rowsStart == npos || rowsEnd == npos)
        return false;
    const int rows = number(rowsStart + rowsTag.size(), rowsEnd);
    // The columns tag is only looked for after the rows end tag, so a file that gives columns
    // before rows fails here.
    const std::size_t columnsStart = text.find(columnsTag, rowsEnd + 1);
    if (columnsStart == npos)
        return false;
    const std::size_t columnsEnd = text.find(columnsEndTag, columnsStart);
    if (columnsEnd == npos)
        return false;
    const int columns = number(columnsStart + columnsTag.size(), columnsEnd);
    // A positive column count larger than the whole text is refused before SetSize, since no text
    // that short can hold that many cells.
    if (columns > 0 && static_cast<std::size_t>(columns) > text.size())
        return false;
    std::size_t p = columnsEnd + 1;
    // -2 is what is reported when no charset pair follows the counts.
    int charset = -2;
    const std::size_t charsetStart = text.find(charsetTag, p);
    // Both charset tags must come after the columns; a charset placed before the counts is
    // therefore ignored and the reported charset stays -2.
    if (charsetStart != npos && text.find(charsetEndTag, p) != npos) {
        const std::size_t charsetEnd = text.find(charsetEndTag, charsetStart + charsetTag.size());
        if (charsetEnd != npos) {
            charset = number(charsetStart + charsetTag.size(), charsetEnd);
            p = charsetEnd + 1;
        }
    }
    fileCharset = charset;
    // The size is set before any cell is read; with a column count below one SetSize refuses and
    // the table stays 0 by 0, yet the parse still returns true when the count tags were present.
    table.SetSize(columns, rows);
    // Cells are converted with the table's own charset, never the one named in the file, which is
    // only reported through fileCharset.
    CCodePageConverter converter(table.GetCharset());
    // Caps the total bytes of all cells at the larger of 64 MiB and four bytes per input byte plus
    // 4096; overlapping cells, each running to the same distant end tag, pass it after a few
    // cells.
    const std::size_t budget = std::max<std::size_t>(std::size_t{64} * 1024 * 1024, 4 * text.size() + 4096);
    std::size_t stored = 0;
    for (int r = 0; r < rows; ++r) {
        const std::size_t row = text.find(rowTag, p);
        // Fewer row tags than the count is not an error: the row count shrinks to the rows found
        // and the parse succeeds.
        if (row == npos) {
            table.SetSize(columns, r);
            return true;
        }
        p = row + rowTag.size();
        for (int c = 0; c < columns; ++c) {
            const std::size_t cell = text.find(cellTag, p);
            std::size_t textStart = cell == npos ? npos : cell + cellTag.size();
            // A compact cell tag may carry text before its '>' (such as "=99"); it is skipped and
            // never used.
            if (compact && textStart != npos) {
                const std::size_t close = text.find('>', textStart);
                textStart = close == npos ? npos : close + 1;
            }
            const std::size_t cellEnd = textStart == npos ? npos : text.find(cellEndTag, textStart);
            // A missing cell end fails the parse; the size shrinks to the finished rows, but cells
            // already stored in row r stay stored outside the size.
            if (cellEnd == npos) {
                table.SetSize(columns, r);
                return false;
            }
            const std::string_view cellText = text.substr(textStart, cellEnd - textStart);
            stored += cellText.size();
            if (stored > budget) {
                table.Clear();
                return false;
            }
            table.SetText(c, r, table.GetCharset() == kCharsetUtf8 ? std::string(cellText) : converter.ToUtf8(cellText));
            // The next search starts right after this cell's start tag, not after its end tag, so
            // a short row takes a cell from the next row and cells can overlap; the budget above
            // bounds the cost.
            p = textStart;
        }
    }
    return true;
}

} // namespace

// Reads each variant with the chosen fast reader under both table charsets and compares it with
// the reference: result, size, reported charset, and every cell's length and text; the shape file
// variants are added only for the first golden name.
TEST(ClassTableDamagedFile, XmlReadersAgreeWithTheReadingRules)
{
    std::size_t inputs = 0;
    for (const char* name : {"two-rows.xml", "two-rows.xml2", "one-cell-1252.xml", "empty.xml"}) {
        std::vector<std::string> texts = Variants(Golden(name));
        const std::string shape = CTempFolder::Read(std::string(QUORVEL_TEST_DATA) + "/shapes/new-shape.xml.vquor");
        if (std::string(name) == "two-rows.xml") {
            for (std::string& text : Variants(shape))
                texts.push_back(std::move(text));
        }
        for (const bool compact : {false, true}) {
            for (const int charset : {65001, 1252}) {
                for (const std::string& text : texts) {
                    CClassTable fast;
                    fast.SetCharset(charset);
                    CClassTable reference;
                    reference.SetCharset(charset);
                    const bool fastResult = compact ? fast.ParseXml2Text(text) : fast.ParseXmlText(text);
                    int referenceCharset = -2;  // what a table that read nothing reports
                    const bool referenceResult = ReferenceParseXml(text, compact, reference, referenceCharset);
                    ++inputs;
                    ASSERT_EQ(fastResult, referenceResult) << name << " " << inputs;
                    ASSERT_EQ(fast.GetRowCount(), reference.GetRowCount()) << name << " " << inputs;
                    ASSERT_EQ(fast.GetColumnCount(), reference.GetColumnCount()) << name << " " << inputs;
                    ASSERT_EQ(fast.GetFileCharset(), referenceCharset) << name << " " << inputs;
                    for (int r = 0; r < fast.GetRowCount(); ++r) {
                        for (int c = 0; c < fast.GetColumnCount(); ++c) {
                            ASSERT_EQ(fast.GetLength(c, r), reference.GetLength(c, r)) << name << " " << inputs;
                            ASSERT_EQ(fast.GetText(c, r), reference.GetText(c, r)) << name << " " << inputs;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(inputs, 100000u);
}

// A binary golden file in either charset, and an XML golden as foreign input: refused input must
// leave the table 0 by 0, and accepted input must rebuild to an image that reads back with the
// same visible cells.
TEST(ClassTableDamagedFile, BinaryReaderSurvivesEveryDamage)
{
    for (const char* name : {"one-row.bin", "one-row-1252.bin", "two-rows.xml"}) {
        for (int charset : {65001, 1252}) {
            for (const std::string& bytes : Variants(Golden(name))) {
                CClassTable table;
                table.SetCharset(charset);
                if (!table.ParseBinaryImage(bytes)) {
                    ASSERT_EQ(table.GetRowCount(), 0);
                    ASSERT_EQ(table.GetColumnCount(), 0);
                    continue;
                }
                // What was accepted is held by the table the way the writer will record it.
                CClassTable again;
                again.SetCharset(charset);
                ASSERT_TRUE(again.ParseBinaryImage(table.BuildBinaryImage())) << name;
                ASSERT_TRUE(SameVisibleCells(table, again)) << name;
            }
        }
    }
}

// The results of the two XML readers are ignored here; only the row count and each cell's length
// are bounded, with a binary golden included as foreign input.
TEST(ClassTableDamagedFile, XmlReadersSurviveEveryDamage)
{
    using Parse = std::function<bool(CClassTable&, const std::string&)>;
    const std::vector<Parse> readers = {
        [](CClassTable& t, const std::string& s) { return t.ParseXmlText(s); },
        [](CClassTable& t, const std::string& s) { return t.ParseXml2Text(s); },
    };
    for (const char* name : {"two-rows.xml", "two-rows.xml2", "one-cell-1252.xml", "empty.xml", "one-row.bin"}) {
        const std::string good = Golden(name);
        for (const Parse& parse : readers) {
            for (int charset : {65001, 1252}) {
                for (const std::string& bytes : Variants(good)) {
                    CClassTable table;
                    table.SetCharset(charset);
                    parse(table, bytes);
                    // Every visible cell came from inside the text (three UTF-8 bytes at most for
                    // each byte of a code page).
                    ASSERT_GE(table.GetRowCount(), 0);
                    for (int r = 0; r < table.GetRowCount(); ++r) {
                        for (int c = 0; c < table.GetColumnCount(); ++c)
                            ASSERT_LE(table.GetLength(c, r), static_cast<int>(3 * bytes.size())) << name;
                    }
                }
            }
        }
    }
}

// Each content overwrites the same file; all three readers must refuse it and leave no rows.
TEST(ClassTableDamagedFile, FileReadersRefuseTinyAndForeignFiles)
{
    CTempFolder folder;
    const std::vector<std::string> contents = {"", "x", std::string(1, '\0'), "\xFF\xFE<\0C\0",
                                               std::string(5000, '\xAA')};
    for (const std::string& bytes : contents) {
        const std::string path = folder.Write("f.vquor", bytes);
        CClassTable table;
        EXPECT_FALSE(table.ReadBinary(path));
        EXPECT_FALSE(table.ReadXml(path));
        EXPECT_FALSE(table.ReadXml2(path));
        EXPECT_EQ(table.GetRowCount(), 0);
    }
}
