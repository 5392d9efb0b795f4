#include "WiredWindowFixture.h"
#include "ui/main/FretboardGrid.h"

#include "settings/ProgramSettings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <filesystem>

namespace {

const std::initializer_list<CWindowTestFolders::Mark> kMajorMarks = {{1, 1, "1"}, {3, 2, "2"}, {4, 3, "3"}};

} // namespace

TEST_F(WiredWindowTest, FirstStartShowsTheFirstChordOfAll)
{
    m_Folders.WriteChord("c.vquor", "C", "C", false, kMajorMarks);
    m_Folders.WriteChord("a.vquor", "A", "A", false, kMajorMarks);
    ASSERT_FALSE(std::filesystem::exists(m_Folders.SettingsFile()));
    Start();

    EXPECT_EQ(Dlg().m_strBaseNote, "");
    EXPECT_EQ(ComboItems(), (QStringList{"A", "C"}));
    EXPECT_EQ(Dlg().m_LBLChordCount->text(), "(1/2)");
    EXPECT_EQ(Dlg().m_strFileName, QString::fromStdString(m_Folders.ChordDir() + "a.vquor"));
    EXPECT_EQ(Dlg().windowTitle(), "Vantory Quorvel - a.vquor");
    EXPECT_FALSE(Dlg().m_bEditMode);
    EXPECT_FALSE(Dlg().IsCommandChecked(ID_MEN_EDITMODE));
    EXPECT_EQ(Dlg().m_nVisibleTabs, 6);
    EXPECT_EQ(Dlg().m_nMIDIInstrument, 25);
    // Showing a chord of the library opens its file like any other.
    EXPECT_EQ(Dlg().RecentFiles(), QStringList{Dlg().m_strFileName});
    EXPECT_TRUE(m_pPrompt->m_Errors.isEmpty());
}

TEST_F(WiredWindowTest, StoredBaseNoteChoosesItsButton)
{
    m_Folders.WriteChord("c.vquor", "C", "C", false, kMajorMarks);
    m_Folders.WriteChord("fs.vquor", "F#", "F#", false, kMajorMarks);
    struct Case {
        std::string stored;
        QStringList items;
    };
    for (const Case& c : {Case{"F#", {"F#"}}, Case{"H", {"C", "F#"}}, Case{"", {"C", "F#"}}}) {
        SCOPED_TRACE(c.stored);
        CProgramSettings settings;
        settings.m_strBaseNote = c.stored;
        std::filesystem::create_directories(std::filesystem::path(m_Folders.SettingsFile()).parent_path());
        ASSERT_TRUE(SaveProgramSettings(m_Folders.SettingsFile(), settings));
        Start();
        EXPECT_EQ(ComboItems(), c.items);
        m_pDlg.reset();
    }
}

TEST_F(WiredWindowTest, BaseNoteChosenWhileTheFirstListIsBuiltWins)
{
    m_Folders.WriteChord("c.vquor", "C", "C", false, kMajorMarks);
    m_Folders.WriteChord("a.vquor", "A", "A", false, kMajorMarks);
    Start({}, nullptr, false);
    // The start-up list ("All") arrives after the user's choice and must not replace it.
    Dlg().OnBaseNoteButton(0);
    ProcessEvents();
    Dlg().FinishChordList();
    EXPECT_EQ(ComboItems(), QStringList{"C"});
    EXPECT_EQ(Dlg().m_strBaseNote, "C");
    EXPECT_EQ(Dlg().m_EDTChordName->text(), "C");
}

TEST_F(WiredWindowTest, CommandLineFileOpensInsteadOfTheList)
{
    m_Folders.WriteChord("c.vquor", "C", "C", false, kMajorMarks);
    const std::string file = m_Folders.WriteChord(m_Folders.Files().Path("mine.vquor"), "Mine", "D", false, kMajorMarks);
    Start({QString::fromStdString(file)});
    EXPECT_EQ(Dlg().m_strFileName, QString::fromStdString(file));
    EXPECT_EQ(Dlg().m_EDTChordName->text(), "Mine");
    EXPECT_TRUE(ComboItems().isEmpty());
    EXPECT_FALSE(Dlg().m_bEditMode);
}

TEST_F(WiredWindowTest, ChoicesComeBackAtTheNextStart)
{
    m_Folders.WriteChord("c.vquor", "C", "C", false, kMajorMarks);
    m_Folders.WriteChord("a.vquor", "A", "A", false, kMajorMarks);
    const std::string kept = m_Folders.WriteChord(m_Folders.Files().Path("kept.vquor"), "K", "C", false);
    const std::string gone = m_Folders.WriteChord(m_Folders.Files().Path("gone.vquor"), "G", "C", false);
    Start();
    Dlg().OnBaseNoteButton(0);
    ASSERT_TRUE(Dlg().OpenFile(QString::fromStdString(gone)));
    ASSERT_TRUE(Dlg().OpenFile(QString::fromStdString(kept)));
    Dlg().OnCommand(ID_MEN_NOTESSTRIPED);
    Dlg().OnCommand(ID_MEN_DEACTIVATE);
    Dlg().m_nMIDIInterval = 750;
    Dlg().move(120, 80);
    const QPoint position = Dlg().frameGeometry().topLeft();
    std::filesystem::remove(gone);

    StartAgain();
    ASSERT_TRUE(std::filesystem::exists(m_Folders.SettingsFile()));
    EXPECT_EQ(Dlg().m_strBaseNote, "C");
    EXPECT_EQ(ComboItems(), QStringList{"C"});
    // The chords shown in the first run were listed too; the deleted file is gone, and with the
    // list deactivated the chord shown now was not added.
    const QString chords = QString::fromStdString(m_Folders.ChordDir());
    EXPECT_EQ(Dlg().RecentFiles(), (QStringList{QString::fromStdString(kept), chords + "c.vquor", chords + "a.vquor"}));
    EXPECT_TRUE(Dlg().IsCommandChecked(ID_MEN_NOTESSTRIPED));
    EXPECT_TRUE(Dlg().IsCommandChecked(ID_MEN_DEACTIVATE));
    EXPECT_EQ(Dlg().m_nMIDIInterval, 750);
    EXPECT_EQ(Dlg().frameGeometry().topLeft(), position);
}

TEST_F(WiredWindowTest, CancelledCloseKeepsTheWindowAndWritesNothing)
{
    Start();
    ASSERT_TRUE(Dlg().m_bEditMode);
    Dlg().Grid().CellEdit(1, 1)->setText("1");
    Dlg().Player()->Join();
    m_pPrompt->m_Answers = {CWindowPrompt::Answer::Cancel};
    EXPECT_FALSE(Dlg().close());
    EXPECT_FALSE(std::filesystem::exists(m_Folders.SettingsFile()));
    EXPECT_TRUE(Dlg().MIDIOut().IsOpen());

    // Quit with No closes, closes the port and writes the settings.
    m_pPrompt->m_Answers = {CWindowPrompt::Answer::No};
    Dlg().OnCommand(ID_MEN_QUIT);
    EXPECT_EQ(Dlg().result(), QDialog::Accepted);
    EXPECT_TRUE(std::filesystem::exists(m_Folders.SettingsFile()));
    EXPECT_FALSE(Dlg().MIDIOut().IsOpen());
}
