#pragma once

#include "model/SongChord.h"

#include <string>
#include <vector>

// A chord placed in a lyric line: before the byte `position` of the line's text (always the start
// of a character; the text's size for a chord after the last word).
struct SongChordAt {
    size_t position = 0;
    SongChord chord;

    bool operator==(const SongChordAt&) const = default;
};

// One line of a song's body.
struct SongLine {
    enum class Kind {
        Lyrics,   // lyrics with chords above them (an empty text without chords is an empty line)
        Comment,  // {comment}, {comment_italic}, {comment_box}: a remark printed with the song
        Chorus,   // {chorus}: sing the chorus again here; the text is the optional label
        Verbatim, // kept exactly as the file has it: a tab line, a "#" remark, a directive this
                  // program does not use (written back unchanged)
    };
    enum class CommentStyle { Plain, Italic, Box };

    Kind kind = Kind::Lyrics;
    std::string text;
    std::vector<SongChordAt> chords; // Lyrics only, by position
    CommentStyle commentStyle = CommentStyle::Plain;

    bool operator==(const SongLine&) const = default;
};

// A run of lines: a verse, a chorus, a bridge, a tab, or the lines outside any of these.
struct SongSection {
    enum class Kind { None, Verse, Chorus, Bridge, Tab };
    Kind kind = Kind::None;
    std::string label; // "Verse 2" from {start_of_verse: Verse 2}
    std::vector<SongLine> lines;

    bool operator==(const SongSection&) const = default;
};

// A chord shape the song gives itself: {define: Am base-fret 1 frets x 0 2 2 1 0 fingers 0 0 2 3 1 0}.
// Frets are as written: 0 open, -1 muted, else counted from base-fret (1 = the base fret). Strings
// run from the lowest string up, as a diagram is read.
struct SongDefine {
    std::string name;
    int baseFret = 1;
    std::vector<int> frets;
    std::vector<int> fingers; // empty when the line names none; 0 for an open or muted string
    std::string rest;         // further words of the line (keys, display, copy, ...), kept as written

    // The frets on the neck: 0 open, -1 muted, else the fret counted from the nut.
    std::vector<int> AbsoluteFrets() const;
    bool operator==(const SongDefine&) const = default;
};

// Something the reader met that the user should hear about: a symbol that is no chord, a section
// left open, a {define} that cannot be read. The song keeps whatever the line held.
struct SongWarning {
    int line = 0; // 1-based line of the file, 0 for the song as a whole
    std::string message;

    // "line 12: ..." or the message alone.
    std::string Text() const;
};

// A damaged file can give a warning per character; the first ones say what is wrong.
inline constexpr size_t kMaxSongWarnings = 100;

// A song with chords as ChordPro and chords-over-lyrics text hold it.
struct Song {
    std::string title;
    std::string subtitle;
    std::string artist;
    std::string key;   // as written ("G", "Em"); "" when the song names none
    int capo = 0;      // the fret the song's shapes are played with a capo on
    std::string tempo;
    std::string time;
    int transpose = 0; // {transpose: n}: the song sounds n semitones above its chords
    // The spelling its chord symbols were read in: German when the chart writes "H" for B natural
    // and "B" for B flat. The symbols keep their text either way; this says how they read.
    NoteSpelling spelling = NoteSpelling::Sharps;
    // The instrument its {define} shapes are for, from {meta: instrument ID} and {meta: tuning
    // PITCHES}, as written: "" for none (a six-string guitar in standard tuning, and the
    // instrument's standard tuning).
    std::string instrument;
    std::string tuning;
    std::vector<SongDefine> defines;
    std::vector<SongSection> sections;
    std::vector<SongWarning> warnings;

    // Two songs say the same when everything but the reader's warnings is equal: the warnings are
    // about a file, the rest is the song.
    bool SaysTheSameAs(const Song& other) const;

    // Adds a warning; past kMaxSongWarnings one last warning says that more are not listed.
    void Warn(int line, std::string message);
};

// Every distinct chord symbol of the song's lyrics in order of first use, with how often it is
// played; no-chord marks and texts that are no chords left out.
struct SongChordUse {
    SongChord chord;
    int count = 0;
};
std::vector<SongChordUse> ChordsInOrderOfUse(const Song& song);
