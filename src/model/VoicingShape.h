#pragma once

#include "model/ChordShape.h"
#include "model/VoicingFinder.h"

#include <array>
#include <string>

struct ChordName;

// Puts a fingering on a shape: for every string row (0 = the first string) that is played
// (fret 0 or higher) the text is written at its fret; muted strings (-1) get no mark. The command
// line's `make --frets --fingers` and the window's kept voicings both write their marks here, so
// a voicing saved either way is the same file.
void PlaceStringMarks(CChordShape& shape, const StringValues& frets,
                      const std::array<std::string, kMaxStringCount>& texts);

// The first fret the fretboard should show so that the whole voicing is in view: the nut when
// every fretted note fits into the visible frets from there, else the voicing's lowest fretted
// fret (kept low enough that the last visible fret stays on the neck).
int VoicingTabPos(const Voicing& voicing, int visibleFrets);

// A voicing as a chord shape ready to be shown or saved: the instrument and tuning taken from
// `tuningFrom`, the
// finger numbers as marks (an open string is marked "0"), the root as the stored base note, the
// difficulty, and the tab position of VoicingTabPos. A voicing without open strings is moveable
// and stored under the chord type alone ("m7", shown at any base note with the note in front),
// as the chord library stores its moveable shapes; a slash chord stays at its own notes, since
// its bass is named in the text and would not follow a move.
CChordShape VoicingChordShape(const Voicing& voicing, const ChordName& chord, const CChordShape& tuningFrom,
                              int visibleFrets);
