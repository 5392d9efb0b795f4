/*
 * Tests the merging of a chosen chord folder with the user's own folder into one chord list, the
 * test for whether an entry lies directly in a folder, and the choice of a free file and name when
 * a chord is kept. WriteChord saves small shapes to disk so that real folders can be listed, and
 * Names reduces a list to its display strings. BuildChordListWithUserFolder takes one library
 * object per folder and one shared filter, and it can also return the combo-box row order.
 * ChooseKeptChordPlace is checked against files already in a temporary folder and against names
 * already listed.
 */
#include "library/UserChordList.h"
#include "model/ChordShape.h"
#include "model/Notes.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Saves the smallest useful shape, a single mark at (1, 1) labelled "1", with the given name,
// stored base note and moveable flag.
void WriteChord(const std::string& path, const std::string& name, const std::string& base, bool moveable)
{
    CChordShape shape;
    shape.ResetForNew();
    shape.SetChordName(name);
    shape.SetStoredBaseNoteName(base);
    shape.SetMoveable(moveable);
    shape.SetMark(1, 1, "1");
    ASSERT_TRUE(shape.SaveXmlFile(path)) << path;
}

std::vector<std::string> Names(const std::vector<ChordListEntry>& entries)
{
    std::vector<std::string> names;
    for (const auto& entry : entries)
        names.push_back(entry.strDisplay);
    return names;
}

} // namespace

TEST(UserChordList, ListsTheChosenFolderAndTheUsersOwnFolderTogether)
{
    CTempFolder root;
    const std::string chosen = root.Dir() + "library/";
    const std::string own = root.Dir() + "own/";
    fs::create_directories(chosen);
    fs::create_directories(own);
    WriteChord(chosen + "am.vquor", "Am", "A", false);
    WriteChord(chosen + "m7.vquor", "m7 (E shape)", "F", true);
    WriteChord(own + "mine.vquor", "Am (my voicing)", "A", false);
    WriteChord(own + "mine-moving.vquor", "m9 (mine)", "C", true);

    CChordLibrary chosenLibrary;
    CChordLibrary userLibrary;
    ChordListFilter atA;
    atA.strBaseNote = "A";
    const auto entries = BuildChordListWithUserFolder(chosenLibrary, chosen, userLibrary, own, atA);
    // Moveable shapes are named at the filter's base note: "m7 (E shape)", stored at F, is listed
    // at A as "Am7 (E shape)", and the user's "m9 (mine)" is listed as "Am9 (mine)".
    EXPECT_EQ(Names(entries), (std::vector<std::string> {"Am", "Am7 (E shape)", "Am9 (mine)", "Am (my voicing)"}));
    // The same filters apply to both folders.
    ChordListFilter named = atA;
    named.strFilterString = "mine";
    EXPECT_EQ(Names(BuildChordListWithUserFolder(chosenLibrary, chosen, userLibrary, own, named)),
              (std::vector<std::string> {"Am9 (mine)"}));

    // Only the user's own entries are marked as such.
    for (const auto& entry : entries)
        EXPECT_EQ(IsEntryInFolder(entry, own), entry.Path().find("/own/") != std::string::npos) << entry.Path();
    // The folder may be given without its trailing slash. A file one level deeper does not count,
    // and an empty folder matches nothing.
    EXPECT_TRUE(IsEntryInFolder(ChordListEntry::Of("x", own + "a.vquor"), root.Dir() + "own"));
    EXPECT_FALSE(IsEntryInFolder(ChordListEntry::Of("x", own + "deeper/a.vquor"), own));
    EXPECT_FALSE(IsEntryInFolder(ChordListEntry::Of("x", own + "a.vquor"), ""));

    // A missing own folder, or the chosen folder chosen as the own one, adds nothing twice.
    EXPECT_EQ(BuildChordListWithUserFolder(chosenLibrary, chosen, userLibrary, root.Dir() + "missing/", atA).size(), 2u);
    EXPECT_EQ(BuildChordListWithUserFolder(chosenLibrary, chosen, userLibrary, root.Dir() + "library", atA).size(), 2u);
    EXPECT_EQ(BuildChordListWithUserFolder(chosenLibrary, chosen, userLibrary, "", atA).size(), 2u);

    // The chord box mixes both folders by name; of equal names the chosen folder's comes first.
    WriteChord(own + "am-too.vquor", "am", "A", false);
    std::vector<int> order;
    // An empty filter lists every chord. The optional out-parameter receives the combo-box row
    // order, which must equal ComboOrder computed from the same list.
    const auto all = BuildChordListWithUserFolder(chosenLibrary, chosen, userLibrary, own, {}, &order);
    EXPECT_EQ(order, CChordLibrary::ComboOrder(all));
    // Finds the first row in combo order whose name compares equal to "am". That row being the
    // chosen folder's "Am" shows that the comparison treats the two as equal and that the chosen
    // folder wins the tie.
    const auto firstAm = std::find_if(order.begin(), order.end(), [&all](int row) {
        return CChordLibrary::CompareDisplayNames(all[static_cast<std::size_t>(row)].strDisplay, "am") == 0;
    });
    ASSERT_NE(firstAm, order.end());
    EXPECT_EQ(all[static_cast<std::size_t>(*firstAm)].strDisplay, "Am");
}

// The window marks the user's entries of a whole list at once; each answer is IsEntryInFolder's.
TEST(UserChordList, EntriesInFolderAnswersAsIsEntryInFolder)
{
    // Paths with ".", "..", doubled slashes, trailing slashes, relative forms, a backslash inside
    // a file name and an empty string. Each one is checked against every folder spelling below.
    const std::vector<std::string> paths = {
        "/u/own/a.vquor", "/u/own/sub/a.vquor", "/u/owner/a.vquor", "/u/ow/a.vquor", "/u/own", "/u/own/",
        "/u/./own/a.vquor", "/u/x/../own/a.vquor", "/u//own/a.vquor", "/u/own/./a.vquor", "own/a.vquor",
        "a.vquor", "/a.vquor", "//u/own/a.vquor", "/u/own/a\\b.vquor", "", "/u/own/..", "./own/a.vquor",
    };
    std::vector<ChordListEntry> entries;
    for (const std::string& path : paths)
        entries.push_back(ChordListEntry::Of("x", path));
    // Folder spellings include trailing and doubled slashes, "." and ".." segments, relative
    // forms, the root, a near name and the empty string.
    for (const std::string folder : {"/u/own", "/u/own/", "/u/own//", "/u/./own/", "/u/x/../own", "own", "own/",
                                     "./own", "/", ".", "/u/ow", ""}) {
        const std::vector<bool> inFolder = EntriesInFolder(entries, folder);
        ASSERT_EQ(inFolder.size(), entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i)
            EXPECT_EQ(inFolder[i], IsEntryInFolder(entries[i], folder)) << "'" << paths[i] << "' in '" << folder << "'";
    }
    // Spellings of the same place count; other folders, deeper ones and near names do not.
    EXPECT_EQ(EntriesInFolder(entries, "/u/own/"),
              (std::vector<bool>{true, false, false, false, false, true, true, true, true, true, false, false, false,
                                 true, true, false, false, false}));
}

TEST(KeptChordPlace, NumbersFileAndNameTogetherUntilNeitherIsTaken)
{
    CTempFolder folder;
    // Names already in the list count as taken. The test cases rely on the Cmaj7 entry, which
    // takes a moveable "maj7" kept at C, and on the G/B entry.
    const std::vector<ChordListEntry> listed = {
        ChordListEntry::Of("Cmaj7", "/lib/open-Cmaj7.vquor"),
        ChordListEntry::Of("Dm7 (E shape)", "/lib/E-shape-m7.vquor", NoteFromName("D")),
        ChordListEntry::Of("G/B", "/lib/open-G-over-B.vquor"),
    };
    // The stem is what the file name is built from, and the name is what gets stored. The file and
    // stored fields hold the expected results, which are numbered together.
    struct Case {
        const char* what;
        std::vector<std::string> existing;
        std::string stem;
        std::string name;
        bool moveable;
        std::string file;
        std::string stored;
    };
    // "two files there" traces the numbering: Am7.vquor and Am7 (2).vquor exist, so both the file
    // and the name move to "(3)". A slash becomes "-" in the file name only. "G/B" is listed, so
    // it becomes "G-B (2).vquor" while the stored name is "G/B (2)".
    const std::vector<Case> cases = {
        {"free", {}, "Am7", "Am7", false, "Am7.vquor", "Am7"},
        {"file there", {"Am7.vquor"}, "Am7", "Am7", false, "Am7 (2).vquor", "Am7 (2)"},
        {"two files there", {"Am7.vquor", "Am7 (2).vquor"}, "Am7", "Am7", false, "Am7 (3).vquor", "Am7 (3)"},
        {"fixed name listed, any case", {}, "CMAJ7", "CMAJ7", false, "CMAJ7 (2).vquor", "CMAJ7 (2)"},
        // A moveable "maj7" is listed as Cmaj7 at C: taken by the fixed chord.
        {"moveable name listed at one base note", {}, "Gmaj7", "maj7", true, "Gmaj7 (2).vquor", "maj7 (2)"},
        {"moveable name free", {}, "Am7b5", "m7b5", true, "Am7b5.vquor", "m7b5"},
        {"slash in the name", {}, "G/B", "G/B", false, "G-B (2).vquor", "G/B (2)"},
        {"six-nine", {}, "C6/9", "C6/9", false, "C6-9.vquor", "C6/9"},
        {"only dots", {}, "..", "..", false, "Chord...vquor", ".."},
    };
    for (const Case& c : cases) {
        // Each case gets its own empty temporary folder, so files written for one case never take
        // a name in another.
        CTempFolder here;
        for (const std::string& name : c.existing)
            WriteChord(here.Path(name), "x", "C", false);
        const KeptChordPlace place = ChooseKeptChordPlace(here.Dir(), c.stem, c.name, c.moveable, listed);
        EXPECT_EQ(place.strPath, here.Path(c.file)) << c.what;
        EXPECT_EQ(place.strName, c.stored) << c.what;
    }
    // A link whose target is missing still holds its name: writing there would go through it.
    fs::create_symlink(folder.Path("elsewhere.vquor"), folder.Path("Am.vquor"));
    EXPECT_EQ(ChooseKeptChordPlace(folder.Dir(), "Am", "Am", false, {}).strPath, folder.Path("Am (2).vquor"));
}
