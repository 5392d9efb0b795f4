/*
 * Tests the path-splitting helpers, the file existence, size, date and whole-file reading helpers,
 * and CFileFinder, which lists the files of one folder that pass an extension filter. Each
 * filesystem test works inside its own CTempFolder. ListFolder drives the finder the way callers
 * must, FindFirst once and then FindNext until it returns false, keeping non-empty paths and
 * counting empty answers, which stand for entries the finder passes over. ListNames is checked to
 * give the same names, in the same order, in one call.
 */
#include "util/FileFinder.h"
#include "util/FileHelpers.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

TEST(FileHelpers, PathParts)
{
    struct Case
    {
        std::string path;
        std::string folder;
        std::string name;
        std::string extension;
    };
    // The extension is compared lowered; with no separator the folder part is the whole path, and
    // the extension runs from the last dot even across a separator, as in ".dir\\file".
    const std::vector<Case> cases = {
        {"C:\\Data\\x.vquor", "C:\\Data\\", "x.vquor", ".vquor"},
        {"/home/me/G.VQUOR", "/home/me/", "G.VQUOR", ".vquor"},
        {"x.vquor", "x.vquor", "x.vquor", ".vquor"},
        {"\\x", "\\x", "\\x", ""},
        {"a/b", "a/", "b", ""},
        {"C:\\a\\b\\", "C:\\a\\b\\", "b\\", ""},
        {"C:\\my.dir\\file", "C:\\my.dir\\", "file", ".dir\\file"},
        {".hidden", ".hidden", ".hidden", ""},
        {"", "", "", ""},
        // Every letter is lowered, not only ASCII ones; bytes that are not UTF-8 stay.
        {"/m/Dur.ÄKKORD", "/m/", "Dur.ÄKKORD", ".äkkord"},
        {"/m/x.ΣΟΛ", "/m/", "x.ΣΟΛ", ".σολ"},
        {"/m/x.Ωx\xFFÉ", "/m/", "x.Ωx\xFFÉ", ".ωx\xFFé"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetFolderPart(c.path), c.folder) << c.path;
        EXPECT_EQ(GetFileNamePart(c.path), c.name) << c.path;
        EXPECT_EQ(GetExtensionLower(c.path), c.extension) << c.path;
    }
}

TEST(FileHelpers, ExistenceSizeAndDate)
{
    CTempFolder folder;
    const std::string file = folder.Write("a.vquor", "12345");
    const std::string missing = folder.Path("none");

    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(FolderExists(file));
    EXPECT_TRUE(FolderExists(folder.Dir()));
    EXPECT_FALSE(FileExists(folder.Dir()));
    EXPECT_FALSE(FileExists(missing));
    EXPECT_FALSE(FolderExists(missing));
    EXPECT_FALSE(FileExists(""));

    // Preset to 99 so the failing call below is seen to reset the size to 0.
    std::uint32_t size = 99;
    EXPECT_TRUE(GetFileSizeValue(file, size));
    EXPECT_EQ(size, 5u);
    EXPECT_FALSE(GetFileSizeValue(missing, size));
    EXPECT_EQ(size, 0u);

    EXPECT_EQ(GetFileDateText(missing), "");
    EXPECT_TRUE(std::regex_match(GetFileDateText(file),
                                 std::regex(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})")));
}

TEST(FileHelpers, ReadWholeFile)
{
    CTempFolder folder;
    // An embedded NUL and a CR LF, with the length given explicitly so the NUL is kept, check that
    // reading returns the bytes unchanged.
    const std::string bytes("a\0b\r\n", 5);
    const std::string file = folder.Write("f.bin", bytes);
    std::string read;
    EXPECT_TRUE(ReadWholeFile(file, read));
    EXPECT_EQ(read, bytes);
    // The file has 5 bytes, over the limit of 4, so the read fails and leaves the output empty.
    EXPECT_FALSE(ReadWholeFile(file, read, 4));   // over the limit
    EXPECT_EQ(read, "");
    EXPECT_FALSE(ReadWholeFile(folder.Path("none"), read));
    EXPECT_FALSE(ReadWholeFile(folder.Dir(), read));
    EXPECT_FALSE(ReadWholeFile("", read));
}

namespace {

std::vector<std::string> ListFolder(const std::string& folder, const std::string& filter, int& emptyAnswers)
{
    CFileFinder finder;
    CFileFinderOptions options;
    options.m_strStartFolder = folder;
    options.m_strExtensionFilter = filter;
    finder.SetOptions(options);
    std::vector<std::string> found;
    emptyAnswers = 0;
    std::string path;
    std::uint32_t size = 0;
    std::int64_t time = 0;
    bool more = finder.FindFirst(path, size, time);
    while (more) {
        // An empty path with a true result marks a skipped entry, not the end of the listing.
        if (path.empty())
            ++emptyAnswers;
        else
            found.push_back(path);
        more = finder.FindNext(path, size, time);
    }
    return found;
}

} // namespace

TEST(FileFinder, ListsOnlyVisibleFilesWithTheExtension)
{
    CTempFolder folder;
    for (const char* name : {"a.vquor", "B.VQUOR", "c.txt", "d", ".e.vquor"})
        folder.Write(name, "x");
    std::filesystem::create_directory(folder.Path("f.vquor"));
    const std::string start = folder.Dir();

    int skipped = 0;
    const std::vector<std::string> found = ListFolder(start, ".vquor", skipped);
    // Case of the extension does not matter; the four empty answers come from c.txt, d, the hidden
    // .e.vquor and the folder f.vquor.
    EXPECT_EQ(found, (std::vector<std::string>{start + "B.VQUOR", start + "a.vquor"}));
    EXPECT_EQ(skipped, 4);

    // Semicolons separate several extensions, matched without regard to case: two .vquor files
    // plus c.txt make three.
    const std::vector<std::string> two = ListFolder(start, ".TXT;.vquor", skipped);
    EXPECT_EQ(two.size(), 3u);
    const std::vector<std::string> all = ListFolder(start, "*", skipped);
    EXPECT_EQ(all.size(), 4u);   // every visible file, "d" included

    // Without the trailing separator the same files are found, with a separator put in.
    EXPECT_EQ(ListFolder(folder.Dir().substr(0, folder.Dir().size() - 1), ".vquor", skipped), found);

    // The names alone, in one call, are the same files in the same order.
    for (const char* filter : {".vquor", ".TXT;.vquor", "*"}) {
        std::vector<std::string> expected;
        for (const std::string& path : ListFolder(start, filter, skipped))
            expected.push_back(path.substr(start.size()));
        CFileFinder finder;
        finder.SetOptions({start, filter});
        // Prefilled so the check below shows that ListNames replaces the contents rather than
        // appending.
        std::vector<std::string> names = {"left over"};
        EXPECT_TRUE(finder.ListNames(names));
        EXPECT_EQ(names, expected) << filter;
    }
}

TEST(FileFinder, ReportsSizeAndTime)
{
    CTempFolder folder;
    folder.Write("x.vquor", "1234567");
    CFileFinder finder;
    finder.SetOptions({folder.Dir(), ".vquor"});
    std::string path;
    std::uint32_t size = 0;
    std::int64_t time = 0;
    ASSERT_TRUE(finder.FindFirst(path, size, time));
    EXPECT_EQ(size, 7u);
    EXPECT_GT(time, 1600000000);
    // The listing's time is the one the file helpers give, also for a time between two seconds.
    const std::filesystem::path file = folder.Path("x.vquor");
    // Moving the time back by 30 hours and 700 milliseconds leaves a fraction of a second, and
    // both APIs must round it alike.
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) -
                                               std::chrono::hours(30) - std::chrono::milliseconds(700));
    ASSERT_TRUE(finder.FindFirst(path, size, time));
    EXPECT_EQ(time, GetFileTimeValue(file));
    // At the end of the listing FindNext returns false and clears the path.
    EXPECT_FALSE(finder.FindNext(path, size, time));
    EXPECT_EQ(path, "");
}

TEST(FileFinder, MissingOrEmptyFolder)
{
    CTempFolder folder;
    int skipped = 0;
    // A missing folder ends the listing at once, with no skipped entries either.
    EXPECT_TRUE(ListFolder(folder.Path("missing") + "/", "*", skipped).empty());
    EXPECT_EQ(skipped, 0);

    CFileFinder finder;
    finder.SetOptions({folder.Path("missing") + "/", "*"});
    std::string path = "x";
    std::uint32_t size = 1;
    std::int64_t time = 1;
    EXPECT_FALSE(finder.FindFirst(path, size, time));
    EXPECT_EQ(path, "");

    std::vector<std::string> names = {"left over"};
    EXPECT_FALSE(finder.ListNames(names));
    // A failed ListNames also clears the list it was given.
    EXPECT_TRUE(names.empty());

    finder.SetOptions({folder.Dir(), "*"});
    EXPECT_TRUE(finder.ListNames(names));
    EXPECT_TRUE(names.empty());
    // An empty folder answers FindFirst with true and an empty path, then ends on FindNext.
    EXPECT_TRUE(finder.FindFirst(path, size, time));   // an empty folder is still a folder
    EXPECT_EQ(path, "");
    EXPECT_FALSE(finder.FindNext(path, size, time));
}
