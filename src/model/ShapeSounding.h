#pragma once

#include "model/ChordNamer.h"

class ShapeView;

// What a displayed shape sounds, in the form the namer reads: the pitch of every marked cell,
// and whether it is a scale — a shape marked as one, or one that marks more than one fret on a
// string, which no chord can sound — meant from the selected base note.
// With a capo on fret `capo` every pitch (and the base note) sounds that many semitones higher
// than fingered.
SoundingNotes SoundingNotesOf(const ShapeView& view, int capo = 0);
