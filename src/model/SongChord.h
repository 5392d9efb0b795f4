#pragma once

#include "model/ChordName.h"
#include "model/NoteSpelling.h"

#include <string>
#include <string_view>

// One chord symbol of a song as the song writes it ("Am7", "D/F#", "N.C."). The written text is
// what the song keeps, so that a song read and written again says the same; the chord it reads as
// is what voicings, transposition and the capo work on.
struct SongChord {
    enum class Kind {
        Chord,   // read as a chord name
        NoChord, // "N.C." or "NC": nothing plays
        Text,    // not a chord (a mistyped bracket, a bar line, an annotation): shown as written
    };
    Kind kind = Kind::Text;
    std::string text;      // as the song writes it
    ChordName name;        // for Kind::Chord
    // Where the written root and the slash bass lie in `text`, so that transposing changes the
    // note names and keeps the writer's own spelling of the chord type ("Am7(b5)" stays so).
    size_t rootLength = 0;
    size_t bassStart = std::string::npos; // the bass note's first byte, npos without a slash bass
    // The spelling the symbol was read in: German reads "H" as B natural and "B" as B flat.
    NoteSpelling spelling = NoteSpelling::Sharps;

    bool IsChord() const { return kind == Kind::Chord; }
    bool operator==(const SongChord& other) const { return kind == other.kind && text == other.text; }
};

// Reads one chord symbol, in German spelling as German charts write it when that is chosen ("H7",
// "B" for Bb). A text that is no chord name comes back as Kind::Text with its text.
SongChord ReadSongChord(std::string_view text, NoteSpelling spelling = NoteSpelling::Sharps);

// True for a word that reads as a chord symbol or plainly means to be one: a root note followed
// only by what chord types are made of ("Cm7-5", "F#9(#11)"), so that a chord line of plain text
// keeps a spelling not read yet as a chord and reports it rather than taking the line for lyrics.
// A root of either spelling counts: "Bb7" on a German chart is reported, not taken for lyrics.
bool LooksLikeChordSymbol(std::string_view word, NoteSpelling spelling = NoteSpelling::Sharps);

// The symbol moved by `semitones`, root and slash bass spelled in `spelling`, the chord type kept as
// written. A symbol that is no chord, and any symbol moved by 0, stays as it is. The moved symbol
// is read in `spelling` when that is German, so that it reads back as it is written.
SongChord TransposedSongChord(const SongChord& chord, int semitones, NoteSpelling spelling);
