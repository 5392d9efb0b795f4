// The chord list's cache of parsed files, in memory and in the folder's index on disk: whatever
// happened to the files or to the index, the list equals the list of a full read.
#include "library/ChordFolderIndex.h"
#include "library/ChordLibrary.h"
#include "model/ChordShape.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

using Flat = std::vector<std::string>;

Flat Flatten(const std::vector<ChordListEntry>& entries)
{
    Flat flat;
    for (const auto& entry : entries)
        flat.push_back(entry.strDisplay + '\t' + entry.Path() + '\t' + entry.BaseNote());
    return flat;
}

std::string ShapeBytes(const std::string& strName, const std::string& strBase, bool bMoveable, bool bBinary)
{
    CChordShape shape;
    shape.ResetForNew();
    shape.SetChordName(strName);
    shape.SetStoredBaseNoteName(strBase);
    shape.SetMoveable(bMoveable);
    shape.SetMark(3, 2, "2");
    // The bytes the chord file writers would write.
    return bBinary ? shape.Table().BuildBinaryImage() : shape.Table().BuildXmlText();
}

std::int64_t ModifiedNs(const std::string& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
}

void SetModifiedNs(const std::string& path, std::int64_t ns)
{
    const struct timespec times[2] = {{ns / 1000000000, ns % 1000000000}, {ns / 1000000000, ns % 1000000000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// Writes over the file itself (same inode), as an editor saving in place or "cp -p" does.
void WriteInPlace(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// File-system clocks tick every few milliseconds; a change made within the tick of the previous
// one can keep every time of the file. Changes in these tests wait for the next tick.
void NextClockTick()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

class ChordIndexFolder : public ::testing::Test {
protected:
    std::string Folder() const { return m_chords.Dir(); }
    std::string PathOf(const std::string& name) const { return m_chords.Path(name); }

    std::string Write(const std::string& name, const std::string& strChord, const std::string& strBase = "A",
                      bool bMoveable = false, bool bBinary = false)
    {
        const std::string path = PathOf(name);
        WriteInPlace(path, ShapeBytes(strChord, strBase, bMoveable, bBinary));
        return path;
    }

    // A library as a new process has it. Settled means written before the build began here: the
    // tests wait for the clock themselves instead of two seconds.
    CChordLibrary Library(bool bIndex = true) const
    {
        CChordLibrary library;
        if (bIndex)
            library.SetIndexFolder(m_cache.Dir());
        library.SetSettleTime(0);
        return library;
    }

    Flat FullRead() const
    {
        CChordLibrary library = Library(false);
        library.SetThreadCount(1);
        return Flatten(library.BuildList(Folder(), {}));
    }

    std::string IndexFile() const { return CChordFolderIndex::IndexFilePath(m_cache.Dir(), Folder()); }

    // The list with the chord box order the library gives it, which must be the sorted order.
    Flat BuildOrdered(CChordLibrary& library, const ChordListFilter& filter = {}) const
    {
        std::vector<int> order;
        const std::vector<ChordListEntry> entries = library.BuildList(Folder(), filter, &order);
        EXPECT_EQ(order, CChordLibrary::ComboOrder(entries)) << "base note '" << filter.strBaseNote << "'";
        return Flatten(entries);
    }

    CTempFolder m_chords;
    CTempFolder m_cache;
};

// A file replaced by another of the same size whose modification time is set back to the old one,
// to the nanosecond, is still seen: its change time or its inode differs.
TEST_F(ChordIndexFolder, ReplacementsWithTheSameSizeAndTimeAreReadAgain)
{
    struct Case {
        const char* what;
        std::function<void()> replace;
        Flat expected;
    };
    const std::string a = PathOf("a.vquor");
    const std::string b = PathOf("b.vquor");
    const Case cases[] = {
        {"rewritten in place, time set back",
         [&] {
             const std::int64_t time = ModifiedNs(a);
             WriteInPlace(a, ShapeBytes("Em", "E", false, false));
             SetModifiedNs(a, time);
         },
         {"Dm\t" + b + "\t", "Em\t" + a + "\t"}},
        {"swapped with mv",
         [&] {
             fs::rename(a, a + ".swap");
             fs::rename(b, a);
             fs::rename(a + ".swap", b);
         },
         {"Am\t" + b + "\t", "Dm\t" + a + "\t"}},
        {"unpacked anew with the old time",
         [&] {
             const std::int64_t time = ModifiedNs(a);
             fs::remove(a);
             WriteInPlace(a, ShapeBytes("Gm", "G", false, false));
             SetModifiedNs(a, time);
         },
         {"Dm\t" + b + "\t", "Gm\t" + a + "\t"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("a.vquor", "Am", "A");
        Write("b.vquor", "Dm", "D");
        SetModifiedNs(b, ModifiedNs(a));
        for (bool bIndex : {false, true}) {
            CChordLibrary library = Library(bIndex);
            NextClockTick();
            ASSERT_EQ(Flatten(library.BuildList(Folder(), {})), (Flat{"Am\t" + a + "\t", "Dm\t" + b + "\t"}));
            ASSERT_EQ(library.LastBuild().nRead, 2u);
            NextClockTick();
            c.replace();
            auto sorted = Flatten(library.BuildList(Folder(), {}));
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, c.expected) << (bIndex ? "the same process" : "without an index");
            if (bIndex) {
                sorted = Flatten(Library().BuildList(Folder(), {}));
                std::sort(sorted.begin(), sorted.end());
                EXPECT_EQ(sorted, c.expected) << "a new process with the index";
            }
            // Back to the starting point for the next round.
            Write("a.vquor", "Am", "A");
            Write("b.vquor", "Dm", "D");
            SetModifiedNs(b, ModifiedNs(a));
        }
    }
}

TEST_F(ChordIndexFolder, IndexedListEqualsAFullReadThroughRandomChanges)
{
    std::mt19937 random(20261216);
    const char* notes[] = {"C", "D", "E", "F", "G", "A", "B"};
    // Names of one length, so that many rewrites keep the file's size.
    auto name = [&](int n) {
        char text[16];
        std::snprintf(text, sizeof text, "S%03d%c", n, static_cast<char>('a' + random() % 26));
        return std::string(text);
    };
    auto write = [&](int n) {
        Write("f" + std::to_string(n) + ".vquor", name(n), notes[random() % 7], random() % 2 == 0, random() % 4 == 0);
    };
    for (int n = 0; n < 150; ++n)
        write(n);

    // Lists of one base note, or filtered by name, follow the order kept for the whole list.
    ChordListFilter oneNote;
    oneNote.strBaseNote = "E";
    ChordListFilter named;
    named.strFilterString = "1";
    CChordLibrary longLived = Library();
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        NextClockTick();
        const Flat expected = FullRead();
        EXPECT_EQ(BuildOrdered(longLived), expected) << "the running program";
        BuildOrdered(longLived, round % 2 == 0 ? oneNote : named);
        CChordLibrary fresh = Library();
        EXPECT_EQ(BuildOrdered(fresh), expected) << "a new process";
        if (round > 0) {
            EXPECT_TRUE(fresh.LastBuild().bIndexUsed);
            EXPECT_LT(fresh.LastBuild().nRead, fresh.LastBuild().nFiles / 2) << "unchanged files were read";
        }
        CChordLibrary freshForOneNote = Library();
        BuildOrdered(freshForOneNote, oneNote);
        NextClockTick();
        for (int k = 0; k < 25; ++k) {
            const int n = static_cast<int>(random() % 170);
            const std::string path = PathOf("f" + std::to_string(n) + ".vquor");
            const std::string other = PathOf("f" + std::to_string(random() % 170) + ".vquor");
            switch (random() % 7) {
            case 0: {  // same size, same time, other content
                if (!fs::exists(path))
                    break;
                const std::int64_t time = ModifiedNs(path);
                write(n);
                SetModifiedNs(path, time);
                break;
            }
            case 1: write(n); break;
            case 2: fs::remove(path); break;
            case 3:
                if (fs::exists(path) && fs::exists(other) && path != other) {
                    fs::rename(path, path + ".swap");
                    fs::rename(other, path);
                    fs::rename(path + ".swap", other);
                }
                break;
            case 4:
                if (fs::exists(path))
                    fs::rename(path, other);
                break;
            case 5: WriteInPlace(path, "not a chord file"); break;
            case 6:
                if (fs::exists(path))
                    SetModifiedNs(path, ModifiedNs(path) - 1000000000);
                break;
            }
        }
    }
}

TEST_F(ChordIndexFolder, ValidIndexSparesOpeningUnchangedFiles)
{
    for (int n = 0; n < 40; ++n)
        Write("c" + std::to_string(n) + ".vquor", "C" + std::to_string(n), "C", n % 3 == 0, n % 5 == 0);
    NextClockTick();
    const Flat expected = FullRead();

    CChordLibrary first = Library();
    EXPECT_EQ(Flatten(first.BuildList(Folder(), {})), expected);
    EXPECT_EQ(first.LastBuild().nRead, 40u);
    EXPECT_TRUE(first.LastBuild().bIndexWritten);

    CChordLibrary second = Library();
    EXPECT_EQ(Flatten(second.BuildList(Folder(), {})), expected);
    EXPECT_TRUE(second.LastBuild().bIndexUsed);
    EXPECT_EQ(second.LastBuild().nRead, 0u);
    EXPECT_FALSE(second.LastBuild().bIndexWritten) << "nothing changed, nothing to write";

    // Another charset reads the names differently: nothing of the index is used.
    ChordListFilter latin;
    latin.nCharset = 1252;
    CChordLibrary third = Library();
    third.BuildList(Folder(), latin);
    EXPECT_EQ(third.LastBuild().nRead, 40u);

    // Refresh: the cache is dropped and the index not looked at; everything is read once more.
    second.ClearCache();
    EXPECT_EQ(Flatten(second.BuildList(Folder(), {})), expected);
    EXPECT_EQ(second.LastBuild().nRead, 40u);
    EXPECT_TRUE(second.LastBuild().bIndexWritten);
    second.BuildList(Folder(), {});
    EXPECT_EQ(second.LastBuild().nRead, 0u);
}

// A new process takes the folder's names from the index while the folder keeps the stamp the index
// recorded; any name added, removed or renamed gives the folder another stamp and it is listed
// again. Files rewritten in place are still seen, by their own stamps.
TEST_F(ChordIndexFolder, AnUnchangedFolderIsNotListedAgain)
{
    for (int n = 0; n < 20; ++n)
        Write("e" + std::to_string(n) + ".vquor", "E" + std::to_string(n), "E", n % 2 == 0);
    NextClockTick();
    Library().BuildList(Folder(), {});

    // A new process's build: the list of a full read, and whether the folder was listed for it.
    auto freshBuild = [&](bool bListedExpected, std::int64_t nSettleNs = 0) {
        CChordLibrary library = Library();
        library.SetSettleTime(nSettleNs);
        EXPECT_EQ(BuildOrdered(library), FullRead());
        EXPECT_TRUE(library.LastBuild().bIndexUsed);
        EXPECT_EQ(library.LastBuild().bFolderListed, bListedExpected);
        return library.LastBuild();
    };
    EXPECT_EQ(freshBuild(false).nRead, 0u);

    struct Step {
        const char* what;
        std::function<void()> change;
        bool bListed;  // whether the first new process after the change lists the folder
    };
    const std::string fifo = PathOf("pipe.vquor");
    const Step steps[] = {
        {"rewritten in place", [&] { Write("e3.vquor", "F3", "F"); }, false},
        {"added", [&] { Write("new.vquor", "G7", "G"); }, true},
        {"removed", [&] { fs::remove(PathOf("e4.vquor")); }, true},
        {"renamed", [&] { fs::rename(PathOf("e5.vquor"), PathOf("z5.vquor")); }, true},
        {"a pipe that is never read", [&] { ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0); }, true},
        {"the pipe gone", [&] { fs::remove(fifo); }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        NextClockTick();
        step.change();
        NextClockTick();
        freshBuild(step.bListed);
        // The index names every file again, so the next process need not list; but not while the
        // pipe is there, which has a name and no reading to keep.
        freshBuild(fs::exists(fifo));
    }

    // A folder changed within the settling time may change again within the same clock tick and
    // keep its stamp: its stamp is not recorded, and the next process lists it, once.
    NextClockTick();
    fs::remove(PathOf("e6.vquor"));
    freshBuild(true, 3'600'000'000'000);
    freshBuild(true);
    freshBuild(false);
}

TEST_F(ChordIndexFolder, DamagedForeignOrOldIndexesAreNotTrusted)
{
    for (int n = 0; n < 30; ++n)
        Write("d" + std::to_string(n) + ".vquor", "D" + std::to_string(n), "D", n % 2 == 0);
    CTempFolder otherFolder;
    std::ofstream(otherFolder.Path("x.vquor")) << "x";
    NextClockTick();
    const Flat expected = FullRead();
    Library().BuildList(Folder(), {});
    const std::string good = CTempFolder::Read(IndexFile());
    ASSERT_GT(good.size(), 100u);
    {
        CChordLibrary other = Library();
        other.BuildList(otherFolder.Dir(), {});
    }
    const std::string foreign = CTempFolder::Read(CChordFolderIndex::IndexFilePath(m_cache.Dir(), otherFolder.Dir()));
    ASSERT_FALSE(foreign.empty());

    // The layout of an older version, well formed in every other way.
    std::string old = good;
    old[8] = static_cast<char>(old[8] - 1);
    old.resize(old.size() - 8);
    const std::uint64_t sum = CChordFolderIndex::Checksum(old);
    for (int i = 0; i < 8; ++i)
        old += static_cast<char>((sum >> (8 * i)) & 0xFF);

    // Well-formed records in an order the folder listing never gives.
    CChordFolderIndex::Contents contents;
    ASSERT_TRUE(CChordFolderIndex::Parse(good, Folder(), 65001, contents));
    const std::vector<CChordFolderIndex::Record>& records = contents.records;
    const std::vector<std::uint32_t>& order = contents.order;
    ASSERT_GE(records.size(), 2u);
    std::vector<CChordFolderIndex::Record> swapped = records;
    std::swap(swapped[0], swapped[1]);
    std::vector<CChordFolderIndex::Record> twice = records;
    twice[1] = twice[0];
    // Well-formed orders that are not the order of the records' entries.
    ASSERT_GE(order.size(), 2u);
    std::vector<std::uint32_t> orderTwice = order;
    orderTwice[1] = orderTwice[0];
    const std::vector<std::uint32_t> orderShort(order.begin(), order.end() - 1);
    std::vector<std::uint32_t> orderBeyond = order;
    orderBeyond.back() = static_cast<std::uint32_t>(records.size()) << 4;

    struct Case {
        const char* what;
        std::string bytes;
    };
    auto build = [&](const std::vector<CChordFolderIndex::Record>& someRecords, const std::vector<std::uint32_t>& someOrder) {
        return CChordFolderIndex::Build(Folder(), 65001, {someRecords, someOrder, contents.folderStamp});
    };
    std::vector<Case> cases = {
        {"records out of order", build(swapped, order)},
        {"a name twice", build(twice, order)},
        {"an entry twice in the order", build(records, orderTwice)},
        {"an entry missing from the order", build(records, orderShort)},
        {"an order beyond the records", build(records, orderBeyond)},
        {"empty", ""}, {"magic only", good.substr(0, 8)}, {"half", good.substr(0, good.size() / 2)},
        {"last byte missing", good.substr(0, good.size() - 1)}, {"a byte too many", good + "x"},
        {"another folder's", foreign}, {"an older version's", old}, {"text", "chords: all of them\n"},
    };
    for (std::size_t at : {9u, 30u, 100u, static_cast<unsigned>(good.size() / 2)}) {
        std::string flipped = good;
        flipped[at] = static_cast<char>(flipped[at] ^ 0x10);
        cases.push_back({"a flipped bit", flipped});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(IndexFile(), std::ios::binary | std::ios::trunc) << c.bytes;
        CChordLibrary library = Library();
        EXPECT_EQ(Flatten(library.BuildList(Folder(), {})), expected);
        EXPECT_FALSE(library.LastBuild().bIndexUsed);
        EXPECT_EQ(library.LastBuild().nRead, 30u);
        EXPECT_TRUE(library.LastBuild().bIndexWritten) << "a bad index is written anew";
        CChordLibrary after = Library();
        after.BuildList(Folder(), {});
        EXPECT_EQ(after.LastBuild().nRead, 0u);
    }

    // Something that is no file where the index belongs: it is neither read nor replaced.
    fs::remove(IndexFile());
    ASSERT_EQ(::mkfifo(IndexFile().c_str(), 0600), 0);
    CChordLibrary library = Library();
    EXPECT_EQ(Flatten(library.BuildList(Folder(), {})), expected);
    EXPECT_EQ(library.LastBuild().nRead, 30u);
}

TEST_F(ChordIndexFolder, ParallelReadingListsWhatOneThreadLists)
{
    for (int n = 0; n < 600; ++n) {
        const std::string file = "p" + std::to_string(n) + ".vquor";
        if (n % 97 == 5)
            std::ofstream(PathOf(file)) << "damaged";
        else
            Write(file, n % 7 == 0 ? "" : "P" + std::to_string(n), "E", n % 2 == 0, n % 3 == 0);
    }
    const Flat expected = FullRead();
    ASSERT_GT(expected.size(), 3000u);
    for (unsigned threads : {2u, 4u, 0u}) {
        CChordLibrary library = Library(false);
        library.SetThreadCount(threads);
        EXPECT_EQ(Flatten(library.BuildList(Folder(), {})), expected) << threads << " threads";
        EXPECT_EQ(library.LastBuild().nRead, 600u);
    }
}

} // namespace
