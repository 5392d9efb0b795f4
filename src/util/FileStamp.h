#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What identifies one version of a file without reading it: size, modification and change time
// at full clock resolution, and the file's inode. A cache of what files hold is keyed on all four:
// a file replaced by another of the same size within the same second (a "mv" over it, "cp -p",
// "rsync -t", unpacking an archive) still gets a new change time or a new inode, although the
// tools set its modification time back to the old one.
struct FileStamp {
    std::uint64_t nSize = 0;
    std::int64_t nModifiedNs = 0;  // nanoseconds since 1970-01-01 UTC
    std::int64_t nChangedNs = 0;   // status change time; no tool can set it back
    std::uint64_t nInode = 0;

    bool operator==(const FileStamp&) const = default;
    // The later of the two times: the last moment the file or its name changed.
    std::int64_t LastChangeNs() const { return nModifiedNs > nChangedNs ? nModifiedNs : nChangedNs; }
};

// The stamp of the regular file a path names (symbolic links followed); false when there is none.
bool GetFileStamp(const std::string& strPath, FileStamp& stamp);

// Reads a whole regular file of at most nMaxBytes together with the stamp of the file that was
// read (taken from the open file, so the two belong together). False when the path is no
// readable regular file or it is larger than nMaxBytes; bytes is then empty.
bool ReadFileWithStamp(const std::string& strPath, std::string& bytes, FileStamp& stamp, std::size_t nMaxBytes);

// The current time in the clock of the stamps.
std::int64_t FileStampNowNs();

#if !defined(_WIN32)
struct stat;
// The stamp one status record gives.
void FillFileStamp(const struct stat& status, FileStamp& stamp);
// ReadFileWithStamp for a file the caller has opened (fd < 0 when it could not); closes fd.
bool ReadOpenFileWithStamp(int fd, std::string& bytes, FileStamp& stamp, std::size_t nMaxBytes);
#endif
