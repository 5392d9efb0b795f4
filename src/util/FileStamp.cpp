#include "util/FileStamp.h"

#include "util/FileHelpers.h"

#include <chrono>
#include <filesystem>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

std::int64_t FileStampNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch()).count();
}

#if !defined(_WIN32)

namespace {

std::int64_t Nanoseconds(const struct timespec& time)
{
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

} // namespace

void FillFileStamp(const struct stat& status, FileStamp& stamp)
{
    stamp.nSize = static_cast<std::uint64_t>(status.st_size);
    stamp.nModifiedNs = Nanoseconds(status.st_mtim);
    stamp.nChangedNs = Nanoseconds(status.st_ctim);
    stamp.nInode = static_cast<std::uint64_t>(status.st_ino);
}

bool GetFileStamp(const std::string& strPath, FileStamp& stamp)
{
    struct stat status {};
    if (::stat(strPath.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    FillFileStamp(status, stamp);
    return true;
}

bool ReadFileWithStamp(const std::string& strPath, std::string& bytes, FileStamp& stamp, std::size_t nMaxBytes)
{
    // Not blocking: a named pipe with a chord file's name must not stall whoever lists the folder.
    return ReadOpenFileWithStamp(::open(strPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK), bytes, stamp, nMaxBytes);
}

bool ReadOpenFileWithStamp(int fd, std::string& bytes, FileStamp& stamp, std::size_t nMaxBytes)
{
    // bytes keeps its old length until the size is known: a caller reading many files into one
    // string then pays for zero-filling only where it grows, not for every file.
    if (fd < 0) {
        bytes.clear();
        return false;
    }
    struct stat status {};
    bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)
           && static_cast<std::uint64_t>(status.st_size) <= nMaxBytes;
    if (ok) {
        FillFileStamp(status, stamp);
        // Read to the end rather than trusting the size: the file may grow while it is read.
        bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
        std::size_t filled = 0;
        for (;;) {
            if (filled == bytes.size()) {
                if (bytes.size() > nMaxBytes) {
                    ok = false;
                    break;
                }
                bytes.resize(bytes.size() * 2);
            }
            const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
            if (got < 0) {
                ok = false;
                break;
            }
            if (got == 0)
                break;
            filled += static_cast<std::size_t>(got);
        }
        bytes.resize(ok && filled <= nMaxBytes ? filled : 0);
        ok = ok && filled <= nMaxBytes;
    } else {
        bytes.clear();
    }
    ::close(fd);
    return ok;
}

#else

// Elsewhere the standard library's file times serve; they know no change time and no inode, so
// the modification time stands in for the change time.
bool GetFileStamp(const std::string& strPath, FileStamp& stamp)
{
    const std::filesystem::path path = PathFromUtf8(strPath);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return false;
    const auto time = std::filesystem::last_write_time(path, error);
    if (error)
        return false;
    const auto system = std::chrono::clock_cast<std::chrono::system_clock>(time);
    stamp.nSize = size;
    stamp.nModifiedNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(system.time_since_epoch()).count();
    stamp.nChangedNs = stamp.nModifiedNs;
    stamp.nInode = 0;
    return true;
}

bool ReadFileWithStamp(const std::string& strPath, std::string& bytes, FileStamp& stamp, std::size_t nMaxBytes)
{
    bytes.clear();
    if (!GetFileStamp(strPath, stamp) || stamp.nSize > nMaxBytes)
        return false;
    return ReadWholeFile(strPath, bytes, nMaxBytes);
}

#endif
