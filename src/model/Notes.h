#pragma once

#include <array>
#include <string>
#include <string_view>

// Notes are spoken of in two ways: a note index 0..11 (the pitch class, 0 = C, -1 = no note) and a
// pitch, the MIDI note number 0..127 of what sounds (scientific pitch: C4 = 60, a guitar's low E is
// E2 = 40, a bass's low E is E1 = 28; -1 = no pitch). Names use sharps only and are case-sensitive.

inline constexpr int kNoteCount = 12;
inline constexpr int kPitchCount = 128;

// Pitch names count octaves from C2 (36), the C below a guitar's low E: C2..B2 carry no mark, each
// octave above one apostrophe more ("E''" is E4), each octave below one comma ("B,," is B0).
inline constexpr int kUnmarkedOctavePitch = 36;

// The guitar's neck: six strings, listed from the high e (string 0) down to the low E (string 5),
// and the frets 0..24, fret 0 being the open string. Other instruments have 4..8 strings
// (Instrument.h); arrays that hold a value per string take kMaxStringCount.
inline constexpr int kStringCount = 6;
inline constexpr int kMaxStringCount = 8;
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

// The note index of a pitch (0..11), -1 outside 0..127.
int NoteOfPitch(int pitch);

// The note name followed by its octave marks: "E" (E2), "E''" (E4), "B," (B1); "" outside 0..127.
std::string PitchName(int pitch);

// The note name followed by the octave number of scientific pitch: "E2", "C#4", "B0", "C-1";
// "" outside 0..127.
std::string ScientificPitchName(int pitch);

// The pitch of note index `note` nearest to `reference`: how a string tuned by a note name alone
// takes its octave. A note a tritone away is taken below, as strings are tuned down more often
// than up. -1 for a note outside 0..11 or a reference outside 0..127.
int NearestPitch(int note, int reference);
