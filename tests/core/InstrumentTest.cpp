#include "model/ChordNamer.h"
#include "model/ChordShape.h"
#include "model/DiagramWriter.h"
#include "model/FingeringText.h"
#include "model/Instrument.h"
#include "model/ShapeSounding.h"
#include "model/ShapeView.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Open-string pitches as a diagram lists them, low string first.
std::vector<int> DiagramOrder(const Instrument& instrument, const StringPitches& pitches)
{
    std::vector<int> listed;
    for (int s = instrument.StringCount() - 1; s >= 0; --s)
        listed.push_back(pitches[static_cast<size_t>(s)]);
    return listed;
}

const Instrument& Preset(const char* id)
{
    const Instrument* instrument = Instrument::Find(id);
    EXPECT_NE(instrument, nullptr) << id;
    return instrument ? *instrument : Instrument::Guitar();
}

} // namespace

TEST(Instrument, PresetsSoundTheirOpenStringsAtTheirMidiNumbers)
{
    struct Case { const char* id; std::vector<int> midi; };
    const Case cases[] = {
        {"guitar", {40, 45, 50, 55, 59, 64}},
        {"guitar-7", {35, 40, 45, 50, 55, 59, 64}},
        {"guitar-8", {30, 35, 40, 45, 50, 55, 59, 64}},
        {"baritone", {35, 40, 45, 50, 54, 59}},
        {"bass", {28, 33, 38, 43}},
        {"bass-5", {23, 28, 33, 38, 43}},
        {"bass-6", {23, 28, 33, 38, 43, 48}},
        {"ukulele", {67, 60, 64, 69}},
        {"ukulele-low-g", {55, 60, 64, 69}},
        {"baritone-ukulele", {50, 55, 59, 64}},
        {"mandolin", {55, 62, 69, 76}},
        {"tenor-banjo", {48, 55, 62, 69}},
        {"irish-banjo", {43, 50, 57, 64}},
    };
    ASSERT_EQ(Instrument::Presets().size(), std::size(cases));
    EXPECT_EQ(&Instrument::Presets().front(), &Instrument::Guitar());
    for (const Case& c : cases) {
        const Instrument& instrument = Preset(c.id);
        EXPECT_EQ(DiagramOrder(instrument, instrument.StandardPitches()), c.midi) << c.id;
        EXPECT_EQ(instrument.StringCount(), static_cast<int>(c.midi.size())) << c.id;
        // Through a shape and its view, as everything that plays or names reads them.
        CChordShape shape;
        shape.SetInstrument(instrument);
        const ShapeView view(shape);
        std::vector<int> sounding;
        for (int s = view.StringCount() - 1; s >= 0; --s)
            sounding.push_back(view.At(s, 0).pitch);
        EXPECT_EQ(sounding, c.midi) << c.id;
    }
    EXPECT_EQ(Instrument::Find("banjo-5"), nullptr);
    EXPECT_EQ(Instrument::Find(""), nullptr);
}

// Every preset tuning written with note names alone reads back at its own octaves: the name takes
// the octave nearest the instrument's standard string.
TEST(Instrument, NoteNamesOfEveryPresetTuningReadAtTheirOctaves)
{
    for (const Instrument& instrument : Instrument::Presets()) {
        for (const TuningPreset& tuning : instrument.Tunings()) {
            SCOPED_TRACE(instrument.Id() + " " + tuning.id);
            std::string names;
            for (int s = instrument.StringCount() - 1; s >= 0; --s)
                names += NoteName(NoteOfPitch(tuning.pitches[static_cast<size_t>(s)])) + ",";
            StringPitches read {};
            std::string error;
            ASSERT_TRUE(instrument.ParseTuning(names, read, error)) << error;
            EXPECT_EQ(read, tuning.pitches);
            EXPECT_TRUE(instrument.ParseTuning(tuning.id, read, error));
            EXPECT_EQ(read, tuning.pitches);
            EXPECT_EQ(instrument.TuningOf(tuning.pitches), &tuning);
            // And with octaves, as the command line and the files write them.
            ASSERT_TRUE(instrument.ParseTuning(instrument.TuningText(tuning.pitches, ","), read, error)) << error;
            EXPECT_EQ(read, tuning.pitches);
        }
    }
}

TEST(Instrument, TuningTextsAreListedLowStringFirst)
{
    const Instrument& guitar = Instrument::Guitar();
    StringPitches pitches {};
    std::string error;
    ASSERT_TRUE(guitar.ParseTuning("D A D G B E", pitches, error));
    EXPECT_EQ(pitches[5], 38);
    EXPECT_EQ(pitches[0], 64);
    ASSERT_TRUE(guitar.ParseTuning("B1,F#2,B2,E3,G#3,C#4", pitches, error));
    EXPECT_EQ(pitches, guitar.FindTuning("drop-b")->pitches);
    ASSERT_TRUE(guitar.ParseTuning("Eb Ab Db Gb Bb Eb", pitches, error));
    EXPECT_EQ(pitches, guitar.FindTuning("half-step-down")->pitches);
    EXPECT_EQ(guitar.TuningText(pitches), "D#2 G#2 C#3 F#3 A#3 D#4");
    // A tuning of another instrument's string count, or a text that is no note, is refused.
    for (const char* bad : {"G C E A", "E A D G B E E", "E A D G B Q", "drop-q", ""}) {
        error.clear();
        EXPECT_FALSE(guitar.ParseTuning(bad, pitches, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    EXPECT_EQ(Preset("ukulele").TuningText(Preset("ukulele").StandardPitches()), "G4 C4 E4 A4");
}

// The faults of a tuning read with a fixed octave per string row: B standard's low B sat above
// the F# string, drop B's low B above its F#.
TEST(Instrument, LowTuningsOfAGuitarSoundBelowTheirNeighbours)
{
    CChordShape shape;
    const char* names[] = {"B", "F#", "D", "A", "E", "B"}; // string 0 (high) first, as row 1 holds them
    for (int s = 0; s < 6; ++s)
        shape.SetTuning(s, names[s]);
    EXPECT_EQ(shape.PitchAt(5, 0), 35);
    EXPECT_EQ(shape.PitchAt(4, 0), 40);
    shape.SetTuning(5, "B");
    shape.SetTuning(4, "F#");
    EXPECT_LT(shape.PitchAt(5, 0), shape.PitchAt(4, 0));
    // An octave typed stands as typed.
    shape.SetTuning(5, "B2");
    EXPECT_EQ(shape.PitchAt(5, 0), 47);
    shape.SetTuning(5, "Bb", NoteSpelling::Flats);
    EXPECT_EQ(shape.PitchAt(5, 0), 34);
}

// Chord files of every preset in every tuning: the instrument, each string's pitch and the marks
// on the highest string come back from both forms.
TEST(Instrument, ChordFilesRoundTripEveryPresetAndTuning)
{
    CTempFolder folder;
    for (const Instrument& instrument : Instrument::Presets()) {
        for (const TuningPreset& tuning : instrument.Tunings()) {
            SCOPED_TRACE(instrument.Id() + " " + tuning.id);
            CChordShape shape;
            shape.ResetForNew();
            shape.SetInstrument(instrument);
            shape.SetTuningPitches(tuning.pitches);
            shape.SetChordName("Test");
            for (int s = 0; s < instrument.StringCount(); ++s)
                shape.SetMark(s, s + 1, std::to_string(s + 1));
            ASSERT_TRUE(shape.SaveBinaryFile(folder.Path("a.bin")));
            ASSERT_TRUE(shape.SaveXmlFile(folder.Path("a.xml")));
            for (const char* name : {"a.bin", "a.xml"}) {
                CChordShape loaded;
                ASSERT_NE(loaded.LoadChordFile(folder.Path(name)), ChordFileForm::None) << name;
                EXPECT_EQ(&loaded.GetInstrument(), &instrument);
                EXPECT_EQ(loaded.TuningPitches(), tuning.pitches);
                EXPECT_EQ(loaded.Table().GetRowCount(), 2 + instrument.StringCount());
                const int last = instrument.StringCount() - 1;
                EXPECT_EQ(loaded.GetMark(last, last + 1), std::to_string(last + 1));
                // A guitar file is written as guitar files always were: no instrument cell.
                const bool guitar = &instrument == &Instrument::Guitar();
                EXPECT_EQ(loaded.Table().GetLength(CChordShape::kInstrumentColumn, 0) > 0, !guitar);
            }
        }
    }
}

// A guitar string tuned to an octave its name alone would not give (the low E string up a tritone
// to A#2) is written with its octave, so the file says what the shape sounds.
TEST(Instrument, GuitarOfAnUnusualOctaveKeepsItInItsFile)
{
    CTempFolder folder;
    CChordShape shape;
    shape.SetTuningPitch(5, 46);
    ASSERT_TRUE(shape.SaveBinaryFile(folder.Path("a.vquor")));
    CChordShape loaded;
    ASSERT_TRUE(loaded.LoadBinaryFile(folder.Path("a.vquor")));
    EXPECT_EQ(loaded.PitchAt(5, 0), 46);
    EXPECT_EQ(loaded.GetInstrument().Id(), "guitar");
    // Back to its nearest octave, the file is a plain guitar file again.
    loaded.SetTuningPitch(5, 40);
    EXPECT_EQ(loaded.Table().GetLength(CChordShape::kInstrumentColumn, 0), 0);
    EXPECT_EQ(loaded.Table().GetLength(CChordShape::kTuningPitchColumn, 1), 0);
}

// Files whose strings cannot be honoured are refused with a reason, never read as a guitar.
TEST(Instrument, ChordFilesOfStringCountsNoInstrumentHasAreRefused)
{
    CTempFolder folder;
    struct Case { const char* what; int rows; const char* id; std::vector<std::string> octaves; ChordFileProblem problem; };
    const Case cases[] = {
        {"no rows", 0, "", {}, ChordFileProblem::NoStringRows},
        {"20 rows", 20, "", {}, ChordFileProblem::StringRowCount},
        {"4 mark rows, no instrument", 6, "", {}, ChordFileProblem::StringRowCount},
        {"7 mark rows, no instrument", 9, "", {}, ChordFileProblem::StringRowCount},
        {"ukulele with 6 mark rows", 8, "ukulele", {"A4", "E4", "C4", "G4"}, ChordFileProblem::StringRowCount},
        {"unknown instrument", 6, "sitar", {"A4", "E4", "C4", "G4"}, ChordFileProblem::UnknownInstrument},
        {"ukulele, 5 octave cells", 6, "ukulele", {"A4", "E4", "C4", "G4", "D4"}, ChordFileProblem::TuningDisagrees},
        {"ukulele, no octave cells", 6, "ukulele", {}, ChordFileProblem::TuningDisagrees},
        {"ukulele, a name that disagrees", 6, "ukulele", {"A4", "E4", "C4", "F4"}, ChordFileProblem::TuningDisagrees},
        {"ukulele, no pitch", 6, "ukulele", {"A4", "E4", "C4", "Q"}, ChordFileProblem::TuningDisagrees},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CClassTable table;
        table.SetSize(25, c.rows);
        if (c.rows > 0) {
            table.SetText(2, 0, "Refused");
            table.SetText(CChordShape::kInstrumentColumn, 0, c.id);
            const char* names[] = {"A", "E", "C", "G", "B", "E"};
            for (int s = 0; s < 6 && c.rows > 1; ++s)
                table.SetText(s, 1, names[s]);
            for (size_t s = 0; s < c.octaves.size(); ++s)
                table.SetText(CChordShape::kTuningPitchColumn + static_cast<int>(s), 1, c.octaves[s]);
        }
        ASSERT_TRUE(table.WriteBinary(folder.Path("r.bin")));
        ASSERT_TRUE(table.WriteXml(folder.Path("r.xml")));
        for (const char* name : {"r.bin", "r.xml"}) {
            CChordShape shape;
            EXPECT_EQ(shape.LoadChordFile(folder.Path(name)), ChordFileForm::None) << name;
            EXPECT_EQ(shape.LoadProblem(), c.problem) << name;
            EXPECT_FALSE(ChordFileProblemText(shape.LoadProblem()).empty());
            EXPECT_EQ(shape.GetChordName(), "") << name;
            EXPECT_EQ(shape.StringCount(), 6);
        }
    }
    // The same ukulele table with its four octave cells is taken.
    CClassTable table;
    table.SetSize(25, 6);
    table.SetText(CChordShape::kInstrumentColumn, 0, "ukulele");
    const char* octaves[] = {"A4", "E4", "C4", "G4"};
    for (int s = 0; s < 4; ++s)
        table.SetText(CChordShape::kTuningPitchColumn + s, 1, octaves[s]);
    ASSERT_TRUE(table.WriteBinary(folder.Path("ok.bin")));
    CChordShape shape;
    ASSERT_EQ(shape.LoadChordFile(folder.Path("ok.bin")), ChordFileForm::Binary);
    EXPECT_EQ(shape.LoadProblem(), ChordFileProblem::None);
    EXPECT_EQ(shape.GetInstrument().Id(), "ukulele");
    EXPECT_EQ(shape.PitchAt(3, 0), 67);
}

// An older guitar file that names B standard in its tuning row now sounds its low B below the E;
// a guitar in any tuning its names say fully never stores the cells other instruments use.
TEST(Instrument, OlderGuitarFilesReadTheirTuningAtTheNearestOctaves)
{
    CTempFolder folder;
    CChordShape written;
    const char* names[] = {"B", "F#", "D", "A", "E", "B"};
    for (int s = 0; s < 6; ++s)
        written.Table().SetText(s, 1, names[s]);
    ASSERT_TRUE(written.SaveBinaryFile(folder.Path("b.vquor")));
    CChordShape loaded;
    ASSERT_TRUE(loaded.LoadBinaryFile(folder.Path("b.vquor")));
    EXPECT_EQ(loaded.TuningPitches(), Instrument::Guitar().FindTuning("b-standard")->pitches);

    for (const TuningPreset& tuning : Instrument::Guitar().Tunings()) {
        CChordShape shape;
        shape.SetTuningPitches(tuning.pitches);
        EXPECT_EQ(shape.Table().GetLength(CChordShape::kInstrumentColumn, 0), -1) << tuning.id;
        for (int s = 0; s < kMaxStringCount; ++s)
            EXPECT_EQ(shape.Table().GetLength(CChordShape::kTuningPitchColumn + s, 1), -1) << tuning.id;
    }
}

// What is drawn and copied follows the strings: a ukulele's diagram has four strings, a drop D
// shape writes its tuning under the strings (a standard one does not), and a capo is drawn and
// named; the copy texts have a line per string.
TEST(Instrument, DiagramsAndCopyTextsHaveTheInstrumentsStrings)
{
    const auto count = [](const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    };
    CChordShape uke;
    uke.SetInstrument(*Instrument::Find("ukulele"));
    uke.SetMark(0, 3, "3");
    for (int s = 1; s < 4; ++s)
        uke.SetMark(s, 0, "0");
    const std::string ukeSvg = CDiagramWriter::Write(ShapeView(uke), "C", DiagramOptions {});
    EXPECT_EQ(count(ukeSvg, "class=\"string\""), 4u);
    EXPECT_EQ(count(ukeSvg, "class=\"tuning\""), 0u);
    EXPECT_EQ(count(ukeSvg, "class=\"capo"), 0u);
    EXPECT_EQ(HorizontalFingeringText(ShapeView(uke), false, false),
              " - \r\n\r\n   00 01 02 03 \r\nA |--|--|--|3-|\r\nE |0-|--|--|--|\r\nC |0-|--|--|--|\r\nG |0-|--|--|--|\r\n");
    EXPECT_EQ(*TabChordText(ShapeView(uke)), " - \r\n\r\nA |03|\r\nE |00|\r\nC |00|\r\nG |00|\r\n");

    CChordShape dropD;
    dropD.SetTuningPitches(Instrument::Guitar().FindTuning("drop-d")->pitches);
    for (const auto& [s, f] : {std::pair{5, 0}, {4, 0}, {3, 0}, {2, 2}, {1, 3}, {0, 2}})
        dropD.SetMark(s, f, "1");
    DiagramOptions capo;
    capo.capo = 2;
    capo.capoText = "Capo 2";
    const std::string svg = CDiagramWriter::Write(ShapeView(dropD), "D", capo);
    EXPECT_EQ(count(svg, "class=\"string\""), 6u);
    EXPECT_EQ(count(svg, "class=\"tuning\""), 6u);
    EXPECT_NE(svg.find(">D</text>\n<text class=\"tuning\""), std::string::npos);
    EXPECT_EQ(count(svg, "class=\"capo\""), 1u);
    EXPECT_NE(svg.find(">Capo 2</text>"), std::string::npos);
    // The same shape in standard tuning without a capo draws neither.
    CChordShape standard = dropD;
    standard.ResetTuning();
    const std::string plain = CDiagramWriter::Write(ShapeView(standard), "D", DiagramOptions {});
    EXPECT_EQ(count(plain, "class=\"tuning\""), 0u);
    EXPECT_EQ(count(plain, "class=\"capo"), 0u);
}

// The faults of a fixed octave per string row, named: B standard's B5, drop B's power chord,
// CGCFCE's F5, open G.
TEST(Instrument, ShapesInLowAndOpenTuningsAreNamedFromTheirRealBass)
{
    struct Case { const char* tuning; std::vector<int> frets; const char* name; };
    const Case cases[] = {
        {"b-standard", {0, 2, -1, -1, -1, -1}, "B5"},
        {"drop-b", {0, 0, 0, -1, -1, -1}, "B5"},
        {"C G C F C E", {-1, -1, -1, 0, 0, -1}, "F5"},
        {"open-g", {0, 0, 0, 0, 0, 0}, "G/D"},
        {"open-g", {-1, 0, 0, 0, 0, 0}, "G"},
    };
    for (const Case& c : cases) {
        CChordShape shape;
        StringPitches pitches {};
        std::string error;
        ASSERT_TRUE(Instrument::Guitar().ParseTuning(c.tuning, pitches, error)) << error;
        shape.SetTuningPitches(pitches);
        for (size_t i = 0; i < c.frets.size(); ++i) {
            if (c.frets[i] >= 0)
                shape.SetMark(static_cast<int>(5 - i), c.frets[i], "1");
        }
        const SoundingNames names = NameSounding(SoundingNotesOf(ShapeView(shape)));
        ASSERT_FALSE(names.chords.empty()) << c.tuning;
        EXPECT_EQ(names.Names().front(), c.name) << c.tuning;
    }
}
