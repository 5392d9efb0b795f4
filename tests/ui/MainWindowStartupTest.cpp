#include "MainWindowFixture.h"
#include "ui/views/FretboardView.h"

#include "settings/ProgramSettings.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>

#include <filesystem>
#include <fstream>

namespace {

const std::initializer_list<CWindowTestFolders::Mark> kMajorMarks = {{1, 1, "1"}, {3, 2, "2"}, {4, 3, "3"}};

} // namespace

TEST_F(WiredWindowTest, FirstStartShowsTheFirstChordOfAll)
{
    m_Folders.WriteChord("c.vquor", "C", "C", false, kMajorMarks);
    m_Folders.WriteChord("a.vquor", "A", "A", false, kMajorMarks);
    ASSERT_FALSE(std::filesystem::exists(m_Folders.SettingsFile()));
    Start();

    EXPECT_EQ(Dlg().Settings().m_strBaseNote, "");
    EXPECT_EQ(ComboItems(), (QStringList{"A", "C"}));
    EXPECT_EQ(ChordCount()->text(), "(1/2)");
    EXPECT_EQ(Dlg().Document().FilePath(), QString::fromStdString(m_Folders.ChordDir() + "a.vquor"));
    EXPECT_EQ(Dlg().windowTitle(), "Vantory Quorvel - a.vquor");
    EXPECT_FALSE(Dlg().Document().IsEditing());
    EXPECT_FALSE(Dlg().IsCommandChecked(ID_MEN_EDITMODE));
    EXPECT_EQ(Dlg().Settings().m_nVisibleTabs, 6);
    EXPECT_EQ(Dlg().Settings().m_nMIDIInstrument, 25);
    // Showing a chord of the library opens its file like any other.
    EXPECT_EQ(Dlg().Files().RecentFiles(), QStringList{Dlg().Document().FilePath()});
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
    Dlg().ChordBrowsing().OnBaseNoteButton(0);
    ProcessEvents();
    Dlg().ChordBrowsing().Finish();
    EXPECT_EQ(ComboItems(), QStringList{"C"});
    EXPECT_EQ(Dlg().Settings().m_strBaseNote, "C");
    EXPECT_EQ(ChordNameEdit()->text(), "C");
}

TEST_F(WiredWindowTest, CommandLineFileOpensInsteadOfTheList)
{
    m_Folders.WriteChord("c.vquor", "C", "C", false, kMajorMarks);
    const std::string file = m_Folders.WriteChord(m_Folders.Files().Path("mine.vquor"), "Mine", "D", false, kMajorMarks);
    Start({QString::fromStdString(file)});
    EXPECT_EQ(Dlg().Document().FilePath(), QString::fromStdString(file));
    EXPECT_EQ(ChordNameEdit()->text(), "Mine");
    EXPECT_TRUE(ComboItems().isEmpty());
    EXPECT_FALSE(Dlg().Document().IsEditing());
}

TEST_F(WiredWindowTest, ChoicesComeBackAtTheNextStart)
{
    m_Folders.WriteChord("c.vquor", "C", "C", false, kMajorMarks);
    m_Folders.WriteChord("a.vquor", "A", "A", false, kMajorMarks);
    const std::string kept = m_Folders.WriteChord(m_Folders.Files().Path("kept.vquor"), "K", "C", false);
    const std::string gone = m_Folders.WriteChord(m_Folders.Files().Path("gone.vquor"), "G", "C", false);
    Start();
    Dlg().ChordBrowsing().OnBaseNoteButton(0);
    ASSERT_TRUE(Dlg().Files().OpenFile(QString::fromStdString(gone)));
    ASSERT_TRUE(Dlg().Files().OpenFile(QString::fromStdString(kept)));
    Dlg().OnCommand(ID_MEN_NOTESSTRIPED);
    Dlg().OnCommand(ID_MEN_DEACTIVATE);
    ChangeSettings([](CProgramSettings& settings) { settings.m_nMIDIInterval = 750; });
    Dlg().move(120, 80);
    const QPoint position = Dlg().frameGeometry().topLeft();
    std::filesystem::remove(gone);

    StartAgain();
    ASSERT_TRUE(std::filesystem::exists(m_Folders.SettingsFile()));
    EXPECT_EQ(Dlg().Settings().m_strBaseNote, "C");
    EXPECT_EQ(ComboItems(), QStringList{"C"});
    // The chords shown in the first run were listed too; the deleted file is gone, and with the
    // list deactivated the chord shown now was not added.
    const QString chords = QString::fromStdString(m_Folders.ChordDir());
    EXPECT_EQ(Dlg().Files().RecentFiles(), (QStringList{QString::fromStdString(kept), chords + "c.vquor", chords + "a.vquor"}));
    EXPECT_TRUE(Dlg().IsCommandChecked(ID_MEN_NOTESSTRIPED));
    EXPECT_TRUE(Dlg().IsCommandChecked(ID_MEN_DEACTIVATE));
    EXPECT_EQ(Dlg().Settings().m_nMIDIInterval, 750);
    EXPECT_EQ(Dlg().frameGeometry().topLeft(), position);
    // The stored rectangle is the window's own, never smaller than the window can be.
    CProgramSettings stored;
    ASSERT_TRUE(LoadProgramSettings(m_Folders.SettingsFile(), stored));
    const std::optional<SWinRect> rect = ParseWinPos(stored.m_strWinPos);
    ASSERT_TRUE(rect.has_value());
    EXPECT_EQ(QPoint(rect->m_nLeft, rect->m_nTop), position);
    EXPECT_GE(rect->m_nRight - rect->m_nLeft, Dlg().minimumSizeHint().width());
    EXPECT_GE(rect->m_nBottom - rect->m_nTop, Dlg().minimumSizeHint().height());
}

// The settings file a run wrote comes back byte for byte from a run that changes nothing: the
// font, the recent files and the language are kept in the settings record with every other
// choice, and File > Recent shows the record's list.
TEST_F(WiredWindowTest, UnchangedRunWritesTheSettingsFileByteForByte)
{
    m_Folders.CopyShippedLanguages();
    ASSERT_TRUE(m_Folders.WriteLanguageSetting("Fran\xC3\xA7" "ais"));
    m_Folders.WriteChord("c.vquor", "C", "C", false, kMajorMarks);
    const std::string first = m_Folders.WriteChord(m_Folders.Files().Path("first.vquor"), "F", "C", false);
    const std::string second = m_Folders.WriteChord(m_Folders.Files().Path("second & more.vquor"), "S", "C", false);
    Start();
    ASSERT_TRUE(Dlg().Files().OpenFile(QString::fromStdString(first)));
    ASSERT_TRUE(Dlg().Files().OpenFile(QString::fromStdString(second)));
    ChangeSettings([](CProgramSettings& settings) {
        settings.m_strFontDefName = "DejaVu Serif";
        settings.m_bUseFontHeight = true;
        settings.m_nFontDefHeight = -15;
        settings.m_nCapo = 2;
        settings.m_nVisibleTabs = 9;
    });
    EXPECT_EQ(Dlg().font().family(), "DejaVu Serif");
    // A deactivated list takes no entry for the chord the next start opens.
    Dlg().OnCommand(ID_MEN_DEACTIVATE);
    QStringList shown;
    for (const QAction* action : Dlg().RecentMenu()->actions()) {
        if (action->statusTip().isEmpty())
            break;
        shown.push_back(action->statusTip());
    }
    EXPECT_EQ(shown, Dlg().Files().RecentFiles());
    EXPECT_EQ(shown.size(), 3);

    StartAgain();
    const std::string written = CTempFolder::Read(m_Folders.SettingsFile());
    EXPECT_EQ(Dlg().font().family(), "DejaVu Serif");
    EXPECT_EQ(Dlg().Settings().m_strLanguageName, "Fran\xC3\xA7" "ais");
    StartAgain();
    EXPECT_EQ(CTempFolder::Read(m_Folders.SettingsFile()), written);
}

// A window closed on a screen that is gone comes back on one.
TEST_F(WiredWindowTest, WindowComesBackOnAScreen)
{
    Start();
    Dlg().move(9000, 7000);
    StartAgain();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(area.contains(Dlg().frameGeometry().topLeft())) << Dlg().frameGeometry().x() << ","
                                                                  << Dlg().frameGeometry().y();
}

// More visible frets widen the window; it moves left rather than running off the screen.
TEST_F(WiredWindowTest, WiderWindowStaysOnTheScreen)
{
    Start();
    Dlg().show();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Dlg().move(area.right() - Dlg().frameGeometry().width() - 5, area.top() + 10);
    SetVisibleTabs(12);
    const QRect frame = Dlg().frameGeometry();
    EXPECT_TRUE(area.contains(frame.topLeft()));
    if (frame.width() <= area.width()) {
        EXPECT_LE(frame.right(), area.right());
    } else {
        EXPECT_EQ(frame.left(), area.left());
    }
    SetVisibleTabs(3);
    EXPECT_LT(Dlg().frameGeometry().width(), frame.width());
}

TEST_F(WiredWindowTest, CancelledCloseKeepsTheWindowAndWritesNothing)
{
    Start();
    ASSERT_TRUE(Dlg().Document().IsEditing());
    Dlg().Fretboard().Grid().CellEdit(1, 1)->setText("1");
    Dlg().Playback().Player()->Join();
    m_pPrompt->m_Answers = {CWindowPrompt::Answer::Cancel};
    EXPECT_FALSE(Dlg().close());
    EXPECT_FALSE(std::filesystem::exists(m_Folders.SettingsFile()));
    EXPECT_TRUE(Dlg().Playback().Device().IsOpen());

    // Quit with No closes, closes the port and writes the settings.
    m_pPrompt->m_Answers = {CWindowPrompt::Answer::No};
    Dlg().OnCommand(ID_MEN_QUIT);
    EXPECT_EQ(Dlg().result(), QDialog::Accepted);
    EXPECT_TRUE(std::filesystem::exists(m_Folders.SettingsFile()));
    EXPECT_FALSE(Dlg().Playback().Device().IsOpen());
}

// A settings file that is there but cannot be read is kept beside the new one, and the user is
// told once; closing then writes a sound file.
TEST_F(WiredWindowTest, DamagedSettingsFileIsKeptAndReported)
{
    CProgramSettings stored;
    stored.m_nMIDIInstrument = 40;
    stored.m_strBaseNote = "F#";
    const std::string settingsPath = m_Folders.SettingsFile();
    std::filesystem::create_directories(std::filesystem::path(settingsPath).parent_path());
    ASSERT_TRUE(SaveProgramSettings(settingsPath, stored));
    const std::string good = CTempFolder::Read(settingsPath);

    std::string utf16 = "\xFF\xFE";
    for (char ch : good) {
        utf16 += ch;
        utf16 += '\0';
    }
    const std::string noEndLine = good.substr(0, good.rfind("</InitFile>"));
    std::string withNul = good;
    withNul[good.find("<MIDITone>")] = '\0';
    std::string rootWithoutClose = good;
    rootWithoutClose.erase(good.find("<InitFile>") + 9, 1);

    // Each damage is kept in a copy of its own: a copy kept before is never replaced.
    int copy = 0;
    for (const std::string& damaged : {noEndLine, withNul, rootWithoutClose, utf16}) {
        ++copy;
        const std::string kept = settingsPath + ".damaged" + (copy == 1 ? std::string() : "." + std::to_string(copy));
        std::ofstream(settingsPath, std::ios::binary | std::ios::trunc) << damaged;
        Start();
        ASSERT_EQ(m_pPrompt->m_Errors.size(), 1);
        EXPECT_TRUE(m_pPrompt->m_Errors[0].contains(QString::fromStdString(kept)));
        EXPECT_EQ(CTempFolder::Read(kept), damaged);
        EXPECT_EQ(Dlg().Settings().m_nMIDIInstrument, 25);

        // The next start reads what this one wrote at closing, without a word.
        StartAgain();
        EXPECT_TRUE(m_pPrompt->m_Errors.isEmpty());
        EXPECT_TRUE(Dlg().close());
        m_pDlg.reset();
        EXPECT_EQ(CTempFolder::Read(kept), damaged);
    }
    EXPECT_EQ(CTempFolder::Read(settingsPath + ".damaged"), noEndLine);
}

// The catalogue of languages cannot be read (saved as UTF-16 by an editor), so the stored language
// cannot be shown this time; the choice itself must survive the next save.
TEST_F(WiredWindowTest, UnreadableCatalogueKeepsTheStoredLanguage)
{
    CProgramSettings stored;
    stored.m_strLanguageName = "Deutsch";
    stored.m_bLanguageUnset = false;
    std::filesystem::create_directories(std::filesystem::path(m_Folders.SettingsFile()).parent_path());
    ASSERT_TRUE(SaveProgramSettings(m_Folders.SettingsFile(), stored));
    std::ofstream(m_Folders.ProgramDir().toStdString() + "Quorvel_Languages.ini", std::ios::binary)
        << std::string("\xFF\xFEL\0a\0n\0", 8);
    Start();
    EXPECT_TRUE(Dlg().close());
    m_pDlg.reset();
    CProgramSettings read;
    ASSERT_TRUE(LoadProgramSettings(m_Folders.SettingsFile(), read));
    EXPECT_EQ(read.m_strLanguageName, "Deutsch");
}
