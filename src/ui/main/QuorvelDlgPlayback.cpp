/*
 * Both play the shape on view; only the final flag differs.
 */
#include "ui/main/QuorvelDlg.h"

void CQuorvelDlg::OnPlayNotes()
{
    m_Playback.Play(m_Document.View(), m_Settings, false);
}

void CQuorvelDlg::OnPlayChord()
{
    m_Playback.Play(m_Document.View(), m_Settings, true);
}
