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

// The bass rule of the ranking (rule 4 of NameSounding).
enum BassTier {
    RootInBass = 0,
    OverForeignBass = 1,
    CompleteInversion = 2,
    IncompleteUnderItsFourth = 3,
    IncompleteInversion = 4,
};

bool IsThirdOrSeventh(std::string_view label)
{
    return label == "3" || label == "b3" || label == "7" || label == "b7";
}

bool IsExtension(std::string_view label)
{
    return label == "9" || label == "11";
}

struct Candidate {
    ChordReading reading;
    std::array<int, 9> key {};
};

class Reader {
public:
    // `nextAbove`: the note of the lowest pitch that is not the bass note, -1 when none.
    Reader(IntervalSet notes, int bass, bool bassOnlyInBass, int nextAbove, bool anyBass)
        : m_notes(notes), m_bass(bass), m_bassOnlyInBass(bassOnlyInBass && !anyBass),
          m_fourthAboveBass(nextAbove >= 0 && Up(bass, nextAbove) == 5 && !anyBass), m_anyBass(anyBass)
    {
    }

    void ReadAll()
    {
        const IntervalSet upper = static_cast<IntervalSet>(m_notes & ~IntervalBit(m_bass));
        const auto& formulas = ChordFormulas();
        for (int root = 0; root < kNoteCount; ++root) {
            const IntervalSet relative = RotateToRoot(m_notes, root);
            const IntervalSet relativeUpper = RotateToRoot(upper, root);
            const int bassStep = Up(root, m_bass);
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
                // chord, and the bass is not its fifth, nor a third of a chord without one (those
                // make an inversion or a suspended chord). The third a chord does not have is a
                // bass of its own: A over C is "A/C", never an A minor that also has C#.
                // A suspended chord or a power chord over a foreign bass is rather another
                // chord's inversion (G C F Bb is C7sus4/G, not Bbsus2 over G).
                const bool hasThird = (formula.tones & kThirds) != 0;
                const bool otherThird = (bassStep == 3 && (formula.tones & IntervalBit(4)))
                                        || (bassStep == 4 && (formula.tones & IntervalBit(3)));
                if (m_bassOnlyInBass && hasThird && Count(upper) >= 3 && relativeUpper == formula.tones
                    && (otherThird || !(kTriadTones & IntervalBit(bassStep))))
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
        // A type of last resort ("7alt") only where no other type explains every note from a
        // root that sounds.
        const bool explainedOtherwise =
            std::any_of(m_candidates.begin(), m_candidates.end(), [](const Candidate& c) {
                return c.reading.unexplained == 0 && !c.reading.rootless && !c.reading.name.formula->lastResort;
            });
        std::vector<ChordReading> readings;
        std::vector<std::string> seen;
        for (const Candidate& candidate : m_candidates) {
            if (explainedOtherwise && candidate.reading.name.formula->lastResort)
                continue;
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
        reading.name.bass = m_bass == root || m_anyBass ? -1 : m_bass;
        reading.omitted = static_cast<IntervalSet>(formula.tones & ~sounding);
        reading.unexplained = unexplained;
        reading.rootless = rootless;
        reading.overForeignBass = overForeignBass;

        int omitsThirdOrSeventh = 0;
        int omittedCounted = 0;
        for (int step = 0; step < kNoteCount; ++step) {
            if (!(reading.omitted & IntervalBit(step)))
                continue;
            const std::string_view label = formula.labels[static_cast<size_t>(step)];
            omitsThirdOrSeventh |= IsThirdOrSeventh(label) ? 1 : 0;
            omittedCounted += IsExtension(label) ? 0 : 1;
        }
        const bool complete = reading.omitted == 0;
        BassTier tier = complete ? CompleteInversion : IncompleteInversion;
        if (m_bass == root || m_anyBass)
            tier = complete || !m_fourthAboveBass ? RootInBass : IncompleteUnderItsFourth;
        else if (overForeignBass)
            tier = OverForeignBass;
        // Without a bass the lowest note still hints at the root, before how common a type is:
        // a ukulele's 0000 is C6 over its C string, not Am7.
        const int nearBass = Up(m_bass, root);
        candidate.key = {Count(unexplained),
                         rootless ? 1 : 0,
                         omitsThirdOrSeventh,
                         rootless ? 0 : static_cast<int>(tier),
                         omittedCounted,
                         formula.alterations,
                         m_anyBass ? nearBass : formula.rarity,
                         m_anyBass ? formula.rarity : nearBass,
                         static_cast<int>(index)};
        m_candidates.push_back(candidate);
    }

    IntervalSet m_notes;
    int m_bass;
    bool m_bassOnlyInBass;
    bool m_fourthAboveBass;
    bool m_anyBass;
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

std::string ChordReading::Label(NoteSpelling spelling) const
{
    std::string label = Text(spelling);
    for (int step = 0; step < kNoteCount; ++step) {
        // From the root up, as the notes are listed.
        const int note = (name.root + step) % kNoteCount;
        if (unexplained & IntervalBit(note))
            label += " (+" + SpelledNoteName(note, spelling) + ")";
    }
    return label;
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
        names.push_back(reading.Label(spelling));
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
    int nextAbovePitch = INT_MAX;
    for (int pitch : sounding.pitches) {
        if (pitch >= 0 && pitch % kNoteCount != names.bass)
            nextAbovePitch = std::min(nextAbovePitch, pitch);
    }
    Reader reader(names.notes, names.bass, bassOnlyInBass, nextAbovePitch == INT_MAX ? -1 : nextAbovePitch % kNoteCount,
                  sounding.anyBass);
    reader.ReadAll();
    names.chords = reader.Ranked();
    return names;
}
