#pragma once

#include "model/ChordName.h"
#include "model/VoicingFinder.h"

#include <map>
#include <tuple>
#include <vector>

// The voicing finder's lists for the chords of songs, each chord searched once: a song names the
// same chord many times, and the best-capo question asks for the same shapes at several frets.
class SongVoicingFinder {
public:
    explicit SongVoicingFinder(const VoicingFilter& filter = {}) : m_filter(filter) {}

    const VoicingFilter& Filter() const { return m_filter; }
    // Every voicing of the chord, best first.
    const std::vector<Voicing>& VoicingsOf(const ChordName& name);

private:
    VoicingFilter m_filter;
    std::map<std::tuple<int, const ChordFormula*, int>, std::vector<Voicing>> m_found;
};
