#pragma once

#include "table/ClassTable.h"
#include "util/AtomicFileWriter.h"

#include <new>
#include <stdexcept>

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
