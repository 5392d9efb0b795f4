#pragma once

#include "midi/NotePlayList.h"
#include "midi/WavFile.h"

#include <string>

namespace midi {

// Plays a shape through the built-in synthesizer offline, on a virtual clock, and keeps the
// sound: the same player and the same schedule as Play and Play chord, only faster than real
// time and with the same bytes for the same input.
class CShapeRenderer {
public:
    struct Options {
        bool bChordOnly = false;     // as Play chord; otherwise as Play
        int nInstrument = 25;        // General MIDI program
        std::string strSoundFont;    // "" = the system's General MIDI sound font
        int nTailMs = 1500;          // kept after the last note-off, for the sound to die away
    };

    // 44.1 kHz stereo. Raises CMIDIOutException when the synthesizer cannot be set up or a
    // note cannot be played.
    static CWavAudio Render(const CPlaySnapshot& snapshot, const Options& options);
};

} // namespace midi
