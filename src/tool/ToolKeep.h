#pragma once

#include <string>

class CChordShape;
struct ChordName;
struct Voicing;

// What the window's Keep does with a voicing, under the user's settings (the visible frets, the
// saving form, the charset and the chord folder the window lists): `voicings --keep` and
// `song --import-defines` both keep through here. Prints the kept file's path (or the listed
// entry's, with a note on standard error for `command`); answers an exit code.
int KeepVoicingInOwnFolder(const std::string& command, const Voicing& voicing, const ChordName& chord,
                           const CChordShape& tuning);
