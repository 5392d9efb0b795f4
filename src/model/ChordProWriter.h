#pragma once

#include "model/Song.h"

#include <string>

// Writes a song as ChordPro: the song's facts first, then its {define} lines, then the body with
// the chords in brackets where they stand. Reading the text back gives the same song.
std::string WriteChordPro(const Song& song);

// One {define} line: "{define: Am base-fret 1 frets x 0 2 2 1 0 fingers 0 0 2 3 1 0}".
std::string ChordProDefineLine(const SongDefine& define);
