#pragma once

#include <string>
#include <string_view>

// How note names are written for display. Files, settings and the library always keep the
// sharp names of Notes.h, so that they stay exchangeable; a spelling only changes what is shown.
enum class NoteSpelling {
    Sharps, // C C# D D# E F F# G G# A A# B
    Flats,  // C Db D Eb E F Gb G Ab A Bb B
    German, // C C# D D# E F F# G G# A B H: B is the note a semitone below H
};

// The name of note index 0..11 in the spelling; "" for anything else.
std::string SpelledNoteName(int note, NoteSpelling spelling);

// A pitch index (0 = the C below the low E string) as the note name in the spelling followed by
// one apostrophe per octave above the lowest, as PitchName writes it. Pitches above the neck's
// range (a capo raises what the highest frets sound) keep counting octaves; "" below 0.
std::string SpelledPitchName(int pitch, NoteSpelling spelling);

// A note name at the front of a text, as guitarists type one in a chord name: a capital letter
// A..G followed by up to two sharps or flats ("#", "b", or the signs U+266F and U+266D), so that
// "Eb" and "D#" read as the same note. `length` is the number of bytes read; note -1 and length 0
// when the text does not begin with a note name.
struct NoteNameRead {
    int note = -1;
    size_t length = 0;
};
NoteNameRead ReadNoteName(std::string_view text);

// A chord or scale name as the list stores it ("A#m", "A# (A shape)", "C# major scale") with the
// note it begins with written in the spelling ("Bbm", "B (A shape)" in German). Only a sharp name
// as the program writes them counts, followed by the end, a space, a digit or what chord names
// put after their root ("m", "dim", "sus", "add", "aug", "/", "(", "+", "-"); any other text
// ("Blues scale" in German spelling) is returned as it is.
std::string RespelledLeadingNote(std::string_view name, NoteSpelling spelling);
