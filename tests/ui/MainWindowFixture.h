#pragma once

#include "ui/controls/ColorStatic.h"
#include "ui/main/FretboardGrid.h"
#include "ui/controls/ShadeButtonST.h"
#include "WindowTestFolders.h"

#include "midi/RecordingPortSource.h"
#include "ui/main/QuorvelDlg.h"
#include "ui/main/WindowPrompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

// Answers the window's questions from a script and records what was asked.
class CScriptedPrompt : public CWindowPrompt {
public:
    Answer AskYesNoCancel(QWidget*, const QString&, const QString& text) override
    {
        m_Asked.push_back(text);
        if (m_Answers.empty())
            return Answer::Cancel;
        const Answer answer = m_Answers.front();
        m_Answers.pop_front();
        return answer;
    }
    void ShowError(QWidget*, const QString&, const QString& text) override { m_Errors.push_back(text); }

    std::deque<Answer> m_Answers;
    QStringList m_Asked;
    QStringList m_Errors;
};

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

// The real main window after its start-up, with a scripted prompt.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        // The window starts on a library of one blank shape, so it opens browsing that shape,
        // with recording MIDI ports instead of the sound system.
        m_Folders.WriteChord("Blank.vquor", "", "C", false);
        m_pDlg = std::make_unique<CQuorvelDlg>();
        m_pPrompt = std::make_shared<CScriptedPrompt>();
        m_pDlg->SetPrompt(m_pPrompt);
        m_pDlg->SetProgramDir(m_Folders.ProgramDir());
        m_pDlg->SetMIDIPortSource(m_pPorts);
        m_pDlg->OnInitDialog();
        m_pDlg->FinishChordList();
    }

    CQuorvelDlg& Dlg() { return *m_pDlg; }
    QLineEdit* Cell(int s, int c) { return Dlg().Grid().CellEdit(s, c); }
    QLabel* CellLabel(int s, int c) { return Dlg().Grid().CellLabel(s, c); }
    void EnterEditMode()
    {
        if (!Dlg().m_bEditMode)
            Dlg().OnEditMode();
        ASSERT_TRUE(Dlg().m_bEditMode);
    }

    CWindowTestFolders m_Folders;
    std::shared_ptr<midi::CRecordingPortSource> m_pPorts = std::make_shared<midi::CRecordingPortSource>(2);
    std::unique_ptr<CQuorvelDlg> m_pDlg;
    std::shared_ptr<CScriptedPrompt> m_pPrompt;
};
