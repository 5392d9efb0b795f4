#include "library/ChordKeeper.h"
#include "model/ChordName.h"
#include "model/ShapeView.h"
#include "model/VoicingShape.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A voicing as the finder gives it: frets from the low E string up, "x" muted.
Voicing MakeVoicing(std::array<int, 6> lowToHigh, std::array<int, 6> fingersLowToHigh)
{
    Voicing voicing;
    int lowest = 99;
    for (int i = 0; i < 6; ++i) {
        const auto row = static_cast<size_t>(5 - i);
        voicing.frets[row] = lowToHigh[static_cast<size_t>(i)];
        voicing.fingering.fingers[row] = fingersLowToHigh[static_cast<size_t>(i)];
        if (lowToHigh[static_cast<size_t>(i)] == 0)
            ++voicing.openStrings;
        if (lowToHigh[static_cast<size_t>(i)] > 0)
            lowest = std::min(lowest, lowToHigh[static_cast<size_t>(i)]);
    }
    voicing.position = lowest == 99 ? 0 : lowest;
    return voicing;
}

CChordShape Found(const char* name, const Voicing& voicing)
{
    const ChordName chord = std::get<ChordName>(ParseChordName(name));
    CChordShape standard;
    return VoicingChordShape(voicing, chord, standard, 6);
}

int Root(const char* name) { return std::get<ChordName>(ParseChordName(name)).root; }

} // namespace

// The C barre at fret 8 is kept as the library keeps its moveable shapes: at its lowest place on
// the neck, named by its type and where its root lies, so that at every base note it lies within
// the first twelve frets.
TEST(ChordKeeper, MoveableShapeIsKeptLowAndNamedByItsShape)
{
    CTempFolder folder;
    const CChordShape found = Found("C", MakeVoicing({8, 10, 10, 9, 8, 8}, {1, 3, 4, 2, 1, 1}));
    ASSERT_TRUE(found.IsMoveable());
    const KeptChord kept = KeepChordShape(folder.Dir(), "C", Root("C"), found, {}, false);
    ASSERT_EQ(kept.outcome, KeptChord::Outcome::Kept);
    EXPECT_EQ(kept.strPath, folder.Path("C (E shape).vquor"));
    EXPECT_EQ(kept.strName, " (E shape)");
    EXPECT_EQ(kept.strDisplay, "C (E shape)");

    CChordShape stored;
    ASSERT_NE(stored.LoadChordFile(kept.strPath), ChordFileForm::None);
    EXPECT_TRUE(stored.IsMoveable());
    EXPECT_EQ(stored.GetStoredBaseNoteName(), "F");
    for (int note = 0; note < kNoteCount; ++note) {
        stored.SetBaseNote(note);
        const ShapeView view(stored);
        EXPECT_GE(view.GetExtent().lowestFret, 1) << note;
        EXPECT_LE(view.GetExtent().lowestFret, 12) << note;
    }
    stored.SetBaseNote(Root("C"));
    EXPECT_EQ(ShapeView(stored).GetExtent().lowestFret, 8);

    // Where the root lies names the shape.
    const struct { const char* chord; std::array<int, 6> frets; const char* description; } cases[] = {
        {"Cm7", {-1, 3, 5, 3, 4, 3}, "A shape"},
        {"F", {-1, -1, 3, 5, 6, 5}, "D shape"},
        {"Am", {-1, -1, -1, 2, 1, 5}, "root on 3rd string"},
    };
    for (const auto& c : cases) {
        const CChordShape shape = Found(c.chord, MakeVoicing(c.frets, {0, 1, 1, 1, 1, 1}));
        EXPECT_EQ(MoveableShapeDescription(shape, Root(c.chord)), c.description) << c.chord;
    }
}

// Keeping a voicing the list already shows under its name with the same frets names that entry
// and writes nothing.
TEST(ChordKeeper, ShapeAlreadyListedIsNotKeptTwice)
{
    CTempFolder library;
    CTempFolder own;
    const CChordShape open = Found("Cmaj7", MakeVoicing({-1, 3, 2, 0, 0, 0}, {0, 3, 2, 0, 0, 0}));
    ASSERT_TRUE(open.SaveXmlFile(library.Path("Cmaj7.vquor")));
    const std::vector<ChordListEntry> listed = {ChordListEntry::Of("Cmaj7", library.Path("Cmaj7.vquor"))};

    const KeptChord again = KeepChordShape(own.Dir(), "Cmaj7", Root("Cmaj7"), open, listed, false);
    EXPECT_EQ(again.outcome, KeptChord::Outcome::AlreadyListed);
    EXPECT_EQ(again.strPath, library.Path("Cmaj7.vquor"));
    EXPECT_EQ(again.strDisplay, "Cmaj7");
    EXPECT_TRUE(fs::is_empty(own.Dir()));

    // Other frets under the same name are a voicing of their own.
    const CChordShape other = Found("Cmaj7", MakeVoicing({8, -1, 9, 9, 8, -1}, {1, 0, 3, 4, 2, 0}));
    const KeptChord kept = KeepChordShape(own.Dir(), "Cmaj7", Root("Cmaj7"), other, listed, false);
    EXPECT_EQ(kept.outcome, KeptChord::Outcome::Kept);
}

// Keeps at the same moment take a name each: nothing is overwritten, nothing lost.
TEST(ChordKeeper, KeepsAtTheSameMomentTakeANameEach)
{
    CTempFolder folder;
    const CChordShape g7 = Found("G7", MakeVoicing({3, 2, 0, 0, 0, 1}, {3, 2, 0, 0, 0, 1}));
    constexpr int kKeepers = 6;
    std::vector<KeptChord> results(kKeepers);
    std::vector<std::thread> keepers;
    for (int i = 0; i < kKeepers; ++i)
        keepers.emplace_back([&, i] { results[static_cast<size_t>(i)] = KeepChordShape(folder.Dir(), "G7", Root("G7"), g7, {}, true); });
    for (auto& keeper : keepers)
        keeper.join();
    std::set<std::string> paths;
    for (const KeptChord& kept : results) {
        EXPECT_EQ(kept.outcome, KeptChord::Outcome::Kept);
        paths.insert(kept.strPath);
    }
    EXPECT_EQ(paths.size(), static_cast<size_t>(kKeepers));
    EXPECT_EQ(static_cast<int>(std::distance(fs::directory_iterator(folder.Dir()), fs::directory_iterator())), kKeepers);
}
