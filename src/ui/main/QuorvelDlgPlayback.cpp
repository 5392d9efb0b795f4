#include "ui/main/QuorvelDlg.h"

#include "ui/controls/ShadeButtonST.h"
#include "ui/main/FretboardGrid.h"
#include "ui/main/WindowPrompt.h"

#include <QPushButton>

void CQuorvelDlg::ConnectPlayback()
{
    connect(&m_Playback, &CPlaybackController::cellSounding, m_pGrid, &CFretboardGrid::ColourCell);
    connect(&m_Playback, &CPlaybackController::failed, this, [this](midi::CMIDIPlayer::EMessage message) {
        const QString text = message == midi::CMIDIPlayer::EMessage::NoMIDIDevice     ? m_sTNoMIDIDevice
                             : message == midi::CMIDIPlayer::EMessage::PlaybackFailed ? m_sTPlaybackFailed
                                                                                       : m_sTMIDIDeviceChangeFailed;
        Prompt().ShowError(this, m_sTError, text);
    });
    connect(&m_Playback, &CPlaybackController::readyChanged, this, [this](bool ready) {
        m_BTNPlayNotes->setEnabled(ready);
        m_BTNPlayChord->setEnabled(ready);
    });
    connect(m_BTNPlayNotes, &QPushButton::clicked, this, [this] { OnPlayNotes(); });
    connect(m_BTNPlayChord, &QPushButton::clicked, this, [this] { OnPlayChord(); });
}

void CQuorvelDlg::OnPlayNotes()
{
    m_Playback.Play(m_Document.View(), m_Settings, false);
}

void CQuorvelDlg::OnPlayChord()
{
    m_Playback.Play(m_Document.View(), m_Settings, true);
}
