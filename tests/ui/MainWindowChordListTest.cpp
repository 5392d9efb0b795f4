#include "WiredWindowFixture.h"

#include "library/ChordFolderIndex.h"

#include <QComboBox>
#include <filesystem>
#include <fstream>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kAll = 12;
constexpr int kA = 9;
constexpr int kC = 0;
constexpr int kD = 2;
constexpr int kG = 7;

// An open E minor shape, stored at E and moveable along the neck.
const std::initializer_list<CWindowTestFolders::Mark> kMinorMarks = {
    {0, 0, "0"}, {1, 0, "0"}, {2, 0, "0"}, {3, 2, "3"}, {4, 2, "2"}, {5, 0, "0"}};

} // namespace

TEST_F(WiredWindowTest, BaseNoteButtonsListTheShapesOfTheirNote)
{
    m_Folders.WriteChord("am.vquor", "Am", "A", false, {{1, 1, "1"}});
    m_Folders.WriteChord("x.vquor", "", "A", false, {{2, 2, "2"}});
    m_Folders.WriteChord("broken.vquor", "", "C", false);
    // Neither a damaged chord file nor a file of another kind is listed.
    std::ofstream(m_Folders.ChordDir() + "broken.vquor", std::ios::binary | std::ios::trunc) << "garbage";
    std::ofstream(m_Folders.ChordDir() + "notes.txt") << "not a chord";
    Start();

    struct Case {
        int button;
        QStringList items;
        QString baseNote;
    };
    for (const Case& c : {Case{kAll, {"Am", "x.vquor"}, ""}, Case{kA, {"Am", "x.vquor"}, "A"}}) {
        SCOPED_TRACE(c.button);
        Dlg().OnBaseNoteButton(c.button);
        EXPECT_EQ(ComboItems(), c.items);
        EXPECT_EQ(Dlg().m_strBaseNote, c.baseNote);
        EXPECT_EQ(Dlg().m_CBBAvailableChord->currentIndex(), 0);
        EXPECT_EQ(Dlg().m_LBLChordCount->text(), "(1/2)");
        EXPECT_EQ(Dlg().m_EDTChordName->text(), "Am");
        EXPECT_FALSE(Dlg().m_bEditMode);
    }

    // No shape sounds on C: the window starts a new shape to be drawn.
    Dlg().OnBaseNoteButton(kC);
    EXPECT_TRUE(ComboItems().isEmpty());
    EXPECT_EQ(Dlg().m_LBLChordCount->text(), "0/0");
    EXPECT_TRUE(Dlg().m_bEditMode);
    EXPECT_TRUE(Dlg().m_strFileName.isEmpty());
}

TEST_F(WiredWindowTest, MoveableShapeIsListedOnEveryBaseNoteAndMovedThere)
{
    m_Folders.WriteChord("minor.vquor", "m", "E", true, kMinorMarks);
    Start();

    EXPECT_EQ(ComboItems(), (QStringList{"A#m", "Am", "Bm", "C#m", "Cm", "D#m", "Dm", "Em", "F#m", "Fm", "G#m", "Gm"}));
    EXPECT_EQ(Dlg().m_LBLChordCount->text(), "(1/12)");
    // A# minor: the open E minor shape six frets up, shown from its own first fret.
    EXPECT_EQ(Dlg().m_EDTBaseNote->text(), "A#");
    EXPECT_EQ(Dlg().m_LBLChordNameView->text(), "A#m");
    EXPECT_EQ(Dlg().m_Shape.GetDisplayedMark(4, 8), "2");
}

TEST_F(WiredWindowTest, StepsThroughTheListWithoutWrapping)
{
    m_Folders.WriteChord("minor.vquor", "m", "E", true, kMinorMarks);
    Start();

    Dlg().OnChordBack();
    EXPECT_EQ(Dlg().m_LBLChordCount->text(), "(1/12)");
    Dlg().m_BTNChordForward->click();
    EXPECT_EQ(Dlg().m_LBLChordCount->text(), "(2/12)");
    EXPECT_EQ(Dlg().m_EDTBaseNote->text(), "A");
    for (int i = 0; i < 20; ++i)
        Dlg().OnChordForward();
    EXPECT_EQ(Dlg().m_LBLChordCount->text(), "(12/12)");
    EXPECT_EQ(Dlg().m_EDTBaseNote->text(), "G");
    Dlg().m_BTNChordBack->click();
    EXPECT_EQ(Dlg().m_LBLChordCount->text(), "(11/12)");
    EXPECT_EQ(Dlg().m_EDTBaseNote->text(), "G#");
}

TEST_F(WiredWindowTest, NewBaseNoteKeepsTheChordType)
{
    m_Folders.WriteChord("minor.vquor", "m", "E", true, kMinorMarks);
    m_Folders.WriteChord("g7.vquor", "G7", "G", false, {{5, 3, "3"}});
    Start();
    Dlg().OnBaseNoteButton(kD);
    EXPECT_EQ(Dlg().m_CBBAvailableChord->currentText(), "Dm");
    Dlg().OnBaseNoteButton(kG);
    EXPECT_EQ(ComboItems(), (QStringList{"G7", "Gm"}));
    EXPECT_EQ(Dlg().m_CBBAvailableChord->currentText(), "Gm");
    EXPECT_EQ(Dlg().m_LBLChordCount->text(), "(2/2)");
}

TEST_F(WiredWindowTest, TypeAndDifficultyFiltersNarrowTheList)
{
    m_Folders.WriteChord("c.vquor", "C", "C", false, {{1, 1, "1"}}, false, 0);
    m_Folders.WriteChord("scale.vquor", "C major scale", "C", false, {{1, 1, "1"}}, true, 1);
    m_Folders.WriteChord("c7.vquor", "C7", "C", false, {{1, 1, "1"}}, false, 2);
    Start();

    struct Case {
        int type;
        int difficulty;
        QString filter;
        QStringList items;
    };
    for (const Case& c : {Case{-1, -1, "", {"C", "C major scale", "C7"}}, Case{1, -1, "", {"C major scale"}},
                          Case{0, -1, "", {"C", "C7"}}, Case{-1, 0, "", {"C"}}, Case{-1, 2, "", {"C7"}},
                          Case{-1, -1, "7", {"C7"}}, Case{7, 9, "", {"C", "C major scale", "C7"}}}) {
        SCOPED_TRACE(c.type * 10 + c.difficulty);
        Dlg().m_nFilterType = c.type;
        Dlg().m_nFilterDifficulty = c.difficulty;
        Dlg().m_strFilterString = c.filter;
        Dlg().OnCommand(ID_MEN_REFRESHCHORDS);
        EXPECT_EQ(ComboItems(), c.items);
    }
}

TEST_F(WiredWindowTest, RefreshListsNewFilesButKeepsTheShownShape)
{
    m_Folders.WriteChord("c.vquor", "C", "C", false, {{1, 1, "1"}});
    Start();
    const QString shown = Dlg().m_strFileName;
    m_Folders.WriteChord("d.vquor", "D", "D", false, {{0, 2, "2"}});
    Dlg().OnCommand(ID_MEN_REFRESHCHORDS);
    EXPECT_EQ(ComboItems(), (QStringList{"C", "D"}));
    EXPECT_EQ(Dlg().m_strFileName, shown);
    // The box still shows the entry on view, and the counter describes the new list.
    EXPECT_EQ(Dlg().m_CBBAvailableChord->currentText(), "C");
    EXPECT_EQ(Dlg().m_LBLChordCount->text(), "(1/2)");
}

// Refresh chords is how a user mends a list that looks out of date: it reads every file again,
// whatever the cache and the folder's index hold; choosing a base note takes unchanged files from
// the cache.
TEST_F(WiredWindowTest, RefreshReadsEveryFileAgain)
{
    m_Folders.WriteChord("c.vquor", "C", "C", false, {{1, 1, "1"}});
    m_Folders.WriteChord("d.vquor", "D", "D", false, {{0, 2, "2"}});
    Start();
    // Files written by this test count as settled at once, so the cache keeps them.
    Dlg().m_Library.SetSettleTime(0);
    Dlg().OnBaseNoteButton(kAll);
    Dlg().OnBaseNoteButton(kC);
    EXPECT_EQ(Dlg().m_Library.LastBuild().nRead, 0u);

    Dlg().OnCommand(ID_MEN_REFRESHCHORDS);
    EXPECT_EQ(Dlg().m_Library.LastBuild().nFiles, 2u);
    EXPECT_EQ(Dlg().m_Library.LastBuild().nRead, 2u);
    EXPECT_TRUE(Dlg().m_Library.LastBuild().bIndexWritten);
    EXPECT_TRUE(std::filesystem::exists(CChordFolderIndex::IndexFilePath(m_Folders.IndexDir(), m_Folders.ChordDir())))
        << "the window keeps its index in the cache folder";
}

TEST_F(WiredWindowTest, OwnChordFolderIsListedWithTheChordFolderAndMarked)
{
    m_Folders.WriteChord("am.vquor", "Am", "A", false, {{1, 1, "1"}});
    std::filesystem::create_directories(m_Folders.OwnChordDir());
    const std::string own = m_Folders.WriteChord(m_Folders.OwnChordDir() + "mine.vquor", "Am (mine)", "A", false,
                                                 {{1, 5, "1"}});
    Start();

    Dlg().OnBaseNoteButton(kA);
    EXPECT_EQ(ComboItems(), (QStringList {"Am", "Am (mine)"}));
    QComboBox* box = Dlg().m_CBBAvailableChord;
    EXPECT_TRUE(box->itemData(0, Qt::ToolTipRole).toString().isEmpty());
    const QString tip = box->itemData(1, Qt::ToolTipRole).toString();
    EXPECT_TRUE(tip.startsWith("From your own chord folder")) << tip.toStdString();
    EXPECT_TRUE(tip.endsWith(QString::fromStdString(own))) << tip.toStdString();

    // Choosing it opens the user's file.
    box->setCurrentIndex(1);
    Dlg().OnSelChangeChord();
    EXPECT_EQ(Dlg().m_strFileName, QString::fromStdString(own));
}
