/*
 * Holds a song's small helpers: it converts {define} frets to neck frets, formats warnings,
 * compares songs while leaving out their warnings, caps how many warnings are kept, and counts
 * chord uses.
 */
#include "model/Song.h"

#include <string_view>
#include <tuple>
#include <unordered_map>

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
    // Compares the listed members through std::tie with ==. Note that chords compare by kind and
    // text alone.
    const auto content = [](const Song& song) {
        return std::tie(song.title, song.subtitle, song.artist, song.key, song.capo, song.tempo, song.time,
                        song.transpose, song.instrument, song.tuning, song.defines, song.sections);
    };
    return content(*this) == content(other);
}

void Song::Warn(int line, std::string message)
{
    // After 100 warnings, exactly one closing note is added. Later calls add nothing, so at most
    // 101 entries exist.
    if (warnings.size() < kMaxSongWarnings)
        warnings.push_back({line, std::move(message)});
    else if (warnings.size() == kMaxSongWarnings)
        warnings.push_back({0, "further warnings are not listed"});
}

std::vector<SongChordUse> ChordsInOrderOfUse(const Song& song)
{
    std::vector<SongChordUse> uses;
    // The keys view the chord texts inside `song`, which must stay unchanged while this runs.
    std::unordered_map<std::string_view, size_t> indexOf; // symbol -> its entry in `uses`
    for (const SongSection& section : song.sections) {
        for (const SongLine& line : section.lines) {
            for (const SongChordAt& placed : line.chords) {
                if (!placed.chord.IsChord())
                    continue;
                // Only a symbol's first use adds an entry. Every use then increments that entry's
                // count.
                const auto [found, added] = indexOf.try_emplace(placed.chord.text, uses.size());
                if (added)
                    uses.push_back({placed.chord, 0});
                ++uses[found->second].count;
            }
        }
    }
    return uses;
}
