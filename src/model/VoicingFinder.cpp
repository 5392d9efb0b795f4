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

// The cost table of RankVoicing (its reasons are written with RankVoicing in the header).
constexpr int kFingerCost = 10;
constexpr int kBarreCost = 4;
constexpr int kFretAbovePositionOneCost = 1;
// Above this fret the frets narrow and the hand leaves the neck's body.
constexpr int kHighPosition = 7;
constexpr int kOpenStringBonus = 2;
constexpr int kStrayOpenStringCost = 8;
constexpr int kInnerMutedCost = 30;
constexpr int kDampedMutedCost = 14;
constexpr int kSilentBelowCost = 3;
constexpr int kSilentAboveCost = 24;
constexpr int kLowerRootLeftOutCost = 24;
constexpr int kFifthInBassCost = 26;
constexpr int kOtherBassCost = 40;
constexpr int kOmittedToneCost = 4;
constexpr int kDoubledGuideToneCost = 12;
constexpr int kThinVoicingCost = 20;
constexpr int kOpenShapeBonus = 24;
constexpr int kBarreShapeBonus = 26;
constexpr int kJazzShapeBonus = 20;
// The least any voicing can cost: every other feature costs nothing, the largest book-shape bonus
// and every string of the widest instrument open.
constexpr int kLeastCost = -(std::max({kOpenShapeBonus, kBarreShapeBonus, kJazzShapeBonus}) + kOpenStringBonus * kMaxStringCount);
// The highest fret of a shape that still counts as the open position.
constexpr int kOpenPositionFrets = 3;
// Fewer sounding strings than this make a thin voicing.
constexpr int kFullVoicingStrings = 4;

constexpr int kFifth = 7;
constexpr int kMajorThird = 4;
constexpr int kEleventh = 5;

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

// RankKeyOf packed into two numbers that compare the same way, for sorting many voicings: every
// field but the cost is a small count, so each takes a few bits above the next.
struct PackedRank {
    std::uint64_t features = 0;
    std::uint64_t frets = 0;
    std::size_t index = 0;

    bool operator<(const PackedRank& other) const
    {
        return features != other.features ? features < other.features
               : frets != other.frets    ? frets < other.frets
                                         : index < other.index;
    }
};

PackedRank PackedRankOf(const Voicing& v, std::size_t index)
{
    const auto field = [](std::uint64_t packed, int value, int bits, int offset) {
        const int limit = (1 << bits) - 1;
        return (packed << bits) | static_cast<std::uint64_t>(std::clamp(value + offset, 0, limit));
    };
    constexpr int kCostOffset = 1 << 15;
    std::uint64_t features = field(0, v.cost, 17, kCostOffset);
    features = field(features, v.fingering.fingerCount, 4, 0);
    features = field(features, v.stretch, 5, 0);
    features = field(features, v.position, 5, 0);
    features = field(features, -v.openStrings, 4, kMaxStringCount);
    features = field(features, v.innerMuted, 4, 0);
    features = field(features, -v.sounding, 4, kMaxStringCount);
    std::uint64_t frets = 0;
    for (int s = kMaxStringCount - 1; s >= 0; --s)
        frets = field(frets, v.frets[static_cast<size_t>(s)], 5, -kNoString);
    return {features, frets, index};
}

// The search over the strings, from the last string (the lowest on a guitar) up, pruned as soon as the fretted
// notes spread beyond the stretch or the strings left cannot bring in the missing tones.
class Search {
public:
    Search(const VoicingChord& chord, const VoicingFilter& filter)
        : m_filter(filter), m_count(std::clamp(filter.StringCount(), 1, kStrings))
    {
        const int root = ((chord.root % kNoteCount) + kNoteCount) % kNoteCount;
        m_root = root;
        std::uint16_t omittable = chord.omittable;
        if (filter.avoidNotes && (chord.required & (1u << kMajorThird)))
            omittable = static_cast<std::uint16_t>(omittable & ~(1u << kEleventh));
        m_required = Rotate(static_cast<std::uint16_t>(chord.required | 1u), root);
        m_chordNotes = static_cast<std::uint16_t>(m_required | Rotate(omittable, root));
        if (((chord.required | omittable) & (1u << kFifth)) != 0)
            m_fifth = (root + kFifth) % kNoteCount;
        m_extended = std::popcount(static_cast<unsigned>(chord.required | omittable | 1u)) >= 5;
        m_seventhOrMore = std::popcount(static_cast<unsigned>(chord.required | omittable | 1u)) >= 4;
        // A seventh, or the sixth that stands for one in a six or a diminished seventh chord.
        // The drop voicings are the book shapes of the larger and the altered chords; the plain
        // sevenths and sixths have their open and barre shapes.
        const bool hasSeventh = ((chord.required | omittable) & ((1u << 9) | (1u << 10) | (1u << 11))) != 0;
        const bool alteredFifth = (chord.required & ((1u << 6) | (1u << 8))) != 0;
        m_jazz = hasSeventh && (m_extended || alteredFifth);
        m_guideTones = 0;
        for (int step : {3, 4, 10, 11}) {
            // A minor third beside a major one is the #9, a colour tone.
            if (step == 3 && (m_chordNotes & (1u << ((root + kMajorThird) % kNoteCount))))
                continue;
            m_guideTones = static_cast<std::uint16_t>(m_guideTones | (1u << ((root + step) % kNoteCount)));
        }
        m_omittable = static_cast<std::uint16_t>(m_chordNotes & ~m_required);
        m_anyOf = Rotate(chord.anyOf, root);
        m_bass = chord.bass >= 0 ? chord.bass % kNoteCount : -1;
        m_bassOutside = m_bass >= 0 && !(m_chordNotes & (1u << m_bass));
        // A bass from outside the chord stands under the whole chord ("C/Bb" sounds C, E and G
        // above the Bb): with a tone left out the bass reads as part of another chord (C7/Bb).
        if (m_bassOutside)
            m_required = m_chordNotes;
        const std::uint16_t allowed =
            static_cast<std::uint16_t>(m_chordNotes | (m_bass >= 0 ? (1u << m_bass) : 0u));

        StringPitches open {};
        for (int s = 0; s < m_count; ++s)
            open[static_cast<size_t>(s)] = filter.OpenPitch(s);
        m_reentrant = IsReentrant(open, m_count);
        const int lowest = std::clamp(filter.lowestFret, 0, CChordShape::kFretCount - 1);
        const int highest = std::clamp(filter.highestFret, 0, CChordShape::kFretCount - 1);
        m_frets = NoStrings();
        for (int s = 0; s < m_count; ++s) {
            // A string without a note is left muted.
            const int pitch = filter.OpenPitch(s);
            const int open = pitch < 0 ? 0 : pitch % kNoteCount;
            m_openPitch[static_cast<size_t>(s)] = pitch;
            auto& options = m_options[static_cast<size_t>(s)];
            int count = 0;
            options[static_cast<size_t>(count++)] = kMuted;
            for (int fret = lowest; fret <= highest; ++fret) {
                if ((fret == 0 && !filter.openStrings) || pitch < 0)
                    continue;
                if (allowed & (1u << ((open + fret) % kNoteCount)))
                    options[static_cast<size_t>(count++)] = fret;
            }
            m_optionCount[static_cast<size_t>(s)] = count;
        }
    }

    std::vector<Voicing> Run()
    {
        for (int s = 0; s < m_count; ++s)
            m_frets[static_cast<size_t>(s)] = kMuted;
        Visit(m_count - 1, 0, 0, kNoFret, -1);
        // Ranked by keys made once per voicing: an eight-string search finds tens of thousands,
        // and making two keys at every comparison took most of its time.
        std::vector<PackedRank> keys;
        keys.reserve(m_found.size());
        for (std::size_t i = 0; i < m_found.size(); ++i)
            keys.push_back(PackedRankOf(m_found[i], i));
        std::sort(keys.begin(), keys.end());
        std::vector<Voicing> ranked;
        ranked.reserve(m_found.size());
        for (const PackedRank& key : keys)
            ranked.push_back(std::move(m_found[key.index]));
        return ranked;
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
        if (m_anyOf != 0 && (notes & m_anyOf) == 0)
            return;
        // The lowest sounding pitch, which in an open tuning need not lie on the lowest string.
        int lowestPitch = 1000;
        int lowestNote = -1;
        int bassCount = 0;
        for (int s = 0; s < m_count; ++s) {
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
        } else if (!m_filter.inversions && !m_reentrant && lowestNote != m_root && lowestNote != m_fifth) {
            return;
        }
        const std::optional<VoicingFingering> fingering = FingerVoicing(m_frets);
        if (!fingering)
            return;

        Voicing voicing;
        voicing.frets = m_frets;
        voicing.fingering = *fingering;
        voicing.sounding = sounding;
        voicing.bass = m_reentrant && m_bass < 0 ? m_root : lowestNote;
        // A slash chord's bass is the one asked for: it costs nothing.
        // On a re-entrant instrument the lowest note is no bass, and the shape is read from its root.
        voicing.bassInterval = m_bass >= 0 || m_reentrant ? 0 : (lowestNote - m_root + kNoteCount) % kNoteCount;
        int lowFret = kNoFret;
        int highFret = -1;
        int lowestString = -1;
        int highestString = -1;
        std::array<int, kNoteCount> times {};
        for (int s = 0; s < m_count; ++s) {
            const int fret = m_frets[static_cast<size_t>(s)];
            if (fret < 0)
                continue;
            ++times[static_cast<size_t>((m_openPitch[static_cast<size_t>(s)] + fret) % kNoteCount)];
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
        const bool hasOpen = voicing.openStrings > 0;
        for (int s = highestString + 1; s < lowestString; ++s) {
            if (m_frets[static_cast<size_t>(s)] >= 0)
                continue;
            ++voicing.innerMuted;
            // The finger on the next string up lies against this one. Beside open strings, which
            // the hand leaves free, a string is muted on purpose.
            voicing.dampedMuted += m_frets[static_cast<size_t>(s - 1)] > 0 && !hasOpen ? 1 : 0;
        }
        voicing.silentAbove = highestString;
        // A string below the bass that has the root within the shape's frets (or open).
        for (int s = lowestString + 1; s < m_count && !voicing.lowerRootLeftOut && !m_reentrant; ++s) {
            const bool low = highFret <= kOpenPositionFrets;
            for (int fret = low ? 0 : lowFret; fret <= (low ? kOpenPositionFrets : highFret); ++fret) {
                if ((m_openPitch[static_cast<size_t>(s)] + fret) % kNoteCount == m_root)
                    voicing.lowerRootLeftOut = true;
            }
        }
        voicing.silentBelow = m_count - 1 - lowestString;
        voicing.position = highFret < 0 ? 0 : lowFret;
        voicing.stretch = highFret < 0 ? 0 : highFret - lowFret;
        if (highFret > kOpenPositionFrets) {
            // The open root rings as a drone on the outer strings of any shape (E7#9 076780);
            // other open notes, and open strings among the fretted ones, ring far from them
            // (875550, 505555).
            for (int s = 0; s < lowestString; ++s) {
                const bool drone = m_openPitch[static_cast<size_t>(s)] % kNoteCount == m_root && s == highestString;
                voicing.strayOpenStrings += m_frets[static_cast<size_t>(s)] == 0 && !drone ? 1 : 0;
            }
        }
        voicing.omitted = std::popcount(static_cast<unsigned>(m_omittable & ~notes));
        if (m_seventhOrMore) {
            for (int note = 0; note < kNoteCount; ++note) {
                if ((m_guideTones & (1u << note)) && times[static_cast<size_t>(note)] > 1)
                    voicing.doubledGuideTones += times[static_cast<size_t>(note)] - 1;
            }
        }
        voicing.shape = ShapeOf(voicing, lowestString, highFret);
        RankVoicing(voicing);
        m_found.push_back(std::move(voicing));
    }

    // Which of the chord books' first shapes a voicing is (see BookShape).
    BookShape ShapeOf(const Voicing& v, int lowestString, int highFret) const
    {
        if (v.bassInterval != 0)
            return BookShape::None;
        if (v.innerMuted == 0 && v.silentAbove == 0) {
            // Open chords are the simple ones: a chord with extensions rings on open strings
            // only in passing, and chord books give it moveable shapes.
            if (v.openStrings > 0 && !m_extended && highFret <= kOpenPositionFrets
                && v.sounding >= kFullVoicingStrings && (m_reentrant || !RootBelow(lowestString)))
                return BookShape::Open;
            if (v.openStrings == 0 && IsMovedOpenShape(v, lowestString))
                return BookShape::Barre;
            // A full shape of the first position: every string from a root on the low E, A or D
            // string up sounding within the first frets (F xx3211, C6/9 x32233).
            if (v.openStrings == 0 && lowestString >= m_count - 3 && highFret <= kOpenPositionFrets && v.stretch <= 2)
                return BookShape::Barre;
        }
        return IsJazzShape(v, lowestString) ? BookShape::Jazz : BookShape::None;
    }

    // Whether a string below the bass string has the root in the open position: an open chord
    // sounds from the lowest root it can (E 022100, not xx2100).
    bool RootBelow(int bassString) const
    {
        for (int s = bassString + 1; s < m_count; ++s) {
            for (int fret = 0; fret <= kOpenPositionFrets; ++fret) {
                if ((m_openPitch[static_cast<size_t>(s)] + fret) % kNoteCount == m_root)
                    return true;
            }
        }
        return false;
    }

    // The bass on the low E, A or D string at the lowest fret (on any instrument, one of its three
    // lowest strings), under the index finger with every other note at that fret, and the rest
    // within two frets above it (three from the D string, as the D shape reaches: xx,10,12,13,12).
    bool IsMovedOpenShape(const Voicing& v, int lowestString) const
    {
        const int lowestBarreBass = m_count - 3;
        if (lowestString < lowestBarreBass || v.stretch > (lowestString == lowestBarreBass ? 3 : 2))
            return false;
        if (m_frets[static_cast<size_t>(lowestString)] != v.position)
            return false;
        for (int s = 0; s < m_count; ++s) {
            if (m_frets[static_cast<size_t>(s)] == v.position && v.fingering.fingers[static_cast<size_t>(s)] != 1)
                return false;
        }
        return true;
    }

    // Four notes of a seventh chord or larger, one a string, the root lowest, on the string sets
    // of the drop-2 and drop-3 voicings: low E, D, G and B strings (8x898x); A, D, G and B
    // (x3545x); D, G, B and e (x,x,10,12,12,12). An open low E string that doubles the root of
    // a shape on the A string below it counts as part of it (E7#9 076780).
    // The string sets are those of the guitar's six strings (rows 0..5, as on a seven- or
    // eight-string guitar); an instrument of fewer strings has no drop voicings of its own.
    bool IsJazzShape(const Voicing& v, int lowestString) const
    {
        if (!m_jazz || v.stretch > 3 || m_count < kStringCount)
            return false;
        int bassString = lowestString;
        unsigned strings = 0;
        for (int s = 0; s < m_count; ++s) {
            if (m_frets[static_cast<size_t>(s)] >= 0)
                strings |= 1u << s;
        }
        constexpr int kLowE = 5;
        constexpr int kA = 4;
        if (bassString == kLowE && m_frets[kLowE] == 0 && m_frets[kA] > 0
            && (m_openPitch[kA] + m_frets[kA]) % kNoteCount == m_root) {
            strings &= ~(1u << kLowE);
            bassString = kA;
        }
        for (int s = 0; s < m_count; ++s) {
            if (s == kLowE || !(strings & (1u << s)) || m_frets[static_cast<size_t>(s)] != 0)
                continue;
            // An open root on top rings with the shape as well; any other open note breaks it.
            if (m_openPitch[static_cast<size_t>(s)] % kNoteCount != m_root)
                return false;
            strings &= ~(1u << s);
        }
        // Rows: bit 0 = high e .. bit 5 = low E.
        constexpr unsigned kDrop3 = 0b101110;
        constexpr unsigned kDrop2Low = 0b011110;
        constexpr unsigned kDrop2High = 0b001111;
        return strings == kDrop3 || strings == kDrop2Low || strings == kDrop2High;
    }

    const VoicingFilter& m_filter;
    int m_count = kStringCount; // strings of the instrument
    bool m_reentrant = false;   // the strings do not rise in pitch (a ukulele's high G)
    int m_root = 0;
    int m_fifth = -1;   // the note of the chord's perfect fifth, -1 when it has none
    bool m_extended = false;
    bool m_seventhOrMore = false;
    bool m_jazz = false; // the chord's book shapes include the drop voicings
    std::uint16_t m_guideTones = 0; // the notes of the third and the seventh
    std::uint16_t m_anyOf = 0;
    int m_bass = -1;
    bool m_bassOutside = false;
    std::uint16_t m_required = 0;
    std::uint16_t m_chordNotes = 0;
    std::uint16_t m_omittable = 0;
    std::array<int, kStrings> m_openPitch {};
    std::array<std::array<int, CChordShape::kFretCount + 1>, kStrings> m_options {};
    std::array<int, kStrings> m_optionCount {};
    StringValues m_frets = NoStrings();
    std::vector<Voicing> m_found;
};

} // namespace

RankKey RankKeyOf(const Voicing& v)
{
    // Strings from the last (a guitar's low E) up, so that ties list the lower frets of the bass
    // side first.
    StringValues lowFirst {};
    for (int s = 0; s < kStrings; ++s)
        lowFirst[static_cast<size_t>(s)] = v.frets[static_cast<size_t>(kStrings - 1 - s)];
    return {v.cost, v.fingering.fingerCount, v.stretch, v.position, -v.openStrings, v.innerMuted, -v.sounding, lowFirst};
}

VoicingChord VoicingChordOf(const ChordName& name)
{
    if (name.root < 0 || !name.formula)
        return {};
    // A type of last resort names what no other type does: an altered dominant with at least
    // one of its alterations.
    const std::uint16_t anyOf = name.formula->lastResort ? name.formula->omittable : 0;
    return {name.root, name.formula->Required(), name.formula->omittable, name.bass, anyOf};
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
    const bool openPosition = v.position + v.stretch <= kOpenPositionFrets;
    // A moved D shape reaches three frets with one finger a fret, as the open D does: its reach
    // costs what two frets cost.
    const int reach = v.shape == BookShape::Barre ? std::min(v.stretch, 2) : v.stretch;
    int cost = kFingerCost * fingers + kBarreCost * barres + StretchCost(reach) +
               kFretAbovePositionOneCost * (std::max(0, v.position - 1) + 2 * std::max(0, v.position - kHighPosition));
    // Open strings ring with the chord in a full voicing of the open position; under a shape
    // higher up, or beside muted strings, they are strays.
    const bool full = v.innerMuted == 0 && v.silentAbove == 0;
    if (openPosition && full)
        cost -= kOpenStringBonus * v.openStrings;
    else if (!openPosition)
        cost += kStrayOpenStringCost * v.strayOpenStrings;
    // The drop voicings are played with their muted strings: the layout is the shape.
    if (v.shape != BookShape::Jazz) {
        cost += kInnerMutedCost * (v.innerMuted - v.dampedMuted) + kDampedMutedCost * v.dampedMuted;
        cost += kSilentBelowCost * v.silentBelow + kSilentAboveCost * v.silentAbove;
    }
    if (v.lowerRootLeftOut)
        cost += kLowerRootLeftOutCost;
    cost += kThinVoicingCost * std::max(0, kFullVoicingStrings - v.sounding);
    if (v.bassInterval == kFifth)
        cost += kFifthInBassCost;
    else if (v.bassInterval != 0)
        cost += kOtherBassCost;
    cost += kOmittedToneCost * v.omitted + kDoubledGuideToneCost * v.doubledGuideTones;
    // An open chord that takes all four fingers is a book shape too (C7 x32310), but the three-
    // finger ones come first.
    if (v.shape == BookShape::Open)
        cost -= fingers > 3 ? kOpenShapeBonus / 2 : kOpenShapeBonus;
    else if (v.shape == BookShape::Barre)
        cost -= kBarreShapeBonus;
    else if (v.shape == BookShape::Jazz)
        cost -= kJazzShapeBonus;
    v.cost = cost;
    v.difficulty = cost <= kEasiestCost ? 0 : cost <= kIntermediateCost ? 1 : 2;
}

int VoicingEffort(const Voicing& voicing)
{
    return voicing.cost - kLeastCost;
}

bool RanksBefore(const Voicing& a, const Voicing& b)
{
    return RankKeyOf(a) < RankKeyOf(b);
}

int VoicingFilter::OpenPitch(int string) const
{
    if (string < 0 || string >= StringCount() || string >= kMaxStringCount)
        return -1;
    if (stringCount > 0)
        return pitches[static_cast<size_t>(string)];
    const int note = tuning[static_cast<size_t>(string)];
    return CChordShape::OpenStringPitch(string, ((note % kNoteCount) + kNoteCount) % kNoteCount);
}

VoicingFilter InstrumentVoicingFilter(const Instrument& instrument, const StringPitches& pitches)
{
    VoicingFilter filter;
    filter.stringCount = instrument.StringCount();
    filter.pitches = pitches;
    filter.stretch = instrument.Reach().stretch;
    filter.fewestStrings = instrument.Reach().fewestStrings;
    filter.mostStrings = instrument.Reach().mostStrings;
    return filter;
}

std::string VoicingStringsText(const StringValues& values)
{
    const bool twoDigits = std::any_of(values.begin(), values.end(), [](int v) { return v >= 10; });
    const int count = StringCountOf(values);
    std::string text;
    for (int s = count - 1; s >= 0; --s) {
        const int value = values[static_cast<size_t>(s)];
        if (twoDigits && s != count - 1)
            text += ',';
        text += value < 0 ? std::string("x") : std::to_string(value);
    }
    return text;
}
