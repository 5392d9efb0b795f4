#pragma once

#include <array>
#include <string>
#include <string_view>

// Notes are spoken of in two ways: a note index 0..11 (the pitch class, 0 = C, -1 = no note) and a
// pitch index 0..59 over the five octaves of a guitar neck (pitch 0 is the C below the low E string).
// Names use sharps only and are case-sensitive; octave marks are apostrophes.

inline constexpr int kNoteCount = 12;
inline constexpr int kPitchCount = 60;

// The neck: six strings, listed from the high e (string 0) down to the low E (string 5), and the
// frets 0..24, fret 0 being the open string.
inline constexpr int kStringCount = 6;
inline constexpr int kFretCount = 25;

// Standard tuning as note indices of the open strings, e h g D A E.
inline constexpr std::array<int, kStringCount> kStandardTuning = {4, 11, 7, 2, 9, 4};

// "C" .. "B" for 0..11, "" for anything else.
std::string NoteName(int note);

// 0..11 when the whole text is exactly one of the twelve names, otherwise -1.
int NoteFromName(std::string_view name);

// Steps up one semitone at a time, wrapping from 11 to 0; -1 becomes 0 at the first step and a
// count of 0 or less leaves the note as it is.
int AddSemitones(int note, int count);

// The same within the pitch range, wrapping from 59 to 0.
int AddSemitones60(int pitch, int count);

// The note index of a pitch index (0..11), -1 outside 0..59.
int NoteOfPitch(int pitch);

// The note name followed by one apostrophe per octave above the lowest.
std::string PitchName(int pitch);
