#pragma once

#include "ui/commands/CopyCommands.h"
#include "ui/commands/ExportCommands.h"
#include "ui/commands/HelpMenu.h"
#include "ui/commands/SongCommands.h"
#include "ui/commands/VoicingCommands.h"
#include "ui/controls/ColorStatic.h"
#include "ui/views/FretboardView.h"
#include "ui/controls/ShadeButtonST.h"
#include "WindowTestFolders.h"

#include "midi/RecordingPortSource.h"
#include "midi/SteadyPlaybackClock.h"
#include "midi/VirtualPlaybackClock.h"
#include "resources/CommandIds.h"
#include "ui/main/QuorvelDlg.h"
#include "ScriptedPrompt.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>
#include <memory>

inline QApplication& TestApplication()
{
    static int argc = 1;
    static char name[] = "quorvel-ui-tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        app = new QApplication(argc, argv);
    return *app;
}

// A control of the window by its number, as the window registers it (and its keys reach it).
template <class T>
T* Item(const CQuorvelDlg& dlg, int id)
{
    T* control = qobject_cast<T*>(dlg.GetDlgItem(id));
    EXPECT_NE(control, nullptr) << "no control " << id << " of that kind";
    return control;
}

// A window started by each test itself, after the test has put chord files, a settings file or a
// command-line argument in place; StartAgain runs a second window on the same folders, as the
// next start of the program would.
class WiredWindowTest : public ::testing::Test {
protected:
    void SetUp() override { TestApplication(); }
    void TearDown() override { m_pDlg.reset(); }

    CQuorvelDlg& Start(QStringList arguments = {}, std::shared_ptr<midi::CPlaybackClock> clock = nullptr,
                       bool waitForChordList = true)
    {
        m_pDlg = std::make_unique<CQuorvelDlg>(std::move(arguments));
        m_pPrompt = std::make_shared<CScriptedPrompt>();
        m_pDlg->SetPrompt(m_pPrompt);
        m_pDlg->SetProgramDir(m_Folders.ProgramDir());
        m_pDlg->Playback().SetPortSource(m_pSystemPorts ? m_pSystemPorts : m_pPorts,
                                         clock ? clock : std::make_shared<midi::CVirtualPlaybackClock>());
        m_pDlg->Files().SetFileNameAsker([this](bool save) {
            m_FileDialogs.push_back(save);
            return m_strNextFileName;
        });
        m_pDlg->OnInitDialog();
        if (waitForChordList)
            m_pDlg->ChordBrowsing().Finish();
        return *m_pDlg;
    }

    // Closes the window as the close button does and starts a new one on the same folders.
    CQuorvelDlg& StartAgain(QStringList arguments = {})
    {
        EXPECT_TRUE(m_pDlg->close());
        m_pDlg.reset();
        return Start(std::move(arguments));
    }

    CQuorvelDlg& Dlg() { return *m_pDlg; }
    QLineEdit* Cell(int s, int c) { return Dlg().Fretboard().Grid().CellEdit(s, c); }
    QLabel* CellLabel(int s, int c) { return Dlg().Fretboard().Grid().CellLabel(s, c); }
    // The controls the tests read most.
    QComboBox* ChordBox() { return Item<QComboBox>(Dlg(), IDC_CBBAvailableChord); }
    QLabel* ChordCount() { return Item<QLabel>(Dlg(), IDC_LBLChordCount); }
    QLineEdit* ChordNameEdit() { return Item<QLineEdit>(Dlg(), IDC_EDTChordName); }
    QLabel* ContainedNotes() { return Item<QLabel>(Dlg(), IDC_LBLContainedNotesList); }
    void EnterEditMode()
    {
        if (!Dlg().Document().IsEditing())
            Dlg().EditMode().OnEditMode();
        ASSERT_TRUE(Dlg().Document().IsEditing());
    }

    // Opens a shape as the user opens a chord file; it is written into the test's own folder first.
    void OpenShape(const CChordShape& shape, const std::string& name = "shown.vquor")
    {
        const std::string path = m_Folders.Files().Path(name);
        ASSERT_TRUE(shape.SaveXmlFile(path));
        ASSERT_TRUE(m_pDlg->Files().OpenFile(QString::fromStdString(path)));
    }

    // Saves the shape on view into the test's own folder, so that the next edit is seen afresh.
    void SaveShown()
    {
        ASSERT_TRUE(m_pDlg->Files().SaveFile(QString::fromStdString(m_Folders.Files().Path("saved.vquor"))));
        ASSERT_FALSE(m_pDlg->Document().IsModified());
    }

    // Replaces a field's text as the user types it (a text set by the program is no edit).
    static void TypeInto(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // Changes the settings as OK in Options does.
    void ChangeSettings(const std::function<void(CProgramSettings&)>& change)
    {
        CProgramSettings settings = m_pDlg->Settings();
        change(settings);
        m_pDlg->ApplyOptions(settings);
        // A port chosen there is opened on a worker: what a test plays next finds it open.
        m_pDlg->Playback().FinishPortChange();
    }

    // Shows the columns from fret pos on, as typing it into the tab position box does.
    void ShowFromFret(int pos) { Item<QLineEdit>(Dlg(), IDC_EDTTabPos)->setText(QString::number(pos)); }
    // The tab arrows, as a click on them moves the columns.
    void StepTabForward() { Dlg().Fretboard().Grid().TabForward()->click(); }
    void StepTabBack() { Dlg().Fretboard().Grid().TabBack()->click(); }

    // The number of fret columns on view, chosen as in Options.
    void SetVisibleTabs(int columns)
    {
        ChangeSettings([columns](CProgramSettings& settings) { settings.m_nVisibleTabs = columns; });
    }

    // Lets queued calls from the playing workers reach the window.
    static void ProcessEvents() { QCoreApplication::processEvents(); }

    // The play buttons are greyed until the port the window opens on a worker after it starts is
    // open, and while a shape sounds: a picture of the window taken before that is over shows them
    // greyed in one run and not in the next.
    void WaitForPlayButtons()
    {
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                const midi::CMIDIPlayer* player = Dlg().Playback().Player();
                return (player == nullptr || !player->IsPlaying()) &&
                       Item<QPushButton>(Dlg(), IDC_BTNPlayNotes)->isEnabled();
            },
            10000));
    }

    QStringList ComboItems() const
    {
        QStringList items;
        const QComboBox* box = Item<QComboBox>(*m_pDlg, IDC_CBBAvailableChord);
        for (int i = 0; i < box->count(); ++i)
            items.push_back(box->itemText(i));
        return items;
    }

    CWindowTestFolders m_Folders;
    std::shared_ptr<midi::CRecordingPortSource> m_pPorts = std::make_shared<midi::CRecordingPortSource>(2);
    // Where set before Start, the ports the window plays through instead of m_pPorts.
    std::shared_ptr<midi::CMIDIPortSource> m_pSystemPorts;
    std::unique_ptr<CQuorvelDlg> m_pDlg;
    std::shared_ptr<CScriptedPrompt> m_pPrompt;
    QString m_strNextFileName;
    std::vector<bool> m_FileDialogs;
};

// The window started on a library of one blank shape, so it opens browsing that shape, playing
// through recording ports on the real clock.
class MainWindowTest : public WiredWindowTest {
protected:
    void SetUp() override
    {
        WiredWindowTest::SetUp();
        m_Folders.WriteChord("Blank.vquor", "", "C", false);
        Start({}, std::make_shared<midi::CSteadyPlaybackClock>());
    }
};
