// Moving a song's chords (transposition, capo), the voicings chosen for them and the best capo.
#include "model/BestCapo.h"
#include "model/ChordNamer.h"
#include "model/ChordProReader.h"
#include "model/ChordProWriter.h"
#include "model/ChordShape.h"
#include "model/SongFile.h"
#include "model/SongTransposer.h"
#include "model/SongVoicings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

const std::string kSongs = std::string(QUORVEL_TEST_DATA) + "/songs/";

std::vector<std::string> ChordTexts(const Song& song)
{
    std::vector<std::string> texts;
    for (const SongSection& section : song.sections)
        for (const SongLine& line : section.lines)
            for (const SongChordAt& at : line.chords)
                texts.push_back(at.chord.text);
    return texts;
}

bool SameChord(const ChordName& a, const ChordName& b)
{
    return a.root == b.root && a.formula == b.formula && a.bass == b.bass;
}

// True when the namer offers `chord` for the voicing's sounding notes in standard tuning.
bool NamedAs(const Voicing& voicing, const ChordName& chord)
{
    SoundingNotes sounding;
    for (int s = 0; s < 6; ++s) {
        const int fret = voicing.frets[static_cast<size_t>(s)];
        if (fret >= 0)
            sounding.pitches.push_back(CChordShape::OpenStringPitch(s, kStandardTuning[static_cast<size_t>(s)]) + fret);
    }
    const SoundingNames named = NameSounding(sounding);
    return std::any_of(named.chords.begin(), named.chords.end(),
                       [&](const ChordReading& r) { return SameChord(r.name, chord); });
}

} // namespace

TEST(SongTranspose, RootsAndBassesMoveSpelledByTheKey)
{
    const Song song = ReadChordPro("{key: F}\n[F]a [Bb]b [C7/E]c [Dm7(b5)]d [N.C.]e [Gsharp]f\n");
    struct Case {
        int semitones;
        const char* key;
        std::vector<std::string> chords;
    };
    const Case cases[] = {
        {0, "F", {"F", "Bb", "C7/E", "Dm7(b5)", "N.C.", "Gsharp"}},
        {2, "G", {"G", "C", "D7/F#", "Em7(b5)", "N.C.", "Gsharp"}},
        {1, "F#", {"F#", "B", "C#7/F", "D#m7(b5)", "N.C.", "Gsharp"}},
        {-2, "Eb", {"Eb", "Ab", "Bb7/D", "Cm7(b5)", "N.C.", "Gsharp"}},
        {-7, "Bb", {"Bb", "Eb", "F7/A", "Gm7(b5)", "N.C.", "Gsharp"}},
        {12, "F", {"F", "Bb", "C7/E", "Dm7(b5)", "N.C.", "Gsharp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.semitones);
        const Song moved = TransposedSong(song, c.semitones);
        EXPECT_EQ(moved.key, c.key);
        EXPECT_EQ(ChordTexts(moved), c.chords);
    }
}

TEST(SongTranspose, EveryRootMovesByN)
{
    const SongFileRead read = ReadSongFile(kSongs + "river.cho");
    ASSERT_TRUE(read.song);
    const std::vector<SongChordUse> before = ChordsInOrderOfUse(*read.song);
    for (int n = -11; n <= 11; ++n) {
        const std::vector<SongChordUse> after = ChordsInOrderOfUse(TransposedSong(*read.song, n));
        ASSERT_EQ(after.size(), before.size()) << n;
        for (size_t i = 0; i < before.size(); ++i) {
            const ChordName& a = before[i].chord.name;
            const ChordName& b = after[i].chord.name;
            EXPECT_EQ(b.root, (a.root + n + 12) % 12) << n << " " << before[i].chord.text << " -> " << after[i].chord.text;
            EXPECT_EQ(b.bass, a.bass < 0 ? -1 : (a.bass + n + 12) % 12) << n << " " << before[i].chord.text;
            EXPECT_EQ(b.formula, a.formula);
        }
    }
}

TEST(SongTranspose, SpellingFollowsTheKeyOrTheFirstChord)
{
    EXPECT_EQ(KeySpelling(5, false), NoteSpelling::Flats);  // F
    EXPECT_EQ(KeySpelling(7, false), NoteSpelling::Sharps); // G
    EXPECT_EQ(KeySpelling(2, true), NoteSpelling::Flats);   // Dm
    EXPECT_EQ(KeySpelling(4, true), NoteSpelling::Sharps);  // Em
    // Without {key} the first chord stands for the key: Dm up one is Ebm, written with flats.
    EXPECT_EQ(ChordTexts(TransposedSong(ReadChordPro("[Dm]a [A7]b\n"), 1)), (std::vector<std::string> {"Ebm", "Bb7"}));
    // A moveable {define} moves along the neck; an open shape of the old chord is left out.
    const Song defined = ReadChordPro("{define: F base-fret 1 frets 1 3 3 2 1 1}\n{define: C base-fret 1 frets x 3 2 0 1 0}\n[F]a [C]b\n");
    const Song moved = TransposedSong(defined, 2);
    ASSERT_EQ(moved.defines.size(), 1u);
    EXPECT_EQ(moved.defines[0].name, "G");
    EXPECT_EQ(moved.defines[0].AbsoluteFrets(), (std::vector<int> {3, 5, 5, 4, 3, 3}));
}

// A German chart moves in German spelling whatever its key, and its {define} lines name the chords
// as the chart does, so that they are found again when it is read in German spelling.
TEST(SongTranspose, GermanChartsStayGerman)
{
    const Song song = ReadChordPro("{key: Hm}\n[Hm]Ich [B]ging [A]im [G/H]Walde\n", NoteSpelling::German);
    ASSERT_TRUE(song.warnings.empty()) << song.warnings.front().Text();
    const Song up = TransposedSong(song, 1);
    EXPECT_EQ(up.key, "Cm");
    EXPECT_EQ(ChordTexts(up), (std::vector<std::string> {"Cm", "H", "B", "G#/C"}));
    EXPECT_EQ(ChordTexts(TransposedSong(song, -1)), (std::vector<std::string> {"Bm", "A", "G#", "F#/B"}));

    SongVoicingFinder finder;
    std::vector<SongWarning> warnings;
    const std::vector<SongChordVoicing> voicings = SongChordVoicings(song, {}, finder, warnings);
    ASSERT_EQ(voicings.size(), 4u);
    EXPECT_EQ(voicings[0].fingered.name.root, 11);
    EXPECT_EQ(voicings[1].fingered.name.root, 10);
    const Song saved = SongWithDefines(song, voicings);
    const std::string written = WriteChordPro(saved);
    EXPECT_NE(written.find("{define: Hm base-fret"), std::string::npos) << written;
    const Song again = ReadChordPro(written, NoteSpelling::German);
    const std::vector<SongChordVoicing> reread = SongChordVoicings(again, {}, finder, warnings);
    EXPECT_TRUE(warnings.empty()) << warnings.front().Text();
    for (size_t i = 0; i < reread.size(); ++i) {
        EXPECT_TRUE(reread[i].fromDefine) << reread[i].symbol.text;
        EXPECT_EQ(reread[i].voicing.frets, voicings[i].voicing.frets) << reread[i].symbol.text;
    }
}

TEST(SongCapo, FingeredShapesAreTheSoundingLoweredByTheCapo)
{
    const Song song = ReadChordPro("{key: G}\n{capo: 2}\n[G]a [D/F#]b [Em]c\n");
    struct Case {
        int transpose;
        int capo;
        const char* key;
        std::vector<std::string> chords;
    };
    const Case cases[] = {
        {0, 2, "G", {"G", "D/F#", "Em"}},
        {0, 0, "A", {"A", "E/G#", "F#m"}},
        {0, 5, "E", {"E", "B/D#", "C#m"}},
        {-2, 0, "G", {"G", "D/F#", "Em"}},
        {1, 3, "G", {"G", "D/F#", "Em"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.transpose) + " capo " + std::to_string(c.capo));
        const Song fingered = SongWithCapo(song, c.transpose, c.capo);
        EXPECT_EQ(fingered.capo, c.capo);
        EXPECT_EQ(fingered.transpose, 0);
        EXPECT_EQ(fingered.key, c.key);
        EXPECT_EQ(ChordTexts(fingered), c.chords);
        SongVoicingFinder finder;
        std::vector<SongWarning> warnings;
        const auto voicings = SongChordVoicings(song, {c.transpose, c.capo}, finder, warnings);
        ASSERT_EQ(voicings.size(), 3u);
        EXPECT_EQ(voicings[1].fingered.text, c.chords[1]);
        // D/F# with the song's capo on 2 sounds E/G#, moved by the transposition.
        EXPECT_EQ(voicings[1].sounding.name.root, (2 + 2 + c.transpose + 12) % 12);
    }
}

TEST(SongVoicings, ChosenVoicingsAreVoicingsOfTheFingeredChords)
{
    const SongFileRead read = ReadSongFile(kSongs + "river.cho");
    ASSERT_TRUE(read.song);
    for (const SongPlaying playing : {SongPlaying {0, 2}, SongPlaying {0, 0}, SongPlaying {3, 5}}) {
        SCOPED_TRACE(std::to_string(playing.transpose) + " capo " + std::to_string(playing.capo));
        SongVoicingFinder finder;
        std::vector<SongWarning> warnings;
        const auto voicings = SongChordVoicings(*read.song, playing, finder, warnings);
        // Am, C, D/F#, F, E7, G: in order of first use, the mistyped symbol and the no-chord left out.
        ASSERT_EQ(voicings.size(), 6u);
        EXPECT_EQ(voicings[0].symbol.text, "Am");
        EXPECT_EQ(voicings[0].uses, 5);
        EXPECT_EQ(voicings[5].symbol.text, "G");
        for (const SongChordVoicing& chord : voicings) {
            ASSERT_TRUE(chord.found) << chord.fingered.text;
            EXPECT_TRUE(NamedAs(chord.voicing, chord.fingered.name))
                << VoicingStringsText(chord.voicing.frets) << " is no " << chord.fingered.text;
        }
        // The song's own shape of Am is used where Am is fingered.
        EXPECT_EQ(voicings[0].fromDefine, voicings[0].fingered.text == "Am");
        EXPECT_TRUE(warnings.empty()) << warnings[0].Text();

        // Written with a {define} for every chord, the song carries the frets shown, and reads back so.
        const Song written = ReadChordPro(WriteChordPro(SongWithDefines(SongWithCapo(*read.song, playing.transpose, playing.capo), voicings)));
        for (const SongChordVoicing& chord : voicings) {
            const auto define = std::find_if(written.defines.begin(), written.defines.end(),
                                             [&](const SongDefine& d) { return d.name == chord.fingered.text; });
            ASSERT_NE(define, written.defines.end()) << chord.fingered.text;
            std::vector<int> shown(chord.voicing.frets.begin(), chord.voicing.frets.begin() + StringCountOf(chord.voicing.frets));
            std::reverse(shown.begin(), shown.end());
            EXPECT_EQ(define->AbsoluteFrets(), shown) << chord.fingered.text;
        }
    }
}

TEST(SongVoicings, ADefineThatDoesNotSoundItsChordIsReported)
{
    const Song song = ReadChordPro("{define: Am base-fret 1 frets 3 2 0 0 0 3}\n[Am]x\n");
    SongVoicingFinder finder;
    std::vector<SongWarning> warnings;
    const auto voicings = SongChordVoicings(song, {}, finder, warnings);
    ASSERT_EQ(voicings.size(), 1u);
    EXPECT_TRUE(voicings[0].fromDefine);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].Text().find("does not sound Am"), std::string::npos) << warnings[0].Text();
}

TEST(BestCapoTest, LowestWeightedTotalWins)
{
    auto read = [](const char* text) { return std::get<ChordName>(ParseChordName(text)); };
    // Sounding F, Bb and twice C, against a table of shape costs; C# has no shape at all.
    const std::vector<SoundingChordUse> uses = {{read("F"), 1}, {read("Bb"), 1}, {read("C"), 2}};
    const std::map<std::string, int> costs = {{"F", 30}, {"A#", 30}, {"C", 10}, {"E", 5}, {"A", 5},
                                              {"B", 40}, {"D", 4},   {"G", 4}};
    const auto cost = [&](const ChordName& fingered) -> std::optional<int> {
        if (fingered.Text() == "C#")
            return std::nullopt;
        const auto found = costs.find(fingered.Text());
        return found == costs.end() ? 50 : found->second;
    };
    const std::vector<CapoTotal> totals = CapoTotals(uses, cost);
    ASSERT_EQ(totals.size(), 8u);
    const long long expected[] = {80, 90, 160, 18, 1000 + 50 + 100, 48, 145, 140};
    for (int capo = 0; capo < 8; ++capo) {
        EXPECT_EQ(totals[static_cast<size_t>(capo)].capo, capo);
        EXPECT_EQ(totals[static_cast<size_t>(capo)].total, expected[capo]) << "capo " << capo;
        EXPECT_EQ(totals[static_cast<size_t>(capo)].unplayable, capo == 4 ? 1 : 0);
    }
    EXPECT_EQ(BestCapo(totals), 3);
    // On a tie the lower fret is chosen.
    EXPECT_EQ(BestCapo(CapoTotals(uses, [](const ChordName&) -> std::optional<int> { return 7; })), 0);
}

TEST(BestCapoTest, FlatKeySongsGoToOpenShapes)
{
    // Bb, Eb, F and Gm are barre chords; a capo on 1 (A D E F#m) or 3 (G C D Em) makes them open.
    const Song song = ReadChordPro("[Bb]a [Eb]b [F]c [Gm]d [Bb]e\n");
    SongVoicingFinder finder;
    const std::vector<CapoTotal> totals = SongCapoTotals(song, 0, finder);
    const int best = BestCapo(totals);
    EXPECT_TRUE(best == 1 || best == 3) << best;
    for (const CapoTotal& total : totals)
        EXPECT_GE(total.total, totals[static_cast<size_t>(best)].total);
    EXPECT_LT(totals[static_cast<size_t>(best)].total, totals[0].total);
}

TEST(SongVoicings, ExampleSongsReadCleanlyAndEveryChordHasItsVoicing)
{
    const std::filesystem::path folder = std::filesystem::path(QUORVEL_SOURCE_DIR) / "data" / "songs";
    int songs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".cho")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        const SongFileRead read = ReadSongFile(entry.path().string());
        ASSERT_TRUE(read.song) << read.error.message;
        EXPECT_FALSE(read.song->title.empty());
        EXPECT_TRUE(read.song->warnings.empty()) << read.song->warnings[0].Text();
        SongVoicingFinder finder;
        std::vector<SongWarning> warnings;
        const auto voicings = SongChordVoicings(*read.song, {0, read.song->capo}, finder, warnings);
        EXPECT_GE(voicings.size(), 3u);
        for (const SongChordVoicing& chord : voicings)
            EXPECT_TRUE(chord.found && NamedAs(chord.voicing, chord.fingered.name)) << chord.fingered.text;
        ++songs;
    }
    EXPECT_GE(songs, 3);
}

// A song saved on an instrument names it (and a tuning other than its standard) in meta lines, and
// its {define} shapes count only where it is shown on that instrument in that tuning: elsewhere the
// finder voices every chord and one warning says why. A guitar in standard tuning writes no meta
// line at all, as songs were written before instruments.
TEST(SongInstrument, DefinesCountOnlyOnTheInstrumentAndTuningTheyAreFor)
{
    struct Setup {
        const char* instrument;
        const char* tuning; // nullptr: the standard
        const char* meta;   // the meta lines written
    };
    const Setup setups[] = {
        {"guitar", nullptr, ""},
        {"ukulele", nullptr, "{meta: instrument ukulele}\n"},
        {"ukulele-low-g", nullptr, "{meta: instrument ukulele-low-g}\n"},
        {"guitar", "drop-d", "{meta: instrument guitar}\n{meta: tuning D2 A2 D3 G3 B3 E4}\n"},
        {"guitar-7", nullptr, "{meta: instrument guitar-7}\n"},
        {"bass", nullptr, "{meta: instrument bass}\n"},
    };
    const auto pitchesOf = [](const Setup& setup) {
        const Instrument& instrument = *Instrument::Find(setup.instrument);
        return setup.tuning == nullptr ? instrument.StandardPitches() : instrument.FindTuning(setup.tuning)->pitches;
    };
    const Song song = ReadChordPro("{title: T}\n{key: G}\n{meta: composer Anon}\n[G]a [C]b [D]c [G5]d\n");
    ASSERT_TRUE(song.warnings.empty());
    for (const Setup& written : setups) {
        const Instrument& instrument = *Instrument::Find(written.instrument);
        SCOPED_TRACE(std::string("written on ") + written.instrument + (written.tuning ? written.tuning : ""));
        SongVoicingFinder finder(instrument, pitchesOf(written));
        std::vector<SongWarning> warnings;
        const auto voicings = SongChordVoicings(song, {}, finder, warnings);
        EXPECT_TRUE(warnings.empty()) << warnings.front().Text();
        const std::string text = WriteChordPro(SongWithDefines(SongOnInstrument(song, instrument, pitchesOf(written)), voicings));
        EXPECT_EQ(text.substr(0, text.find("{define")), "{title: T}\n{key: G}\n" + std::string(written.meta)) << text;
        if (std::string_view(written.meta).empty()) {
            EXPECT_EQ(text, WriteChordPro(SongWithDefines(song, voicings)));
        }
        const Song again = ReadChordPro(text);
        EXPECT_TRUE(again.warnings.empty()) << again.warnings.front().Text();
        EXPECT_NE(WriteChordPro(again).find("{meta: composer Anon}"), std::string::npos);
        EXPECT_EQ(WriteChordPro(again), text);

        for (const Setup& shown : setups) {
            const bool same = &shown == &written;
            SCOPED_TRACE(std::string("shown on ") + shown.instrument + (shown.tuning ? shown.tuning : ""));
            SongVoicingFinder onShown(*Instrument::Find(shown.instrument), pitchesOf(shown));
            std::vector<SongWarning> shownWarnings;
            const auto reread = SongChordVoicings(again, {}, onShown, shownWarnings);
            ASSERT_EQ(reread.size(), voicings.size());
            for (size_t i = 0; i < reread.size(); ++i) {
                EXPECT_EQ(reread[i].fromDefine, same) << reread[i].symbol.text;
                if (same) {
                    EXPECT_EQ(reread[i].voicing.frets, voicings[i].voicing.frets) << reread[i].symbol.text;
                }
            }
            if (same) {
                EXPECT_TRUE(shownWarnings.empty()) << shownWarnings.front().Text();
            } else {
                const auto ignored = std::count_if(shownWarnings.begin(), shownWarnings.end(), [](const SongWarning& w) {
                    return w.Text().find("chord shapes are for") != std::string::npos;
                });
                EXPECT_EQ(ignored, 1);
                // Saved on the instrument shown, the other instrument's shapes give way to its own.
                const Song resaved = ReadChordPro(
                    WriteChordPro(SongWithDefines(SongOnInstrument(again, *Instrument::Find(shown.instrument), pitchesOf(shown)), reread)));
                EXPECT_TRUE(SongDefinesFit(resaved, *Instrument::Find(shown.instrument), pitchesOf(shown)));
                for (const SongDefine& define : resaved.defines)
                    EXPECT_EQ(define.frets.size(), static_cast<size_t>(Instrument::Find(shown.instrument)->StringCount()));
            }
        }
    }
}

// Meta lines as people type them: a tuning of note names reads at the nearest octaves, an
// instrument this program does not know fits nothing and is named in the warning.
TEST(SongInstrument, MetaLinesAsTyped)
{
    const Instrument& guitar = Instrument::Guitar();
    const StringPitches dropD = guitar.FindTuning("drop-d")->pitches;
    struct Case {
        const char* meta;
        bool fitsDropD;
        bool fitsStandard;
    };
    const Case cases[] = {
        {"{meta: tuning D A D G B E}\n", true, false},
        {"{meta: instrument guitar}\n{meta: tuning drop-d}\n", true, false},
        {"{meta: instrument guitar}\n", false, true},
        {"{meta: instrument banjo-9}\n", false, false},
        {"{meta: tuning D A D G}\n", false, false},
        {"{meta: tuning}\n", false, true}, // says nothing, kept as written
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meta);
        const Song song = ReadChordPro(std::string(c.meta) + "{define: G base-fret 1 frets 3 2 0 0 0 3}\n[G]x\n");
        EXPECT_EQ(SongDefinesFit(song, guitar, dropD), c.fitsDropD);
        EXPECT_EQ(SongDefinesFit(song, guitar, guitar.StandardPitches()), c.fitsStandard);
        SongVoicingFinder finder;
        std::vector<SongWarning> warnings;
        const auto voicings = SongChordVoicings(song, {}, finder, warnings);
        ASSERT_EQ(voicings.size(), 1u);
        EXPECT_EQ(voicings[0].fromDefine, c.fitsStandard);
        if (!c.fitsStandard) {
            ASSERT_EQ(warnings.size(), 1u);
            if (std::string_view(c.meta).find("banjo-9") != std::string_view::npos) {
                EXPECT_NE(warnings[0].Text().find("'banjo-9'"), std::string::npos) << warnings[0].Text();
            }
        }
    }
}

// The best capo's totals are sums of a measure that never goes below zero on any instrument (the
// open shapes of a ukulele or a guitar's Em rank below zero by their cost), the lowest total is
// chosen, and counting from the least cost changes neither the voicings' order nor the fret a
// cost-based sum would choose.
TEST(BestCapoTest, TotalsAreNeverNegativeAndTheLowestIsChosenOnEveryInstrument)
{
    const Song song = ReadChordPro("[C]a [Am]b [F]c [G]d [Em]e [D]f [G7]g [C]h [Em]i\n");
    const std::pair<const char*, const char*> setups[] = {
        {"guitar", nullptr},  {"guitar", "dadgad"}, {"ukulele", nullptr},          {"ukulele-low-g", nullptr},
        {"bass", nullptr},    {"guitar-7", nullptr}, {"baritone-ukulele", nullptr}, {"mandolin", nullptr},
    };
    for (const auto& [id, tuning] : setups) {
        SCOPED_TRACE(std::string(id) + (tuning ? std::string(" ") + tuning : ""));
        const Instrument& instrument = *Instrument::Find(id);
        SongVoicingFinder finder(instrument, tuning ? instrument.FindTuning(tuning)->pitches : instrument.StandardPitches());
        const std::vector<CapoTotal> totals = SongCapoTotals(song, 0, finder);
        ASSERT_EQ(totals.size(), static_cast<size_t>(kHighestSuggestedCapo + 1));
        for (const CapoTotal& total : totals)
            EXPECT_GE(total.total, 0) << "capo " << total.capo;
        const int best = BestCapo(totals);
        const auto lowest = std::min_element(totals.begin(), totals.end(),
                                             [](const CapoTotal& a, const CapoTotal& b) { return a.total < b.total; });
        EXPECT_EQ(best, lowest->capo);
        // The same fret as the sum of the plain costs, where every chord has a voicing.
        if (std::none_of(totals.begin(), totals.end(), [](const CapoTotal& t) { return t.unplayable > 0; })) {
            const auto byCost = CapoTotals(SoundingChordUses(song, 0), [&finder](const ChordName& fingered) -> std::optional<int> {
                const std::vector<Voicing>& voicings = finder.VoicingsOf(fingered);
                return voicings.empty() ? std::nullopt : std::optional<int>(voicings.front().cost);
            });
            EXPECT_EQ(BestCapo(byCost), best);
        }
        // Every voicing's effort is at least zero and follows the list's order.
        for (const SongChordUse& use : ChordsInOrderOfUse(song)) {
            const std::vector<Voicing>& voicings = finder.VoicingsOf(use.chord.name);
            for (size_t i = 0; i < voicings.size(); ++i) {
                EXPECT_GE(VoicingEffort(voicings[i]), 0) << use.chord.text << " " << VoicingStringsText(voicings[i].frets);
                if (i > 0) {
                    EXPECT_LE(VoicingEffort(voicings[i - 1]), VoicingEffort(voicings[i])) << use.chord.text;
                }
            }
        }
    }
}
