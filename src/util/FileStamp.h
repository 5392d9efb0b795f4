#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Size and modification time of the version of a file that was read, at full clock resolution.
// A cache of what files hold needs them to tell whether a file had settled when it was read, or
// whether it may still be changing within one tick of the file-system clock.
struct FileStamp {
    std::uint64_t nSize = 0;
    std::int64_t nModifiedNs = 0;  // nanoseconds since 1970-01-01 UTC
};

// Reads a whole regular file of at most nMaxBytes together with the stamp of the file that was
// read (taken from the open file, so the two belong together). False when the path is no
// readable regular file or it is larger than nMaxBytes; bytes is then empty.
bool ReadFileWithStamp(const std::string& strPath, std::string& bytes, FileStamp& stamp, std::size_t nMaxBytes);

// The current time in the clock of the stamps.
std::int64_t FileStampNowNs();
