#include "util/AtomicFileWriter.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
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

// Runs check in a child process (as the unprivileged user "nobody" when asUser is set and the
// tests run as root) and answers whether it returned true there.
bool InChild(const std::function<bool()>& check, bool asUser = false)
{
    const pid_t child = fork();
    if (child == 0) {
        if (asUser && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(2);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct stat StatusOf(const std::string& path)
{
    struct stat status {};
    stat(path.c_str(), &status);
    return status;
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

    // A read-only file, also in a folder nobody may change: refused for every user, root included
    // (a writable file in such a folder is written in place, see below).
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read, fs::perm_options::replace);
    EXPECT_FALSE(WriteFileAtomically(path, "new content"));
    fs::permissions(folder.Dir(), fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    EXPECT_FALSE(WriteFileAtomically(path, "new content"));
    fs::permissions(folder.Dir(), fs::perms::owner_all, fs::perm_options::replace);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    EXPECT_EQ(CTempFolder::Read(path), "old content");
    EXPECT_EQ(CountEntries(folder.Dir()), 2u);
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

TEST(AtomicFileWriter, FileTheUserMayNotWriteIsNotWritten)
{
    CTempFolder folder;
    const std::string path = folder.Write("read-only.vquor", "old");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::replace);
    // Read-only for everybody is read-only for the administrator too.
    EXPECT_FALSE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(CTempFolder::Read(path), "old");
    // A file of root's that another user may only read.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                    fs::perms::others_read, fs::perm_options::replace);
    if (geteuid() == 0) {
        EXPECT_FALSE(InChild([&] { return WriteFileAtomically(path, "new"); }, true));
        EXPECT_EQ(CTempFolder::Read(path), "old");
    }
    EXPECT_EQ(CountEntries(folder.Dir()), 1u);
}

TEST(AtomicFileWriter, NothingButRegularFilesIsWritten)
{
    CTempFolder folder;
    const std::string pipe = folder.Path("pipe.vquor");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
    fs::create_symlink(pipe, folder.Path("pipe-link.vquor"));
    std::vector<std::string> targets = {pipe, folder.Path("pipe-link.vquor")};
    // A device node of its own (the kind /dev/null is), where the system lets us make one.
    const std::string device = folder.Path("device.vquor");
    if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        fs::create_symlink(device, folder.Path("device-link.vquor"));
        targets.push_back(device);
        targets.push_back(folder.Path("device-link.vquor"));
    }
    fs::create_symlink(folder.Path("nowhere.vquor"), folder.Path("dangling.vquor"));
    targets.push_back(folder.Path("dangling.vquor"));
    for (const std::string& target : targets)
        EXPECT_FALSE(WriteFileAtomically(target, "new")) << target;
    EXPECT_TRUE(fs::is_fifo(pipe));
    if (targets.size() > 3) {
        EXPECT_TRUE(fs::is_character_file(device));
    }
    EXPECT_TRUE(fs::is_symlink(folder.Path("pipe-link.vquor")));
    EXPECT_FALSE(fs::exists(folder.Path("nowhere.vquor")));
}

TEST(AtomicFileWriter, SecondHardLinkSeesTheNewContent)
{
    CTempFolder folder;
    const std::string path = folder.Write("chord.vquor", "old content, longer than the new");
    fs::create_hard_link(path, folder.Path("other-name.vquor"));
    const ino_t inode = StatusOf(path).st_ino;
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(CTempFolder::Read(path), "new");
    EXPECT_EQ(CTempFolder::Read(folder.Path("other-name.vquor")), "new");
    EXPECT_EQ(StatusOf(path).st_ino, inode);
    EXPECT_EQ(StatusOf(path).st_nlink, 2u);
    EXPECT_EQ(CountEntries(folder.Dir()), 2u);
}

// A portable installation in a folder only root may change, whose files were made writable for
// the user: the user's saves go into the files themselves.
TEST(AtomicFileWriter, WritableFileInAFolderTheUserMayNotChange)
{
    CTempFolder folder;
    const std::string path = folder.Write("Quorvel.ini", "old");
    if (geteuid() == 0) {
        ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
    } else {
        fs::permissions(folder.Dir(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                        fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
                        fs::perm_options::replace);
    }
    EXPECT_TRUE(InChild([&] { return WriteFileAtomically(path, "new settings"); }, true));
    EXPECT_EQ(CTempFolder::Read(path), "new settings");
    EXPECT_EQ(CountEntries(folder.Dir()), 1u);
    // A file that is not there yet cannot be made there.
    EXPECT_FALSE(InChild([&] { return WriteFileAtomically(folder.Path("new.ini"), "x"); }, true));
    fs::permissions(folder.Dir(), fs::perms::owner_all, fs::perm_options::add);
}

TEST(AtomicFileWriter, AnotherUsersFileKeepsItsOwner)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a file away";
    CTempFolder folder;
    const std::string path = folder.Write("shared.vquor", "old");
    ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(CTempFolder::Read(path), "new");
    EXPECT_EQ(StatusOf(path).st_uid, 65534u);
}

// Temporary files of saves that were killed (kill -9, a power cut) are removed by the next save of
// the same file; one whose save is still running (it holds a lock on it) and those of other files
// stay.
TEST(AtomicFileWriter, NextSaveRemovesStaleTemporaryFiles)
{
    CTempFolder folder;
    const std::string path = folder.Write("c.vquor", "old");
    for (const char* name : {".c.vquor.0123456789ab.tmp", ".c.vquor.fedcba987654.tmp", ".c.vquor.aaaaaaaaaaaa.tmp",
                             ".d.vquor.0123456789ab.tmp", ".c.vquor.notours.tmp", "c.vquor.0123456789ab.tmp"})
        folder.Write(name, std::string(1000, 'x'));
    const int busy = open(folder.Path(".c.vquor.aaaaaaaaaaaa.tmp").c_str(), O_RDONLY);
    ASSERT_GE(busy, 0);
    ASSERT_EQ(flock(busy, LOCK_EX), 0);
    ASSERT_TRUE(InChild([&] { return WriteFileAtomically(path, "new"); }));
    close(busy);
    EXPECT_EQ(CTempFolder::Read(path), "new");
    EXPECT_FALSE(fs::exists(folder.Path(".c.vquor.0123456789ab.tmp")));
    EXPECT_FALSE(fs::exists(folder.Path(".c.vquor.fedcba987654.tmp")));
    for (const char* kept : {".c.vquor.aaaaaaaaaaaa.tmp", ".d.vquor.0123456789ab.tmp", ".c.vquor.notours.tmp",
                             "c.vquor.0123456789ab.tmp"})
        EXPECT_TRUE(fs::exists(folder.Path(kept))) << kept;
}

// Past the file-size limit (ulimit -f) the system sends SIGXFSZ, which ends a program by default.
// A save that runs into it fails like one on a full disk, and the program goes on, whichever way
// the file is written.
TEST(AtomicFileWriter, FileSizeLimitIsAnOrdinaryWriteError)
{
    CTempFolder folder;
    const std::string path = folder.Write("big.vquor", "old content");
    const std::string linked = folder.Write("linked.vquor", "old content");
    fs::create_hard_link(linked, folder.Path("second-name.vquor"));
    for (const std::string& target : {path, linked}) {
        const bool failedCleanly = InChild([&] {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limited{};
            getrlimit(RLIMIT_FSIZE, &limited);
            limited.rlim_cur = 1000;
            if (setrlimit(RLIMIT_FSIZE, &limited) != 0)
                return false;
            return !WriteFileAtomically(target, std::string(100000, 'x'));
        });
        EXPECT_TRUE(failedCleanly) << target;
        EXPECT_EQ(CTempFolder::Read(target), "old content");
    }
    EXPECT_EQ(CountEntries(folder.Dir()), 3u);
}

// The longest names a file system takes (255 bytes, and 85 three-byte characters) can be saved
// again: the temporary file beside them must not be longer than that.
TEST(AtomicFileWriter, LongestFileNamesCanBeSavedAgain)
{
    CTempFolder folder;
    std::string cjk;
    for (int i = 0; i < 85; ++i)
        cjk += "\xe5\x92\x8c";   // 和
    for (const std::string& name : {std::string(255, 'a'), std::string(249, 'b') + ".vquor", cjk}) {
        const std::string path = folder.Path(name);
        ASSERT_TRUE(WriteFileAtomically(path, "first")) << name.size();
        ASSERT_TRUE(WriteFileAtomically(path, "second")) << name.size();
        EXPECT_EQ(CTempFolder::Read(path), "second");
    }
    EXPECT_EQ(CountEntries(folder.Dir()), 3u);
}

TEST(AtomicFileWriter, NewFileIsMadeOnlyWhereNoneIs)
{
    CTempFolder folder;
    const std::string path = folder.Path("Cmaj7.vquor");
    EXPECT_EQ(CreateNewFile(path, "mine"), NewFileResult::Created);
    EXPECT_EQ(CreateNewFile(path, "theirs"), NewFileResult::Exists);
    EXPECT_EQ(CTempFolder::Read(path), "mine");
    fs::create_symlink(folder.Path("nowhere"), folder.Path("link.vquor"));
    EXPECT_EQ(CreateNewFile(folder.Path("link.vquor"), "x"), NewFileResult::Exists);
    EXPECT_EQ(CreateNewFile(folder.Path("missing/x.vquor"), "x"), NewFileResult::Failed);
    EXPECT_FALSE(fs::exists(folder.Path("nowhere")));
    EXPECT_EQ(CountEntries(folder.Dir()), 2u) << "temporary file left behind";

    // Many writers choosing names at once: every name is taken once, and nothing is lost.
    std::vector<std::thread> writers;
    std::atomic<int> created{0};
    for (int w = 0; w < 8; ++w) {
        writers.emplace_back([&, w] {
            for (int n = 1; n <= 16; ++n) {
                const auto result = CreateNewFile(folder.Path("race " + std::to_string(n)), std::to_string(w));
                if (result == NewFileResult::Created) {
                    ++created;
                    return;
                }
            }
        });
    }
    for (auto& writer : writers)
        writer.join();
    EXPECT_EQ(created.load(), 8);
    EXPECT_EQ(CountEntries(folder.Dir()), 10u);
}
