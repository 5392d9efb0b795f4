#include "ui/main/QuorvelDlg.h"

#include "midi/ShapeSnapshot.h"
#include "model/ShapeView.h"
#include "ui/controls/ColorStatic.h"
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

    // The player calls these on its workers (and on this thread when the port is opened here).
    // Widgets belong to this thread, so every call is queued to it; a call still queued when the
    // window is gone is dropped by Qt together with the window.
    midi::CMIDIPlayer::Callbacks callbacks;
    callbacks.CellSounding = [this](int string, int fret, bool sounding) {
        QMetaObject::invokeMethod(this, [this, string, fret, sounding] { ColourCell(string, fret, sounding); }, Qt::QueuedConnection);
    };
    callbacks.ShowMessage = [this](midi::CMIDIPlayer::EMessage message) {
        QMetaObject::invokeMethod(
            this,
            [this, message] {
                const QString text = message == midi::CMIDIPlayer::EMessage::NoMIDIDevice     ? m_sTNoMIDIDevice
                                     : message == midi::CMIDIPlayer::EMessage::PlaybackFailed ? m_sTPlaybackFailed
                                                                                               : m_sTMIDIDeviceChangeFailed;
                Prompt().ShowError(this, m_sTError, text);
            },
            Qt::QueuedConnection);
    };
    callbacks.EnablePlayButtons = [this](bool enabled) {
        QMetaObject::invokeMethod(
            this,
            [this, enabled] {
                m_BTNPlayNotes->setEnabled(enabled);
                m_BTNPlayChord->setEnabled(enabled);
            },
            Qt::QueuedConnection);
    };
    m_pPlayer = std::make_unique<midi::CMIDIPlayer>(*m_pMIDIOut, std::move(callbacks), m_pPlaybackClock);
    m_nMIDIDeviceCount = m_pPlayer->GetDeviceCount();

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
    return midi::MakePlaySnapshot(ShapeView(m_Shape), m_nMIDIInterval, m_nMIDITone, m_nMIDIBaseTone);
}

void CQuorvelDlg::OnPlayNotes()
{
    if (!m_pPlayer)
        return;
    // Every Play reopens the chosen port and sends the instrument again, so a synthesizer that
    // was restarted or a port that was reconnected plays again.
    if (OpenMIDIDevice(m_nCurMIDIDevice))
        SendProgramChange(m_nMIDIInstrument);
    m_pPlayer->StartPlayNotes(TakePlaySnapshot());
}

void CQuorvelDlg::OnPlayChord()
{
    if (m_pPlayer)
        m_pPlayer->StartPlayChord(TakePlaySnapshot());
}

void CQuorvelDlg::ColourCell(int string, int fret, bool sounding)
{
    const int column = fret - GetTabPos();
    if (string < 0 || string >= kStringCount || column < 0 || column >= m_nVisibleTabs)
        return;
    CColorStatic* label = m_LBLCell[static_cast<size_t>(string)][static_cast<size_t>(column)];
    label->SetBackgroundColor(sounding ? m_crCellPlaying : m_crCellBack);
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
