#include "library/ChordLibrary.h"
#include "model/ChordShape.h"
#include "table/ClassTable.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A chord file's header claims the table's size; only its cells show what it really holds. Files
// that claim far more than they hold (a 91-byte file declaring 2^31 - 1 columns) must cost what
// they hold: no reader takes such a count, no load grows it, and no save writes it out.

namespace {

std::string Damaged(const std::string& name)
{
    return std::string(QUORVEL_TEST_DATA) + "/damaged/" + name;
}

std::uintmax_t SizeOf(const std::string& path)
{
    return std::filesystem::file_size(path);
}

std::string BinaryHeader(std::int32_t columns, std::int32_t rows)
{
    std::string image(4104, '\0');
    image.replace(0, 21, "CLASS_TABLE V1.000PDB");
    const std::int32_t values[3] = {65001, columns, rows};
    for (int i = 0; i < 3; ++i) {
        for (int b = 0; b < 4; ++b)
            image[4092 + 4 * static_cast<std::size_t>(i) + static_cast<std::size_t>(b)] =
                static_cast<char>((static_cast<std::uint32_t>(values[i]) >> (8 * b)) & 0xFF);
    }
    return image;
}

std::string Record(const std::string& text)
{
    std::string record(4, '\0');
    const auto length = static_cast<std::uint32_t>(text.empty() ? 0xFFFFFFFFu : text.size());
    for (int b = 0; b < 4; ++b)
        record[static_cast<std::size_t>(b)] = static_cast<char>((length >> (8 * b)) & 0xFF);
    if (!text.empty())
        record += text + '\0';
    return record;
}

} // namespace

TEST(ChordFileSizeClaims, CountsNoFileCanHoldAreDamage)
{
    CTempFolder folder;
    for (const char* name : {"huge-columns.xml", "huge-columns-in-root.xml", "huge-columns.bin", "million-columns.xml",
                             "million-columns.bin", "many-columns-no-rows.xml", "many-columns-one-record.bin"}) {
        SCOPED_TRACE(name);
        const std::string path = Damaged(name);
        CClassTable table;
        EXPECT_FALSE(table.ReadBinary(path));
        EXPECT_FALSE(table.ReadXml(path));
        EXPECT_FALSE(table.ReadXml2(path));
        EXPECT_EQ(table.GetColumnCount(), 0);

        // As the window opens a file: both readers fail, the user gets a fresh shape that copies
        // and saves at the size of a chord file.
        CChordShape shape;
        EXPECT_FALSE(shape.LoadBinaryFile(path) || shape.LoadXmlFile(path));
        EXPECT_EQ(shape.Table().GetColumnCount(), 25);
        EXPECT_EQ(shape.Table().GetRowCount(), 8);
        const CChordShape copy = shape;
        EXPECT_EQ(copy.Table().GetColumnCount(), 25);
        ASSERT_TRUE(copy.SaveXmlFile(folder.Path("saved.vquor")));
        EXPECT_LT(SizeOf(folder.Path("saved.vquor")), 10000u);
        ASSERT_TRUE(copy.SaveBinaryFile(folder.Path("saved.vquor")));
        EXPECT_LT(SizeOf(folder.Path("saved.vquor")), 6000u);
    }
}

// Rows without columns hold no records, so the reader has nothing to walk: the file reads as an
// empty table at once (a fuzzer's file of 0 columns and 2^31 - 1 rows used to keep it counting).
TEST(ChordFileSizeClaims, RowsWithoutColumnsReadAsNothing)
{
    CClassTable table;
    EXPECT_TRUE(table.ReadBinary(Damaged("many-rows-no-columns.bin")));
    EXPECT_EQ(table.GetColumnCount(), 0);
    EXPECT_EQ(table.GetRowCount(), 0);
}

// Listed first in a chord folder, such a file used to end every start of the program.
TEST(ChordFileSizeClaims, ChordFolderSkipsThem)
{
    CTempFolder folder;
    for (const char* name : {"huge-columns.xml", "huge-columns.bin", "million-columns.xml"})
        std::filesystem::copy_file(Damaged(name), folder.Path(std::string("a-") + name + ".vquor"));
    CChordShape good;
    good.ResetForNew();
    good.SetChordName("Good");
    ASSERT_TRUE(good.SaveXmlFile(folder.Path("b.vquor")));
    CChordLibrary library;
    const std::vector<ChordListEntry> entries = library.BuildList(folder.Dir(), ChordListFilter{});
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].strDisplay, "Good");
}

TEST(ChordFileSizeClaims, SoundFilesOfUnusualSizeStillRead)
{
    CTempFolder folder;
    // A table of no rows keeps its width, as the writer recorded it.
    CClassTable empty;
    empty.SetSize(25, 0);
    ASSERT_TRUE(empty.WriteBinary(folder.Path("empty.bin")));
    ASSERT_TRUE(empty.WriteXml(folder.Path("empty.xml")));
    for (const std::string name : {"empty.bin", "empty.xml"}) {
        CClassTable table;
        const bool binary = name.ends_with(".bin");
        EXPECT_TRUE(binary ? table.ReadBinary(folder.Path(name)) : table.ReadXml(folder.Path(name))) << name;
        EXPECT_EQ(table.GetColumnCount(), 25) << name;
        EXPECT_EQ(table.GetRowCount(), 0) << name;
    }

    // One row of 100,000 columns that hold nothing but a chord name: the file is read, and the
    // shape grows to the whole neck without taking the empty width eight times over.
    std::string wide = BinaryHeader(100000, 1) + Record("0") + Record("0") + Record("Wide");
    for (int c = 3; c < 100000; ++c)
        wide += Record("");
    const std::string widePath = folder.Write("wide.vquor", wide + '\0');
    CChordShape shape;
    ASSERT_TRUE(shape.LoadBinaryFile(widePath));
    EXPECT_EQ(shape.GetChordName(), "Wide");
    EXPECT_EQ(shape.Table().GetColumnCount(), 25);
    EXPECT_EQ(shape.Table().GetRowCount(), 8);
    ASSERT_TRUE(CChordShape(shape).SaveBinaryFile(folder.Path("wide-saved.vquor")));
    EXPECT_LT(SizeOf(folder.Path("wide-saved.vquor")), 6000u);

    // Text past the neck is kept, and so is the width up to it.
    std::string beyond = BinaryHeader(40, 1);
    for (int c = 0; c < 40; ++c)
        beyond += Record(c == 30 ? "far" : "");
    CChordShape far;
    ASSERT_TRUE(far.LoadBinaryFile(folder.Write("far.vquor", beyond + '\0')));
    EXPECT_EQ(far.Table().GetColumnCount(), 31);
    EXPECT_EQ(far.Table().GetText(30, 0), "far");
}

// In a damaged file the cells may overlap: each runs to the next end tag while the next one starts
// right behind its start tag. A small file of that kind reads as it stands.
TEST(ChordFileSizeClaims, SmallFileWithOverlappingCellsReads)
{
    CClassTable table;
    ASSERT_TRUE(table.ReadXml(Damaged("overlapping-cells.xml")));
    ASSERT_EQ(table.GetRowCount(), 1);
    ASSERT_EQ(table.GetColumnCount(), 40);
    EXPECT_EQ(table.GetText(39, 0), "cell 39\r\n");
    const std::string first = table.GetText(0, 0);
    EXPECT_EQ(first.rfind("cell 00", 0), 0u);
    EXPECT_NE(first.find("<CLASS_TABLE_COLUMN>cell 39"), std::string::npos);
}
