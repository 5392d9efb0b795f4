#pragma once

#include <string>

class CChordShape;
struct ChordName;
struct Song;
struct Voicing;

// What the window's Keep does with a voicing, under the user's settings (the visible frets, the
// saving form, the charset and the chord folder the window lists). Prints the kept file's path (or
// the listed entry's, with a note on standard error for `command`); answers an exit code.
int KeepVoicingInOwnFolder(const std::string& command, const Voicing& voicing, const ChordName& chord,
                           const CChordShape& tuning);

// `song --import-defines`: every {define} of the song kept as the song view's command keeps them
// (KeepSongDefines), each reported as KeepVoicingInOwnFolder reports a voicing; a define that is no
// chord or not for the instrument's strings is named on standard error. Songs whose shapes are for
// another instrument or tuning keep nothing.
int KeepSongDefinesInOwnFolder(const std::string& command, const Song& song, const CChordShape& tuning);
