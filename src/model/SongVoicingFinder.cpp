/*
 * Caches FindVoicings results per chord in m_found, so repeated lookups of the same chord search
 * only once.
 */
#include "model/SongVoicingFinder.h"

SongVoicingFinder::SongVoicingFinder(const VoicingFilter& filter) : m_filter(filter)
{
    // Strings past the filter's count keep -1.
    m_Pitches.fill(-1);
    for (int string = 0; string < m_filter.StringCount(); ++string)
        m_Pitches[static_cast<size_t>(string)] = m_filter.OpenPitch(string);
}

SongVoicingFinder::SongVoicingFinder(const Instrument& instrument, const StringPitches& pitches)
    : m_filter(InstrumentVoicingFilter(instrument, pitches)), m_pInstrument(&instrument), m_Pitches(pitches)
{
}

const std::vector<Voicing>& SongVoicingFinder::VoicingsOf(const ChordName& name)
{
    const auto key = std::make_tuple(name.root, name.formula, name.bass);
    auto found = m_found.find(key);
    if (found == m_found.end())
        found = m_found.emplace(key, FindVoicings(VoicingChordOf(name), m_filter)).first;
    // std::map keeps references to its values valid across later inserts, so the returned list
    // stays usable.
    return found->second;
}
