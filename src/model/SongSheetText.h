#pragma once

#include "model/Song.h"

#include <functional>
#include <string>

// A song as a person reads it in plain text: each lyric line under a line of its chords, the
// sections headed "[Chorus]", "[Verse 2]" (a chorus sung again too), comments in parentheses, a
// tab's lines as they are.
// Directives the program keeps but does not show ({x_colour}, "#" remarks) are left out.
//
// `shown` gives the text written for each chord (the fingered shape, say); chords that would run
// into each other are set one space apart, so every chord stays readable.
std::string SongSheetText(const Song& song, const std::function<std::string(const SongChord&)>& shown);

// The chord line over one lyric line, as SongSheetText sets it.
std::string ChordLineOver(const SongLine& line, const std::function<std::string(const SongChord&)>& shown);
