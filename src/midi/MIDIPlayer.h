#pragma once

#include "midi/MIDIOutDevice.h"
#include "midi/NotePlayList.h"
#include "midi/PlaybackClock.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace midi {

// Plays shapes through a CMIDIOutDevice: the notes one by one upwards and downwards, then as a
// chord (Play), or only the chord (Play chord).
//
// Using it from a window:
//   - OpenMIDIDevice(port) and SendProgramChange(instrument) on the window's thread (the Play
//     handler, the options dialog); StartDeviceOpening once at start-up.
//   - StartPlayNotes / StartPlayChord with a snapshot of the shape and settings; they return at
//     once and play on a worker thread. A second start while one plays is refused (false).
//     Play passes its port and instrument too: the worker opens and chooses them first, so a
//     synthesizer still loading its sound font holds up the worker, never the window.
//   - Stop() + Join() (or the destructor) ends a running playback at once: closing the window.
//
// Callbacks run on the thread that plays (a worker), never on the window's thread, and must not
// block waiting for the window: wrap them in a queued call (QMetaObject::invokeMethod). They may
// be left empty.
//   - CellSounding(string, fret, sounding): a marked cell starts (true) or stops (false)
//     sounding; string row 0 = e .. 5 = E, fret column 0..24 of the shape. Only for chords, not
//     for scales. The window colours the cell if that fret is in view.
//   - Message(message): one of the three error messages below.
//   - ReadyChanged(ready): false while a worker plays and after a failed port change, true when
//     the worker ends and after a port was opened.
class CMIDIPlayer {
public:
    enum class EMessage {
        NoMIDIDevice,        // "FrmMain.m_sTNoMIDIDevice": "No MIDI device present!"
        PlaybackFailed,      // "FrmMain.m_sTPlaybackFailed": "MIDI playback failed!"
        DeviceChangeFailed,  // "FrmMain.m_sTMIDIDeviceChangeFailed": "MIDI device change failed!"
    };

    struct Callbacks {
        std::function<void(int nString, int nFret, bool bSounding)> CellSounding;
        std::function<void(EMessage message)> Message;
        std::function<void(bool bReady)> ReadyChanged;
    };

    // Without a clock, real time.
    CMIDIPlayer(CMIDIOutDevice& device, Callbacks callbacks = {}, std::shared_ptr<CPlaybackClock> clock = nullptr);
    CMIDIPlayer(const CMIDIPlayer&) = delete;
    CMIDIPlayer& operator=(const CMIDIPlayer&) = delete;
    ~CMIDIPlayer();

    // The number of ports, read from the device once, when first asked: counting them loads the
    // sound system's libraries and probes its outputs, which the window's start must not wait for
    // (its first asker is the start-up worker).
    int GetDeviceCount() const;

    // Opens port nPort (closing the open one first). A number outside 0 .. count - 1 answers
    // false and changes nothing; a failure to open shows DeviceChangeFailed, disables the play
    // buttons and answers false.
    bool OpenMIDIDevice(int nPort);
    // Selects the instrument (low 8 bits of nProgram) on channels 0..15 except 9, the General
    // MIDI percussion channel. Stops at the first failing send and answers false, silently.
    bool SendProgramChange(int nProgram);
    // Start-up: after 50 ms, OpenMIDIDevice(nPort) and, if that worked, SendProgramChange.
    void StartDeviceOpening(int nPort, int nProgram);
    // A port or instrument chosen in the options, taken over on a worker: another port is opened
    // (starting a synthesizer may take seconds) and the instrument sent; the same port only gets
    // the instrument, as reopening it would restart it. Returns at once; a change asked for
    // while one is under way is made after it, and only the latest one.
    void StartPortChange(int nPort, int nProgram);
    // Waits for the port changes asked for so far (closing, tests).
    void JoinPortChange();

    bool StartPlayNotes(const CPlaySnapshot& snapshot);
    // Play: on the worker, first opens nPort and selects nProgram as OpenMIDIDevice and
    // SendProgramChange do, unless that port is the built-in synthesizer, already open with that
    // instrument (it is this program's own and keeps its state; opening it again would reset it
    // and reload the instrument's samples). Any other port is opened again on every Play, in case
    // it was reconnected.
    bool StartPlayNotes(const CPlaySnapshot& snapshot, int nPort, int nProgram);
    bool StartPlayChord(const CPlaySnapshot& snapshot);
    // Play chord: on the worker, waits for a port being opened meanwhile (at start-up) and opens
    // nPort with nProgram when it is not open yet; an open port is played as it is, never opened
    // again, so a chord played in the first moments after start sounds instead of finding no device.
    bool StartPlayChord(const CPlaySnapshot& snapshot, int nPort, int nProgram);
    bool IsPlaying() const { return m_bPlaying.load(); }
    void Stop();
    void Join();

    // Plays on the calling thread (the workers' body; offline rendering calls it directly).
    void PlayShape(const CPlaySnapshot& snapshot, bool bSingleNotes);

private:
    struct PortChoice {
        int nPort = 0;
        int nProgram = 0;
    };
    bool StartWorker(const CPlaySnapshot& snapshot, bool bSingleNotes, std::optional<PortChoice> choice = {},
                     bool bReopenOutsidePorts = true);
    // Opens and chooses unless they are already; bReopenOutsidePorts: any port but the built-in
    // synthesizer is opened again all the same.
    void PreparePort(const PortChoice& choice, bool bReopenOutsidePorts);
    void PlayNotesInTurn(const CNotePlayList& list, int nBase, int nInterval, bool bHighlight);
    void PlayNotesTogether(const CNotePlayList& list, int nBase, int nInterval, bool bHighlight);
    void Wait(int nMilliseconds);
    void Send(int nCommand, int nChannel, int nNote, int nVelocity);
    void Cell(int nString, int nFret, bool bSounding);
    void Report(EMessage message);
    void SetReady(bool bReady);

    CMIDIOutDevice& m_device;
    Callbacks m_callbacks;
    std::shared_ptr<CPlaybackClock> m_pClock;
    mutable std::once_flag m_countOnce;
    mutable int m_nMIDIDeviceCount = 0;
    std::mutex m_prepareMutex;            // start-up's opening and choosing against Play's
    std::mutex m_openMutex;               // start-up opening against the window's and Play's
    int m_nOpenPort = -1;                 // the open port and the instrument sent to it since it
    int m_nProgramSent = -1;              // was opened (-1 none), under m_openMutex
    std::atomic<bool> m_bPlaying{false};
    std::atomic<bool> m_bStop{false};
    CPlaybackClock::Duration m_tNext{0};  // the schedule of the playing in progress
    std::thread m_worker;
    std::thread m_startWorker;
    std::mutex m_changeMutex;                  // the port change asked for and not yet begun
    std::optional<PortChoice> m_pendingChange;  // under m_changeMutex
    bool m_bChanging = false;                   // a change worker runs, under m_changeMutex
    std::thread m_changeWorker;
};

} // namespace midi
