#include "model/VoicingFinder.h"

#include "model/ChordName.h"
#include "model/ChordShape.h"
#include "model/Notes.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <tuple>

namespace {

constexpr int kStrings = VoicingFingering::kStringCount;
constexpr int kMuted = -1;

// The cost table of RankVoicing.
constexpr int kFingerCost = 10;
constexpr int kBarreCost = 4;
constexpr int kFretAbovePositionOneCost = 1;
constexpr int kOpenStringBonus = 2;
constexpr int kInnerMutedCost = 20;
constexpr int kSilentStringCost = 12;
constexpr int kOmittedToneCost = 4;

int StretchCost(int stretch)
{
    // 0, 1, 4, 10, 18, 28, ...: one fret costs little, every further fret more than the one before.
    if (stretch <= 1)
        return stretch;
    return stretch * stretch + stretch - 2;
}

std::uint16_t Rotate(std::uint16_t intervals, int root)
{
    // Intervals above the root become note indices.
    const unsigned wide = static_cast<unsigned>(intervals) << root;
    return static_cast<std::uint16_t>((wide | (wide >> kNoteCount)) & 0xFFFu);
}

// The search over the strings, from the low E string (row 5) up, pruned as soon as the fretted
// notes spread beyond the stretch or the strings left cannot bring in the missing tones.
class Search {
public:
    Search(const VoicingChord& chord, const VoicingFilter& filter) : m_filter(filter)
    {
        const int root = ((chord.root % kNoteCount) + kNoteCount) % kNoteCount;
        m_root = root;
        m_required = Rotate(static_cast<std::uint16_t>(chord.required | 1u), root);
        m_chordNotes = static_cast<std::uint16_t>(m_required | Rotate(chord.omittable, root));
        m_omittable = static_cast<std::uint16_t>(m_chordNotes & ~m_required);
        m_bass = chord.bass >= 0 ? chord.bass % kNoteCount : -1;
        m_bassOutside = m_bass >= 0 && !(m_chordNotes & (1u << m_bass));
        // A bass from outside the chord stands under the whole chord ("C/Bb" sounds C, E and G
        // above the Bb): with a tone left out the bass reads as part of another chord (C7/Bb).
        if (m_bassOutside)
            m_required = m_chordNotes;
        const std::uint16_t allowed =
            static_cast<std::uint16_t>(m_chordNotes | (m_bass >= 0 ? (1u << m_bass) : 0u));

        const int lowest = std::clamp(filter.lowestFret, 0, CChordShape::kFretCount - 1);
        const int highest = std::clamp(filter.highestFret, 0, CChordShape::kFretCount - 1);
        for (int s = 0; s < kStrings; ++s) {
            const int open = ((filter.tuning[static_cast<size_t>(s)] % kNoteCount) + kNoteCount) % kNoteCount;
            m_openPitch[static_cast<size_t>(s)] = CChordShape::OpenStringPitch(s, open);
            auto& options = m_options[static_cast<size_t>(s)];
            int count = 0;
            options[static_cast<size_t>(count++)] = kMuted;
            for (int fret = lowest; fret <= highest; ++fret) {
                if (fret == 0 && !filter.openStrings)
                    continue;
                if (allowed & (1u << ((open + fret) % kNoteCount)))
                    options[static_cast<size_t>(count++)] = fret;
            }
            m_optionCount[static_cast<size_t>(s)] = count;
        }
    }

    std::vector<Voicing> Run()
    {
        m_frets.fill(kMuted);
        Visit(kStrings - 1, 0, 0, kNoFret, -1);
        std::sort(m_found.begin(), m_found.end(), RanksBefore);
        return std::move(m_found);
    }

private:
    static constexpr int kNoFret = 1000;

    void Visit(int string, std::uint16_t notes, int sounding, int lowFret, int highFret)
    {
        if (string < 0) {
            Consider(notes, sounding);
            return;
        }
        // Every string left could add one tone at most.
        const int missing = std::popcount(static_cast<unsigned>(m_required & ~notes));
        if (missing > string + 1 || sounding + string + 1 < m_filter.fewestStrings)
            return;
        const auto& options = m_options[static_cast<size_t>(string)];
        const int count = m_optionCount[static_cast<size_t>(string)];
        const int open = m_openPitch[static_cast<size_t>(string)];
        for (int i = 0; i < count; ++i) {
            const int fret = options[static_cast<size_t>(i)];
            m_frets[static_cast<size_t>(string)] = fret;
            if (fret == kMuted) {
                Visit(string - 1, notes, sounding, lowFret, highFret);
                continue;
            }
            if (sounding + 1 > m_filter.mostStrings)
                continue;
            int low = lowFret;
            int high = highFret;
            if (fret > 0) {
                low = std::min(low, fret);
                high = std::max(high, fret);
                if (high - low > m_filter.stretch)
                    continue;
            }
            const std::uint16_t note = static_cast<std::uint16_t>(1u << ((open + fret) % kNoteCount));
            Visit(string - 1, static_cast<std::uint16_t>(notes | note), sounding + 1, low, high);
        }
        m_frets[static_cast<size_t>(string)] = kMuted;
    }

    void Consider(std::uint16_t notes, int sounding)
    {
        if ((notes & m_required) != m_required || sounding < m_filter.fewestStrings)
            return;
        // The lowest sounding pitch, which in an open tuning need not lie on the lowest string.
        int lowestPitch = 1000;
        int lowestNote = -1;
        int bassCount = 0;
        for (int s = 0; s < kStrings; ++s) {
            const int fret = m_frets[static_cast<size_t>(s)];
            if (fret < 0)
                continue;
            const int pitch = m_openPitch[static_cast<size_t>(s)] + fret;
            if (pitch < lowestPitch) {
                lowestPitch = pitch;
                lowestNote = pitch % kNoteCount;
            }
            if (pitch % kNoteCount == m_bass)
                ++bassCount;
        }
        if (m_bass >= 0) {
            // A bass from outside the chord sounds only as the bass: heard again above, it would
            // belong to the chord and make it another one.
            if (lowestNote != m_bass || (m_bassOutside && bassCount != 1))
                return;
        } else if (!m_filter.inversions && lowestNote != m_root) {
            return;
        }
        const std::optional<VoicingFingering> fingering = FingerVoicing(m_frets);
        if (!fingering)
            return;

        Voicing voicing;
        voicing.frets = m_frets;
        voicing.fingering = *fingering;
        voicing.sounding = sounding;
        int lowFret = kNoFret;
        int highFret = -1;
        int lowestString = -1;
        int highestString = -1;
        for (int s = 0; s < kStrings; ++s) {
            const int fret = m_frets[static_cast<size_t>(s)];
            if (fret < 0)
                continue;
            if (highestString < 0)
                highestString = s;
            lowestString = s;
            if (fret == 0) {
                ++voicing.openStrings;
            } else {
                lowFret = std::min(lowFret, fret);
                highFret = std::max(highFret, fret);
            }
        }
        for (int s = highestString + 1; s < lowestString; ++s)
            voicing.innerMuted += m_frets[static_cast<size_t>(s)] < 0 ? 1 : 0;
        voicing.position = highFret < 0 ? 0 : lowFret;
        voicing.stretch = highFret < 0 ? 0 : highFret - lowFret;
        voicing.omitted = std::popcount(static_cast<unsigned>(m_omittable & ~notes));
        RankVoicing(voicing);
        m_found.push_back(std::move(voicing));
    }

    const VoicingFilter& m_filter;
    int m_root = 0;
    int m_bass = -1;
    bool m_bassOutside = false;
    std::uint16_t m_required = 0;
    std::uint16_t m_chordNotes = 0;
    std::uint16_t m_omittable = 0;
    std::array<int, kStrings> m_openPitch {};
    std::array<std::array<int, CChordShape::kFretCount + 1>, kStrings> m_options {};
    std::array<int, kStrings> m_optionCount {};
    std::array<int, kStrings> m_frets {};
    std::vector<Voicing> m_found;
};

} // namespace

VoicingChord VoicingChordOf(const ChordName& name)
{
    if (name.root < 0 || !name.formula)
        return {};
    return {name.root, name.formula->Required(), name.formula->omittable, name.bass};
}

std::vector<Voicing> FindVoicings(const VoicingChord& chord, const VoicingFilter& filter)
{
    // A chord without tones (a name that could not be read) has no voicings.
    if (chord.required == 0 || filter.lowestFret > filter.highestFret || filter.stretch < 0)
        return {};
    return Search(chord, filter).Run();
}

void RankVoicing(Voicing& v)
{
    const int fingers = v.fingering.fingerCount;
    const int barres = static_cast<int>(v.fingering.barres.size());
    const int silent = kStrings - v.sounding - v.innerMuted;
    v.cost = kFingerCost * fingers + kBarreCost * barres + StretchCost(v.stretch) +
             kFretAbovePositionOneCost * std::max(0, v.position - 1) - kOpenStringBonus * v.openStrings +
             kInnerMutedCost * v.innerMuted + kSilentStringCost * silent + kOmittedToneCost * v.omitted;

    if (v.stretch >= 4 || barres >= 2 || v.innerMuted >= 2 || (v.stretch >= 3 && (fingers >= 4 || barres > 0)))
        v.difficulty = 2;
    else if (barres > 0 || fingers >= 4 || v.stretch >= 3 || v.innerMuted > 0)
        v.difficulty = 1;
    else
        v.difficulty = 0;
}

bool RanksBefore(const Voicing& a, const Voicing& b)
{
    const auto key = [](const Voicing& v) {
        // Strings from the low E up, so that ties list the lower frets of the bass side first.
        std::array<int, kStrings> lowFirst {};
        for (int s = 0; s < kStrings; ++s)
            lowFirst[static_cast<size_t>(s)] = v.frets[static_cast<size_t>(kStrings - 1 - s)];
        return std::make_tuple(v.cost, v.fingering.fingerCount, v.stretch, v.position, -v.openStrings, v.innerMuted,
                               -v.sounding, lowFirst);
    };
    return key(a) < key(b);
}

std::string VoicingStringsText(const std::array<int, kStrings>& values)
{
    const bool twoDigits = std::any_of(values.begin(), values.end(), [](int v) { return v >= 10; });
    std::string text;
    for (int s = kStrings - 1; s >= 0; --s) {
        const int value = values[static_cast<size_t>(s)];
        if (twoDigits && s != kStrings - 1)
            text += ',';
        text += value < 0 ? std::string("x") : std::to_string(value);
    }
    return text;
}
