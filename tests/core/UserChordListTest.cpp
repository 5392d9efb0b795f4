#include "library/UserChordList.h"
#include "model/ChordShape.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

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
    EXPECT_EQ(Names(entries), (std::vector<std::string> {"Am", "Am7 (E shape)", "Am9 (mine)", "Am (my voicing)"}));
    // The same filters apply to both folders.
    ChordListFilter named = atA;
    named.strFilterString = "mine";
    EXPECT_EQ(Names(BuildChordListWithUserFolder(chosenLibrary, chosen, userLibrary, own, named)),
              (std::vector<std::string> {"Am9 (mine)"}));

    // Only the user's own entries are marked as such.
    for (const auto& entry : entries)
        EXPECT_EQ(IsEntryInFolder(entry, own), entry.strPath.find("/own/") != std::string::npos) << entry.strPath;
    EXPECT_TRUE(IsEntryInFolder({"x", own + "a.vquor", ""}, root.Dir() + "own"));
    EXPECT_FALSE(IsEntryInFolder({"x", own + "deeper/a.vquor", ""}, own));
    EXPECT_FALSE(IsEntryInFolder({"x", own + "a.vquor", ""}, ""));

    // A missing own folder, or the chosen folder chosen as the own one, adds nothing twice.
    EXPECT_EQ(BuildChordListWithUserFolder(chosenLibrary, chosen, userLibrary, root.Dir() + "missing/", atA).size(), 2u);
    EXPECT_EQ(BuildChordListWithUserFolder(chosenLibrary, chosen, userLibrary, root.Dir() + "library", atA).size(), 2u);
    EXPECT_EQ(BuildChordListWithUserFolder(chosenLibrary, chosen, userLibrary, "", atA).size(), 2u);
}
