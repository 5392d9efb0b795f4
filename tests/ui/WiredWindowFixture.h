#pragma once

#include "MainWindowFixture.h"

#include "midi/VirtualPlaybackClock.h"
#include "resources/CommandIds.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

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
        m_pDlg->SetMIDIPortSource(m_pPorts, clock ? clock : std::make_shared<midi::CVirtualPlaybackClock>());
        m_pDlg->m_GetFileName = [this](bool save) {
            m_FileDialogs.push_back(save);
            return m_strNextFileName;
        };
        m_pDlg->OnInitDialog();
        if (waitForChordList)
            m_pDlg->FinishChordList();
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

    // Lets queued calls from the playing workers reach the window.
    static void ProcessEvents() { QCoreApplication::processEvents(); }

    QStringList ComboItems() const
    {
        QStringList items;
        for (int i = 0; i < m_pDlg->m_CBBAvailableChord->count(); ++i)
            items.push_back(m_pDlg->m_CBBAvailableChord->itemText(i));
        return items;
    }

    CWindowTestFolders m_Folders;
    std::shared_ptr<midi::CRecordingPortSource> m_pPorts = std::make_shared<midi::CRecordingPortSource>(2);
    std::unique_ptr<CQuorvelDlg> m_pDlg;
    std::shared_ptr<CScriptedPrompt> m_pPrompt;
    QString m_strNextFileName;
    std::vector<bool> m_FileDialogs;
};
