/*
 * Checks both XML forms of CClassTable: byte-exact output against golden files, file round trips,
 * code-page cells, case-by-case lenient reading of the full form, the compact cell syntax, refusal
 * of unreadable files and overlapping cells, and hex stream cells. TwoRows builds a table with
 * markup characters, an empty cell, UTF-8 text and one cell that is never stored. ExpectTwoRows
 * holds what any reader must give back from it, including the file charset 65001 that the writers
 * record.
 */
#include "table/ClassTable.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

std::string Golden(const std::string& name)
{
    return CTempFolder::Read(std::string(QUORVEL_TEST_DATA) + "/table/" + name);
}

// Two rows by three columns; the last cell of the second row is never stored.
CClassTable TwoRows()
{
    CClassTable table;
    table.SetSize(3, 2);
    table.SetText(0, 0, "Am");
    table.SetText(1, 0, "a<b&\"");
    table.SetText(2, 0, "");
    table.SetText(0, 1, "1");
    table.SetText(1, 1, "\xC3\xA4\xC3\xB6");
    return table;
}

// The never-stored cell (2, 1) comes back with length 0: it is written out and read back as empty,
// not absent.
void ExpectTwoRows(const CClassTable& table)
{
    EXPECT_EQ(table.GetColumnCount(), 3);
    EXPECT_EQ(table.GetRowCount(), 2);
    EXPECT_EQ(table.GetText(0, 0), "Am");
    EXPECT_EQ(table.GetText(1, 0), "a<b&\"");
    EXPECT_EQ(table.GetText(1, 1), "\xC3\xA4\xC3\xB6");
    EXPECT_EQ(table.GetLength(2, 1), 0);
    EXPECT_EQ(table.GetFileCharset(), 65001);
}

} // namespace

TEST(ClassTableXml, BothFormsAreByteExactAndReadBack)
{
    const CClassTable table = TwoRows();
    EXPECT_EQ(table.BuildXmlText(), Golden("two-rows.xml"));
    EXPECT_EQ(table.BuildXml2Text(), Golden("two-rows.xml2"));

    CTempFolder folder;
    ASSERT_TRUE(table.WriteXml(folder.Path("full.vquor")));
    ASSERT_TRUE(table.WriteXml2(folder.Path("compact.vquor")));
    EXPECT_EQ(CTempFolder::Read(folder.Path("full.vquor")), Golden("two-rows.xml"));
    EXPECT_EQ(CTempFolder::Read(folder.Path("compact.vquor")), Golden("two-rows.xml2"));

    CClassTable full;
    ASSERT_TRUE(full.ReadXml(folder.Path("full.vquor")));
    ExpectTwoRows(full);
    CClassTable compact;
    ASSERT_TRUE(compact.ReadXml2(folder.Path("compact.vquor")));
    ExpectTwoRows(compact);
    // The compact reader takes the full form as well; the full reader does not take the compact.
    CClassTable either;
    ASSERT_TRUE(either.ReadXml2(folder.Path("full.vquor")));
    ExpectTwoRows(either);
    EXPECT_FALSE(either.ReadXml(folder.Path("compact.vquor")));
    // A failed read leaves no rows behind, even though the table held two before.
    EXPECT_EQ(either.GetRowCount(), 0);
}

TEST(ClassTableXml, ShapeSizedTableWritesOneLinePerCell)
{
    CClassTable table;
    table.SetSize(25, 8);
    table.SetText(3, 2, "1");
    const std::string text = table.BuildXmlText();
    // Eight rows of 27 lines each (25 of them one per cell) plus six more lines, with as many CR
    // as LF and no zero byte.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5 + 8 * 27 + 1);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 5 + 8 * 27 + 1);
    EXPECT_EQ(text.find('\0'), std::string::npos);
}

TEST(ClassTableXml, CodePageTexts)
{
    CClassTable table;
    table.SetCharset(1252);
    table.SetSize(1, 1);
    table.SetText(0, 0, "\xC3\xA4");
    EXPECT_EQ(table.BuildXmlText(), Golden("one-cell-1252.xml"));

    CClassTable same;
    same.SetCharset(1252);
    // A 1252 table converts the file's code-page byte back to UTF-8, while a UTF-8 table stores
    // that byte unchanged; the table's charset decides, and the file's charset is only reported.
    ASSERT_TRUE(same.ParseXmlText(Golden("one-cell-1252.xml")));
    EXPECT_EQ(same.GetText(0, 0), "\xC3\xA4");
    EXPECT_EQ(same.GetFileCharset(), 1252);
    CClassTable utf8;
    ASSERT_TRUE(utf8.ParseXmlText(Golden("one-cell-1252.xml")));
    EXPECT_EQ(utf8.GetText(0, 0), "\xE4");
}

TEST(ClassTableXml, EmptyTable)
{
    CClassTable table;
    table.SetSize(4, 0);
    // A table with columns but no rows writes out and reads back with 4 columns and 0 rows.
    EXPECT_EQ(table.BuildXmlText(), Golden("empty.xml"));
    CClassTable read;
    EXPECT_TRUE(read.ParseXmlText(Golden("empty.xml")));
    EXPECT_EQ(read.GetRowCount(), 0);
    EXPECT_EQ(read.GetColumnCount(), 4);
}

namespace {

// Declares 2 rows and 2 columns with no charset, the head shared by most lenient-reading cases.
const std::string kHead = "<CLASS_TABLE_ROWS>2</CLASS_TABLE_ROWS><CLASS_TABLE_COLUMNS>2</CLASS_TABLE_COLUMNS>";
std::string Cell(const std::string& text)
{
    return "<CLASS_TABLE_COLUMN>" + text + "</CLASS_TABLE_COLUMN>";
}

} // namespace

// Each case gives the expected result, size, reported charset and the first two cells of column 0.
TEST(ClassTableXml, LenientReading)
{
    struct Case
    {
        const char* name;
        std::string text;
        bool result;
        int rows;
        int columns;
        int fileCharset;
        std::string cell00;
        std::string cell01;
    };
    // Two well-formed rows of two cells each: "a" "b" and "c" "d".
    const std::string rows = "<CLASS_TABLE_ROW>" + Cell("a") + Cell("b") + "<CLASS_TABLE_ROW>" + Cell("c") + Cell("d");
    const Case cases[] = {
        {"no charset", kHead + rows, true, 2, 2, -2, "a", "c"},
        {"charset end missing", kHead + "<CLASS_TABLE_CHARSET>1250" + rows, true, 2, 2, -2, "a", "c"},
        {"charset first", "<CLASS_TABLE_CHARSET>1250</CLASS_TABLE_CHARSET>" + kHead + rows, true, 2, 2, -2, "a", "c"},
        {"bom and blank lines", "\xEF\xBB\xBF\r\n\r\n  " + kHead + rows, true, 2, 2, -2, "a", "c"},
        {"fewer rows", kHead + "<CLASS_TABLE_ROW>" + Cell("a") + Cell("b"), true, 1, 2, -2, "a", ""},
        {"short row takes the next row's cell",
         kHead + "<CLASS_TABLE_ROW>" + Cell("a") + "<CLASS_TABLE_ROW>" + Cell("c") + Cell("d"), true, 1, 2, -2, "a", ""},
        {"cell end missing", kHead + "<CLASS_TABLE_ROW>" + Cell("a") + Cell("b") + "<CLASS_TABLE_ROW><CLASS_TABLE_COLUMN>c",
         false, 1, 2, -2, "a", ""},
        {"lenient numbers",
         "<CLASS_TABLE_ROWS> 1x</CLASS_TABLE_ROWS><CLASS_TABLE_COLUMNS>+1</CLASS_TABLE_COLUMNS>"
         "<CLASS_TABLE_CHARSET>1252;</CLASS_TABLE_CHARSET><CLASS_TABLE_ROW>" + Cell("z"),
         true, 1, 1, 1252, "z", ""},
        {"counts not numbers", "<CLASS_TABLE_ROWS>x</CLASS_TABLE_ROWS><CLASS_TABLE_COLUMNS>y</CLASS_TABLE_COLUMNS>",
         true, 0, 0, -2, "", ""},
        {"columns before rows", "<CLASS_TABLE_COLUMNS>2</CLASS_TABLE_COLUMNS><CLASS_TABLE_ROWS>2</CLASS_TABLE_ROWS>" + rows,
         false, 0, 0, -2, "", ""},
        {"rows missing", "<CLASS_TABLE_COLUMNS>2</CLASS_TABLE_COLUMNS>" + rows, false, 0, 0, -2, "", ""},
        {"columns end missing", "<CLASS_TABLE_ROWS>2</CLASS_TABLE_ROWS><CLASS_TABLE_COLUMNS>2", false, 0, 0, -2, "", ""},
        {"text ends at a zero byte", kHead + std::string("\0", 1) + rows, true, 0, 2, -2, "", ""},
    };
    for (const Case& c : cases) {
        CClassTable table;
        EXPECT_EQ(table.ParseXmlText(c.text), c.result) << c.name;
        EXPECT_EQ(table.GetRowCount(), c.rows) << c.name;
        EXPECT_EQ(table.GetColumnCount(), c.columns) << c.name;
        // The reported charset is only checked where the parse succeeded or a row was read.
        if (c.result || c.rows > 0) {
            EXPECT_EQ(table.GetFileCharset(), c.fileCharset) << c.name;
        }
        EXPECT_EQ(table.GetText(0, 0), c.cell00) << c.name;
        EXPECT_EQ(table.GetText(0, 1), c.cell01) << c.name;
    }
}

// The cell "c" stored before the unfinished cell stays in the table outside the shrunken size and
// shows again once the size grows back.
TEST(ClassTableXml, UnfinishedRowStaysStoredOutsideTheSize)
{
    CClassTable table;
    ASSERT_FALSE(table.ParseXmlText(kHead + "<CLASS_TABLE_ROW>" + Cell("a") + Cell("b") + "<CLASS_TABLE_ROW>" +
                                    Cell("c") + "<CLASS_TABLE_COLUMN>d"));
    EXPECT_EQ(table.GetRowCount(), 1);
    table.SetSize(2, 2);
    EXPECT_EQ(table.GetText(0, 1), "c");
}

TEST(ClassTableXml, CompactCells)
{
    const std::string text =
        "<CT_ROWS>1</CT_ROWS><CT_COLUMNS>3</CT_COLUMNS><CT_CHARSET>65001</CT_CHARSET>"
        "<CT_R><CT_C=99>a</CT_C><CT_C>b>c</CT_C><CT_C=1></CT_C>";
    CClassTable table;
    ASSERT_TRUE(table.ParseXml2Text(text));
    EXPECT_EQ(table.GetText(0, 0), "a");   // the length written is not used
    EXPECT_EQ(table.GetText(1, 0), "b>c");
    EXPECT_EQ(table.GetLength(2, 0), 0);
    EXPECT_EQ(table.GetFileCharset(), 65001);

    // A compact cell tag without its '>' fails, and so does a cell without its end tag.
    EXPECT_FALSE(table.ParseXml2Text("<CT_ROWS>1</CT_ROWS><CT_COLUMNS>1</CT_COLUMNS><CT_R><CT_C=1"));
    EXPECT_FALSE(table.ParseXml2Text("<CT_ROWS>1</CT_ROWS><CT_COLUMNS>1</CT_COLUMNS><CT_R><CT_C=1>x"));
}

TEST(ClassTableXml, ReadingFilesFailsClearly)
{
    CTempFolder folder;
    CClassTable table;
    table.SetSize(1, 1);
    table.SetText(0, 0, "old");
    // The first failing read already drops the old cell and leaves no rows.
    EXPECT_FALSE(table.ReadXml(""));
    EXPECT_EQ(table.GetRowCount(), 0);
    EXPECT_FALSE(table.ReadXml(folder.Path("missing.vquor")));
    EXPECT_FALSE(table.ReadXml(folder.Write("empty.vquor", "")));
    EXPECT_FALSE(table.ReadXml2(folder.Write("empty2.vquor", "")));
    // A UTF-16 file ends at its first zero byte.
    std::string utf16;
    // A zero byte after every character ends the text after its first character, so the reader
    // finds no tags.
    for (char ch : Golden("two-rows.xml")) {
        utf16 += ch;
        utf16 += '\0';
    }
    EXPECT_FALSE(table.ReadXml(folder.Write("utf16.vquor", utf16)));
    EXPECT_FALSE(table.ReadXml(folder.Write("binary.vquor", Golden("one-row.bin"))));
    EXPECT_EQ(table.GetRowCount(), 0);
}

// A cell runs to the next end tag, so cells whose end tags are missing overlap, each holding the
// rest of the file. Such a file is refused in time and memory proportional to its size; taken as
// it stands it would store gigabytes and search for minutes.
TEST(ClassTableXml, OverlappingCellsAreTakenAsDamaged)
{
    // The text runs to about eight million bytes, so the 2000000 columns pass the column guard;
    // each of the 400000 open cells then runs to the single end tag, and under the reading rules
    // the stored total passes the 64 MiB budget after a handful of cells.
    std::string text = "<CLASS_TABLE_ROWS>1</CLASS_TABLE_ROWS><CLASS_TABLE_COLUMNS>2000000</CLASS_TABLE_COLUMNS><CLASS_TABLE_ROW>";
    for (int i = 0; i < 400000; ++i)
        text += "<CLASS_TABLE_COLUMN>";
    text += "</CLASS_TABLE_COLUMN>";
    CClassTable table;
    EXPECT_FALSE(table.ParseXmlText(text));
    EXPECT_EQ(table.GetRowCount(), 0);
}

TEST(ClassTableStream, BytesRoundTrip)
{
    CClassTable table;
    table.SetSize(2, 2);
    const std::uint8_t bytes[] = {0x00, 0x7F, 0xFF};
    ASSERT_TRUE(table.SetStream(1, 1, bytes, 3));
    // A stream cell holds "<CT_STREAM>" followed by two lowercase hex digits per byte.
    EXPECT_EQ(table.GetText(1, 1), "<CT_STREAM>007fff");

    std::uint8_t buffer[4] = {9, 9, 9, 9};
    int capacity = 4;
    // capacity is the buffer size on entry and the byte count on return; with room to spare a zero
    // byte follows the data.
    ASSERT_TRUE(table.GetStream(1, 1, buffer, capacity));
    EXPECT_EQ(capacity, 3);
    EXPECT_EQ(buffer[0], 0x00);
    EXPECT_EQ(buffer[1], 0x7F);
    EXPECT_EQ(buffer[2], 0xFF);
    EXPECT_EQ(buffer[3], 0);

    // Too small: only the size comes back.
    std::uint8_t small[3] = {9, 9, 9};
    capacity = 3;
    // With no room for the data, only the byte count comes back and the first buffer byte is set
    // to zero.
    ASSERT_TRUE(table.GetStream(1, 1, small, capacity));
    EXPECT_EQ(capacity, 3);
    EXPECT_EQ(small[0], 0);
    EXPECT_EQ(small[1], 9);
    capacity = 0;
    ASSERT_TRUE(table.GetStream(1, 1, nullptr, capacity));
    EXPECT_EQ(capacity, 3);
}

TEST(ClassTableStream, OddAndForeignCells)
{
    CClassTable table;
    table.SetSize(4, 1);
    table.SetText(0, 0, "<CT_STREAM>0aF");   // odd digit count: the last digit is one more byte
    table.SetText(1, 0, "<CT_STREAM>g1");    // not a hex digit: conversion stops, 0
    table.SetText(2, 0, "plain text");
    std::uint8_t buffer[4] = {9, 9, 9, 9};
    int capacity = 4;
    ASSERT_TRUE(table.GetStream(0, 0, buffer, capacity));
    EXPECT_EQ(capacity, 1);
    EXPECT_EQ(buffer[0], 0x0A);
    EXPECT_EQ(buffer[1], 0x0F);
    capacity = 4;
    ASSERT_TRUE(table.GetStream(1, 0, buffer, capacity));
    EXPECT_EQ(buffer[0], 0);
    // Plain text and cells never stored are not streams; a null source or a negative size is
    // refused as well.
    EXPECT_FALSE(table.GetStream(2, 0, buffer, capacity));
    EXPECT_FALSE(table.GetStream(3, 0, buffer, capacity));   // never stored
    EXPECT_FALSE(table.SetStream(0, 0, nullptr, 2));
    EXPECT_FALSE(table.SetStream(0, 0, buffer, -1));
}
