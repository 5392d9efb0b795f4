#include "model/ChordFormula.h"

#include <bit>
#include <stdexcept>
#include <string>

namespace {

// One row of the table as written: canonical suffix, other spellings separated by "|", tones
// as interval labels (a "?" marks a tone a voicing may leave out), rarity, and whether the type
// is a name of last resort.
struct FormulaRow {
    std::string_view suffix;
    std::string_view otherSpellings;
    std::string_view tones;
    int rarity;
    bool lastResort = false;
};

// The chord types, the most common first. What a voicing may leave out follows the chord books:
// the perfect fifth of any chord but the power chord and the suspended ones (whose fifth is what
// keeps them from being a bare interval); the third and the ninth of an eleventh chord; the
// ninth and the eleventh of a thirteenth chord. Altered fifths are what the chord is about and
// stay. Spellings in parentheses are the ones lead sheets print ("7(b9)", "m(maj7)", "C7(13)").
constexpr FormulaRow kRows[] = {
    {"",       "M|maj|major",                                   "R 3 5?", 0},
    {"m",      "min|mi|-",                                      "R b3 5?", 0},
    {"7",      "dom7",                                          "R 3 5? b7", 0},
    {"m7",     "min7|mi7|-7",                                   "R b3 5? b7", 0},
    {"maj7",   "M7|\u0394|\u03947|\u2206|\u22067|ma7|Maj7|j7|MA7|^7|^", "R 3 5? 7", 0},
    {"5",      "(no3)|no3",                                     "R 5", 0},
    {"sus4",   "sus",                                           "R 4 5", 1},
    {"sus2",   "",                                              "R 2 5", 1},
    {"add9",   "add2|(add9)|(add2)|2",                          "R 3 5? 9", 1},
    {"6",      "M6|maj6",                                       "R 3 5? 6", 1},
    {"m6",     "min6|mi6|-6",                                   "R b3 5? 6", 1},
    {"7sus4",  "7sus|7sus11|7(sus4)",                           "R 4 5? b7", 1},
    {"9",      "dom9|7(9)",                                     "R 3 5? b7 9", 1},
    {"m9",     "min9|mi9|-9",                                   "R b3 5? b7 9", 1},
    {"dim",    "\u00B0|o|mb5|m(b5)",                            "R b3 b5", 1},
    {"dim7",   "\u00B07|o7",                                    "R b3 b5 bb7", 1},
    {"m7b5",   "\u00F8|\u00F87|m7(b5)|-7b5|min7b5|mi7b5|m7-5|-7-5|m7(-5)", "R b3 b5 b7", 1},
    {"aug",    "+|+5|aug5|(#5)",                                "R 3 #5", 1},
    {"maj9",   "M9|\u03949|\u22069|ma9|Maj9|MA9|^9",           "R 3 5? 7 9", 2},
    {"6/9",    "69|6add9|6(add9)",                              "R 3 5? 6 9", 2},
    {"m6/9",   "m69|min6/9|-6/9",                               "R b3 5? 6 9", 2},
    {"madd9",  "m(add9)|madd2|minadd9",                         "R b3 5? 9", 2},
    {"mMaj7",  "mM7|m(maj7)|mmaj7|m/maj7|m(M7)|minmaj7|-\u03947|-(maj7)|-maj7", "R b3 5? 7", 2},
    {"9sus4",  "9sus",                                          "R 4 5? b7 9", 2},
    {"aug7",   "7#5|+7|7+5|7(#5)|7aug|7+",                      "R 3 #5 b7", 2},
    {"7b5",    "7(b5)|7-5",                                     "R 3 b5 b7", 2},
    {"7b9",    "7(b9)|7-9",                                     "R 3 5? b7 b9", 2},
    {"7#9",    "7(#9)|7+9",                                     "R 3 5? b7 #9", 2},
    {"11",     "dom11",                                         "R 3? 5? b7 9? 11", 2},
    {"13",     "dom13|7(13)",                                   "R 3 5? b7 9? 11? 13", 2},
    {"add11",  "add4|(add11)",                                  "R 3 5? 11", 3},
    {"m11",    "min11|mi11|-11",                                "R b3 5? b7 9? 11", 3},
    {"m13",    "min13|mi13|-13",                                "R b3 5? b7 9? 11? 13", 3},
    {"maj13",  "M13|\u039413|\u220613|ma13|Maj13",              "R 3 5? 7 9? 11? 13", 3},
    {"maj7#11", "M7#11|\u0394#11|maj7(#11)",                    "R 3 5? 7 #11", 3},
    {"7#11",   "7(#11)|7+11",                                   "R 3 5? b7 #11", 3},
    {"7b13",   "7(b13)|7-13",                                   "R 3 5? b7 b13", 3},
    {"9b5",    "9(b5)|9-5",                                     "R 3 b5 b7 9", 3},
    {"9#5",    "aug9|9(#5)|9+5|+9",                             "R 3 #5 b7 9", 3},
    {"9#11",   "9(#11)|9+11",                                   "R 3 5? b7 9 #11", 3},
    {"13#11",  "13(#11)|13+11",                                 "R 3 5? b7 9? #11 13", 3},
    {"13b9",   "13(b9)|13-9",                                   "R 3 5? b7 b9 13", 3},
    {"13#9",   "13(#9)|13+9",                                   "R 3 5? b7 #9 13", 3},
    {"maj7b5", "maj7(b5)|maj7-5|M7b5|\u0394b5",                 "R 3 b5 7", 3},
    {"maj7#5", "maj7(#5)|maj7+5|maj7(+5)|M7#5|M7+5|+maj7|augmaj7|\u0394#5|\u0394+5", "R 3 #5 7", 3},
    {"maj9#11", "maj9(#11)|M9#11|\u03949#11",                   "R 3 5? 7 9 #11", 3},
    {"maj11",  "M11|\u039411|ma11|Maj11",                       "R 3? 5? 7 9? 11", 3},
    {"mMaj7b5", "mMaj7(b5)|m(maj7)b5|mM7b5",                    "R b3 b5 7", 3},
    {"mMaj9",  "mM9|m(maj9)|mmaj9|-\u03949",                    "R b3 5? 7 9", 3},
    {"mMaj11", "mM11|m(maj11)|mmaj11",                          "R b3 5? 7 9? 11", 3},
    {"madd11", "m(add11)|madd4|m(add4)",                        "R b3 5? 11", 3},
    {"m7add11", "m7(add11)|m7(11)",                             "R b3 5? b7 11", 4},
    {"7sus2",  "7(sus2)",                                       "R 2 5? b7", 3},
    {"7b9sus4", "7sus4b9|7sus4(b9)|7sus(b9)|7b9sus",            "R 4 5? b7 b9", 3},
    {"13sus4", "13sus|13(sus4)",                                "R 4 5? b7 9? 13", 3},
    {"sus2sus4", "sus24|sus2/4|sus4sus2",                       "R 2 4 5", 3},
    {"7b5b9",  "7(b5,b9)|7b9b5",                                "R 3 b5 b7 b9", 3},
    {"7#5#9",  "7(#5,#9)|7#9#5|aug7#9|+7#9",                    "R 3 #5 b7 #9", 3},
    {"7#5b9",  "7(#5,b9)|7b9#5|aug7b9|+7b9",                    "R 3 #5 b7 b9", 3},
    {"7b9#11", "7(b9,#11)|7#11b9",                              "R 3 5? b7 b9 #11", 3},
    {"7b9b13", "7(b9,b13)|7b13b9",                              "R 3 5? b7 b9 b13", 3},
    {"6sus4",  "6sus|6(sus4)",                                  "R 4 5 6", 3},
    // A major triad with its fifth lowered ("C(b5)"; "F#b5" after a sharp root): written with
    // parentheses, since "Cb5" is the power chord on C flat.
    {"(b5)",   "(-5)",                                          "R 3 b5", 3},
    // An altered dominant: the third and the seventh with any of the altered fifths and ninths.
    // It is what a lead sheet writes; a voicing is only called so when no type above names it.
    {"7alt",   "alt|7(alt)",                                    "R 3 b5? #5? b7 b9? #9?", 4, true},
};

struct Degree {
    std::string_view label;
    int semitones;
    bool altered;
};

constexpr Degree kDegrees[] = {
    {"R", 0, false},   {"b2", 1, false},  {"2", 2, false},    {"b3", 3, false},  {"3", 4, false},
    {"4", 5, false},   {"b5", 6, true},   {"5", 7, false},    {"#5", 8, true},   {"6", 9, false},
    {"bb7", 9, false}, {"b7", 10, false}, {"7", 11, false},   {"b9", 1, true},   {"9", 2, false},
    {"#9", 3, true},   {"11", 5, false},  {"#11", 6, true},   {"b13", 8, true},  {"13", 9, false},
};

const Degree& FindDegree(std::string_view label)
{
    for (const Degree& degree : kDegrees) {
        if (degree.label == label)
            return degree;
    }
    throw std::logic_error("chord formula table: unknown interval " + std::string(label));
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            break;
        text.remove_prefix(at + 1);
    }
    return parts;
}

ChordFormula Build(const FormulaRow& row)
{
    ChordFormula formula;
    formula.suffix = row.suffix;
    formula.spellings.push_back(row.suffix);
    for (std::string_view spelling : Split(row.otherSpellings, '|'))
        formula.spellings.push_back(spelling);
    for (std::string_view tone : Split(row.tones, ' ')) {
        const bool omittable = tone.ends_with('?');
        if (omittable)
            tone.remove_suffix(1);
        const Degree& degree = FindDegree(tone);
        formula.tones |= IntervalBit(degree.semitones);
        if (omittable)
            formula.omittable |= IntervalBit(degree.semitones);
        formula.labels[static_cast<size_t>(degree.semitones)] = degree.label;
        if (degree.altered)
            ++formula.alterations;
    }
    formula.rarity = row.rarity;
    formula.lastResort = row.lastResort;
    return formula;
}

} // namespace

int ChordFormula::ToneCount() const
{
    return std::popcount(static_cast<unsigned>(tones));
}

const std::vector<ChordFormula>& ChordFormulas()
{
    static const std::vector<ChordFormula> formulas = [] {
        std::vector<ChordFormula> built;
        for (const FormulaRow& row : kRows)
            built.push_back(Build(row));
        return built;
    }();
    return formulas;
}

const ChordFormula* FindChordFormula(std::string_view suffix)
{
    for (const ChordFormula& formula : ChordFormulas()) {
        for (std::string_view spelling : formula.spellings) {
            if (spelling == suffix)
                return &formula;
        }
    }
    return nullptr;
}

std::string_view PlainIntervalLabel(int semitones, bool scale)
{
    static constexpr std::array<std::string_view, 12> kLabels = {
        "R", "b2", "2", "b3", "3", "4", "b5", "5", "#5", "6", "b7", "7"};
    const int step = ((semitones % 12) + 12) % 12;
    if (scale && step == 8)
        return "b6";
    return kLabels[static_cast<size_t>(step)];
}
