/*
 * Turns the MIDI player's callbacks into this object's Qt signals, and registers EMessage so that
 * messageRaised can pass through a queued connection.
 */
#include "ui/main/PlaybackBridge.h"

CPlaybackBridge::CPlaybackBridge(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<midi::CMIDIPlayer::EMessage>();
}

midi::CMIDIPlayer::Callbacks CPlaybackBridge::Callbacks()
{
    midi::CMIDIPlayer::Callbacks callbacks;
    callbacks.CellSounding = [this](int string, int fret, bool sounding) { emit cellSounding(string, fret, sounding); };
    callbacks.Message = [this](midi::CMIDIPlayer::EMessage message) { emit messageRaised(message); };
    callbacks.ReadyChanged = [this](bool ready) { emit playingChanged(ready); };
    return callbacks;
}
