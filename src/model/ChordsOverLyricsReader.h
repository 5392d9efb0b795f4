#pragma once

#include "model/Song.h"

#include <string_view>

// Reads a song written as plain text with chord lines above lyric lines:
//
//       Am          G
//   The house of the rising sun
//
// A line whose words are all chord symbols (or bar marks such as "|") is a chord line, and its
// chords are placed over the next line at their columns; a chord line with no lyric line under it
// stays a line of chords alone. A word that plainly means to be a chord but is not read as one
// ("Cm7-5") is kept as text and listed in the warnings. A line "[Chorus]", "[Verse 2]" or
// "[Bridge]" starts that section; any other "[Intro]"-like heading becomes a comment.
// With German spelling the chord symbols are read as German charts write them ("H7", "B").
Song ReadChordsOverLyrics(std::string_view text, NoteSpelling spelling = NoteSpelling::Sharps);
