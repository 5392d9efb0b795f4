#pragma once

#include "midi/NotePlayList.h"

class CChordShape;

namespace midi {

// What playing needs of a shape, taken when playing starts: the notes to play as the grid shows
// them (PitchCells of the displayed view) and whether it is a scale, with the MIDI settings.
CPlaySnapshot MakePlaySnapshot(const CChordShape& shape, int nMIDIInterval, int nMIDITone, int nMIDIBaseTone);

} // namespace midi
