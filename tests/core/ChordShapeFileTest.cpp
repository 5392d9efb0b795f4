/*
 * Exercises saving and loading a CChordShape in its binary and XML file forms, each test working
 * in its own temporary folder that the fixture creates before the test and deletes after it.
 * Shapes come from NewShape, which calls ResetForNew, and are edited through the shape's setters
 * or directly through Table(). They are then saved with SaveBinaryFile or SaveXmlFile and read
 * back into a second shape. The checks cover byte-exact output against reference files, full round
 * trips, refusal of the wrong form, and the state left by a failed load or save. They also cover
 * values derived during loading, moving a just-loaded shape, charset conversion, and growing a
 * short table.
 */
#include "model/ChordShape.h"
#include "model/ShapeView.h"
#include "model/FingeringText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

// Returns the whole file as raw bytes; a file that cannot be opened yields an empty string rather
// than an error.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before any later read.
    std::ofstream(path, std::ios::binary) << bytes;
}

class ChordShapeFile : public testing::Test {
protected:
    void SetUp() override
    {
        // Joining the run's random seed and the test name gives each test its own folder; removing
        // it first clears anything an earlier run with the same seed left behind.
        m_dir = fs::temp_directory_path() /
                ("quorvel-shape-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    // A constructed shape reports base note -1 while a reset one reports 0 with empty mark rows,
    // so every test using NewShape starts from that reset state.
    static CChordShape NewShape()
    {
        CChordShape shape;
        shape.ResetForNew();
        return shape;
    }

    fs::path m_dir;
};

// QUORVEL_TEST_DATA is a macro naming the test data folder; the reference shape files sit in its
// shapes subfolder.
const fs::path kData = fs::path(QUORVEL_TEST_DATA) / "shapes";

TEST_F(ChordShapeFile, NewShapeWritesTheKnownFilesByteForByte)
{
    CChordShape shape = NewShape();
    ASSERT_TRUE(shape.SaveBinaryFile(Path("new.vquor")));
    ASSERT_TRUE(shape.SaveXmlFile(Path("new-xml.vquor")));
    const std::string binary = ReadBytes(Path("new.vquor"));
    const std::string xml = ReadBytes(Path("new-xml.vquor"));
    // The size and the newline count pin each layout, so a change to either format fails here
    // before the full byte comparison.
    EXPECT_EQ(binary.size(), 4927u);
    EXPECT_EQ(binary, ReadBytes(kData / "new-shape.bin.vquor"));
    EXPECT_EQ(std::count(xml.begin(), xml.end(), '\n'), 222);
    EXPECT_EQ(xml, ReadBytes(kData / "new-shape.xml.vquor"));
}

TEST_F(ChordShapeFile, EachFormRoundTripsTheWholeShape)
{
    // The same edits run through both forms, so one loop body checks that binary and XML carry
    // identical content.
    for (const bool binary : {true, false}) {
        SCOPED_TRACE(binary ? "binary" : "xml");
        CChordShape shape = NewShape();
        // The name holds angle brackets, an ampersand and quotes, which the XML form must escape
        // on save and restore on load.
        shape.SetChordName("A7sus4 <open> & \"more\"");
        shape.SetStoredBaseNoteName("A");
        shape.SetMoveable(true);
        shape.SetDifficulty(2);
        shape.SetIsScale(true);
        shape.SetTabPosStart(3);
        shape.SetTuning(5, "D");
        shape.SetMark(0, 0, "0");
        // Opposite corners of the 6 x 25 mark grid check that the first and last cells both
        // survive.
        shape.SetMark(5, 24, "4");
        shape.SetMark(2, 12, "T");
        const std::string path = Path(binary ? "a.vquor" : "a.xml.vquor");
        ASSERT_TRUE(binary ? shape.SaveBinaryFile(path) : shape.SaveXmlFile(path));

        CChordShape loaded;
        ASSERT_TRUE(binary ? loaded.LoadBinaryFile(path) : loaded.LoadXmlFile(path));
        EXPECT_EQ(loaded.GetChordName(), "A7sus4 <open> & \"more\"");
        EXPECT_EQ(loaded.GetStoredBaseNoteName(), "A");
        // The stored name A is kept as note index 9, and the loaded shape takes it as its current
        // base note.
        EXPECT_EQ(loaded.GetBaseNote(), 9);
        EXPECT_TRUE(loaded.IsMoveable());
        EXPECT_EQ(loaded.GetDifficulty(), 2);
        EXPECT_TRUE(loaded.IsScale());
        EXPECT_EQ(loaded.GetTabPosStart(), 3);
        EXPECT_EQ(loaded.TuningName(5), "D");
        // String 5 tuned to D, note 2, gives note 4 at fret 2.
        EXPECT_EQ(loaded.NoteAt(5, 2), 4);
        for (int s = 0; s < 6; ++s) {
            for (int f = 0; f < 25; ++f)
                EXPECT_EQ(loaded.GetMark(s, f), shape.GetMark(s, f)) << s << "/" << f;
        }
        // After a load every one of the 200 cells is stored.
        EXPECT_EQ(loaded.Table().GetLength(24, 0), 0);
        // A fresh shape answers -1 for such a cell because it is absent; after a load the same
        // position answers 0.
        EXPECT_EQ(loaded.Table().GetLength(24, 1), 0);
    }
}

TEST_F(ChordShapeFile, EachReaderRefusesTheOtherForm)
{
    CChordShape loaded;
    // Each loader checks the form of the file it opens, so pointing it at the other form answers
    // false.
    EXPECT_FALSE(loaded.LoadXmlFile((kData / "new-shape.bin.vquor").string()));
    EXPECT_FALSE(loaded.LoadBinaryFile((kData / "new-shape.xml.vquor").string()));
    EXPECT_TRUE(loaded.LoadBinaryFile((kData / "new-shape.bin.vquor").string()));
    EXPECT_TRUE(loaded.LoadXmlFile((kData / "new-shape.xml.vquor").string()));
}

TEST_F(ChordShapeFile, FailedLoadLeavesAUsableFreshShape)
{
    WriteBytes(Path("junk.vquor"), "this is no chord file");
    // Garbage content, a file that does not exist and an empty path must all fail and reset the
    // shape the same way.
    const std::string cases[] = {Path("junk.vquor"), Path("missing.vquor"), ""};
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        CChordShape shape = NewShape();
        // The charset is set before the failed loads to show it is the one setting that survives
        // the reset.
        shape.Table().SetCharset(1252);
        shape.SetChordName("old");
        shape.SetMark(1, 1, "1");
        shape.SetTuning(0, "D");
        EXPECT_FALSE(shape.LoadBinaryFile(path));
        EXPECT_FALSE(shape.LoadXmlFile(path));
        // The reset table is back to the full 25 x 8 size, so the edit below has a cell to land
        // in.
        EXPECT_EQ(shape.Table().GetColumnCount(), 25);
        EXPECT_EQ(shape.Table().GetRowCount(), 8);
        EXPECT_EQ(shape.Table().GetCharset(), 1252);
        EXPECT_EQ(shape.GetChordName(), "");
        EXPECT_EQ(shape.GetMark(1, 1), "");
        EXPECT_EQ(shape.TuningName(0), "E");
        EXPECT_EQ(shape.GetBaseNote(), 0);

        // What is typed next is kept and saved.
        shape.SetMark(3, 2, "2");
        EXPECT_EQ(shape.GetDisplayedMark(3, 2), "2");
        ASSERT_TRUE(shape.SaveXmlFile(Path("after.vquor")));
        CChordShape reloaded;
        // Reloading through XML confirms the edit reached the file and not only the in-memory
        // table.
        ASSERT_TRUE(reloaded.LoadXmlFile(Path("after.vquor")));
        EXPECT_EQ(reloaded.GetMark(3, 2), "2");
    }
}

TEST_F(ChordShapeFile, StoredBaseNoteAndTuningAreDerivedOnLoad)
{
    // Each case writes raw cells, bypassing the setters: baseCell goes to column 1 of row 0, and
    // the two tuning texts go to columns 0 and 5 of row 1.
    struct Case { const char* baseCell; int baseNote; const char* storedName; const char* tuning0; const char* tuning5; const char* shown0; const char* shown5; };
    // An empty base cell loads as note 0 named C, -1 as no base note with an empty name, and 7 as
    // G. The first tuning cell X names no note, so the whole row falls back to standard tuning.
    // With D or E first, the row is used as stored, so x on string 5 shows as empty.
    const Case cases[] = {
        {"", 0, "C", "X", "E", "E", "E"},
        {"-1", -1, "", "D", "D", "D", "D"},
        {"7", 7, "G", "E", "x", "E", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.baseCell);
        CChordShape shape = NewShape();
        shape.Table().SetText(1, 0, c.baseCell);
        shape.Table().SetText(0, 1, c.tuning0);
        shape.Table().SetText(5, 1, c.tuning5);
        ASSERT_TRUE(shape.SaveBinaryFile(Path("t.vquor")));
        CChordShape loaded;
        ASSERT_TRUE(loaded.LoadBinaryFile(Path("t.vquor")));
        EXPECT_EQ(loaded.GetBaseNote(), c.baseNote);
        EXPECT_EQ(loaded.GetStoredBaseNoteName(), c.storedName);
        EXPECT_EQ(loaded.TuningName(0), c.shown0);
        EXPECT_EQ(loaded.TuningName(5), c.shown5);
    }
    // A first tuning cell that names no note brings back the standard names in row 1.
    CChordShape loaded;
    // Through XML this time, the fallback also rewrites the table's tuning row itself, replacing
    // both X and the stored D.
    CChordShape shape = NewShape();
    shape.Table().SetText(0, 1, "X");
    shape.Table().SetText(5, 1, "D");
    ASSERT_TRUE(shape.SaveXmlFile(Path("x.vquor")));
    ASSERT_TRUE(loaded.LoadXmlFile(Path("x.vquor")));
    EXPECT_EQ(loaded.Table().GetText(0, 1), "E");
    EXPECT_EQ(loaded.Table().GetText(5, 1), "E");
}

TEST_F(ChordShapeFile, JustLoadedShapeMovesAsIfItSatAtTheNut)
{
    CChordShape shape = NewShape();
    shape.SetStoredBaseNoteName("A");
    shape.SetMoveable(true);
    for (int s = 0; s < 6; ++s)
        shape.SetMark(s, 5, "1");
    ASSERT_TRUE(shape.SaveBinaryFile(Path("barre.vquor")));

    CChordShape loaded;
    ASSERT_TRUE(loaded.LoadBinaryFile(Path("barre.vquor")));
    // Stored at A with a barre at fret 5, selecting G asks for -2. Just after a load the cached
    // extent is 0, so the shape counts as sitting at the nut and cannot go down. It moves up an
    // octave less two, +10, putting the barre at fret 15. Once SetMark marks the extent stale, the
    // real lowest fret 5 allows -2.
    loaded.SelectBaseNote("G");
    EXPECT_EQ(loaded.ComputeShift(), 10);
    EXPECT_EQ(loaded.GetDisplayedMark(0, 15), "1");
    loaded.SetMark(0, 5, "1"); // an edit makes the real extent count
    EXPECT_EQ(loaded.ComputeShift(), -2);
}

TEST_F(ChordShapeFile, CharsetConvertsTextsOnBothSides)
{
    CChordShape shape = NewShape();
    shape.Table().SetCharset(1252);
    // On save the UTF-8 text is converted to the table's charset, so the two-byte sequence becomes
    // the single byte 0xE4 in the file.
    shape.SetChordName("Dur \xC3\xA4");    // "Dur ä"
    ASSERT_TRUE(shape.SaveBinaryFile(Path("cp.vquor")));
    const std::string bytes = ReadBytes(Path("cp.vquor"));
    EXPECT_NE(bytes.find(std::string("Dur \xE4", 5)), std::string::npos);

    // A reader with the same charset converts back to UTF-8 and records the charset number found
    // in the file.
    CChordShape same;
    same.Table().SetCharset(1252);
    ASSERT_TRUE(same.LoadBinaryFile(Path("cp.vquor")));
    EXPECT_EQ(same.GetChordName(), "Dur \xC3\xA4");
    EXPECT_EQ(same.Table().GetFileCharset(), 1252);

    // A reader left at its default charset does not convert, so the raw file byte comes through
    // unchanged.
    CChordShape utf8;
    ASSERT_TRUE(utf8.LoadBinaryFile(Path("cp.vquor")));
    EXPECT_EQ(utf8.GetChordName(), "Dur \xE4");
}

TEST_F(ChordShapeFile, FailedSaveAnswersFalseAndKeepsTheOldFile)
{
    CChordShape shape = NewShape();
    // A missing parent folder makes both writers answer false rather than creating the path.
    EXPECT_FALSE(shape.SaveBinaryFile(Path("no/such/folder/a.vquor")));
    EXPECT_FALSE(shape.SaveXmlFile(Path("no/such/folder/a.vquor")));
    // A folder standing where the file should be cannot be replaced.
    fs::create_directory(Path("taken.vquor"));
    EXPECT_FALSE(shape.SaveXmlFile(Path("taken.vquor")));
    EXPECT_TRUE(fs::is_directory(Path("taken.vquor")));
}

TEST_F(ChordShapeFile, CopiesOfAJustLoadedShapeSpanItsMovedMarks)
{
    // Right after a load the cached extent is 0, 0, 0; the text copies still cover every mark.
    CChordShape shape = NewShape();
    shape.SetChordName("maj");
    shape.SetMoveable(true);
    for (int s : {0, 4})
        shape.SetMark(s, 3, "1");
    for (int s : {1, 2, 3})
        shape.SetMark(s, 5, "3");
    ASSERT_TRUE(shape.SaveBinaryFile(Path("a-shape.vquor")));
    CChordShape loaded;
    ASSERT_TRUE(loaded.LoadBinaryFile(Path("a-shape.vquor")));
    // The stored base is C from ResetForNew, so selecting D shifts by +2: the marks at frets 3 and
    // 5 appear at 5 and 7 in both copies.
    loaded.SetBaseNote(NoteFromName("D"));
    // The tab copy lists strings 0 to 5 with CRLF line ends; string 5 has no mark and shows
    // dashes.
    EXPECT_EQ(TabChordText(ShapeView(loaded)),
              "D - maj\r\n\r\nE |05|\r\nB |07|\r\nG |07|\r\nD |07|\r\nA |05|\r\nE |--|\r\n");
    // The vertical copy lists every fret from the lowest to the highest moved mark, including the
    // empty fret 6.
    EXPECT_EQ(VerticalFingeringText(ShapeView(loaded), false, false),
              "D - maj\r\n\r\n  |E|B|G|D|A|E|\r\n  |-|-|-|-|-|-|\r\n"
              "05|1|-|-|-|1|-|\r\n06|-|-|-|-|-|-|\r\n07|-|3|3|3|-|-|\r\n");
}

TEST_F(ChordShapeFile, SmallTableGrowsSoThatTypedMarksAreKept)
{
    // Three columns, two rows: a chord name and base note, but no tuning cells past string 2 and
    // no string rows at all.
    WriteBytes(Path("small.vquor"),
               "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n<CLASS_TABLE_XML>\r\n"
               "<CLASS_TABLE_ROWS>2</CLASS_TABLE_ROWS>\r\n<CLASS_TABLE_COLUMNS>3</CLASS_TABLE_COLUMNS>\r\n"
               "<CLASS_TABLE_CHARSET>65001</CLASS_TABLE_CHARSET>\r\n"
               " <CLASS_TABLE_ROW>\r\n  <CLASS_TABLE_COLUMN>2</CLASS_TABLE_COLUMN>\r\n"
               "  <CLASS_TABLE_COLUMN>7</CLASS_TABLE_COLUMN>\r\n  <CLASS_TABLE_COLUMN>G7</CLASS_TABLE_COLUMN>\r\n"
               " </CLASS_TABLE_ROW>\r\n <CLASS_TABLE_ROW>\r\n  <CLASS_TABLE_COLUMN>D</CLASS_TABLE_COLUMN>\r\n"
               "  <CLASS_TABLE_COLUMN>B</CLASS_TABLE_COLUMN>\r\n  <CLASS_TABLE_COLUMN>G</CLASS_TABLE_COLUMN>\r\n"
               " </CLASS_TABLE_ROW>\r\n</CLASS_TABLE_XML>\r\n");
    // Row 0 gives tab position 2, base note 7 and name G7; row 1 names tunings for strings 0 to 2
    // only.
    CChordShape shape;
    ASSERT_TRUE(shape.LoadXmlFile(Path("small.vquor")));
    EXPECT_EQ(shape.GetChordName(), "G7");
    EXPECT_EQ(shape.GetBaseNote(), 7);
    EXPECT_EQ(shape.GetTabPosStart(), 2);
    EXPECT_FALSE(shape.IsMoveable());
    EXPECT_EQ(shape.TuningName(0), "D");
    EXPECT_EQ(shape.TuningName(3), ""); // a tuning cell the file lacks names no note
    EXPECT_EQ(ShapeView(shape).MarkCount(), 0);

    // String 5 at fret 3 needs row 7, beyond the loaded 3 x 2 table, so the table grows; the
    // reload shows it saved at the full 25 x 8 size.
    shape.SetMark(5, 3, "2");
    shape.SetMoveable(true);
    EXPECT_EQ(shape.GetMark(5, 3), "2");
    ASSERT_TRUE(shape.SaveBinaryFile(Path("grown.vquor")));
    CChordShape reloaded;
    ASSERT_TRUE(reloaded.LoadBinaryFile(Path("grown.vquor")));
    EXPECT_EQ(reloaded.Table().GetColumnCount(), 25);
    EXPECT_EQ(reloaded.Table().GetRowCount(), 8);
    EXPECT_EQ(reloaded.GetMark(5, 3), "2");
    EXPECT_TRUE(reloaded.IsMoveable());
    EXPECT_EQ(reloaded.GetChordName(), "G7");
}

} // namespace
