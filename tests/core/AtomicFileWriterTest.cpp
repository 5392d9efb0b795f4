#include "util/AtomicFileWriter.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::size_t CountEntries(const fs::path& folder)
{
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++count;
    return count;
}

} // namespace

TEST(AtomicFileWriter, WritesNewAndReplacesOldFiles)
{
    CTempFolder folder;
    const std::string path = folder.Path("chord.vquor");
    const std::string bytes("one\0two", 7);
    ASSERT_TRUE(WriteFileAtomically(path, bytes));
    EXPECT_EQ(CTempFolder::Read(path), bytes);

    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(CTempFolder::Read(path), "new");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    ASSERT_TRUE(WriteFileAtomically(path, ""));
    EXPECT_EQ(fs::file_size(path), 0u);
    EXPECT_EQ(CountEntries(folder.Dir()), 1u);   // no temporary file left behind
}

TEST(AtomicFileWriter, FailureLeavesTheOldFileAlone)
{
    CTempFolder folder;
    const std::string path = folder.Write("keep.vquor", "old content");

    // A folder in the target's place, a missing folder, an empty path.
    fs::create_directory(folder.Path("dir"));
    EXPECT_FALSE(WriteFileAtomically(folder.Path("dir"), "x"));
    EXPECT_FALSE(WriteFileAtomically(folder.Path("missing/x.vquor"), "x"));
    EXPECT_FALSE(WriteFileAtomically("", "x"));

    if (geteuid() != 0) {   // root writes into read-only folders anyway
        fs::permissions(folder.Dir(), fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
        EXPECT_FALSE(WriteFileAtomically(path, "new content"));
        fs::permissions(folder.Dir(), fs::perms::owner_all, fs::perm_options::replace);
    }
    EXPECT_EQ(CTempFolder::Read(path), "old content");
    EXPECT_EQ(CountEntries(folder.Dir()), 2u);
}

// A file-size limit makes the write fail part way, like a full disk, even for root.
TEST(AtomicFileWriter, ShortWriteIsReportedAndKeepsTheOldFile)
{
    CTempFolder folder;
    const std::string path = folder.Write("big.vquor", "old content");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool written = WriteFileAtomically(path, std::string(100000, 'x'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(CTempFolder::Read(path), "old content");
    EXPECT_EQ(CountEntries(folder.Dir()), 1u);
}

TEST(AtomicFileWriter, ReplacesTheFileALinkPointsTo)
{
    CTempFolder folder;
    const std::string real = folder.Write("real.ini", "old");
    const fs::path link = folder.Path("link.ini");
    fs::create_symlink(real, link);
    ASSERT_TRUE(WriteFileAtomically(link.string(), "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(CTempFolder::Read(real), "new");
}
