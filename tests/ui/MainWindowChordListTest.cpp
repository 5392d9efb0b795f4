#include "MainWindowFixture.h"

#include <set>

#include "library/ChordFolderIndex.h"

#include <QComboBox>
#include <filesystem>
#include <fstream>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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
        Dlg().ChordBrowsing().OnBaseNoteButton(c.button);
        EXPECT_EQ(ComboItems(), c.items);
        EXPECT_EQ(QString::fromStdString(Dlg().Settings().m_strBaseNote), c.baseNote);
        EXPECT_EQ(ChordBox()->currentIndex(), 0);
        EXPECT_EQ(ChordCount()->text(), "(1/2)");
        EXPECT_EQ(ChordNameEdit()->text(), "Am");
        EXPECT_FALSE(Dlg().Document().IsEditing());
    }

    // No shape sounds on C: the window starts a new shape to be drawn.
    Dlg().ChordBrowsing().OnBaseNoteButton(kC);
    EXPECT_TRUE(ComboItems().isEmpty());
    EXPECT_EQ(ChordCount()->text(), "0/0");
    EXPECT_TRUE(Dlg().Document().IsEditing());
    EXPECT_TRUE(Dlg().Document().FilePath().isEmpty());
}

TEST_F(WiredWindowTest, MoveableShapeIsListedOnEveryBaseNoteAndMovedThere)
{
    m_Folders.WriteChord("minor.vquor", "m", "E", true, kMinorMarks);
    Start();

    EXPECT_EQ(ComboItems(), (QStringList{"A#m", "Am", "Bm", "C#m", "Cm", "D#m", "Dm", "Em", "F#m", "Fm", "G#m", "Gm"}));
    EXPECT_EQ(ChordCount()->text(), "(1/12)");
    // A# minor: the open E minor shape six frets up, shown from its own first fret.
    EXPECT_EQ(Item<QLineEdit>(Dlg(), IDC_EDTBaseNote)->text(), "A#");
    EXPECT_EQ(Item<QLabel>(Dlg(), IDC_LBLChordNameView)->text(), "A#m");
    EXPECT_EQ(Dlg().Document().Shape().GetDisplayedMark(4, 8), "2");
}

TEST_F(WiredWindowTest, StepsThroughTheListWithoutWrapping)
{
    m_Folders.WriteChord("minor.vquor", "m", "E", true, kMinorMarks);
    Start();

    Item<CShadeButtonST>(Dlg(), IDC_BTNChordBack)->click();
    EXPECT_EQ(ChordCount()->text(), "(1/12)");
    Item<CShadeButtonST>(Dlg(), IDC_BTNChordForward)->click();
    EXPECT_EQ(ChordCount()->text(), "(2/12)");
    EXPECT_EQ(Item<QLineEdit>(Dlg(), IDC_EDTBaseNote)->text(), "A");
    for (int i = 0; i < 20; ++i)
        Item<CShadeButtonST>(Dlg(), IDC_BTNChordForward)->click();
    EXPECT_EQ(ChordCount()->text(), "(12/12)");
    EXPECT_EQ(Item<QLineEdit>(Dlg(), IDC_EDTBaseNote)->text(), "G");
    Item<CShadeButtonST>(Dlg(), IDC_BTNChordBack)->click();
    EXPECT_EQ(ChordCount()->text(), "(11/12)");
    EXPECT_EQ(Item<QLineEdit>(Dlg(), IDC_EDTBaseNote)->text(), "G#");
}

TEST_F(WiredWindowTest, NewBaseNoteKeepsTheChordType)
{
    m_Folders.WriteChord("minor.vquor", "m", "E", true, kMinorMarks);
    m_Folders.WriteChord("g7.vquor", "G7", "G", false, {{5, 3, "3"}});
    Start();
    Dlg().ChordBrowsing().OnBaseNoteButton(kD);
    EXPECT_EQ(ChordBox()->currentText(), "Dm");
    Dlg().ChordBrowsing().OnBaseNoteButton(kG);
    EXPECT_EQ(ComboItems(), (QStringList{"G7", "Gm"}));
    EXPECT_EQ(ChordBox()->currentText(), "Gm");
    EXPECT_EQ(ChordCount()->text(), "(2/2)");
}

// Every entry of the box opens its own file, also where names differ only in the case of their
// letters or are the same: a user's own "Am" beside the library's must open the user's.
TEST_F(WiredWindowTest, EveryEntryOpensItsOwnFile)
{
    m_Folders.WriteChord("1.vquor", "am", "A", false, {{1, 1, "1"}});
    m_Folders.WriteChord("2.vquor", "Am", "A", false, {{2, 2, "2"}});
    m_Folders.WriteChord("3.vquor", "\xC3\x84m", "A", false, {{3, 3, "3"}});
    m_Folders.WriteChord("4.vquor", "\xC3\xA4m", "A", false, {{4, 4, "4"}});
    std::filesystem::create_directories(m_Folders.OwnChordDir());
    m_Folders.WriteChord(m_Folders.OwnChordDir() + "mine.vquor", "Am", "A", false, {{5, 5, "5"}});
    Start();
    ASSERT_EQ(ChordBox()->count(), 5);
    std::set<QString> opened;
    for (int index = 0; index < ChordBox()->count(); ++index) {
        SCOPED_TRACE(ChordBox()->itemText(index).toStdString());
        ChordBox()->setCurrentIndex(index);
        emit ChordBox()->activated(index);
        opened.insert(Dlg().Document().FilePath());
        EXPECT_EQ(QString::fromStdString(Dlg().Document().Shape().GetChordName()), ChordBox()->itemText(index));
        EXPECT_EQ(ChordCount()->text(), QStringLiteral("(%1/5)").arg(index + 1));
    }
    EXPECT_EQ(opened.size(), 5u);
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
        CProgramSettings settings = Dlg().Settings();
        settings.m_nFilterType = c.type;
        settings.m_nFilterDifficulty = c.difficulty;
        settings.m_strFilterString = c.filter.toStdString();
        Dlg().ApplyOptions(settings);
        Dlg().OnCommand(ID_MEN_REFRESHCHORDS);
        EXPECT_EQ(ComboItems(), c.items);
    }
}

TEST_F(WiredWindowTest, RefreshListsNewFilesButKeepsTheShownShape)
{
    m_Folders.WriteChord("c.vquor", "C", "C", false, {{1, 1, "1"}});
    Start();
    const QString shown = Dlg().Document().FilePath();
    m_Folders.WriteChord("d.vquor", "D", "D", false, {{0, 2, "2"}});
    Dlg().OnCommand(ID_MEN_REFRESHCHORDS);
    EXPECT_EQ(ComboItems(), (QStringList{"C", "D"}));
    EXPECT_EQ(Dlg().Document().FilePath(), shown);
    // The box still shows the entry on view, and the counter describes the new list.
    EXPECT_EQ(ChordBox()->currentText(), "C");
    EXPECT_EQ(ChordCount()->text(), "(1/2)");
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
    Dlg().ChordList().Library().SetSettleTime(0);
    Dlg().ChordBrowsing().OnBaseNoteButton(kAll);
    Dlg().ChordBrowsing().OnBaseNoteButton(kC);
    EXPECT_EQ(Dlg().ChordList().Library().LastBuild().nRead, 0u);

    Dlg().OnCommand(ID_MEN_REFRESHCHORDS);
    EXPECT_EQ(Dlg().ChordList().Library().LastBuild().nFiles, 2u);
    EXPECT_EQ(Dlg().ChordList().Library().LastBuild().nRead, 2u);
    EXPECT_TRUE(Dlg().ChordList().Library().LastBuild().bIndexWritten);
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

    Dlg().ChordBrowsing().OnBaseNoteButton(kA);
    EXPECT_EQ(ComboItems(), (QStringList {"Am", "Am (mine)"}));
    QComboBox* box = ChordBox();
    EXPECT_TRUE(box->itemData(0, Qt::ToolTipRole).toString().isEmpty());
    const QString tip = box->itemData(1, Qt::ToolTipRole).toString();
    EXPECT_TRUE(tip.startsWith("From your own chord folder")) << tip.toStdString();
    EXPECT_TRUE(tip.endsWith(QString::fromStdString(own))) << tip.toStdString();

    // Choosing it opens the user's file.
    box->setCurrentIndex(1);
    emit ChordBox()->activated(ChordBox()->currentIndex());
    EXPECT_EQ(Dlg().Document().FilePath(), QString::fromStdString(own));
}

// The box, its counter and the grid always describe the same shape: a shape that did not come
// from the box (a file opened, a new shape) leaves the box without a selection.
TEST_F(WiredWindowTest, BoxAndCounterFollowWhatIsOnView)
{
    m_Folders.WriteChord("am.vquor", "Am", "A", false, {{1, 1, "1"}});
    m_Folders.WriteChord("dm.vquor", "Dm", "D", false, {{2, 2, "2"}});
    const std::string other = m_Folders.WriteChord(m_Folders.Files().Path("g.vquor"), "G", "G", false, {{3, 3, "3"}});
    Start();
    ASSERT_EQ(ChordBox()->currentText(), "Am");
    EXPECT_EQ(ChordCount()->text(), "(1/2)");

    m_strNextFileName = QString::fromStdString(other);
    Dlg().OnCommand(ID_MEN_OPEN);
    EXPECT_EQ(Dlg().Document().Shape().GetChordName(), "G");
    EXPECT_EQ(ChordBox()->currentIndex(), -1);
    EXPECT_EQ(ChordCount()->text(), "(0/2)");
    EXPECT_EQ(Item<QLabel>(Dlg(), IDC_LBLChordNameView)->text(), "G");

    Item<CShadeButtonST>(Dlg(), IDC_BTNChordForward)->click();
    EXPECT_EQ(ChordBox()->currentText(), "Am");
    EXPECT_EQ(Dlg().Document().Shape().GetChordName(), "Am");
    ChordBox()->setCurrentIndex(1);
    emit ChordBox()->activated(1);
    EXPECT_EQ(ChordCount()->text(), "(2/2)");
    EXPECT_EQ(Item<QLabel>(Dlg(), IDC_LBLChordNameView)->text(), "Dm");

    Dlg().OnCommand(ID_MEN_NEW);
    EXPECT_EQ(ChordBox()->currentIndex(), -1);
    EXPECT_EQ(ChordCount()->text(), "(0/2)");
}

// Edit mode starts from the stored shape; leaving it without a change shows the entry that was on
// view again, exactly as before: "Cm" stays Cm, not the E minor it is stored as.
TEST_F(WiredWindowTest, LeavingEditModeUnchangedReturnsToTheEntryOnView)
{
    m_Folders.WriteChord("minor.vquor", "m", "E", true, kMinorMarks);
    Start();
    const int index = ChordBox()->findText("Cm");
    ChordBox()->setCurrentIndex(index);
    emit ChordBox()->activated(index);
    const QString counter = ChordCount()->text();
    const int tabPos = Dlg().ViewState().Value().tabPos;
    const ShapeView before(Dlg().Document().Shape());

    Dlg().OnCommand(ID_MEN_EDITMODE);
    ASSERT_TRUE(Dlg().Document().IsEditing());
    EXPECT_EQ(Item<QLineEdit>(Dlg(), IDC_EDTBaseNote)->text(), "E");   // the stored shape
    Dlg().OnCommand(ID_MEN_EDITMODE);
    ASSERT_FALSE(Dlg().Document().IsEditing());

    EXPECT_EQ(ChordBox()->currentText(), "Cm");
    EXPECT_EQ(ChordCount()->text(), counter);
    EXPECT_EQ(Item<QLabel>(Dlg(), IDC_LBLChordNameView)->text(), "Cm");
    EXPECT_EQ(Dlg().ViewState().Value().tabPos, tabPos);
    const ShapeView after(Dlg().Document().Shape());
    for (int s = 0; s < kStringCount; ++s) {
        for (int f = 0; f < kFretCount; ++f)
            EXPECT_EQ(after.Mark(s, f), before.Mark(s, f)) << s << "," << f;
    }
}

// The buttons show the chosen spelling, but choose the notes the list and the settings know:
// "Bb" lists the A# shapes and is stored as A#, and the next start chooses it again.
TEST_F(WiredWindowTest, BaseNoteButtonsChooseTheirNoteInAnySpelling)
{
    m_Folders.WriteChord("minor.vquor", "m", "E", true, kMinorMarks);
    Start();
    Dlg().OnCommand(ID_MEN_SPELLFLATS);
    auto* bFlat = Item<QPushButton>(Dlg(), IDC_BTNBaseNoteFirst + 10);
    ASSERT_EQ(bFlat->text(), "Bb");
    Dlg().ChordBrowsing().OnBaseNoteButton(10);
    EXPECT_EQ(Dlg().Settings().m_strBaseNote, "A#");
    ASSERT_EQ(ChordBox()->count(), 1);
    EXPECT_EQ(ChordBox()->currentText(), "Bbm");
    EXPECT_EQ(Item<QLabel>(Dlg(), IDC_LBLChordNameView)->text(), "Bbm");
    EXPECT_EQ(Item<QLabel>(Dlg(), IDC_LBLBaseNoteView)->text(), "Bb");

    StartAgain();
    EXPECT_EQ(Dlg().Settings().m_strBaseNote, "A#");
    EXPECT_EQ(ChordBox()->count(), 1);
    EXPECT_EQ(ChordBox()->currentText(), "Bbm");
}
