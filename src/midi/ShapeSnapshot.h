#pragma once

#include "midi/NotePlayList.h"

class ShapeView;

namespace midi {

// What playing needs of a shape, taken when playing starts: the notes to play as the grid shows
// them (the view's pitch cells) and whether it is a scale, with the MIDI settings. The window and
// the command line both play through this one snapshot. `nTranspose` semitones are added to every
// pitch played (a capo on that fret); the cells coloured while playing stay those fingered.
CPlaySnapshot MakePlaySnapshot(const ShapeView& view, int nMIDIInterval, int nMIDITone, int nMIDIBaseTone,
                               int nTranspose = 0);

} // namespace midi
