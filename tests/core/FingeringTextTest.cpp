/*
 * Tests three text renderings of a shape seen through ShapeView: a horizontal grid with frets as
 * columns, a vertical grid with frets as rows, and a one-column tab of the chord. Each starts with
 * a header of base note and chord name, and every line ends in CR LF, which Lines reproduces for
 * the expected texts. CMajor is the shared shape, changed per test to cover note and octave cells,
 * wide marks, shapes without marks, a missing base note and a moved shape.
 */
#include "model/FingeringText.h"
#include "model/ShapeView.h"

#include "model/ChordShape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Joins lines with CR LF, the last one included.
std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// C major: 1 on the h string at fret 1, 2 on the D string at fret 2, 3 on the A string at fret 3.
CChordShape CMajor()
{
    CChordShape shape;
    shape.ResetForNew();
    shape.SetChordName("C major");
    // Mark strings count from 0 at the high e, so strings 1, 3 and 4 are the B, D and A strings.
    shape.SetMark(1, 1, "1");
    shape.SetMark(3, 2, "2");
    shape.SetMark(4, 3, "3");
    return shape;
}

TEST(FingeringText, HorizontalLayouts)
{
    const CChordShape shape = CMajor();
    // Columns run from fret 1 to the highest marked fret, headed by two-digit numbers, with string
    // names from the high e at the top.
    EXPECT_EQ(HorizontalFingeringText(ShapeView(shape), false, false), Lines({
        "C - C major", "",
        "   01 02 03 ",
        "E |--|--|--|",
        "B |1-|--|--|",
        "G |--|--|--|",
        "D |--|2-|--|",
        "A |--|--|3-|",
        "E |--|--|--|"}));
    // With notes on, a cell holds finger, space and note, and every cell widens to five
    // characters.
    EXPECT_EQ(HorizontalFingeringText(ShapeView(shape), true, false), Lines({
        "C - C major", "",
        "   01    02    03    ",
        "E |-----|-----|-----|",
        "B |1 C--|-----|-----|",
        "G |-----|-----|-----|",
        "D |-----|2 E--|-----|",
        "A |-----|-----|3 C--|",
        "E |-----|-----|-----|"}));
    // Notes off, octave marks on: the octave flag alone changes nothing.
    EXPECT_EQ(HorizontalFingeringText(ShapeView(shape), false, true), HorizontalFingeringText(ShapeView(shape), false, false));
    const std::string striped = HorizontalFingeringText(ShapeView(shape), true, true);
    // With octave marks too, the note gains octave marks and each column widens to nine
    // characters.
    EXPECT_NE(striped.find("B |1 C''----|---------|---------|\r\n"), std::string::npos) << striped;
    EXPECT_NE(striped.find("   01        02        03        \r\n"), std::string::npos) << striped;
}

TEST(FingeringText, VerticalLayout)
{
    EXPECT_EQ(VerticalFingeringText(ShapeView(CMajor()), false, false), Lines({
        "C - C major", "",
        "  |E|B|G|D|A|E|",
        "  |-|-|-|-|-|-|",
        "01|-|1|-|-|-|-|",
        "02|-|-|-|2|-|-|",
        "03|-|-|-|-|3|-|"}));
    const std::string notes = VerticalFingeringText(ShapeView(CMajor()), true, false);
    // The note mode widens the string-name header cells just as it widens the fret cells.
    EXPECT_NE(notes.find("  |E---|B---|G---|D---|A---|E---|\r\n  |----|----|----|----|----|----|\r\n"), std::string::npos)
        << notes;
    EXPECT_NE(notes.find("01|----|1 C-|----|----|----|----|\r\n"), std::string::npos) << notes;
}

TEST(FingeringText, TabChord)
{
    // The tab writes one two-digit fret per string, and "--" for a string without a mark.
    EXPECT_EQ(TabChordText(ShapeView(CMajor())), Lines({
        "C - C major", "",
        "E |--|", "B |01|", "G |--|", "D |02|", "A |03|", "E |--|"}));

    // Several marks on one string: only the lowest fret counts.
    CChordShape shape = CMajor();
    shape.SetMark(1, 3, "4");
    // The second mark on the B string sits at fret 3, yet the tab still shows fret 1.
    EXPECT_NE(TabChordText(ShapeView(shape))->find("B |01|"), std::string::npos);

    shape.SetIsScale(true);
    // A scale has no single chord to tab, so no text is given at all.
    EXPECT_EQ(TabChordText(ShapeView(shape)), std::nullopt);
}

TEST(FingeringText, ShapeWithoutMarks)
{
    CChordShape shape;
    shape.ResetForNew();
    EXPECT_EQ(HorizontalFingeringText(ShapeView(shape), false, false),
              Lines({"C - ", "", "   ", "E |", "B |", "G |", "D |", "A |", "E |"}));
    EXPECT_EQ(VerticalFingeringText(ShapeView(shape), false, false), Lines({"C - ", "", "  |E|B|G|D|A|E|", "  |-|-|-|-|-|-|"}));
    EXPECT_EQ(TabChordText(ShapeView(shape)),
              Lines({"C - ", "", "E |--|", "B |--|", "G |--|", "D |--|", "A |--|", "E |--|"}));
}

TEST(FingeringText, HeaderWithoutBaseNote)
{
    CChordShape shape = CMajor();
    shape.SelectBaseNote("");
    // Without a base note the header starts with the separator alone.
    EXPECT_EQ(TabChordText(ShapeView(shape))->substr(0, 14), " - C major\r\n\r\n");
}

TEST(FingeringText, WideCellWidensEveryColumn)
{
    CChordShape shape = CMajor();
    // A three-character mark widens every column of the horizontal grid to four characters and
    // every cell of the vertical grid to three.
    shape.SetMark(4, 3, "3rd");
    const std::string horizontal = HorizontalFingeringText(ShapeView(shape), false, false);
    EXPECT_NE(horizontal.find("   01   02   03   \r\n"), std::string::npos) << horizontal;
    EXPECT_NE(horizontal.find("A |----|----|3rd-|\r\n"), std::string::npos) << horizontal;
    EXPECT_NE(horizontal.find("B |1---|----|----|\r\n"), std::string::npos) << horizontal;
    const std::string vertical = VerticalFingeringText(ShapeView(shape), false, false);
    EXPECT_NE(vertical.find("03|---|---|---|---|3rd|---|\r\n"), std::string::npos) << vertical;
    EXPECT_NE(vertical.find("  |E--|B--|"), std::string::npos) << vertical;
}

TEST(FingeringText, MovedShapeShowsItsMovedFrets)
{
    // An A-shape barre chord stored at C (barre at fret 3), shown at D: frets 5..7.
    CChordShape shape;
    shape.ResetForNew();
    shape.SetChordName("maj");
    shape.SetMoveable(true);
    for (int s : {0, 4})
        shape.SetMark(s, 3, "1");
    for (int s : {1, 2, 3})
        shape.SetMark(s, 5, "3");
    // Stored at C and shown at D, every mark moves up two frets: 3 becomes 5 and 5 becomes 7.
    shape.SetBaseNote(NoteFromName("D"));
    EXPECT_EQ(TabChordText(ShapeView(shape)), Lines({
        "D - maj", "", "E |05|", "B |07|", "G |07|", "D |07|", "A |05|", "E |--|"}));
    const std::string horizontal = HorizontalFingeringText(ShapeView(shape), true, false);
    EXPECT_NE(horizontal.find("   05    06    07    \r\n"), std::string::npos) << horizontal;
    EXPECT_NE(horizontal.find("A |1 D--|-----|-----|\r\n"), std::string::npos) << horizontal;
    const std::string vertical = VerticalFingeringText(ShapeView(shape), false, false);
    // Fret 6 has no marks but still gets its own row, since rows cover every fret from lowest to
    // highest.
    EXPECT_NE(vertical.find("05|1|-|-|-|1|-|\r\n06|-|-|-|-|-|-|\r\n07|-|3|3|3|-|-|\r\n"), std::string::npos)
        << vertical;
}

} // namespace
