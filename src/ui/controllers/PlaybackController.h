#pragma once

#include "midi/MIDIPlayer.h"

#include <QObject>
#include <QStringList>

#include <memory>

class CProgramSettings;
class ShapeView;
namespace midi {
class CMIDIOutDevice;
class CMIDIPortSource;
class CPlaybackClock;
}

// The sound of the window: the MIDI ports, the device on the chosen one and the player that plays
// shapes through it on workers. Nothing here waits for the sound system on the window's thread:
// the port is opened on a worker at start-up and again when the options choose another.
//
// The player reports from its workers; every report reaches this object's thread as a queued
// signal, so its receivers (the fretboard, the play buttons, the window's error prompt) run on
// their own thread, and a report still queued when the window is gone is dropped with it.
class CPlaybackController : public QObject {
    Q_OBJECT

public:
    explicit CPlaybackController(QObject* parent = nullptr);
    // Stops a playing worker and waits for every worker, then closes the device.
    ~CPlaybackController() override;

    // The ports and clock to use; the system's and real time unless chosen before Start.
    void SetPortSource(std::shared_ptr<midi::CMIDIPortSource> ports, std::shared_ptr<midi::CPlaybackClock> clock = nullptr);
    // Makes the device and the player, and opens the port with the instrument on a worker after
    // the window is up.
    void Start(int port, int instrument);

    // Plays the shape on view: its notes one by one, then as a chord, or the chord only. The
    // worker opens the chosen port first where needed. False when a playing still runs.
    bool Play(const ShapeView& view, const CProgramSettings& settings, bool chordOnly);
    // Whether a playing can start: false while one runs and after a failed port change.
    bool IsReady() const { return m_bReady; }
    // Takes over the port and instrument chosen in the options, on a worker: only a port or
    // instrument other than the last one chosen is opened or sent.
    void ApplyPort(int port, int instrument);
    // Waits for the port change ApplyPort started (closing, tests).
    void FinishPortChange();
    // The names of the ports, counted on first asking.
    QStringList PortNames() const;
    void Close();

    midi::CMIDIOutDevice& Device() { return *m_pDevice; }
    midi::CMIDIPlayer* Player() { return m_pPlayer.get(); }

signals:
    // A marked cell starts or stops sounding (a string row of the shape, 0 = the first string, and its fret 0..24).
    void cellSounding(int string, int fret, bool sounding);
    void readyChanged(bool ready);
    void failed(midi::CMIDIPlayer::EMessage message);

private:
    midi::CMIDIPlayer::Callbacks QueuedCallbacks();

    std::shared_ptr<midi::CMIDIPortSource> m_pPorts;
    std::shared_ptr<midi::CPlaybackClock> m_pClock;
    // The player uses the device: it is declared after it, so that it is destroyed (and its
    // workers joined) first.
    std::unique_ptr<midi::CMIDIOutDevice> m_pDevice;
    std::unique_ptr<midi::CMIDIPlayer> m_pPlayer;
    int m_nPort = -1;        // the port and instrument last chosen
    int m_nInstrument = -1;
    bool m_bReady = true;
};
