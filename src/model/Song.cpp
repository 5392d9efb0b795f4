#include "model/Song.h"

#include <algorithm>
#include <tuple>

std::vector<int> SongDefine::AbsoluteFrets() const
{
    std::vector<int> absolute;
    absolute.reserve(frets.size());
    for (const int fret : frets)
        absolute.push_back(fret > 0 ? fret + baseFret - 1 : fret);
    return absolute;
}

std::string SongWarning::Text() const
{
    if (line <= 0)
        return message;
    return "line " + std::to_string(line) + ": " + message;
}

bool Song::SaysTheSameAs(const Song& other) const
{
    const auto content = [](const Song& song) {
        return std::tie(song.title, song.subtitle, song.artist, song.key, song.capo, song.tempo, song.time,
                        song.transpose, song.defines, song.sections);
    };
    return content(*this) == content(other);
}

void Song::Warn(int line, std::string message)
{
    if (warnings.size() < kMaxSongWarnings)
        warnings.push_back({line, std::move(message)});
    else if (warnings.size() == kMaxSongWarnings)
        warnings.push_back({0, "further warnings are not listed"});
}

std::vector<SongChordUse> ChordsInOrderOfUse(const Song& song)
{
    std::vector<SongChordUse> uses;
    for (const SongSection& section : song.sections) {
        for (const SongLine& line : section.lines) {
            for (const SongChordAt& placed : line.chords) {
                if (!placed.chord.IsChord())
                    continue;
                const auto found = std::find_if(uses.begin(), uses.end(), [&](const SongChordUse& use) {
                    return use.chord.text == placed.chord.text;
                });
                if (found != uses.end())
                    ++found->count;
                else
                    uses.push_back({placed.chord, 1});
            }
        }
    }
    return uses;
}
