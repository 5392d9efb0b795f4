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

// A pitch as PitchName writes it ("E''", "B,"), with the note name in the spelling; "" outside
// 0..127.
std::string SpelledPitchName(int pitch, NoteSpelling spelling);

// A note name at the front of a text, as guitarists type one in a chord name: a capital letter
// A..G followed by up to two sharps or flats ("#", "b", or the signs U+266F and U+266D), so that
// "Eb" and "D#" read as the same note. `length` is the number of bytes read; note -1 and length 0
// when the text does not begin with a note name. With German spelling, as German charts write
// them, "H" is B natural (with accidentals as any letter) and "B" the note a semitone below it; a
// German "B" followed by an accidental ("Bb", "B#") is no note, since it would read two ways.
struct NoteNameRead {
    int note = -1;
    size_t length = 0;
};
NoteNameRead ReadNoteName(std::string_view text, NoteSpelling spelling = NoteSpelling::Sharps);

// A note or pitch the user typed: the whole text, spaces around it aside, is one note name in
// any spelling the namer reads — a letter with up to two sharps or flats ("#", "b", U+266F,
// U+266D), in either letter case ("eb", "F#") — optionally followed by its octave number of
// scientific pitch ("Bb1", "E2", "C-1"). With German spelling "H" is B and a "B" without
// accidentals the note a semitone below it. `note` is -1 for any other text (nothing is guessed
// from a text that is no note); `pitch` is -1 without an octave or when it lies outside 0..127.
struct TypedPitch {
    int note = -1;
    int pitch = -1;
    bool hasOctave = false;
};
TypedPitch ReadTypedPitch(std::string_view text, NoteSpelling spelling = NoteSpelling::Sharps);
// A typed note without an octave: 0..11, or -1 for a text that is no note name.
int ReadTypedNote(std::string_view text, NoteSpelling spelling = NoteSpelling::Sharps);

// A chord or scale name as the list stores it ("A#m", "A# (A shape)", "C# major scale") with the
// note it begins with written in the spelling ("Bbm", "B (A shape)" in German). Only a sharp name
// as the program writes them counts, followed by the end, a space, a digit or what chord names
// put after their root ("m", "dim", "sus", "add", "aug", "/", "(", "+", "-"); any other text
// ("Blues scale" in German spelling) is returned as it is.
std::string RespelledLeadingNote(std::string_view name, NoteSpelling spelling);
