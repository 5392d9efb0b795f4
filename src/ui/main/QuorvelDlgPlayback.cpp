#include "ui/main/QuorvelDlg.h"

#include "midi/ShapeSnapshot.h"
#include "model/ShapeView.h"
#include "ui/controls/ColorStatic.h"
#include "ui/main/FretboardGrid.h"
#include "ui/main/PlaybackBridge.h"
#include "ui/controls/ShadeButtonST.h"
#include "ui/main/WindowPrompt.h"

#include <QLabel>
#include <QPushButton>

void CQuorvelDlg::SetMIDIPortSource(std::shared_ptr<midi::CMIDIPortSource> ports, std::shared_ptr<midi::CPlaybackClock> clock)
{
    m_pMIDIPorts = std::move(ports);
    m_pPlaybackClock = std::move(clock);
}

void CQuorvelDlg::ConnectPlayback()
{
    m_pMIDIOut = m_pMIDIPorts ? std::make_unique<midi::CMIDIOutDevice>(m_pMIDIPorts) : std::make_unique<midi::CMIDIOutDevice>();

    // The player reports from its workers (and from this thread when the port is opened here);
    // the bridge queues every report to this thread, which owns the widgets.
    auto* bridge = new CPlaybackBridge(this);
    connect(bridge, &CPlaybackBridge::cellSounding, m_pGrid, &CFretboardGrid::ColourCell, Qt::QueuedConnection);
    connect(
        bridge, &CPlaybackBridge::messageRaised, this,
        [this](midi::CMIDIPlayer::EMessage message) {
            const QString text = message == midi::CMIDIPlayer::EMessage::NoMIDIDevice     ? m_sTNoMIDIDevice
                                 : message == midi::CMIDIPlayer::EMessage::PlaybackFailed ? m_sTPlaybackFailed
                                                                                           : m_sTMIDIDeviceChangeFailed;
            Prompt().ShowError(this, m_sTError, text);
        },
        Qt::QueuedConnection);
    connect(
        bridge, &CPlaybackBridge::playingChanged, this,
        [this](bool ready) {
            m_BTNPlayNotes->setEnabled(ready);
            m_BTNPlayChord->setEnabled(ready);
        },
        Qt::QueuedConnection);
    m_pPlayer = std::make_unique<midi::CMIDIPlayer>(*m_pMIDIOut, bridge->Callbacks(), m_pPlaybackClock);

    connect(m_BTNPlayNotes, &QPushButton::clicked, this, [this] { OnPlayNotes(); });
    connect(m_BTNPlayChord, &QPushButton::clicked, this, [this] { OnPlayChord(); });
}

bool CQuorvelDlg::OpenMIDIDevice(int port)
{
    return m_pPlayer && m_pPlayer->OpenMIDIDevice(port);
}

bool CQuorvelDlg::SendProgramChange(int program)
{
    return m_pPlayer && m_pPlayer->SendProgramChange(program);
}

midi::CPlaySnapshot CQuorvelDlg::TakePlaySnapshot() const
{
    // The worker plays this copy, so the user may go on editing the shape while it sounds.
    return midi::MakePlaySnapshot(m_Document.View(), m_Settings.m_nMIDIInterval, m_Settings.m_nMIDITone,
                                   m_Settings.m_nMIDIBaseTone, GetCapo());
}

void CQuorvelDlg::OnPlayNotes()
{
    // The player's worker opens the chosen port and sends the instrument where they changed (an
    // outside port every time, in case it was reconnected), so a synthesizer still loading its
    // sound font never holds up the window.
    if (m_pPlayer)
        m_pPlayer->StartPlayNotes(TakePlaySnapshot(), m_Settings.m_nCurMIDIDevice, m_Settings.m_nMIDIInstrument);
}

void CQuorvelDlg::OnPlayChord()
{
    if (m_pPlayer)
        m_pPlayer->StartPlayChord(TakePlaySnapshot());
}

void CQuorvelDlg::CloseMIDIDevice()
{
    // The worker uses the device and colours cells: it is stopped and waited for first.
    if (m_pPlayer) {
        m_pPlayer->Stop();
        m_pPlayer->Join();
    }
    if (m_pMIDIOut && m_pMIDIOut->IsOpen())
        m_pMIDIOut->Close();
}
