/*
 * Checks how CChordShape keeps its data in a 25-column, 8-row table. Row 0 holds six attributes,
 * row 1 the tuning names of the six strings, and rows 2 to 7 the marks of strings 0 to 5, with the
 * fret as the column. The tests cover the fresh state, where attributes and marks land, and note
 * and pitch lookup through the tuning. They also cover tuning changes and reloads, and what
 * ResetForNew keeps.
 */
#include "model/ChordShape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ChordShapeRecord, FreshShapeReadsItsInitialAttributes)
{
    CChordShape shape;
    EXPECT_EQ(shape.GetTabPosStart(), 0);
    EXPECT_EQ(shape.GetStoredBaseNoteName(), "C"); // the empty cell reads as 0
    EXPECT_EQ(shape.GetChordName(), "");
    EXPECT_FALSE(shape.IsMoveable());
    EXPECT_EQ(shape.GetDifficulty(), 0);
    EXPECT_FALSE(shape.IsScale());
    // The current base note starts at -1, separate from the stored attribute, which reads as C.
    EXPECT_EQ(shape.GetBaseNote(), -1);
    EXPECT_EQ(shape.Table().GetColumnCount(), 25);
    EXPECT_EQ(shape.Table().GetRowCount(), 8);
    // Only the six attribute and six tuning cells are stored; marks are absent.
    EXPECT_EQ(shape.Table().GetLength(6, 0), -1);
    // GetLength tells an absent cell (-1) from a stored empty one (0): column 6 of row 0 lies past
    // the attributes, while column 2 is the stored empty name.
    EXPECT_EQ(shape.Table().GetLength(2, 0), 0);
    EXPECT_EQ(shape.Table().GetLength(0, 2), -1);
    const char* names[] = {"E", "B", "G", "D", "A", "E"};
    for (int s = 0; s < 6; ++s) {
        EXPECT_EQ(shape.Table().GetText(s, 1), names[s]);
        EXPECT_EQ(shape.TuningName(s), names[s]);
    }
}

TEST(ChordShapeRecord, AttributesLandInTheirCells)
{
    CChordShape shape;
    shape.SetTabPosStart(7);
    shape.SetStoredBaseNoteName("A");
    shape.SetChordName("Am7");
    shape.SetMoveable(true);
    shape.SetDifficulty(2);
    shape.SetIsScale(true);
    const CClassTable& table = shape.Table();
    // Columns 0 to 5 of row 0 hold tab position, base note, name, moveable, difficulty and scale.
    // Flags are stored as 1, and the base note as its index, A being 9.
    EXPECT_EQ(table.GetText(0, 0), "7");
    EXPECT_EQ(table.GetText(1, 0), "9");
    EXPECT_EQ(table.GetText(2, 0), "Am7");
    EXPECT_EQ(table.GetText(3, 0), "1");
    EXPECT_EQ(table.GetText(4, 0), "2");
    EXPECT_EQ(table.GetText(5, 0), "1");
    EXPECT_EQ(shape.GetStoredBaseNoteName(), "A");

    // Any spelling of a note is stored as its index (named with sharps); a text that is no note is
    // refused and leaves the base note as it was, never empty.
    EXPECT_TRUE(shape.SetStoredBaseNoteName("Bb"));
    // Bb is stored as index 10 and read back with the sharp name A#; with German spelling H is
    // index 11, which the default naming calls B.
    EXPECT_EQ(table.GetText(1, 0), "10");
    EXPECT_EQ(shape.GetStoredBaseNoteName(), "A#");
    EXPECT_TRUE(shape.SetStoredBaseNoteName("H", NoteSpelling::German));
    EXPECT_EQ(shape.GetStoredBaseNoteName(), "B");
    // Each rejected text, whether empty, not a note or a chord name, leaves the stored B in place.
    for (const char* bad : {"", "Hb", "X", "Bbm"}) {
        EXPECT_FALSE(shape.SetStoredBaseNoteName(bad)) << bad;
        EXPECT_EQ(shape.GetStoredBaseNoteName(), "B") << bad;
    }
}

TEST(ChordShapeRecord, MarksLiveInRowsTwoToSeven)
{
    CChordShape shape;
    shape.SetMark(0, 0, "1");
    shape.SetMark(5, 24, "4");
    // The column is the fret and the row is the string plus 2, so string 5 at fret 24 is column 24
    // of row 7.
    EXPECT_EQ(shape.Table().GetText(0, 2), "1");
    EXPECT_EQ(shape.Table().GetText(24, 7), "4");
    EXPECT_EQ(shape.GetMark(5, 24), "4");
    // Positions off the neck are no marks and store nothing.
    shape.SetMark(6, 0, "x");
    shape.SetMark(0, 25, "x");
    EXPECT_EQ(shape.GetMark(6, 0), "");
    EXPECT_EQ(shape.GetMark(0, 25), "");
    EXPECT_EQ(shape.GetMark(-1, 3), "");
    // ClearMarks stores empty texts rather than removing cells, so the length reads 0 and not -1.
    shape.ClearMarks();
    EXPECT_EQ(shape.GetMark(5, 24), "");
    EXPECT_EQ(shape.Table().GetLength(24, 7), 0);
}

TEST(ChordShapeRecord, NotesAndPitchesOfStandardTuning)
{
    struct Case { int string, fret, note, pitch; const char* pitchName; };
    // The pitch is the open string's pitch plus the fret, from 40 on string 5 to 64 on string 0,
    // and the note is the pitch modulo 12. For example, string 4 at fret 3 is 45 + 3 = 48, which
    // is note 0.
    const Case cases[] = {
        {0, 12, 4, 76, "E'''"}, {5, 0, 4, 40, "E"}, {1, 0, 11, 59, "B'"},
        {0, 0, 4, 64, "E''"}, {2, 0, 7, 55, "G'"}, {3, 0, 2, 50, "D'"}, {4, 0, 9, 45, "A"},
        {4, 3, 0, 48, "C'"}, {5, 24, 4, 64, "E''"},
    };
    CChordShape shape;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "string " << c.string << " fret " << c.fret);
        EXPECT_EQ(shape.NoteAt(c.string, c.fret), c.note);
        EXPECT_EQ(shape.PitchAt(c.string, c.fret), c.pitch);
        EXPECT_EQ(shape.PitchNameAt(c.string, c.fret), c.pitchName);
        EXPECT_EQ(shape.NoteNameAt(c.string, c.fret), NoteName(c.note));
    }
}

TEST(ChordShapeRecord, SetTuningChangesNotesAndTheStoredRow)
{
    CChordShape shape;
    shape.SetTuning(0, "D");
    // Retuning string 0 to D, note 2, moves every fret on it: fret f gives 2 plus f, wrapped to
    // twelve notes.
    for (int fret = 0; fret < 25; ++fret)
        EXPECT_EQ(shape.NoteAt(0, fret), AddSemitones(2, fret));
    EXPECT_EQ(shape.Table().GetText(0, 1), "D"); // saved with the shape

    // A text that is no note leaves the string untuned: the open note has no name, the tuning name
    // and stored cell become empty, and fret 1 reads note 0.
    shape.SetTuning(0, "x");
    EXPECT_EQ(shape.NoteNameAt(0, 0), "");
    EXPECT_EQ(shape.NoteAt(0, 1), 0);
    EXPECT_EQ(shape.TuningName(0), "");
    EXPECT_EQ(shape.Table().GetText(0, 1), "");
}

TEST(ChordShapeRecord, LoadTuningTrustsTheRowOnlyWhenItsFirstCellIsANote)
{
    struct Case { std::vector<std::string> row; std::vector<int> expected; std::vector<std::string> rowAfter; };
    // The row is used only when its first cell is a note. With X first, the row falls back to
    // standard tuning and the stored cells are rewritten. With D first, each cell is used as
    // stored, and an unreadable Hb yields -1 for that string alone while its text is left
    // unchanged.
    const Case cases[] = {
        {{"X", "B", "G", "D", "A", "E"}, {4, 11, 7, 2, 9, 4}, {"E", "B", "G", "D", "A", "E"}},
        {{"D", "B", "G", "D", "A", "D"}, {2, 11, 7, 2, 9, 2}, {"D", "B", "G", "D", "A", "D"}},
        {{"D", "Hb", "G", "D", "A", "D"}, {2, -1, 7, 2, 9, 2}, {"D", "Hb", "G", "D", "A", "D"}},
    };
    for (const Case& c : cases) {
        CChordShape shape;
        for (int s = 0; s < 6; ++s)
            shape.Table().SetText(s, 1, c.row[static_cast<size_t>(s)]);
        shape.LoadTuning();
        for (int s = 0; s < 6; ++s) {
            EXPECT_EQ(shape.NoteAt(s, 0), c.expected[static_cast<size_t>(s)]) << c.row[0] << " string " << s;
            EXPECT_EQ(shape.Table().GetText(s, 1), c.rowAfter[static_cast<size_t>(s)]);
        }
    }
}

TEST(ChordShapeRecord, ResetForNewKeepsTuningAndNameButClearsTheRest)
{
    CChordShape shape;
    shape.SetTuning(5, "D");
    shape.SetChordName("Drop D");
    shape.SetMoveable(true);
    shape.SetIsScale(true);
    shape.SetDifficulty(2);
    shape.SetTabPosStart(5);
    shape.SetStoredBaseNoteName("A");
    shape.SetBaseNote(-1);
    shape.SetMark(3, 7, "2");
    // ResetForNew keeps the name and tuning but clears marks and attributes; the base note becomes
    // 0, unlike the -1 of a constructed shape.
    shape.ResetForNew();
    EXPECT_EQ(shape.GetMark(3, 7), "");
    EXPECT_FALSE(shape.IsMoveable());
    EXPECT_FALSE(shape.IsScale());
    EXPECT_EQ(shape.GetDifficulty(), 0);
    EXPECT_EQ(shape.GetTabPosStart(), 0);
    EXPECT_EQ(shape.GetStoredBaseNoteName(), "C");
    EXPECT_EQ(shape.GetBaseNote(), 0);
    EXPECT_EQ(shape.GetChordName(), "Drop D");
    EXPECT_EQ(shape.TuningName(5), "D");
    // Every mark cell ends stored and empty, with length 0, rather than absent.
    for (int s = 0; s < 6; ++s) {
        for (int f = 0; f < 25; ++f)
            ASSERT_EQ(shape.Table().GetLength(f, s + 2), 0);
    }
}

} // namespace
