/*
 * Checks how CChordLibrary lists chord files from a folder: each fixture test writes shapes into
 * its own temporary folder with CChordShape, builds the list with BuildList and checks the
 * entries, the filters, the chord box order from ComboOrder and the file cache across rebuilds.
 * The fixture's single CChordLibrary is reused by every build in a test, so later builds see what
 * earlier ones cached. Shown maps the rows of ComboOrder back to display names, which is how most
 * tests compare results. The standalone tests cover the case folding of CompareDisplayNames and
 * the folder fallback of ChooseFolder.
 */
#include "library/ChordLibrary.h"
#include "model/ChordShape.h"
#include "table/ClassTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace {

// Aggregate in declaration order, so {"Am", "A", true} sets name, base note and moveable; anything
// left out stays a fixed, non-scale shape of difficulty 0 at base note A.
struct ShapeFields {
    std::string strName;
    std::string strBase = "A";
    bool bMoveable = false;
    bool bScale = false;
    int nDifficulty = 0;
};

class ChordLibraryFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device random;
        // A random number in the name keeps tests that run at the same time from sharing a folder.
        m_Folder = fs::temp_directory_path() / ("quorvel-library-" + std::to_string(random()));
        fs::create_directories(m_Folder);
    }
    void TearDown() override
    {
        // The error_code overload keeps a failed removal from throwing during teardown.
        std::error_code error;
        fs::remove_all(m_Folder, error);
    }

    std::string PathOf(const std::string& file) const { return (m_Folder / file).string(); }

    // Sets two marks so that every written file holds at least one marked note. It uses EXPECT
    // rather than ASSERT because gtest's ASSERT macros can only be used in functions that return
    // void. It returns the path so tests can compare it with entry.Path().
    std::string Write(const std::string& file, const ShapeFields& fields, bool binary = false)
    {
        CChordShape shape;
        shape.ResetForNew();
        shape.SetChordName(fields.strName);
        shape.SetStoredBaseNoteName(fields.strBase);
        shape.SetMoveable(fields.bMoveable);
        shape.SetIsScale(fields.bScale);
        shape.SetDifficulty(fields.nDifficulty);
        shape.SetMark(4, 0, "0");
        shape.SetMark(3, 2, "2");
        const std::string path = PathOf(file);
        EXPECT_TRUE(binary ? shape.SaveBinaryFile(path) : shape.SaveXmlFile(path)) << path;
        return path;
    }

    void WriteBytes(const std::string& file, const std::string& bytes)
    {
        // Binary and truncating, so the file holds exactly these bytes, embedded NULs included.
        std::ofstream out(m_Folder / file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    std::vector<ChordListEntry> Build(const ChordListFilter& filter = {})
    {
        return m_Library.BuildList(m_Folder.string(), filter);
    }

    // The display names in the order the chord box shows them.
    std::vector<std::string> Shown(const ChordListFilter& filter = {})
    {
        auto entries = Build(filter);
        std::vector<std::string> names;
        for (int row : CChordLibrary::ComboOrder(entries))
            names.push_back(entries[static_cast<size_t>(row)].strDisplay);
        return names;
    }

    static ChordListFilter Base(const std::string& note)
    {
        ChordListFilter filter;
        filter.strBaseNote = note;
        return filter;
    }

    fs::path m_Folder;
    CChordLibrary m_Library;
};

using Names = std::vector<std::string>;

TEST_F(ChordLibraryFolder, FixedShapeIsListedOnlyAtItsOwnBaseNote)
{
    // A fixed shape has an empty BaseNote and is listed only under a base-note filter equal to its
    // stored base note.
    const std::string path = Write("am.vquor", {"Am", "A"});
    auto all = Build();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].strDisplay, "Am");
    EXPECT_EQ(all[0].Path(), path);
    EXPECT_EQ(all[0].BaseNote(), "");
    EXPECT_EQ(Shown(Base("A")), Names{"Am"});
    EXPECT_TRUE(Shown(Base("C")).empty());
}

TEST_F(ChordLibraryFolder, MoveableShapeGivesTwelveSortedEntries)
{
    const std::string path = Write("m.vquor", {"m", "A", true});
    auto entries = Build();
    // A moveable shape gives one entry per note, all opening the same file.
    ASSERT_EQ(entries.size(), 12u);
    for (int u = 0; u < 12; ++u) {
        EXPECT_EQ(entries[static_cast<size_t>(u)].BaseNote(), NoteName(u)) << "scan order is C..B";
        EXPECT_EQ(entries[static_cast<size_t>(u)].Path(), path);
    }
    // Sorting folds letters but not '#': "A#m" comes before "Am" because '#' (0x23) is below the
    // folded 'm' (0x6D).
    EXPECT_EQ(Shown(), (Names{"A#m", "Am", "Bm", "C#m", "Cm", "D#m", "Dm", "Em", "F#m", "Fm", "G#m", "Gm"}));
    auto atD = Build(Base("D"));
    ASSERT_EQ(atD.size(), 1u);
    EXPECT_EQ(atD[0].strDisplay, "Dm");
    EXPECT_EQ(atD[0].BaseNote(), "D");
}

TEST_F(ChordLibraryFolder, UnnamedShapeShowsItsFileName)
{
    Write("x.vquor", {"", "C"});
    Write("y.vquor", {"", "C", true});
    // A fixed shape without a name shows its file name. A moveable one shows its file name after
    // the base note, so at C it reads "Cy.vquor", which sorts before "x.vquor".
    EXPECT_EQ(Shown(Base("C")), (Names{"Cy.vquor", "x.vquor"}));
}

TEST_F(ChordLibraryFolder, FiltersByTypeDifficultyAndName)
{
    Write("a.vquor", {"Am", "A", false, false, 0});
    Write("b.vquor", {"Am7", "A", false, false, 1});
    // The leading space makes the display at A read "A blues scale". The type filter in the cases
    // below uses 1 for scales, 0 for chords and -1 for both.
    Write("c.vquor", {" blues scale", "F", true, true, 2});
    Write("d.vquor", {"m7 (E shape)", "F", true, false, 1});
    struct Case {
        int type, difficulty;
        std::string text;
        Names expected;
    };
    const Names all = {"A blues scale", "Am", "Am7", "Am7 (E shape)"};
    const Case cases[] = {
        {-1, -1, "", all},
        {1, -1, "", {"A blues scale"}},
        {0, -1, "", {"Am", "Am7", "Am7 (E shape)"}},
        {-1, 0, "", {"Am"}},
        {-1, 1, "", {"Am7", "Am7 (E shape)"}},
        {0, 2, "", {}},
        {7, 9, "", all},  // values outside the known ones filter nothing
        // The name filter is case-sensitive and looks at the shape's own name, before the base note.
        {-1, -1, "m7", {"Am7", "Am7 (E shape)"}},
        {-1, -1, "M7", {}},
        {-1, -1, "Am7", {"Am7"}},
        {-1, -1, "scale", {"A blues scale"}},
    };
    for (const auto& c : cases) {
        // Every case lists at base note A, where the fixed shapes and the moveable ones are all
        // listed.
        ChordListFilter filter = Base("A");
        filter.nFilterType = c.type;
        filter.nFilterDifficulty = c.difficulty;
        filter.strFilterString = c.text;
        EXPECT_EQ(Shown(filter), c.expected) << c.type << " " << c.difficulty << " '" << c.text << "'";
    }
}

// Two entries may share a display name; each keeps its own row, so choosing one opens its own file.
TEST_F(ChordLibraryFolder, EqualNamesKeepTheirOwnRows)
{
    const std::string first = Write("1.vquor", {"Am", "A"});
    const std::string second = Write("2.vquor", {"AM", "A"});
    Write("3.vquor", {"Am7", "A"});
    auto entries = Build();
    auto order = CChordLibrary::ComboOrder(entries);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[static_cast<size_t>(order[0])].Path(), first);
    EXPECT_EQ(entries[static_cast<size_t>(order[1])].Path(), second);
    // Matching ignores case, and "aM" matches both "Am" and "AM" but gives 0, the first of them.
    // The trailing space in "Am " finds nothing, so names are not trimmed.
    EXPECT_EQ(CChordLibrary::FindDisplayName(entries, order, "aM"), 0);
    EXPECT_EQ(CChordLibrary::FindDisplayName(entries, order, "am7"), 2);
    EXPECT_EQ(CChordLibrary::FindDisplayName(entries, order, "Am "), -1);

    CClassTable table;
    CChordLibrary::FillChordListTable(entries, table);
    EXPECT_EQ(table.GetColumnCount(), 3);
    // The table gets one row more than there are entries.
    ASSERT_EQ(table.GetRowCount(), 4);
    EXPECT_EQ(table.GetText(1, 1), second);
    EXPECT_EQ(table.GetText(0, 3), "");
}

// A folder of guitar and ukulele shapes (as the bundled library is) lists each instrument's
// shapes on their own, in the box's order, whichever instrument was listed first.
TEST_F(ChordLibraryFolder, AFolderOfTwoInstrumentsListsEachInstrumentInOrder)
{
    Write("am.vquor", {.strName = "Am", .strBase = "A"});
    Write("em.vquor", {.strName = "Em", .strBase = "E"});
    for (const char* name : {"c.vquor", "a.vquor"}) {
        CChordShape shape;
        // These ukulele shapes are written without ResetForNew, unlike those from Write. The Write
        // shapes above are the ones the "guitar" filter lists.
        shape.SetInstrument(*Instrument::Find("ukulele"));
        shape.SetChordName(name[0] == 'c' ? "C" : "A");
        shape.SetStoredBaseNoteName(name[0] == 'c' ? "C" : "A");
        shape.SetMark(0, 3, "3");
        ASSERT_TRUE(shape.SaveXmlFile(PathOf(name)));
    }
    struct Case { const char* instrument; std::vector<std::string> names; };
    const Case cases[] = {
        {"guitar", {"Am", "Em"}},
        {"ukulele", {"A", "C"}},
        {"", {"A", "Am", "C", "Em"}},
        {"guitar", {"Am", "Em"}},
        {"mandolin", {}},
    };
    for (const Case& c : cases) {
        ChordListFilter filter;
        filter.strInstrument = c.instrument;
        std::vector<int> order;
        // The third argument receives the chord box order for the returned entries.
        const std::vector<ChordListEntry> entries = m_Library.BuildList(m_Folder.string(), filter, &order);
        std::vector<std::string> names;
        for (const int row : order)
            names.push_back(entries.at(static_cast<size_t>(row)).strDisplay);
        EXPECT_EQ(names, c.names) << c.instrument;
        EXPECT_EQ(order.size(), entries.size()) << c.instrument;
    }
}

TEST(ChordLibraryOrder, FoldsOnlyAsciiLetters)
{
    struct Case { const char* a; const char* b; int sign; };
    const Case cases[] = {
        {"A#m", "Am", -1}, {"am", "AM", 0}, {"Bm", "C#m", -1}, {"C", "Cm", -1},
        {"a_", "A_", 0}, {"_", "a", -1},                 // letters fold down, so "_" sorts before them
        {"\xC3\x84", "\xC3\xA4", -1}, {"z", "\xC3\xA4", -1}, // other bytes compare as they are
        // Long names that agree in their first 8 or 16 bytes, or start one another.
        {"C#m7 shape 12345678", "c#M7 SHAPE 1234567", 1}, {"Abcdefghijklmnop", "abcdefghijklmnopq", -1},
        {"abcdefgh", "ABCDEFGH\x01", -1}, {"Dm7b5 (A shape) x", "dm7b5 (a shape) X", 0},
        {"Dm7b5 (A shape) \xC3", "Dm7b5 (A shape) z", 1},
        // Only A-Z fold: not the bytes around them, nor bytes whose low seven bits spell a letter.
        {"@", "a", -1}, {"Z", "[", 1}, {"`", "A", -1}, {"\xC1", "\xE1", -1}, {"abcdefghi\xDA", "ABCDEFGHI\xFA", -1},
    };
    for (const auto& c : cases) {
        const int got = CChordLibrary::CompareDisplayNames(c.a, c.b);
        // Only the sign of the result counts, so it is reduced to -1, 0 or 1.
        EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a << " vs " << c.b;
        // Swapping the arguments must flip the sign.
        EXPECT_EQ(-CChordLibrary::CompareDisplayNames(c.b, c.a) > 0, c.sign > 0) << c.b << " vs " << c.a;
    }
    // The chord box order agrees with the comparison and keeps equal names in scan order, for a
    // short list and for one long enough to be sorted in two halves (equal names in both).
    for (const int copies : {1, 1000}) {
        std::vector<ChordListEntry> entries;
        for (int copy = 0; copy < copies; ++copy) {
            for (const auto& c : cases) {
                // The path is just the entry's index as text, so the order can be traced back to
                // the scan.
                entries.push_back(ChordListEntry::Of(c.a, std::to_string(entries.size())));
                entries.push_back(ChordListEntry::Of(c.b, std::to_string(entries.size())));
            }
        }
        std::vector<int> expected(entries.size());
        for (size_t i = 0; i < expected.size(); ++i)
            expected[i] = static_cast<int>(i);
        // stable_sort over the indexes keeps equal names in scan order, which ComboOrder must
        // match.
        std::stable_sort(expected.begin(), expected.end(), [&entries](int a, int b) {
            return CChordLibrary::CompareDisplayNames(entries[static_cast<size_t>(a)].strDisplay,
                                                      entries[static_cast<size_t>(b)].strDisplay) < 0;
        });
        EXPECT_EQ(CChordLibrary::ComboOrder(entries), expected) << entries.size() << " entries";
    }
}

TEST_F(ChordLibraryFolder, SkipsWhatNeitherReaderAccepts)
{
    Write("xml.vquor", {"Am", "A"});
    // Both the XML and the binary format are accepted.
    Write("binary.vquor", {"Dm", "D"}, true);
    WriteBytes("empty.vquor", "");
    WriteBytes("text.vquor", "just some text\n");
    // The data stops partway through the header.
    WriteBytes("cut.vquor", "<CLASS_TABLE_XML>\r\n<CLASS_TABLE_ROWS>8</CLASS_TABLE_ROWS>\r\n<CLASS_TABLE_COLUMNS>25");
    WriteBytes("zeros.vquor", std::string(5000, '\0'));
    WriteBytes("readme.txt", "not listed at all");
    // A directory whose name ends in .vquor must be skipped, not opened.
    fs::create_directory(m_Folder / "folder.vquor");
#if !defined(_WIN32)
    // Opening a pipe for reading would wait for a writer that never comes.
    ASSERT_EQ(::mkfifo((m_Folder / "pipe.vquor").c_str(), 0600), 0);
#endif
    {
        // Larger than any chord file: skipped without reading it whole.
        std::ofstream huge(m_Folder / "huge.vquor", std::ios::binary);
        // seekp past the end and put make the file two bytes larger than the limit, without
        // writing the bytes in between.
        huge.seekp(static_cast<std::streamoff>(CChordLibrary::kMaxChordFileBytes) + 1);
        huge.put('x');
    }
    EXPECT_EQ(Shown(), (Names{"Am", "Dm"}));
}

TEST_F(ChordLibraryFolder, MissingFolderListsNothing)
{
    // A folder that does not exist gives an empty list.
    EXPECT_TRUE(m_Library.BuildList((m_Folder / "missing").string(), {}).empty());
    ChordListFilter filter;
    filter.strBaseNote = "H";
    Write("m.vquor", {"m", "A", true});
    // Even a moveable shape, which is listed at every note, gives nothing here.
    EXPECT_TRUE(Build(filter).empty()) << "a base note that is no note name lists nothing";
}

TEST_F(ChordLibraryFolder, ChangedAddedAndRemovedFilesShowAtTheNextBuild)
{
    // Times a day old count as settled, so the cache may be used for these files.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
    const std::string a = Write("a.vquor", {"Am", "A"});
    const std::string b = Write("b.vquor", {"Dm", "D"});
    fs::last_write_time(a, old);
    fs::last_write_time(b, old);
    EXPECT_EQ(Shown(), (Names{"Am", "Dm"}));
    EXPECT_EQ(m_Library.CachedFileCount(), 2u);

    // Same size, other content, a different (still old) time: read again.
    Write("a.vquor", {"Em", "E"});
    fs::last_write_time(a, old + std::chrono::seconds(1));
    fs::remove(b);
    Write("c.vquor", {"Gm", "G"});
    EXPECT_EQ(Shown(), (Names{"Em", "Gm"}));
    // Two files remain after b is removed and c is added, and the cache holds only those two.
    EXPECT_EQ(m_Library.CachedFileCount(), 2u) << "a removed file leaves the cache";
}

// A coarse file-system clock can give a rewritten file the same time as before; a file written
// moments before it was read is therefore read again rather than taken from the cache.
TEST_F(ChordLibraryFolder, RecentlyWrittenFilesAreNotTrustedToTheCache)
{
    const std::string a = Write("a.vquor", {"Am", "A"});
    const auto time = fs::last_write_time(a);
    EXPECT_EQ(Shown(), Names{"Am"});
    // The rewrite has the same size as before, and restoring the old time makes the file look
    // unchanged, yet the next build must still show the new name.
    Write("a.vquor", {"Em", "E"});
    fs::last_write_time(a, time);
    EXPECT_EQ(Shown(), Names{"Em"});
}

TEST_F(ChordLibraryFolder, ReadsNamesInTheChosenCharset)
{
    // "Dur" with an a-umlaut, stored in code page 1252 as the single byte E4.
    CChordShape shape;
    shape.ResetForNew();
    // The charset is set on the table before saving, so the name is written in that code page.
    shape.Table().SetCharset(1252);
    shape.SetChordName("D\xC3\xA4r");
    shape.SetStoredBaseNoteName("C");
    ASSERT_TRUE(shape.SaveXmlFile(PathOf("latin.vquor")));
    ChordListFilter filter;
    filter.nCharset = 1252;
    // Read with the charset it was saved in, the name comes back as the UTF-8 text that was set.
    EXPECT_EQ(Shown(filter), Names{"D\xC3\xA4r"});
    filter.nCharset = 65001;
    // Read as 65001, the stored byte is passed through as it stands.
    EXPECT_EQ(Shown(filter), Names{"D\xE4r"}) << "the cached reading of another charset is not reused";
}

TEST(ChordLibraryFolderChoice, FallsBackToTheDefaultFolder)
{
    const std::string existing = fs::temp_directory_path().string();
    // The second argument is used only when the flag is true and the folder exists; otherwise the
    // default is returned, and whether the default exists is not checked.
    EXPECT_EQ(CChordLibrary::ChooseFolder(true, existing, "/default"), existing);
    EXPECT_EQ(CChordLibrary::ChooseFolder(false, existing, "/default"), "/default");
    EXPECT_EQ(CChordLibrary::ChooseFolder(true, existing + "/no-such-folder-here", "/default"), "/default");
}

} // namespace
