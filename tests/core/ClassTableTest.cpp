#include "table/ClassTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ClassTable, NewTableIsEmpty)
{
    CClassTable table;
    EXPECT_EQ(table.GetRowCount(), 0);
    EXPECT_EQ(table.GetColumnCount(), 0);
    EXPECT_EQ(table.GetText(0, 0), "");
    EXPECT_EQ(table.GetLength(0, 0), -1);
    EXPECT_EQ(table.GetCharset(), 65001);
    EXPECT_EQ(table.GetFileCharset(), -2);
    EXPECT_EQ(table.GetSeparator(), ";");
}

TEST(ClassTable, StoringFillsTheRowUpToTheCell)
{
    CClassTable table;
    ASSERT_TRUE(table.SetSize(25, 8));
    ASSERT_TRUE(table.SetText(5, 0, "x"));
    EXPECT_EQ(table.GetLength(6, 0), -1);
    EXPECT_EQ(table.GetLength(4, 0), 0);
    EXPECT_EQ(table.GetLength(0, 0), 0);
    EXPECT_EQ(table.GetText(5, 0), "x");
    EXPECT_EQ(table.GetLength(5, 0), 1);
    // Rows below the first were never stored.
    EXPECT_EQ(table.GetLength(0, 1), -1);

    // A later, shorter store into the same row keeps the longer row.
    ASSERT_TRUE(table.SetText(2, 0, "ab"));
    EXPECT_EQ(table.GetText(2, 0), "ab");
    EXPECT_EQ(table.GetText(5, 0), "x");
}

TEST(ClassTable, NewRowsHoldCellsUpToTheStoredColumn)
{
    CClassTable table;
    table.SetSize(25, 8);
    ASSERT_TRUE(table.SetText(3, 4, "m"));
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(table.GetLength(3, r), 0) << r;
        EXPECT_EQ(table.GetLength(4, r), -1) << r;
    }
    EXPECT_EQ(table.GetText(3, 4), "m");
}

TEST(ClassTable, CellsOutsideTheSizeStayHiddenUntilItGrows)
{
    CClassTable table;
    table.SetSize(25, 8);
    ASSERT_TRUE(table.SetText(3, 10, "far"));
    EXPECT_EQ(table.GetRowCount(), 8);
    EXPECT_EQ(table.GetText(3, 10), "");
    EXPECT_EQ(table.GetLength(3, 10), -1);
    ASSERT_TRUE(table.SetSize(25, 11));
    EXPECT_EQ(table.GetText(3, 10), "far");

    table.SetText(0, 5, "r5");
    ASSERT_TRUE(table.SetSize(25, 2));
    EXPECT_EQ(table.GetText(0, 5), "");
    ASSERT_TRUE(table.SetSize(25, 8));
    EXPECT_EQ(table.GetText(0, 5), "r5");
}

TEST(ClassTable, SizeRules)
{
    CClassTable table;
    EXPECT_FALSE(table.SetSize(0, 5));
    EXPECT_FALSE(table.SetSize(3, -1));
    EXPECT_EQ(table.GetColumnCount(), 0);
    EXPECT_EQ(table.GetRowCount(), 0);

    ASSERT_TRUE(table.SetSize(3, 0));
    EXPECT_EQ(table.GetColumnCount(), 3);
    EXPECT_EQ(table.GetRowCount(), 0);

    table.Create(9, 9);   // already created: no effect
    EXPECT_EQ(table.GetColumnCount(), 3);
    ASSERT_TRUE(table.SetSize(4, 6));
    EXPECT_EQ(table.GetColumnCount(), 4);
    EXPECT_EQ(table.GetRowCount(), 6);
    table.AddRows(3);
    EXPECT_EQ(table.GetRowCount(), 9);
    table.AddRows(-2);
    EXPECT_EQ(table.GetRowCount(), 9);

    table.Clear();
    EXPECT_EQ(table.GetRowCount(), 0);
    EXPECT_EQ(table.GetColumnCount(), 0);
    table.AddRows(3);   // not created after Clear
    EXPECT_EQ(table.GetRowCount(), 0);
    table.Create(2, 0);   // a row count of 0 leaves the count as it is
    EXPECT_EQ(table.GetColumnCount(), 2);
    EXPECT_EQ(table.GetRowCount(), 0);

    CClassTable never;
    never.AddRows(3);
    EXPECT_EQ(never.GetRowCount(), 0);
}

TEST(ClassTable, DeleteRowMovesLaterRowsUp)
{
    CClassTable table;
    table.SetSize(2, 3);
    table.SetText(0, 0, "a");
    table.SetText(0, 1, "b");
    table.SetText(1, 2, "c");
    ASSERT_TRUE(table.DeleteRow(1));
    EXPECT_EQ(table.GetRowCount(), 2);
    EXPECT_EQ(table.GetText(0, 0), "a");
    EXPECT_EQ(table.GetText(1, 1), "c");

    EXPECT_FALSE(table.DeleteRow(7));
    EXPECT_FALSE(table.DeleteRow(-1));
    EXPECT_EQ(table.GetRowCount(), 2);
}

TEST(ClassTable, DeleteRowRefusesRowsWithoutCellsAndNeverGoesNegative)
{
    CClassTable table;
    table.SetSize(2, 0);
    table.SetText(0, 3, "x");   // stored outside the size
    // Row 3 exists; rows 0..2 were appended holding one empty cell each.
    ASSERT_TRUE(table.DeleteRow(3));
    EXPECT_EQ(table.GetRowCount(), 0);
}

TEST(ClassTable, Numbers)
{
    struct Case
    {
        std::string text;
        int value;
        bool flag;
    };
    const std::vector<Case> cases = {
        {"12abc", 12, true}, {"  -7", -7, false}, {"abc", 0, false}, {"10", 10, true},
        {" 1", 1, false},     {"1x", 1, true},     {"0", 0, false},   {"", 0, false},
        {"+5", 5, false},     {"99999999999", 2147483647, false},     {"-99999999999", -2147483647 - 1, false},
    };
    CClassTable table;
    table.SetSize(1, static_cast<int>(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i)
        table.SetText(0, static_cast<int>(i), cases[i].text);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(table.GetInt(0, static_cast<int>(i)), cases[i].value) << cases[i].text;
        EXPECT_EQ(table.GetBool(0, static_cast<int>(i)), cases[i].flag) << cases[i].text;
    }
    EXPECT_EQ(table.GetInt(0, 99), 0);
    EXPECT_FALSE(table.GetBool(0, 99));

    ASSERT_TRUE(table.SetInt(0, 0, -42));
    EXPECT_EQ(table.GetText(0, 0), "-42");
    ASSERT_TRUE(table.SetInt(0, 0, 7));
    EXPECT_EQ(table.GetText(0, 0), "7");
}

TEST(ClassTable, FindRowIgnoresAsciiCaseAndSkipsShortRows)
{
    CClassTable table;
    table.SetSize(3, 4);
    table.SetText(0, 0, "x");        // row 0 holds one cell only
    table.SetText(2, 1, "abc");
    table.SetText(2, 2, "\xC3\x84");  // Ä: not lowered, bytes above ASCII compare as they are
    table.SetText(2, 3, "");
    EXPECT_EQ(table.FindRow(2, "ABC"), 1);
    EXPECT_EQ(table.FindRow(2, "\xC3\x84"), 2);
    EXPECT_EQ(table.FindRow(2, "\xC3\xA4"), -1);
    EXPECT_EQ(table.FindRow(2, "ab"), -1);
    EXPECT_EQ(table.FindRow(0, "X"), 0);
    // The empty text matches the first empty cell: row 1, column 0 was filled in empty.
    EXPECT_EQ(table.FindRow(0, ""), 1);
    EXPECT_EQ(table.FindRow(5, "abc"), -1);
    EXPECT_EQ(table.FindRow(-1, "abc"), -1);
}

TEST(ClassTable, NegativePositionsAreRefused)
{
    CClassTable table;
    table.SetSize(3, 3);
    EXPECT_FALSE(table.SetText(-1, 0, "x"));
    EXPECT_FALSE(table.SetText(0, -1, "x"));
    EXPECT_EQ(table.GetText(-1, 0), "");
    EXPECT_EQ(table.GetLength(0, -1), -1);
}

TEST(ClassTable, CopyHoldsEveryCellOfTheSizeButNotTheCharset)
{
    CClassTable source;
    source.SetCharset(1252);
    source.SetSize(3, 2);
    source.SetText(1, 0, "b");
    source.SetText(0, 5, "hidden");

    CClassTable copy(source);
    EXPECT_EQ(copy.GetColumnCount(), 3);
    EXPECT_EQ(copy.GetRowCount(), 2);
    EXPECT_EQ(copy.GetCharset(), 65001);
    EXPECT_EQ(copy.GetText(1, 0), "b");
    EXPECT_EQ(copy.GetLength(0, 0), 0);
    EXPECT_EQ(copy.GetLength(2, 1), 0);   // absent in the source, stored empty in the copy
    copy.SetSize(3, 6);
    EXPECT_EQ(copy.GetText(0, 5), "");    // cells outside the size are not copied

    CClassTable assigned;
    assigned.SetCharset(1250);
    assigned.SetSize(9, 9);
    assigned.SetText(8, 8, "old");
    assigned = source;
    EXPECT_EQ(assigned.GetColumnCount(), 3);
    EXPECT_EQ(assigned.GetRowCount(), 2);
    EXPECT_EQ(assigned.GetCharset(), 1250);
    assigned.SetSize(9, 9);
    EXPECT_EQ(assigned.GetText(8, 8), "");
    EXPECT_EQ(assigned.GetText(1, 0), "b");

    CClassTable& same = assigned;   // through a second name, as self-assignment happens in real code
    assigned = same;                // self-assignment keeps the content
    EXPECT_EQ(assigned.GetText(1, 0), "b");
}

TEST(ClassTable, MoveTakesTheCellsOfTheSizeAndEmptiesTheSource)
{
    CClassTable source;
    source.SetCharset(1252);
    source.SetSize(3, 2);
    source.SetText(1, 0, "b");
    source.SetText(2, 1, "c");
    source.SetText(0, 5, "hidden");
    source.SetSize(3, 6);
    source.SetText(2, 4, "beyond");
    source.SetSize(2, 2);

    CClassTable target;
    target.SetCharset(1250);
    target.SetSize(9, 9);
    target.SetText(8, 8, "old");
    EXPECT_TRUE(target.MoveFrom(source));
    EXPECT_EQ(target.GetColumnCount(), 2);
    EXPECT_EQ(target.GetRowCount(), 2);
    EXPECT_EQ(target.GetCharset(), 1250);
    EXPECT_EQ(target.GetText(1, 0), "b");
    target.SetSize(9, 9);
    for (const auto& [column, row] : {std::pair{8, 8}, std::pair{0, 5}, std::pair{2, 4}, std::pair{2, 1}})
        EXPECT_EQ(target.GetText(column, row), "") << "outside the size moved: " << column << "," << row;

    EXPECT_EQ(source.GetRowCount(), 0);
    EXPECT_EQ(source.GetColumnCount(), 0);
    EXPECT_EQ(source.GetCharset(), 1252);
    source.SetSize(3, 6);
    EXPECT_EQ(source.GetText(1, 0), "");
    EXPECT_TRUE(target.MoveFrom(target));
    EXPECT_EQ(target.GetText(1, 0), "b");
}

// The guard refuses a change made while the same table is being read. A table only reads while
// one of its own operations runs, so the state is reached through copying a table into itself:
// the source is being read when the target asks to write.
TEST(ClassTable, ChangeFromInsideAReadIsRefused)
{
    CClassTable table;
    table.SetSize(2, 2);
    table.SetText(0, 0, "keep");
    EXPECT_FALSE(table.CopyFrom(table));
    EXPECT_EQ(table.GetText(0, 0), "keep");
    EXPECT_EQ(table.GetLength(1, 1), -1);
    // The guard is released afterwards: changes work again.
    EXPECT_TRUE(table.SetText(1, 1, "z"));
    EXPECT_EQ(table.GetText(1, 1), "z");
}
