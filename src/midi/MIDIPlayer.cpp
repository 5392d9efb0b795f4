#include "midi/MIDIPlayer.h"

#include "midi/ShortMsg.h"
#include "midi/SteadyPlaybackClock.h"
#include "settings/ProgramSettings.h"

#include <array>
#include <chrono>
#include <exception>
#include <utility>
#include <vector>

namespace midi {

namespace {

// The built-in synthesizer's port number (SystemPortSource.h).
constexpr int kBuiltInSynthesizerPort = 0;
constexpr int kHighestNote = 127;   // a MIDI data byte has 7 bits
constexpr int kVelocity = 127;

// The melodic channels in the order chord notes take them; channel 9 is General MIDI percussion.
// A chord of more than 15 notes starts over at channel 0.
constexpr std::array<int, 15> kMelodicChannels = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15};

// Tone height 3 and base tone C (MIDI note 36) play every note at its own pitch; each tone
// height more or less moves playback by an octave, each base tone by a semitone.
constexpr int kTrueToneBase = 36;

int BaseNoteNumber(int nTone, int nBaseTone)
{
    // Hand-edited settings may hold any number; keep the result a byte without overflowing.
    const long long base = static_cast<long long>(nTone) * 12 + nBaseTone;
    return static_cast<int>(((base % 256) + 256) % 256);
}

} // namespace

CMIDIPlayer::CMIDIPlayer(CMIDIOutDevice& device, Callbacks callbacks, std::shared_ptr<CPlaybackClock> clock)
    : m_device(device), m_callbacks(std::move(callbacks)), m_pClock(std::move(clock))
{
    if (!m_pClock)
        m_pClock = std::make_shared<CSteadyPlaybackClock>();
}

CMIDIPlayer::~CMIDIPlayer()
{
    Stop();
    Join();
}

int CMIDIPlayer::GetDeviceCount() const
{
    std::call_once(m_countOnce, [this] { m_nMIDIDeviceCount = m_device.GetNumDevs(); });
    return m_nMIDIDeviceCount;
}

bool CMIDIPlayer::OpenMIDIDevice(int nPort)
{
    if (nPort < 0 || nPort >= GetDeviceCount())
        return false;
    std::lock_guard lock(m_openMutex);
    m_nOpenPort = -1;
    m_nProgramSent = -1;
    try {
        if (m_device.IsOpen())
            m_device.Close();
        m_device.Open(static_cast<uint32_t>(nPort));
    } catch (const std::exception&) {
        Report(EMessage::DeviceChangeFailed);
        SetReady(false);
        return false;
    }
    m_nOpenPort = nPort;
    SetReady(true);
    return true;
}

bool CMIDIPlayer::SendProgramChange(int nProgram)
{
    try {
        for (int channel : kMelodicChannels)
            CShortMsg(kProgramChange, channel, nProgram & 0xFF, 0).SendTo(m_device);
    } catch (const std::exception&) {
        return false;
    }
    std::lock_guard lock(m_openMutex);
    m_nProgramSent = nProgram & 0xFF;
    return true;
}

void CMIDIPlayer::PreparePort(const PortChoice& choice, bool bReopenOutsidePorts)
{
    std::lock_guard prepare(m_prepareMutex);
    {
        std::lock_guard lock(m_openMutex);
        if ((choice.nPort == kBuiltInSynthesizerPort || !bReopenOutsidePorts) && m_nOpenPort == choice.nPort &&
            m_nProgramSent == (choice.nProgram & 0xFF) && m_device.IsOpen())
            return;
    }
    if (OpenMIDIDevice(choice.nPort))
        SendProgramChange(choice.nProgram);
}

void CMIDIPlayer::StartDeviceOpening(int nPort, int nProgram)
{
    if (m_startWorker.joinable())
        m_startWorker.join();
    m_startWorker = std::thread([this, nPort, nProgram] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // A Play pressed meanwhile waits for the port and instrument chosen here and finds them
        // ready; one pressed before has chosen them, and they are not opened again under it.
        PreparePort(PortChoice{nPort, nProgram}, false);
    });
}

void CMIDIPlayer::StartPortChange(int nPort, int nProgram)
{
    {
        std::lock_guard lock(m_changeMutex);
        m_pendingChange = PortChoice{nPort, nProgram};
        if (m_bChanging)
            return;  // the running worker takes it up when it is done with the one before
        m_bChanging = true;
    }
    // A worker that found nothing more to do has ended or is ending: joining it does not wait.
    if (m_changeWorker.joinable())
        m_changeWorker.join();
    m_changeWorker = std::thread([this] {
        for (;;) {
            PortChoice choice;
            {
                std::lock_guard lock(m_changeMutex);
                if (!m_pendingChange) {
                    m_bChanging = false;
                    return;
                }
                choice = *std::exchange(m_pendingChange, std::nullopt);
            }
            // Against a Play that prepares its port, and the start-up's opening.
            std::lock_guard prepare(m_prepareMutex);
            bool bSamePort = false;
            {
                std::lock_guard lock(m_openMutex);
                bSamePort = m_nOpenPort == choice.nPort && m_device.IsOpen();
            }
            if (bSamePort || OpenMIDIDevice(choice.nPort))
                SendProgramChange(choice.nProgram);
        }
    });
}

void CMIDIPlayer::JoinPortChange()
{
    if (m_changeWorker.joinable())
        m_changeWorker.join();
}

bool CMIDIPlayer::StartPlayNotes(const CPlaySnapshot& snapshot)
{
    return StartWorker(snapshot, true);
}

bool CMIDIPlayer::StartPlayNotes(const CPlaySnapshot& snapshot, int nPort, int nProgram)
{
    return StartWorker(snapshot, true, PortChoice{nPort, nProgram});
}

bool CMIDIPlayer::StartPlayChord(const CPlaySnapshot& snapshot)
{
    return StartWorker(snapshot, false);
}

bool CMIDIPlayer::StartPlayChord(const CPlaySnapshot& snapshot, int nPort, int nProgram)
{
    return StartWorker(snapshot, false, PortChoice{nPort, nProgram}, false);
}

bool CMIDIPlayer::StartWorker(const CPlaySnapshot& snapshot, bool bSingleNotes, std::optional<PortChoice> choice,
                              bool bReopenOutsidePorts)
{
    // Test and set here, on the starting thread, so that a Stop issued right after a start can
    // never be cleared by a worker that has not got going yet.
    if (m_bPlaying.exchange(true))
        return false;
    if (m_worker.joinable())
        m_worker.join();   // the previous worker has cleared the flag and is about to end
    m_bStop.store(false);
    m_pClock->ClearInterrupt();
    try {
        m_worker = std::thread([this, snapshot, bSingleNotes, choice, bReopenOutsidePorts] {
            if (choice)
                PreparePort(*choice, bReopenOutsidePorts);
            SetReady(false);
            PlayShape(snapshot, bSingleNotes);
            m_bPlaying.store(false);
            SetReady(true);
        });
    } catch (const std::exception&) {
        m_bPlaying.store(false);
        Report(EMessage::PlaybackFailed);
        return false;
    }
    return true;
}

void CMIDIPlayer::Stop()
{
    m_bStop.store(true);
    m_pClock->Interrupt();
}

void CMIDIPlayer::Join()
{
    if (m_worker.joinable())
        m_worker.join();
    if (m_startWorker.joinable())
        m_startWorker.join();
    JoinPortChange();
}

void CMIDIPlayer::PlayShape(const CPlaySnapshot& snapshot, bool bSingleNotes)
{
    const int nBase = BaseNoteNumber(snapshot.m_nMIDITone, snapshot.m_nMIDIBaseTone);
    const int nInterval = EffectiveMIDIInterval(snapshot.m_nMIDIInterval);
    m_tNext = m_pClock->Now();

    if (bSingleNotes) {
        CNotePlayList list = snapshot.m_List;
        PlayNotesInTurn(list, nBase, nInterval, !snapshot.m_bIsScale);
        list.Reverse();
        PlayNotesInTurn(list, nBase, nInterval, !snapshot.m_bIsScale);
        Wait(2 * nInterval);
    }
    if (!snapshot.m_bIsScale)
        PlayNotesTogether(snapshot.m_List, nBase, nInterval, true);
}

void CMIDIPlayer::PlayNotesInTurn(const CNotePlayList& list, int nBase, int nInterval, bool bHighlight)
{
    if (!m_device.IsOpen()) {
        Report(EMessage::NoMIDIDevice);
        return;
    }
    bool bColoured = false;
    int nString = -1, nFret = -1;
    try {
        for (size_t k = 0; k < kPitchCount; ++k) {
            if (m_bStop.load())
                return;
            if (list.m_nPitch[k] == -1)
                continue;
            nString = list.m_nString[k];
            nFret = list.m_nFret[k];
            // The entry's own pitch, not its index: on the way down the list is reversed, and the
            // index then no longer names the note.
            const int nNote = list.m_nPitch[k] - kTrueToneBase + nBase;
            if (bHighlight) {
                Cell(nString, nFret, true);
                bColoured = true;
            }
            Send(kNoteOn, 0, nNote, kVelocity);
            Wait(nInterval / 2);
            if (bHighlight) {
                Cell(nString, nFret, false);
                bColoured = false;
            }
            Send(kNoteOff, 0, nNote, 0);
        }
    } catch (const std::exception&) {
        // The cell must not stay coloured as if it still sounded.
        if (bColoured)
            Cell(nString, nFret, false);
        Report(EMessage::PlaybackFailed);
    }
}

void CMIDIPlayer::PlayNotesTogether(const CNotePlayList& list, int nBase, int nInterval, bool bHighlight)
{
    if (!m_device.IsOpen()) {
        Report(EMessage::NoMIDIDevice);
        return;
    }
    if (m_bStop.load())
        return;
    std::vector<size_t> coloured;
    try {
        size_t nChannel = 0;
        for (size_t k = 0; k < kPitchCount; ++k) {
            if (bHighlight && list.m_nString[k] >= 0 && list.m_nFret[k] >= 0) {
                Cell(list.m_nString[k], list.m_nFret[k], true);
                coloured.push_back(k);
            }
            const int nNote = list.m_nPitch[k] - kTrueToneBase + nBase;
            if (list.m_nPitch[k] != -1 && nNote >= 0 && nNote <= kHighestNote)
                Send(kNoteOn, kMelodicChannels[nChannel++ % kMelodicChannels.size()], nNote, kVelocity);
        }
        Wait(2 * nInterval);
        // Each note goes off on the channel it came on, so the channels are handed out again in
        // the same order.
        nChannel = 0;
        for (size_t k = 0; k < kPitchCount; ++k) {
            if (bHighlight && list.m_nString[k] >= 0 && list.m_nFret[k] >= 0) {
                Cell(list.m_nString[k], list.m_nFret[k], false);
                std::erase(coloured, k);
            }
            const int nNote = list.m_nPitch[k] - kTrueToneBase + nBase;
            if (list.m_nPitch[k] != -1 && nNote >= 0 && nNote <= kHighestNote)
                Send(kNoteOff, kMelodicChannels[nChannel++ % kMelodicChannels.size()], nNote, 0);
        }
    } catch (const std::exception&) {
        for (size_t k : coloured)
            Cell(list.m_nString[k], list.m_nFret[k], false);
        Report(EMessage::PlaybackFailed);
    }
}

void CMIDIPlayer::Wait(int nMilliseconds)
{
    // Against the schedule, not "sleep for": a late wake-up shortens the next wait instead of
    // delaying every note after it.
    m_tNext += std::chrono::milliseconds(nMilliseconds);
    if (!m_bStop.load())
        m_pClock->WaitUntil(m_tNext);
}

void CMIDIPlayer::Send(int nCommand, int nChannel, int nNote, int nVelocity)
{
    // Notes outside the MIDI range (a bass's low B played at a low tone height) are left out
    // rather than wrapped into a wrong octave.
    if (nNote < 0 || nNote > kHighestNote)
        return;
    CShortMsg(nCommand, nChannel, nNote, nVelocity).SendTo(m_device);
}

void CMIDIPlayer::Cell(int nString, int nFret, bool bSounding)
{
    if (m_callbacks.CellSounding && nString >= 0 && nFret >= 0)
        m_callbacks.CellSounding(nString, nFret, bSounding);
}

void CMIDIPlayer::Report(EMessage message)
{
    if (m_callbacks.Message)
        m_callbacks.Message(message);
}

void CMIDIPlayer::SetReady(bool bReady)
{
    if (m_callbacks.ReadyChanged)
        m_callbacks.ReadyChanged(bReady);
}

} // namespace midi
