#include "model/ShapeView.h"

#include "model/ChordNamer.h"
#include "model/ShapeSounding.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CChordShape Shape(std::initializer_list<std::tuple<int, int, const char*>> marks, const char* base, bool moveable)
{
    CChordShape shape;
    shape.ResetForNew();
    shape.SetStoredBaseNoteName(base);
    shape.SetMoveable(moveable);
    for (const auto& [string, fret, text] : marks)
        shape.SetMark(string, fret, text);
    shape.SetBaseNote(-1);
    return shape;
}

// Open C major: C on the A string, E on the D string, G open, C on the h string, E open.
CChordShape OpenCMajor()
{
    return Shape({{0, 0, "0"}, {1, 1, "1"}, {2, 0, "0"}, {3, 2, "2"}, {4, 3, "3"}}, "C", false);
}

TEST(ShapeView, CellsCarryMarkNotePitchAndBaseNoteFlag)
{
    const ShapeView view(OpenCMajor());
    const ShapeView::Cell& c = view.At(4, 3);
    EXPECT_EQ(c.mark, "3");
    EXPECT_EQ(c.note, 0);
    EXPECT_EQ(c.pitch, 48);
    EXPECT_TRUE(c.baseNote);
    EXPECT_FALSE(view.At(3, 2).baseNote);  // E
    EXPECT_TRUE(view.At(5, 8).baseNote);   // unmarked cells know their note too
    EXPECT_FALSE(view.At(5, 8).IsMarked());
    // Outside the neck: an empty cell without a note.
    for (const auto& [s, f] : {std::pair{-1, 0}, {6, 0}, {0, -1}, {0, 25}}) {
        EXPECT_FALSE(view.At(s, f).IsMarked());
        EXPECT_EQ(view.At(s, f).note, -1);
    }
}

TEST(ShapeView, WholeShapeValues)
{
    const ShapeView view(OpenCMajor());
    EXPECT_EQ(view.MarkCount(), 5);
    EXPECT_EQ(view.GetExtent().lowestFret, 0);
    EXPECT_EQ(view.GetExtent().highestFret, 3);
    EXPECT_EQ(view.ContainedNotes(), (std::vector<int>{0, 4, 7}));
    EXPECT_EQ(view.SoundingPitches(), (std::vector<int>{48, 52, 55, 60, 64}));
    EXPECT_EQ(view.BassPitch(), 48);
    EXPECT_EQ(view.BassNote(), 0);
    EXPECT_EQ(view.BassString(), 4);
    // Per string the fret a diagram or a tab chord shows; -1 for the unplayed low E.
    const std::vector<int> frets = {view.StringFret(0), view.StringFret(1), view.StringFret(2),
                                    view.StringFret(3), view.StringFret(4), view.StringFret(5)};
    EXPECT_EQ(frets, (std::vector<int>{0, 1, 0, 2, 3, -1}));
}

TEST(ShapeView, BassFollowsTheMovedShapeAndAnInversion)
{
    // An E-shape barre stored at A, shown at C: the bass is the low E string at fret 8.
    CChordShape barre = Shape({{0, 5, "1"}, {1, 5, "1"}, {2, 6, "2"}, {3, 7, "4"}, {4, 7, "3"}, {5, 5, "1"}}, "A", true);
    barre.SelectBaseNote("C");
    const ShapeView moved(barre);
    EXPECT_EQ(moved.BassString(), 5);
    EXPECT_EQ(moved.BassPitch(), 48);
    EXPECT_EQ(moved.ContainedNotes(), (std::vector<int>{0, 4, 7}));

    // C/E: the open low E string under the C chord puts E in the bass, while the contained notes
    // still read from the base note.
    CChordShape inversion = OpenCMajor();
    inversion.SetMark(5, 0, "0");
    const ShapeView view(inversion);
    EXPECT_EQ(view.BassNote(), 4);
    EXPECT_EQ(view.BassString(), 5);
    EXPECT_EQ(view.ContainedNotes().front(), 0);
}

TEST(ShapeView, CellTextAddsTheNoteOrPitchToMarkedCellsOnly)
{
    const ShapeView view(OpenCMajor());
    EXPECT_EQ(view.CellText(4, 3, ShapeView::NoteLabel::None), "3");
    EXPECT_EQ(view.CellText(4, 3, ShapeView::NoteLabel::Note), "3 C");
    EXPECT_EQ(view.CellText(4, 3, ShapeView::NoteLabel::Pitch), "3 C'");
    EXPECT_EQ(view.CellText(4, 4, ShapeView::NoteLabel::Note), "");
}

TEST(ShapeView, NamesFollowTheSpellingAndTheCapo)
{
    // x13331: A# major, its notes listed from its base note.
    const ShapeView view(Shape({{0, 1, "1"}, {1, 3, "3"}, {2, 3, "3"}, {3, 3, "3"}, {4, 1, "1"}}, "A#", false));
    struct Case {
        NoteSpelling spelling;
        int capo;
        const char* note;
        const char* pitch;
        const char* notes;
        const char* pitches;
    };
    const Case cases[] = {
        {NoteSpelling::Sharps, 0, "1 A#", "1 A#", "A# - D - F", "A# - F' - A#' - D'' - F''"},
        {NoteSpelling::Flats, 0, "1 Bb", "1 Bb", "Bb - D - F", "Bb - F' - Bb' - D'' - F''"},
        {NoteSpelling::German, 0, "1 B", "1 B", "B - D - F", "B - F' - B' - D'' - F''"},
        {NoteSpelling::German, 1, "1 H", "1 H", "H - D# - F#", "H - F#' - H' - D#'' - F#''"},
        {NoteSpelling::Sharps, 2, "1 C", "1 C'", "C - E - G", "C' - G' - C'' - E'' - G''"},
    };
    for (const Case& c : cases) {
        const NoteDisplay display{.spelling = c.spelling, .capo = c.capo};
        EXPECT_EQ(view.CellText(4, 1, ShapeView::NoteLabel::Note, display), c.note);
        EXPECT_EQ(view.CellText(4, 1, ShapeView::NoteLabel::Pitch, display), c.pitch);
        EXPECT_EQ(view.ContainedNotesText(display), c.notes);
        EXPECT_EQ(view.ContainedPitchesText(display), c.pitches);
    }
    // The default display is today's text, byte for byte.
    EXPECT_EQ(view.ContainedNotesText(), "A# - D - F");
    EXPECT_EQ(view.CellText(0, 1, ShapeView::NoteLabel::Pitch), "1 F''");
    // A capo on fret 11 over the 24th fret of the e string: a pitch past the neck still has a name.
    const ShapeView high(Shape({{0, 24, "4"}}, "E", false));
    EXPECT_EQ(high.CellText(0, 24, ShapeView::NoteLabel::Pitch, {.capo = 11}), "4 D#'''''");
    EXPECT_EQ(SpelledPitchName(-1, NoteSpelling::Sharps), "");
}

TEST(ShapeView, IntervalLabelsCountFromTheNamedRoot)
{
    // x32010 sounds C E G; with a capo on fret 2 it sounds D F# A, and the intervals stay.
    const ShapeView view(OpenCMajor());
    for (int capo : {0, 2}) {
        const SoundingNames names = NameSounding(SoundingNotesOf(view, capo));
        ASSERT_EQ(names.Root(), capo) << capo;
        const NoteDisplay display{.capo = capo, .names = &names};
        EXPECT_EQ(view.CellText(4, 3, ShapeView::NoteLabel::Interval, display), "3 R");
        EXPECT_EQ(view.CellText(3, 2, ShapeView::NoteLabel::Interval, display), "2 3");
        EXPECT_EQ(view.CellText(2, 0, ShapeView::NoteLabel::Interval, display), "0 5");
        EXPECT_TRUE(view.IsRootCell(1, 1, display));
        EXPECT_FALSE(view.IsRootCell(0, 0, display));
        EXPECT_FALSE(view.IsRootCell(5, 8, display)) << "an unmarked cell is no root cell";
    }
    // Nothing named: the note name stays, and no cell is the root.
    const ShapeView single(Shape({{4, 3, "3"}}, "C", false));
    const SoundingNames none = NameSounding(SoundingNotesOf(single));
    EXPECT_EQ(single.CellText(4, 3, ShapeView::NoteLabel::Interval, {.names = &none}), "3 C");
    EXPECT_EQ(single.CellText(4, 3, ShapeView::NoteLabel::Interval), "3 C");
    EXPECT_FALSE(single.IsRootCell(4, 3, {.names = &none}));
}

TEST(ShapeView, CapoRaisesWhatTheNamerHears)
{
    // The G shape 320003 with a capo on fret 2 sounds A.
    const ShapeView view(
        Shape({{5, 3, "3"}, {4, 2, "2"}, {3, 0, "0"}, {2, 0, "0"}, {1, 0, "0"}, {0, 3, "4"}}, "G", false));
    EXPECT_EQ(NameSounding(SoundingNotesOf(view)).Names().front(), "G");
    const SoundingNotes raised = SoundingNotesOf(view, 2);
    EXPECT_EQ(NameSounding(raised).Names().front(), "A");
    EXPECT_EQ(raised.pitches.size(), 6u);
}

// A string whose tuning is no note ("x" typed in edit mode) has no open note, and its frets step
// from C: the namer and the contained notes read it alike.
TEST(ShapeView, StringWithoutATuningIsReadAlikeByNamesAndNotes)
{
    CChordShape cmaj = Shape({{4, 3, "3"}, {3, 2, "2"}, {2, 0, "0"}, {1, 0, "0"}, {0, 0, "0"}}, "C", false);
    cmaj.SetTuning(1, "x");
    const ShapeView open(cmaj);
    EXPECT_EQ(open.At(1, 0).note, -1);
    EXPECT_EQ(open.At(1, 0).pitch, -1);
    EXPECT_EQ(SoundingNotesOf(open).pitches.size(), 4u);
    // C E G E: a plain C, with no B from the untuned string.
    EXPECT_EQ(NameSounding(SoundingNotesOf(open)).Names().front(), "C");

    for (int fret : {1, 3, 7}) {
        const ShapeView view(cmaj);
        EXPECT_EQ(view.At(1, fret).note, fret - 1);
        EXPECT_EQ(view.At(1, fret).pitch % kNoteCount, fret - 1) << fret;
    }
}

TEST(ShapeView, EmptyViewIsAFreshNeck)
{
    const ShapeView view;
    EXPECT_EQ(view.MarkCount(), 0);
    EXPECT_EQ(view.GetExtent().lowestFret, -1);
    EXPECT_EQ(view.BassPitch(), -1);
    EXPECT_EQ(view.BassString(), -1);
    EXPECT_EQ(view.BaseNote(), -1);
    EXPECT_TRUE(view.ContainedNotes().empty());
    for (int s = 0; s < kStringCount; ++s)
        EXPECT_EQ(view.TuningNote(s), kStandardTuning[static_cast<size_t>(s)]);
}

TEST(ShapeView, IsAValueIndependentOfLaterEdits)
{
    CChordShape shape = OpenCMajor();
    const ShapeView before(shape);
    shape.SetMark(5, 3, "3");
    shape.SetChordName("G");
    EXPECT_EQ(before.MarkCount(), 5);
    EXPECT_EQ(ShapeView(shape).MarkCount(), 6);
    EXPECT_EQ(before.ChordName(), "");
}

} // namespace
