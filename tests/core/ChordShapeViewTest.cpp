#include "model/ChordShape.h"
#include "model/ShapeView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Mark { int string, fret; const char* text; };

// An E-shape barre chord: the open E major shape moved up with the first finger as the barre.
std::vector<Mark> EShapeBarre(int barre)
{
    return {{0, barre, "1"}, {1, barre, "1"}, {2, barre + 1, "2"},
            {3, barre + 2, "4"}, {4, barre + 2, "3"}, {5, barre, "1"}};
}

CChordShape MakeShape(const std::vector<Mark>& marks, const char* storedBase, bool moveable)
{
    CChordShape shape;
    shape.ResetForNew();
    shape.SetStoredBaseNoteName(storedBase);
    shape.SetMoveable(moveable);
    for (const Mark& m : marks)
        shape.SetMark(m.string, m.fret, m.text);
    shape.SetBaseNote(-1);
    return shape;
}

// Every displayed mark, as (string, fret, text), frets outer and strings inner.
std::vector<std::tuple<int, int, std::string>> Displayed(const CChordShape& shape)
{
    std::vector<std::tuple<int, int, std::string>> marks;
    for (int f = 0; f < 25; ++f) {
        for (int s = 0; s < 6; ++s) {
            std::string text = shape.GetDisplayedMark(s, f);
            if (!text.empty())
                marks.emplace_back(s, f, text);
        }
    }
    return marks;
}

std::vector<std::tuple<int, int, std::string>> AsTuples(const std::vector<Mark>& marks)
{
    std::vector<std::tuple<int, int, std::string>> tuples;
    for (int f = 0; f < 25; ++f) {
        for (const Mark& m : marks) {
            if (m.fret == f)
                tuples.emplace_back(m.string, m.fret, m.text);
        }
    }
    return tuples;
}

TEST(ChordShapeView, MoveableShapeFollowsTheSelectedBaseNote)
{
    struct Case { const char* selected; int shift; int barre; };
    const Case cases[] = {
        {"A", 0, 5}, {"C", 3, 8}, {"G", -2, 3}, {"D", 5, 10}, {"G#", -1, 4}, {"E", 7, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        CChordShape shape = MakeShape(EShapeBarre(5), "A", true);
        shape.SelectBaseNote(c.selected);
        EXPECT_EQ(shape.ComputeShift(), c.shift);
        EXPECT_EQ(Displayed(shape), AsTuples(EShapeBarre(c.barre)));
        EXPECT_EQ(shape.GetTabPosStart(), 0); // SelectBaseNote leaves the tab position alone
    }
}

TEST(ChordShapeView, SetBaseNoteMovesTheTabPositionByTheShift)
{
    CChordShape shape = MakeShape(EShapeBarre(5), "A", true);
    shape.SetTabPosStart(4);
    shape.SetBaseNote(NoteFromName("C"));
    EXPECT_EQ(shape.GetBaseNote(), 0);
    EXPECT_EQ(shape.GetTabPosStart(), 7);
    shape.SetBaseNote(-1); // back to the stored base note, tab position untouched
    EXPECT_EQ(shape.GetBaseNote(), 9);
    EXPECT_EQ(shape.GetTabPosStart(), 7);
    EXPECT_EQ(shape.ComputeShift(), 0);
}

TEST(ChordShapeView, ShiftStaysOnTheNeck)
{
    // A mark at fret 24 cannot move two frets up: the shape goes ten frets down instead.
    CChordShape high = MakeShape({{0, 24, "1"}}, "C", true);
    high.SelectBaseNote("D");
    EXPECT_EQ(high.ComputeShift(), -10);
    EXPECT_EQ(high.GetDisplayedMark(0, 14), "1");

    // A mark at the nut cannot move down: it goes up an octave less the distance.
    CChordShape low = MakeShape({{1, 0, "0"}}, "D", true);
    low.SelectBaseNote("C");
    EXPECT_EQ(low.ComputeShift(), 10);
    EXPECT_EQ(low.GetDisplayedMark(1, 10), "0");
}

TEST(ChordShapeView, WrappedMarksKeepThePitchClassOfTheMovedShape)
{
    // Stored at C with marks at frets 3 and 24, shown at D: the shift is -10, so fret 3 would sit
    // below the nut and comes back two octaves higher, at fret 17, still two semitones above
    // its stored note.
    CChordShape shape = MakeShape({{0, 24, "1"}, {1, 3, "2"}}, "C", true);
    shape.SelectBaseNote("D");
    const auto marks = Displayed(shape);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0], std::make_tuple(0, 14, std::string("1")));
    EXPECT_EQ(marks[1], std::make_tuple(1, 17, std::string("2")));

    // Whatever the wrap, every displayed mark sounds the stored note moved to the new base.
    for (int selected = 0; selected < 12; ++selected) {
        CChordShape moved = MakeShape({{0, 24, "a"}, {1, 3, "b"}, {4, 0, "c"}, {5, 12, "d"}}, "C", true);
        moved.SelectBaseNote(NoteName(selected));
        for (const auto& [s, f, text] : Displayed(moved)) {
            const int storedFret = text == "a" ? 24 : text == "b" ? 3 : text == "c" ? 0 : 12;
            EXPECT_EQ(moved.NoteAt(s, f), AddSemitones(moved.NoteAt(s, storedFret), selected))
                << "base " << selected << " mark " << text << " at fret " << f;
        }
    }
}

TEST(ChordShapeView, FixedShapeIsShownAsStored)
{
    CChordShape shape = MakeShape(EShapeBarre(5), "A", false);
    for (const char* base : {"C", "G", "D#"}) {
        shape.SelectBaseNote(base);
        EXPECT_EQ(Displayed(shape), AsTuples(EShapeBarre(5))) << base;
    }
    CChordShape moveable = MakeShape(EShapeBarre(5), "A", true);
    moveable.SelectBaseNote("C");
    EXPECT_EQ(moveable.GetDisplayedMark(0, 5, true), "1"); // raw asks for the stored mark
    EXPECT_EQ(moveable.GetDisplayedMark(0, 5), "");
}

TEST(ChordShapeView, ContainedNotesStartAtTheBaseNote)
{
    // C major in the open position: C on the A string, E on the D string, C on the h string.
    CChordShape shape = MakeShape({{1, 1, "1"}, {3, 2, "2"}, {4, 3, "3"}, {2, 0, "0"}, {0, 0, "0"}}, "C", false);
    EXPECT_EQ(ShapeView(shape).ContainedNotesText(), "C - E - G");
    shape.SelectBaseNote("E");
    EXPECT_EQ(ShapeView(shape).ContainedNotesText(), "E - G - C");
    shape.SelectBaseNote("x"); // no base note: from C
    EXPECT_EQ(ShapeView(shape).ContainedNotesText(), "C - E - G");

    EXPECT_EQ(ShapeView(MakeShape({}, "C", false)).ContainedNotesText(), "");
    EXPECT_EQ(ShapeView(MakeShape({}, "C", false)).ContainedPitchesText(), "");
}

TEST(ChordShapeView, ContainedPitchesOfOpenEMajor)
{
    CChordShape shape = MakeShape({{0, 0, "0"}, {1, 0, "0"}, {2, 1, "1"}, {3, 2, "3"}, {4, 2, "2"}, {5, 0, "0"}},
                                  "E", false);
    EXPECT_EQ(ShapeView(shape).ContainedPitchesText(), "E - B - E' - G#' - B' - E''");
    EXPECT_EQ(ShapeView(shape).MarkCount(), 6);
}

TEST(ChordShapeView, EvaluationReadsTheMovedShape)
{
    CChordShape shape = MakeShape(EShapeBarre(5), "A", true);
    shape.SelectBaseNote("C");
    EXPECT_EQ(ShapeView(shape).ContainedNotesText(), "C - E - G");
    EXPECT_EQ(ShapeView(shape).MarkCount(), 6);
    const auto cells = ShapeView(shape).PitchCells();
    // The low E string at fret 8 is the lowest C.
    EXPECT_EQ(cells.pitch[48], 48);
    EXPECT_EQ(cells.string[48], 5);
    EXPECT_EQ(cells.fret[48], 8);
    EXPECT_EQ(cells.pitch[40], -1);
    EXPECT_TRUE(ShapeView(shape).At(5, 8).baseNote);
    EXPECT_TRUE(ShapeView(shape).At(3, 10).baseNote);
    EXPECT_FALSE(ShapeView(shape).At(2, 9).baseNote);
}

TEST(ChordShapeView, PitchCellsKeepTheFirstPositionOfAPitch)
{
    // Open e and the h string at fret 5 both sound E''.
    CChordShape shape = MakeShape({{1, 5, "4"}, {0, 0, "0"}}, "E", false);
    const auto cells = ShapeView(shape).PitchCells();
    EXPECT_EQ(cells.pitch[64], 64);
    EXPECT_EQ(cells.string[64], 0);
    EXPECT_EQ(cells.fret[64], 0);
    int sounding = 0;
    for (int p = 0; p < kPitchCount; ++p) {
        if (cells.pitch[static_cast<size_t>(p)] >= 0)
            ++sounding;
        else
            EXPECT_EQ(cells.string[static_cast<size_t>(p)], -1);
    }
    EXPECT_EQ(sounding, 1);
}

TEST(ChordShapeView, NoBaseNoteMeansNoBaseNoteCell)
{
    CChordShape shape = MakeShape({{0, 0, "0"}}, "C", false);
    shape.SetTuning(0, "x"); // the open e string now names no note
    shape.SelectBaseNote("");
    EXPECT_FALSE(ShapeView(shape).At(0, 0).baseNote);
    shape.SelectBaseNote("C");
    EXPECT_TRUE(ShapeView(shape).At(0, 1).baseNote); // the untuned string steps to C at fret 1
}

TEST(ChordShapeView, ExtentIsRecomputedOnlyAfterAMarkChanged)
{
    CChordShape shape = MakeShape({{2, 3, "12"}, {4, 9, "1"}}, "C", false);
    shape.RefreshExtent(false);
    EXPECT_EQ(shape.GetExtent().lowestFret, 3);
    EXPECT_EQ(shape.GetExtent().highestFret, 9);
    EXPECT_EQ(shape.GetExtent().longestMark, 2);
    shape.Table().SetText(20, 2, "123"); // behind the shape's back: the cache does not notice
    shape.RefreshExtent(false);
    EXPECT_EQ(shape.GetExtent().highestFret, 9);
    shape.SetMark(0, 0, "");
    shape.RefreshExtent(false);
    EXPECT_EQ(shape.GetExtent().lowestFret, 3);
    EXPECT_EQ(shape.GetExtent().highestFret, 20);
    EXPECT_EQ(shape.GetExtent().longestMark, 3);
}

} // namespace
