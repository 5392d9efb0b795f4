#include "model/SongVoicingFinder.h"

const std::vector<Voicing>& SongVoicingFinder::VoicingsOf(const ChordName& name)
{
    const auto key = std::make_tuple(name.root, name.formula, name.bass);
    auto found = m_found.find(key);
    if (found == m_found.end())
        found = m_found.emplace(key, FindVoicings(VoicingChordOf(name), m_filter)).first;
    return found->second;
}
