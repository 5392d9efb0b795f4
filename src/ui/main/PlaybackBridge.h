#pragma once

#include "midi/MIDIPlayer.h"

#include <QObject>

// Carries what the player reports from its workers to the window's thread. The player's
// callbacks emit these signals on whatever thread plays; every connection is queued, so the
// window's slots always run on its own thread, and a report still queued when the window is gone
// is dropped together with it.
class CPlaybackBridge : public QObject {
    Q_OBJECT

public:
    explicit CPlaybackBridge(QObject* parent = nullptr);

    // The player's callbacks, each emitting the matching signal.
    midi::CMIDIPlayer::Callbacks Callbacks();

signals:
    // A marked cell starts or stops sounding (string 0 = e .. 5 = E, fret 0..24 of the shape).
    void cellSounding(int string, int fret, bool sounding);
    // One of the player's error messages.
    void messageRaised(midi::CMIDIPlayer::EMessage message);
    // Whether the player can start a playing: false while one runs or after a failed port change.
    void playingChanged(bool ready);
};
