#pragma once

#include "table/ClassTable.h"
#include "util/AtomicFileWriter.h"

#include <new>
#include <stdexcept>
#include <string>

// The buffer a thread reads table files into, kept for its next file: loading many files one after
// the other then neither allocates nor clears a new buffer each time.
inline std::string& TableReadBuffer()
{
    thread_local std::string buffer;
    return buffer;
}

// Frees the buffer after a file far larger than a chord file.
inline void ReleaseTableReadBuffer()
{
    constexpr std::size_t kKeptBytes = 256 * 1024;
    std::string& buffer = TableReadBuffer();
    if (buffer.capacity() > kKeptBytes) {
        buffer.clear();
        buffer.shrink_to_fit();
    }
}

// The file handling shared by every file form: forms are built and parsed in memory, and a file
// is written only as a whole, never left half-written.
template <typename Build>
bool CClassTable::WriteTableFile(const std::string& path, Build build)
{
    if (path.empty())
        return false;
    std::string image;
    try {
        image = build();
    } catch (const std::bad_alloc&) {
        // A logical size far beyond the stored cells can ask for more memory than there is.
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    return WriteFileAtomically(path, image);
}
