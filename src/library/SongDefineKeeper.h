#pragma once

#include "library/ChordKeeper.h"
#include "library/ChordLibrary.h"
#include "model/ChordName.h"
#include "model/Song.h"
#include "model/VoicingFinder.h"

#include <functional>
#include <string>
#include <vector>

class CChordShape;

// One {define} line of a song read as a chord of an instrument: the chord it names and its
// voicing, or why it cannot be kept.
struct SongDefineChord {
    enum class Problem { None, NoChordName, WrongStringCount };
    std::string strName;  // the define's name as the song writes it
    Problem problem = Problem::None;
    ChordName chord;
    Voicing voicing;
};

// The song's {define} lines as chords of `tuning`'s instrument in its tuning. bFits is false when
// the song's shapes are for another instrument or tuning (SongDefinesFit): none of them is then
// read, since frets written for other strings would make other chords here.
struct SongDefineChords {
    bool bFits = true;
    std::vector<SongDefineChord> chords;

    // How many can be kept: they fit, and each reads as a chord with a fret for every string.
    int Keepable() const;
};
SongDefineChords ReadSongDefineChords(const Song& song, const CChordShape& tuning);

// How the window keeps chords, under the user's settings.
struct ChordKeeping {
    std::string strFolder;  // the user's own chord folder, made already
    int nVisibleTabs = 0;   // fret columns the kept shape shows
    int nCharset = 65001;   // the charset setting of the texts stored
    bool bBinary = false;   // the saving form
};

// What keeping one define did: its reading and, where it could be kept, the keeper's answer.
struct KeptSongDefine {
    SongDefineChord define;
    KeptChord kept;
};

// Keeps every keepable {define} of the song as a chord file of the user's own folder, one by one as
// the voicing finder's Keep does (KeepChordShape: a shape the list already shows is not kept twice,
// a taken name takes " (2)"; no file is overwritten). listEverything gives the whole chord list
// (every base note): it is asked once, and again only after a define was saved, so that a define
// kept a moment before counts as listed for the next. Nothing is kept when the song's shapes do not fit the instrument
// (the answer is then empty: ask ReadSongDefineChords why).
std::vector<KeptSongDefine> KeepSongDefines(const Song& song, const CChordShape& tuning, const ChordKeeping& keeping,
                                            const std::function<std::vector<ChordListEntry>()>& listEverything);
