#pragma once

#include "model/ChordNamer.h"

class CChordShape;

// What a shape sounds as the fretboard displays it (a moveable shape at its selected base
// note), in the form the namer reads: the pitch of every marked cell, and whether it is a scale
// — a shape marked as one, or one that marks more than one fret on a string, which no chord
// can sound — meant from the selected base note (the stored one when none is selected).
SoundingNotes SoundingNotesOf(const CChordShape& shape);
