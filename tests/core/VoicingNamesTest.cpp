// The voicing finder against the chord names it is given: every shape of the default library is
// found for its own name, and every voicing found for a name is named back to that chord.
#include "library/ChordLibrary.h"
#include "model/ChordFormula.h"
#include "model/ChordName.h"
#include "model/ChordNamer.h"
#include "model/ChordShape.h"
#include "model/VoicingFinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace {

const std::string kChordsFolder = std::string(QUORVEL_OUTPUT_DIR) + "/Chords";

ChordName Read(const std::string& text)
{
    const auto read = ParseChordName(text);
    EXPECT_TRUE(std::holds_alternative<ChordName>(read)) << text;
    return std::holds_alternative<ChordName>(read) ? std::get<ChordName>(read) : ChordName {};
}

bool SameChord(const ChordName& a, const ChordName& b)
{
    return a.root == b.root && a.formula == b.formula && a.bass == b.bass;
}

std::vector<std::string> FretTexts(const std::vector<Voicing>& voicings)
{
    std::vector<std::string> texts;
    for (const Voicing& v : voicings)
        texts.push_back(VoicingStringsText(v.frets));
    return texts;
}

} // namespace

TEST(VoicingNames, EveryLibraryChordIsFoundForItsOwnName)
{
    ASSERT_TRUE(std::filesystem::is_directory(kChordsFolder)) << kChordsFolder << ": build the target quorvel-chords";
    CChordLibrary library;
    const auto entries = library.BuildList(kChordsFolder, {});
    int checked = 0;
    for (const auto& entry : entries) {
        CChordShape shape;
        ASSERT_TRUE(shape.LoadXmlFile(entry.Path())) << entry.Path();
        if (shape.IsScale())
            continue;
        if (shape.IsMoveable())
            shape.SelectBaseNote(entry.BaseNote());
        std::string name = entry.strDisplay;
        if (const size_t hint = name.find(" ("); hint != std::string::npos)
            name.erase(hint);

        StringValues frets = StringsOf(CChordShape::kStringCount, -1);
        VoicingFilter filter;
        filter.highestFret = CChordShape::kFretCount - 1;
        for (int s = 0; s < CChordShape::kStringCount; ++s) {
            filter.tuning[static_cast<size_t>(s)] = NoteFromName(shape.TuningName(s));
            for (int fret = 0; fret < CChordShape::kFretCount; ++fret) {
                if (!shape.GetDisplayedMark(s, fret).empty())
                    frets[static_cast<size_t>(s)] = fret;
            }
        }
        const std::vector<std::string> found = FretTexts(FindVoicings(VoicingChordOf(Read(name)), filter));
        EXPECT_NE(std::find(found.begin(), found.end(), VoicingStringsText(frets)), found.end())
            << entry.strDisplay << ": " << VoicingStringsText(frets) << " not found for " << name;
        ++checked;
    }
    EXPECT_GT(checked, 12 * 50);
}

TEST(VoicingNames, EveryVoicingFoundIsNamedBackToItsChord)
{
    // Every chord type at roots with sharps, naturals and open-string roots, and slash chords over
    // a chord tone and over a foreign bass.
    std::vector<std::string> names;
    for (const ChordFormula& formula : ChordFormulas()) {
        for (const char* root : {"C", "F#", "A", "Eb"})
            names.push_back(std::string(root) + std::string(formula.suffix));
    }
    for (const char* slash : {"G/B", "D/F#", "C/E", "C/G", "Am/G", "C/Bb", "D/C", "G7/F", "Am7/G", "Fmaj7/E"})
        names.push_back(slash);

    int voicings = 0;
    int namedFirst = 0;
    for (const std::string& text : names) {
        SCOPED_TRACE(text);
        const ChordName chord = Read(text);
        for (const Voicing& voicing : FindVoicings(VoicingChordOf(chord), {})) {
            SoundingNotes sounding;
            for (int s = 0; s < 6; ++s) {
                const int fret = voicing.frets[static_cast<size_t>(s)];
                if (fret >= 0)
                    sounding.pitches.push_back(CChordShape::OpenStringPitch(s, VoicingFilter {}.tuning[static_cast<size_t>(s)]) + fret);
            }
            // A voicing with the fifth in the bass is that chord over its fifth ("A/E").
            ChordName expected = chord;
            if (voicing.bass != chord.BassNote())
                expected.bass = voicing.bass;
            const SoundingNames named = NameSounding(sounding);
            const bool offered = std::any_of(named.chords.begin(), named.chords.end(),
                                             [&](const ChordReading& r) { return SameChord(r.name, expected); });
            // A type of last resort is named by the specific alterations a voicing holds, when
            // a type has them.
            EXPECT_TRUE(offered || (chord.formula->lastResort && !named.chords.empty()))
                << VoicingStringsText(voicing.frets) << " is not named " << expected.Text();
            ++voicings;
            namedFirst += !named.chords.empty() && SameChord(named.chords.front().name, expected) ? 1 : 0;
        }
    }
    EXPECT_GT(voicings, 10000);
    // The namer's first choice prefers the reading that leaves out fewest tones, so an eleventh
    // without its third may be read first as a sus chord; the chord itself is always offered.
    RecordProperty("NamedFirstPercent", namedFirst * 100 / std::max(voicings, 1));
    std::printf("%d voicings, %d%% named first by their own chord\n", voicings, namedFirst * 100 / std::max(voicings, 1));
}

TEST(VoicingNames, SlashChordsAndNewTypesAreNamedBackFirst)
{
    // What the window shows beside a voicing the finder just made is the name the user typed:
    // slash chords over a chord tone, over a foreign bass and over the third the chord does not
    // have, and the altered types that had no name before.
    for (const char* text : {"A/C", "C/D#", "Cm/E", "Cmaj7/D#", "G/B", "D/F#", "C/E", "Am/G", "C/Bb", "C9b5",
                             "Cmaj7#5", "C7#5#9", "C13b9"}) {
        SCOPED_TRACE(text);
        const ChordName chord = Read(text);
        const std::vector<Voicing> found = FindVoicings(VoicingChordOf(chord), {});
        ASSERT_FALSE(found.empty());
        for (const Voicing& voicing : found) {
            SoundingNotes sounding;
            for (int s = 0; s < 6; ++s) {
                const int fret = voicing.frets[static_cast<size_t>(s)];
                if (fret >= 0)
                    sounding.pitches.push_back(CChordShape::OpenStringPitch(s, kStandardTuning[static_cast<size_t>(s)]) + fret);
            }
            ChordName expected = chord;
            if (voicing.bass != chord.BassNote())
                expected.bass = voicing.bass;
            const SoundingNames named = NameSounding(sounding);
            ASSERT_FALSE(named.chords.empty()) << VoicingStringsText(voicing.frets);
            EXPECT_TRUE(SameChord(named.chords.front().name, expected))
                << VoicingStringsText(voicing.frets) << " is named " << named.Names().front();
        }
    }
}
