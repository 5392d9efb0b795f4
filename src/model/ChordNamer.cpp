#include "model/ChordNamer.h"

#include "model/Notes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>

namespace {

// More readings than this only repeat the same notes from ever less likely roots.
constexpr size_t kMaxReadings = 8;

// Rootless readings are jazz voicings of ninth chords and beyond that keep the third and the
// seventh, the tones that say what the chord is ("E G Bb D" is C9 without its C). Reading a
// triad as a seventh chord without its root ("C" as a rootless "Am7"), or as a suspended chord
// without root and fifth, would only crowd out better alternatives.
constexpr int kFewestTonesOfARootlessChord = 5;
constexpr int kFewestNotesOfARootlessVoicing = 4;
constexpr IntervalSet kThirds = IntervalBit(3) | IntervalBit(4);
constexpr IntervalSet kSevenths = IntervalBit(10) | IntervalBit(11);

bool KeepsThirdAndSeventh(IntervalSet sounding)
{
    return (sounding & kThirds) && (sounding & kSevenths);
}

// Intervals of a bass under a chord that make it an inversion of that chord however the chord
// is voiced: its third (minor or major) and its fifth.
constexpr IntervalSet kTriadTones = IntervalBit(3) | IntervalBit(4) | IntervalBit(7);

int Count(IntervalSet set)
{
    return std::popcount(static_cast<unsigned>(set));
}

int Up(int from, int to)
{
    return ((to - from) % kNoteCount + kNoteCount) % kNoteCount;
}

// The bass rule of the ranking (rule 3 of NameSounding).
enum BassTier { RootInBass = 0, OverForeignBass = 1, Inversion = 2 };

struct Candidate {
    ChordReading reading;
    std::array<int, 8> key {};
};

class Reader {
public:
    Reader(IntervalSet notes, int bass, bool bassOnlyInBass)
        : m_notes(notes), m_bass(bass), m_bassOnlyInBass(bassOnlyInBass)
    {
    }

    void ReadAll()
    {
        const IntervalSet upper = static_cast<IntervalSet>(m_notes & ~IntervalBit(m_bass));
        const auto& formulas = ChordFormulas();
        for (int root = 0; root < kNoteCount; ++root) {
            const IntervalSet relative = RotateToRoot(m_notes, root);
            const IntervalSet relativeUpper = RotateToRoot(upper, root);
            for (size_t index = 0; index < formulas.size(); ++index) {
                const ChordFormula& formula = formulas[index];
                if ((relative & ~formula.tones) == 0) {
                    if (relative & 1) {
                        if ((formula.Required() & ~relative) == 0)
                            Add(root, formula, index, relative, 0, false, false);
                    } else if (formula.ToneCount() >= kFewestTonesOfARootlessChord
                               && Count(relative) >= kFewestNotesOfARootlessVoicing
                               && KeepsThirdAndSeventh(relative)
                               && (formula.Required() & ~relative & ~IntervalSet(1)) == 0) {
                        Add(root, formula, index, relative, 0, true, false);
                    }
                }
                // A chord over a bass note that is no tone of it: the upper notes form the whole
                // chord, and the bass is not its third or fifth (those make an inversion).
                if (m_bassOnlyInBass && Count(upper) >= 3 && relativeUpper == formula.tones
                    && !(kTriadTones & IntervalBit(Up(root, m_bass))))
                    Add(root, formula, index, relativeUpper, 0, false, true);
            }
        }
        if (!m_candidates.empty())
            return;
        // Nothing explains every note: read the chord that the other notes form completely,
        // leaving one note above the bass unexplained.
        for (int left = 0; left < kNoteCount; ++left) {
            if (left == m_bass || !(m_notes & IntervalBit(left)))
                continue;
            const IntervalSet rest = static_cast<IntervalSet>(m_notes & ~IntervalBit(left));
            if (Count(rest) < 3)
                continue;
            for (int root = 0; root < kNoteCount; ++root) {
                const IntervalSet relative = RotateToRoot(rest, root);
                for (size_t index = 0; index < formulas.size(); ++index) {
                    if ((relative & 1) && relative == formulas[index].tones)
                        Add(root, formulas[index], index, relative, IntervalBit(left), false, false);
                }
            }
        }
    }

    std::vector<ChordReading> Ranked()
    {
        std::stable_sort(m_candidates.begin(), m_candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.key < b.key; });
        std::vector<ChordReading> readings;
        std::vector<std::string> seen;
        for (const Candidate& candidate : m_candidates) {
            std::string text = candidate.reading.Text();
            if (std::find(seen.begin(), seen.end(), text) != seen.end())
                continue;
            seen.push_back(std::move(text));
            readings.push_back(candidate.reading);
            if (readings.size() == kMaxReadings)
                break;
        }
        return readings;
    }

private:
    void Add(int root, const ChordFormula& formula, size_t index, IntervalSet sounding, IntervalSet unexplained,
             bool rootless, bool overForeignBass)
    {
        Candidate candidate;
        ChordReading& reading = candidate.reading;
        reading.name.root = root;
        reading.name.formula = &formula;
        reading.name.bass = m_bass == root ? -1 : m_bass;
        reading.omitted = static_cast<IntervalSet>(formula.tones & ~sounding);
        reading.unexplained = unexplained;
        reading.rootless = rootless;
        reading.overForeignBass = overForeignBass;

        BassTier tier = Inversion;
        if (m_bass == root)
            tier = RootInBass;
        else if (overForeignBass)
            tier = OverForeignBass;
        candidate.key = {Count(unexplained),
                         rootless ? 1 : 0,
                         rootless ? 0 : static_cast<int>(tier),
                         Count(reading.omitted),
                         formula.alterations,
                         formula.rarity,
                         Up(m_bass, root),
                         static_cast<int>(index)};
        m_candidates.push_back(candidate);
    }

    IntervalSet m_notes;
    int m_bass;
    bool m_bassOnlyInBass;
    std::vector<Candidate> m_candidates;
};

// A scale is read from the tonic it is meant from first, then from its lowest note, then from
// each note upwards from there; the first scale of the table that matches names it.
ScaleReading FindScale(IntervalSet notes, int tonic, int bass)
{
    std::vector<int> tonics;
    if (tonic >= 0 && tonic < kNoteCount)
        tonics.push_back(tonic);
    for (int step = 0; step < kNoteCount; ++step)
        tonics.push_back((bass + step) % kNoteCount);
    for (int candidate : tonics) {
        if (!(notes & IntervalBit(candidate)))
            continue;
        const IntervalSet steps = RotateToRoot(notes, candidate);
        for (const ScaleFormula& scale : ScaleFormulas()) {
            if (scale.steps == steps)
                return {candidate, &scale};
        }
    }
    return {};
}

} // namespace

std::string ChordReading::Text(NoteSpelling spelling) const
{
    if (!rootless)
        return name.Text(spelling);
    ChordName withoutBass = name;
    withoutBass.bass = -1;
    return withoutBass.Text(spelling);
}

std::string ScaleReading::Text(NoteSpelling spelling) const
{
    if (!scale)
        return {};
    return SpelledNoteName(tonic, spelling) + " " + std::string(scale->name);
}

int SoundingNames::Root() const
{
    if (IsScale())
        return scale.tonic;
    return chords.empty() ? -1 : chords.front().name.root;
}

std::vector<std::string> SoundingNames::Names(NoteSpelling spelling) const
{
    std::vector<std::string> names;
    for (const ChordReading& reading : chords)
        names.push_back(reading.Text(spelling));
    return names;
}

std::vector<int> SoundingNames::NotesFromRoot() const
{
    std::vector<int> list;
    const int start = Root() >= 0 ? Root() : bass;
    if (start < 0)
        return list;
    for (int step = 0; step < kNoteCount; ++step) {
        const int note = (start + step) % kNoteCount;
        if (notes & IntervalBit(note))
            list.push_back(note);
    }
    return list;
}

std::string_view SoundingNames::IntervalLabel(int note) const
{
    if (note < 0 || note >= kNoteCount || !(notes & IntervalBit(note)) || Root() < 0)
        return {};
    const int step = Up(Root(), note);
    if (IsScale())
        return PlainIntervalLabel(step, true);
    const ChordReading& best = chords.front();
    const std::string_view label = best.name.formula->labels[static_cast<size_t>(step)];
    if (label.empty() || (best.unexplained & IntervalBit(note)))
        return PlainIntervalLabel(step);
    return label;
}

SoundingNames NameSounding(const SoundingNotes& sounding)
{
    SoundingNames names;
    std::array<int, kNoteCount> cellsOfNote {};
    int lowest = INT_MAX;
    int cells = 0;
    for (int pitch : sounding.pitches) {
        if (pitch < 0)
            continue;
        ++cellsOfNote[static_cast<size_t>(pitch % kNoteCount)];
        names.notes |= IntervalBit(pitch);
        lowest = std::min(lowest, pitch);
        ++cells;
    }
    if (cells == 0)
        return names;
    names.bass = lowest % kNoteCount;
    if (Count(names.notes) < 2)
        return names;

    if (sounding.scale) {
        names.scale = FindScale(names.notes, sounding.tonic, names.bass);
        if (names.IsScale())
            return names;
    }
    const bool bassOnlyInBass = cellsOfNote[static_cast<size_t>(names.bass)] == 1;
    Reader reader(names.notes, names.bass, bassOnlyInBass);
    reader.ReadAll();
    names.chords = reader.Ranked();
    return names;
}
