#include "ui/main/QuorvelDlg.h"

#include "ui/controls/ShadeButtonST.h"
#include "ui/main/FretboardGrid.h"
#include "ui/main/WindowPrompt.h"

#include <QPushButton>

void CQuorvelDlg::OnPlayNotes()
{
    m_Playback.Play(m_Document.View(), m_Settings, false);
}

void CQuorvelDlg::OnPlayChord()
{
    m_Playback.Play(m_Document.View(), m_Settings, true);
}
