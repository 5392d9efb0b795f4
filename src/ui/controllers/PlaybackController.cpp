#include "ui/controllers/PlaybackController.h"

#include "midi/MIDIOutDevice.h"
#include "midi/ShapeSnapshot.h"
#include "model/ShapeView.h"
#include "settings/ProgramSettings.h"
#include "ui/controls/Utf8Text.h"

CPlaybackController::CPlaybackController(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<midi::CMIDIPlayer::EMessage>();
    connect(this, &CPlaybackController::readyChanged, this, [this](bool ready) { m_bReady = ready; });
}

CPlaybackController::~CPlaybackController()
{
    Close();
}

void CPlaybackController::SetPortSource(std::shared_ptr<midi::CMIDIPortSource> ports,
                                        std::shared_ptr<midi::CPlaybackClock> clock)
{
    m_pPorts = std::move(ports);
    m_pClock = std::move(clock);
}

midi::CMIDIPlayer::Callbacks CPlaybackController::QueuedCallbacks()
{
    // Queued even when the report comes from this thread, so that a receiver never runs inside
    // the player's own call.
    midi::CMIDIPlayer::Callbacks callbacks;
    callbacks.CellSounding = [this](int string, int fret, bool sounding) {
        QMetaObject::invokeMethod(this, [=, this] { emit cellSounding(string, fret, sounding); }, Qt::QueuedConnection);
    };
    callbacks.Message = [this](midi::CMIDIPlayer::EMessage message) {
        QMetaObject::invokeMethod(this, [=, this] { emit failed(message); }, Qt::QueuedConnection);
    };
    callbacks.ReadyChanged = [this](bool ready) {
        QMetaObject::invokeMethod(this, [=, this] { emit readyChanged(ready); }, Qt::QueuedConnection);
    };
    return callbacks;
}

void CPlaybackController::Start(int port, int instrument)
{
    m_pDevice = m_pPorts ? std::make_unique<midi::CMIDIOutDevice>(m_pPorts) : std::make_unique<midi::CMIDIOutDevice>();
    m_pPlayer = std::make_unique<midi::CMIDIPlayer>(*m_pDevice, QueuedCallbacks(), m_pClock);
    m_nPort = port;
    m_nInstrument = instrument;
    // Counting the ports and opening one (starting the synthesizer) happen on a worker after the
    // window is up, so the window never waits for the sound system.
    m_pPlayer->StartDeviceOpening(port, instrument);
}

bool CPlaybackController::Play(const ShapeView& view, const CProgramSettings& settings, bool chordOnly)
{
    if (!m_pPlayer)
        return false;
    // The worker plays this copy, so the user may go on editing the shape while it sounds.
    const int capo = CapoOnNeck(settings.m_nCapo);
    const midi::CPlaySnapshot snapshot = midi::MakePlaySnapshot(view, settings.m_nMIDIInterval, settings.m_nMIDITone,
                                                                settings.m_nMIDIBaseTone, capo);
    if (chordOnly)
        return m_pPlayer->StartPlayChord(snapshot, settings.m_nCurMIDIDevice, settings.m_nMIDIInstrument);
    // The player's worker opens the chosen port and sends the instrument where they changed (an
    // outside port every time, in case it was reconnected), so a synthesizer still loading its
    // sound font never holds up the window.
    return m_pPlayer->StartPlayNotes(snapshot, settings.m_nCurMIDIDevice, settings.m_nMIDIInstrument);
}

void CPlaybackController::ApplyPort(int port, int instrument)
{
    // Reopening a port restarts a synthesizer or reconnects a device: only when the port changed.
    if (!m_pPlayer || (port == m_nPort && instrument == m_nInstrument))
        return;
    m_nPort = port;
    m_nInstrument = instrument;
    m_pPlayer->StartPortChange(port, instrument);
}

void CPlaybackController::FinishPortChange()
{
    if (m_pPlayer)
        m_pPlayer->JoinPortChange();
}

QStringList CPlaybackController::PortNames() const
{
    QStringList names;
    const int count = m_pPlayer ? m_pPlayer->GetDeviceCount() : 0;
    for (int n = 0; n < count; ++n)
        names << FromUtf8(m_pDevice->GetDevName(n));
    return names;
}

void CPlaybackController::Close()
{
    // The workers use the device and colour cells: they are stopped and waited for first.
    if (m_pPlayer) {
        m_pPlayer->Stop();
        m_pPlayer->Join();
    }
    if (m_pDevice && m_pDevice->IsOpen())
        m_pDevice->Close();
}
