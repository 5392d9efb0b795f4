#pragma once

#include "model/ChordShape.h"
#include "model/Song.h"
#include "model/SongVoicings.h"
#include "render/Songbook.h"

#include <string>
#include <vector>

// The texts a songbook page adds to the song's own, in the language of whoever asks: English on
// the command line, the user's language in the window.
struct SongbookTexts {
    std::string key;        // "Key: %1"
    std::string capo;       // "Capo %1"
    std::string instrument; // the instrument and tuning the diagrams are drawn for
};

// Makes the songbook page of a song as it is played, so that the command line and the window print
// the same page: its facts, a diagram of each chord's chosen voicing, the lyrics with the fingered
// chords above them.
class CSongbookSongBuilder {
public:
    // `song` as read, `played` as fingered with the capo in use (`capo`), `chords` the song's chords
    // with their chosen voicings on the instrument and tuning of `tuning`.
    static SongbookSong Build(const Song& song, const Song& played, int capo, const std::vector<SongChordVoicing>& chords,
                              const CChordShape& tuning, const SongbookTexts& texts);
};
