#pragma once

#include "model/ChordFormula.h"
#include "model/NoteSpelling.h"

#include <string>
#include <string_view>
#include <variant>

// A chord as its name says it: a root, a chord type from the formula table and, for a slash
// chord, the note in the bass. "F#m7b5" is root 6 with the m7b5 formula; "G/B" is root 7, major,
// bass 11; "C6/9" is a six-nine chord, not a slash chord.
struct ChordName {
    int root = -1;                         // note index 0..11
    const ChordFormula* formula = nullptr; // never null in a name that was read or built
    int bass = -1;                         // the slash bass, -1 when the root is in the bass

    // Root, canonical suffix and "/bass" ("Gbm7b5/Fb" reads back as "F#m7b5/E").
    std::string Text(NoteSpelling spelling = NoteSpelling::Sharps) const;

    // The chord's notes as pitch classes (bit 0 = C): every tone, the tones each voicing must
    // sound, and the tones a voicing may leave out. The slash bass is part of the required notes.
    IntervalSet Notes() const;
    IntervalSet RequiredNotes() const;
    IntervalSet OmittableNotes() const;
    // The note the chord has in the bass: the slash bass, else the root.
    int BassNote() const { return bass >= 0 ? bass : root; }
};

// Why a text could not be read as a chord name, with the part of it that stopped the reading.
struct ChordNameError {
    enum class Kind {
        Empty,         // nothing but spaces
        NoRoot,        // does not begin with a note name
        UnknownSuffix, // the part after the root is no chord type
        BadBass,       // the part after "/" is no note name
        MixedAccidentals, // a sharp and a flat in one note ("C#b")
        NoChord,       // the "no chord" mark of a lead sheet ("N.C.")
    };
    Kind kind = Kind::Empty;
    std::string part; // the text that could not be read

    // An English sentence naming the part, for the command line.
    std::string Message() const;
};

// Reads a chord name as guitarists write it: a root with sharps or flats ("Eb" = "D#"), a suffix
// in any of the spellings of the formula table ("maj7", "M7", "Δ"; "m7b5", "ø"), and an optional
// "/bass". Spaces around the name are ignored. A slash chord whose bass is its root ("C/C") is
// read as the plain chord. With German spelling the root and the bass are read as German charts
// write them ("H7" is B7, "B" is Bb: only the letters H and B read otherwise).
std::variant<ChordName, ChordNameError> ParseChordName(std::string_view text,
                                                       NoteSpelling spelling = NoteSpelling::Sharps);

// True for the mark a lead sheet writes where no chord is played: "N.C.", "NC", "N/C", also in
// parentheses. ParseChordName refuses it with ChordNameError::Kind::NoChord, so a reader of songs
// can tell a rest from a misspelt chord.
bool IsNoChordMark(std::string_view text);
