// The ukulele's chord files the build writes beside the guitar's: one per line of ukulele.tsv, each
// named back by the namer to its own name at every base note it is listed at, and listed only when
// the ukulele is the instrument on view.
#include "library/ChordLibrary.h"
#include "library/ChordSourceTable.h"
#include "model/ChordNamer.h"
#include "model/ChordShape.h"
#include "model/ShapeSounding.h"
#include "model/ShapeView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

// Every test here reads the chord files the build wrote into this output folder, so they need that
// output to exist before they run.
const std::string kChordsFolder = std::string(QUORVEL_OUTPUT_DIR) + "/Chords";
// The ending a moveable shape's stored name carries; stripping it leaves the bare chord type, so
// "m7 (moveable)" becomes "m7".
constexpr std::string_view kMoveable = " (moveable)";

} // namespace

TEST(UkuleleLibrary, EveryShapeIsNamedBackToItsOwnNameAtEveryBaseNote)
{
    CChordSourceTable table;
    ASSERT_TRUE(table.Load(std::string(QUORVEL_SOURCE_DIR) + "/data/chords/ukulele.tsv"));
    const Instrument& ukulele = *Instrument::Find("ukulele");
    std::set<std::string> types;
    for (const ChordSourceShape& source : table.Shapes()) {
        SCOPED_TRACE("line " + std::to_string(source.nLine) + " " + source.strFile);
        EXPECT_EQ(source.pInstrument, &ukulele);
        CChordShape shape;
        // Each table line's strFile names one .vquor file in the output folder, and it must load
        // in the XML form before its instrument, tuning and names are checked.
        ASSERT_EQ(shape.LoadChordFile(kChordsFolder + "/" + source.strFile + ".vquor"), ChordFileForm::Xml);
        EXPECT_EQ(&shape.GetInstrument(), &ukulele);
        EXPECT_EQ(shape.TuningPitches(), ukulele.StandardPitches());
        std::string type = shape.GetChordName();
        // Only moveable shapes feed the type set, so the comparison at the end counts moveable
        // types alone; a fixed shape's name is used whole.
        if (shape.IsMoveable()) {
            ASSERT_TRUE(type.ends_with(kMoveable));
            type.erase(type.size() - kMoveable.size());
            types.insert(type);
        }
        // A moveable shape is checked at every one of the kNoteCount base notes, and a fixed one
        // only at the base its table line lists. At base D a moveable "m7" must be named "Dm7",
        // while a fixed "C" stays "C".
        for (int base = 0; base < kNoteCount; ++base) {
            if (!shape.IsMoveable() && base != source.nBaseNote)
                continue;
            shape.SelectBaseNote(NoteName(base));
            const std::string expected = shape.IsMoveable() ? NoteName(base) + type : type;
            // The shape, viewed at the selected base, gives its sounding notes, and the namer
            // names those; the first of its names must be the expected one.
            const SoundingNames names = NameSounding(SoundingNotesOf(ShapeView(shape)));
            ASSERT_FALSE(names.chords.empty()) << expected;
            EXPECT_EQ(names.Names().front(), expected) << "at " << NoteName(base);
        }
    }
    // A moveable shape of every common type, so every root has each of them.
    const std::set<std::string> common = {"", "m", "7", "m7", "maj7", "6", "m6", "9", "sus2", "sus4", "dim", "dim7",
                                          "aug", "add9"};
    EXPECT_EQ(types, common);
}

TEST(UkuleleLibrary, TheChordListShowsOneInstrumentsShapes)
{
    CChordLibrary library;
    ChordListFilter filter;
    filter.strBaseNote = "C";
    // With only the base note set, the list holds guitar entries alone, as the loop below checks.
    // Setting strInstrument to "ukulele" swaps in the ukulele's entries instead.
    const std::vector<ChordListEntry> guitar = library.BuildList(kChordsFolder, filter);
    filter.strInstrument = "ukulele";
    const std::vector<ChordListEntry> ukulele = library.BuildList(kChordsFolder, filter);
    ASSERT_FALSE(guitar.empty());
    ASSERT_FALSE(ukulele.empty());
    for (const ChordListEntry& entry : guitar)
        EXPECT_EQ(entry.pInstrument, &Instrument::Guitar()) << entry.strDisplay;
    for (const ChordListEntry& entry : ukulele)
        EXPECT_EQ(entry.pInstrument->Id(), "ukulele") << entry.strDisplay;
    const auto listed = [&ukulele](const std::string& name) {
        return std::any_of(ukulele.begin(), ukulele.end(), [&name](const ChordListEntry& e) { return e.strDisplay == name; });
    };
    EXPECT_TRUE(listed("C"));
    EXPECT_TRUE(listed("C (moveable)"));
    EXPECT_TRUE(listed("Cm7 (moveable)"));
    filter.strInstrument.clear();
    // With the instrument cleared again, both instruments are listed, so the size must be exactly
    // the sum of the two single-instrument lists.
    EXPECT_EQ(library.BuildList(kChordsFolder, filter).size(), guitar.size() + ukulele.size());
}
