#include "table/ClassTable.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string Golden(const std::string& name)
{
    return CTempFolder::Read(std::string(QUORVEL_TEST_DATA) + "/table/" + name);
}

std::string Int32(int value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((static_cast<unsigned>(value) >> (8 * i)) & 0xFF);
    return bytes;
}

std::string Header(int charset, int columns, int rows)
{
    std::string header("CLASS_TABLE V1.000PDB", 21);
    header.resize(4092, '\0');
    return header + Int32(charset) + Int32(columns) + Int32(rows);
}

} // namespace

TEST(ClassTableBinary, OneRowExampleIsByteExact)
{
    CClassTable table;
    table.SetSize(2, 1);
    table.SetText(0, 0, "C");
    const std::string golden = Golden("one-row.bin");
    ASSERT_EQ(golden.size(), 4115u);
    EXPECT_EQ(table.BuildBinaryImage(), golden);

    CTempFolder folder;
    const std::string path = folder.Path("c.vquor");
    ASSERT_TRUE(table.WriteBinary(path));
    EXPECT_EQ(CTempFolder::Read(path), golden);

    CClassTable read;
    read.SetCharset(1252);   // converting the single ASCII letter changes nothing
    ASSERT_TRUE(read.ReadBinary(path));
    EXPECT_EQ(read.GetColumnCount(), 2);
    EXPECT_EQ(read.GetRowCount(), 1);
    EXPECT_EQ(read.GetText(0, 0), "C");
    EXPECT_EQ(read.GetFileCharset(), 65001);
    // The position recorded as not stored reads as an empty cell and is written back as such.
    EXPECT_EQ(read.GetLength(1, 0), 0);
    read.SetCharset(65001);
    std::string expected = golden;
    std::memcpy(expected.data() + 4110, Int32(0).data(), 4);
    EXPECT_EQ(read.BuildBinaryImage(), expected);
}

TEST(ClassTableBinary, CodePageTextsKeepTheirUtf8Length)
{
    CClassTable table;
    table.SetCharset(1252);
    table.SetSize(2, 1);
    table.SetText(0, 0, "\xC3\xA4");
    table.SetText(1, 0, "");
    const std::string golden = Golden("one-row-1252.bin");
    EXPECT_EQ(table.BuildBinaryImage(), golden);

    CClassTable same;
    same.SetCharset(1252);
    ASSERT_TRUE(same.ParseBinaryImage(golden));
    EXPECT_EQ(same.GetText(0, 0), "\xC3\xA4");
    EXPECT_EQ(same.GetFileCharset(), 1252);

    // Texts convert with the reader's charset, not the number in the file.
    CClassTable utf8;
    ASSERT_TRUE(utf8.ParseBinaryImage(golden));
    EXPECT_EQ(utf8.GetText(0, 0), "\xE4");
    EXPECT_EQ(utf8.GetFileCharset(), 1252);
}

TEST(ClassTableBinary, ConvertedTextNeverSpillsPastItsRecord)
{
    // UTF-16 turns every ASCII letter into two bytes; the record keeps its UTF-8 size anyway.
    CClassTable table;
    table.SetCharset(1200);
    table.SetSize(2, 1);
    table.SetText(0, 0, "abc");
    table.SetText(1, 0, "z");
    const std::string image = table.BuildBinaryImage();
    ASSERT_EQ(image.size(), 4104u + 4 + 4 + 4 + 2 + 1);
    EXPECT_EQ(image.substr(4104, 4), Int32(3));
    EXPECT_EQ(image[4111], '\0');   // the data area still ends with a zero byte
    EXPECT_EQ(image.substr(4112, 4), Int32(1));
}

TEST(ClassTableBinary, Sizes)
{
    CClassTable noRows;
    noRows.SetSize(5, 0);
    EXPECT_EQ(noRows.BuildBinaryImage().size(), 4105u);
    CClassTable nothing;
    EXPECT_EQ(nothing.BuildBinaryImage().size(), 4105u);

    CClassTable big;
    big.SetSize(1, 1);
    big.SetText(0, 0, std::string(300, 'x'));
    EXPECT_EQ(big.BuildBinaryImage().size(), 4104u + 4 + 301 + 1);

    // A shape's first rows store 6 of 25 cells: the other 19 are written as not stored.
    CClassTable shape;
    shape.SetSize(25, 1);
    shape.SetText(5, 0, "x");
    const std::string image = shape.BuildBinaryImage();
    EXPECT_EQ(image.size(), 4104u + 5 * 4 + (4 + 2) + 19 * 4 + 1);
    EXPECT_EQ(image.substr(4104 + 5 * 4 + 6, 4), Int32(-1));
}

TEST(ClassTableBinary, RejectsWhatIsNotABinaryTable)
{
    CTempFolder folder;
    struct Case
    {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"one byte", "C"},
        {"signature start", "CLASS_TABL"},
        {"signature only", std::string("CLASS_TABLE V1.000PDB", 22)},
        {"xml", Golden("two-rows.xml")},
        {"other signature", "CLASS_TABLE V2.000PDB" + std::string(4100, '\0')},
        {"header cut", Header(65001, 1, 1).substr(0, 4100)},
        {"record missing", Header(65001, 1, 1)},
        {"length cut", Header(65001, 1, 1) + "\x01\x00"},
        {"text cut", Header(65001, 1, 1) + Int32(5) + "abc"},
        {"second row missing", Header(65001, 1, 2) + Int32(0)},
        {"huge length", Header(65001, 1, 1) + Int32(0x7FFFFFFF) + "ab"},
        {"huge counts", Header(65001, 0x7FFFFFFF, 0x7FFFFFFF) + Int32(-1) + Int32(0)},
    };
    for (const Case& c : cases) {
        CClassTable table;
        table.SetSize(3, 3);
        table.SetText(0, 0, "old");
        EXPECT_FALSE(table.ParseBinaryImage(c.bytes)) << c.name;
        EXPECT_EQ(table.GetRowCount(), 0) << c.name;
        EXPECT_EQ(table.GetColumnCount(), 0) << c.name;
        EXPECT_EQ(table.FindRow(0, "old"), -1) << c.name;
        EXPECT_EQ(table.GetFileCharset(), -2) << c.name;

        const std::string path = folder.Write("bad.vquor", c.bytes);
        EXPECT_FALSE(table.ReadBinary(path)) << c.name;
    }
    CClassTable table;
    EXPECT_FALSE(table.ReadBinary(""));
    EXPECT_FALSE(table.ReadBinary(folder.Path("missing.vquor")));
    EXPECT_FALSE(table.ReadBinary(folder.Dir()));
}

TEST(ClassTableBinary, OddCountsAndLengths)
{
    // Counts the table refuses leave its size at 0 x 0 but the records are still walked.
    CClassTable table;
    EXPECT_TRUE(table.ParseBinaryImage(Header(65001, 0, 5) + "\0"));
    EXPECT_EQ(table.GetColumnCount(), 0);
    EXPECT_EQ(table.GetRowCount(), 0);
    EXPECT_TRUE(table.ParseBinaryImage(Header(65001, 3, -1)));
    EXPECT_EQ(table.GetRowCount(), 0);

    // A negative length is an empty cell; a text ends at its first zero byte; the final byte of
    // the file is optional.
    const std::string image = Header(1250, 3, 1) + Int32(-7) + Int32(4) + std::string("ab\0z\0", 5) + Int32(0);
    ASSERT_TRUE(table.ParseBinaryImage(image));
    EXPECT_EQ(table.GetLength(0, 0), 0);
    EXPECT_EQ(table.GetText(1, 0), "ab");
    EXPECT_EQ(table.GetLength(2, 0), 0);
    EXPECT_EQ(table.GetFileCharset(), 1250);

    // A data area without any zero byte does not run on into the next record.
    const std::string noZero = Header(65001, 2, 1) + Int32(2) + "xyz" + Int32(1) + "q" + std::string(1, '\0');
    ASSERT_TRUE(table.ParseBinaryImage(noZero));
    EXPECT_EQ(table.GetText(0, 0), "xyz");
    EXPECT_EQ(table.GetText(1, 0), "q");
}

TEST(ClassTableBinary, ReadReplacesTheWholeTable)
{
    CClassTable table;
    table.SetSize(9, 9);
    table.SetText(8, 8, "old");
    table.SetText(3, 20, "outside");
    ASSERT_TRUE(table.ParseBinaryImage(Golden("one-row.bin")));
    table.SetSize(25, 25);
    EXPECT_EQ(table.GetText(8, 8), "");
    EXPECT_EQ(table.GetText(3, 20), "");
}
