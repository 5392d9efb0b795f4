#pragma once

#include "model/ChordName.h"
#include "model/Instrument.h"
#include "model/VoicingFinder.h"

#include <map>
#include <tuple>
#include <vector>

// The voicing finder's lists for the chords of songs, each chord searched once: a song names the
// same chord many times, and the best-capo question asks for the same shapes at several frets.
class SongVoicingFinder {
public:
    // A filter of its own is for a six-string guitar (in the filter's tuning).
    explicit SongVoicingFinder(const VoicingFilter& filter = {});
    // The instrument the song is shown on, in that tuning, with the instrument's reach.
    SongVoicingFinder(const Instrument& instrument, const StringPitches& pitches);

    const VoicingFilter& Filter() const { return m_filter; }
    const Instrument& GetInstrument() const { return *m_pInstrument; }
    // The open pitch of each string; -1 past the instrument's strings.
    const StringPitches& Pitches() const { return m_Pitches; }
    // Every voicing of the chord, best first.
    const std::vector<Voicing>& VoicingsOf(const ChordName& name);

private:
    VoicingFilter m_filter;
    const Instrument* m_pInstrument = &Instrument::Guitar();
    StringPitches m_Pitches {};
    std::map<std::tuple<int, const ChordFormula*, int>, std::vector<Voicing>> m_found;
};
