#include "model/ChordName.h"
#include "model/VoicingShape.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace {

Voicing VoicingOf(std::array<int, kStringCount> six)
{
    StringValues frets = NoStrings();
    std::copy(six.begin(), six.end(), frets.begin());
    Voicing voicing;
    voicing.frets = frets;
    voicing.fingering = *FingerVoicing(frets);
    voicing.position = kFretCount;
    for (const int fret : frets) {
        if (fret > 0)
            voicing.position = std::min(voicing.position, fret);
        voicing.openStrings += fret == 0 ? 1 : 0;
    }
    if (voicing.position == kFretCount)
        voicing.position = 0;
    RankVoicing(voicing);
    return voicing;
}

ChordName Named(const char* text)
{
    return std::get<ChordName>(ParseChordName(text));
}

} // namespace

TEST(VoicingShape, AChordShapeWithFingersAsMarksNameBaseNoteAndMoveability)
{
    CChordShape dropD;
    dropD.SetTuning(5, "D");
    struct Case {
        const char* name;
        std::array<int, kStringCount> frets; // rows: high e first
        std::string stored;
        bool moveable;
    };
    const Case cases[] = {
        {"Cmaj7", {0, 0, 0, 2, 3, -1}, "Cmaj7", false},      // x32000: open strings stay where they are
        {"Bm7", {2, 3, 2, 4, 2, -1}, "m7", true},            // x24232: moveable, named by its type
        {"D/F#", {2, 3, 2, 0, -1, 2}, "D/F#", false},        // the bass is named: not moveable
        {"Bbmaj7", {-1, 10, 10, 8, 13, -1}, "maj7", true},
    };
    for (const Case& c : cases) {
        const Voicing voicing = VoicingOf(c.frets);
        const CChordShape shape = VoicingChordShape(voicing, Named(c.name), dropD, 6);
        EXPECT_EQ(shape.GetChordName(), c.stored) << c.name;
        EXPECT_EQ(shape.IsMoveable(), c.moveable) << c.name;
        EXPECT_EQ(shape.GetStoredBaseNoteName(), NoteName(Named(c.name).root)) << c.name;
        EXPECT_EQ(shape.GetDifficulty(), voicing.difficulty) << c.name;
        EXPECT_EQ(shape.TuningName(5), "D") << c.name;
        for (int s = 0; s < kStringCount; ++s) {
            for (int f = 0; f < kFretCount; ++f) {
                const int fret = c.frets[static_cast<size_t>(s)];
                const std::string expected = f == fret ? std::to_string(voicing.fingering.fingers[static_cast<size_t>(s)])
                                                       : std::string();
                ASSERT_EQ(shape.GetMark(s, f), expected) << c.name << " " << s << "/" << f;
                // Shown where it was found.
                ASSERT_EQ(shape.GetDisplayedMark(s, f), expected) << c.name << " " << s << "/" << f;
            }
        }
    }
}

TEST(VoicingShape, TabPositionKeepsTheWholeVoicingInView)
{
    const struct {
        std::array<int, kStringCount> frets;
        int visible;
        int tab;
    } cases[] = {
        {{0, 0, 0, 2, 3, -1}, 6, 0},     // open chord: from the nut
        {{2, 3, 2, 4, 2, -1}, 6, 0},     // up to fret 4 fits in frets 0..5
        {{5, 5, 5, 7, 7, 5}, 6, 5},      // A barre at 5: from its lowest fret
        {{5, 5, 5, 7, 7, 5}, 8, 0},      // ... unless eight frets from the nut show it
        {{0, 10, 10, 8, -1, -1}, 6, 8},  // open strings high up: the fretted notes win
        {{-1, 22, 21, 22, -1, -1}, 6, 19}, // never past the last start that fills the grid
    };
    for (const auto& c : cases)
        EXPECT_EQ(VoicingTabPos(VoicingOf(c.frets), c.visible), c.tab);
}
