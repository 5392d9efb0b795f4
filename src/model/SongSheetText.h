#pragma once

#include "model/Song.h"

#include <functional>
#include <string>
#include <vector>

// A song as a person reads it: each lyric line under a line of its chords, the sections headed
// "[Chorus]", "[Verse 2]" (a chorus sung again too), comments in parentheses, a tab's lines as they
// are. Directives the program keeps but does not show ({x_colour}, "#" remarks) are left out.
// `shown` gives the text printed for each chord (the shape fingered, say).

// One printed line; a lyric line carries the chords over it.
struct SheetLine {
    enum class Kind { Lyrics, Heading, Comment, Tab };
    struct Chord {
        size_t position = 0; // byte of `text` the chord stands over
        std::string text;
    };
    Kind kind = Kind::Lyrics;
    std::string text;
    std::vector<Chord> chords;
};

// The lines of one section: a page break falls between blocks, never inside one that fits a page.
struct SheetBlock {
    std::vector<SheetLine> lines;
};

std::vector<SheetBlock> SongSheetBlocks(const Song& song, const std::function<std::string(const SongChord&)>& shown);

// The song as plain text: the blocks with each chord line set over its lyrics, chords that would run
// into each other one space apart.
std::string SongSheetText(const Song& song, const std::function<std::string(const SongChord&)>& shown);

// The chord line over one lyric line, as SongSheetText sets it.
std::string ChordLineOver(const SheetLine& line);
