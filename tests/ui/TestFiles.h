#pragma once

#include "util/FileHelpers.h"

#include <string>

// The bytes of a file the test wrote or expects the program to have written; empty when there is
// none, so that a missing file fails the comparison it is used in.
inline std::string FileBytes(const std::string& path)
{
    std::string bytes;
    ReadWholeFile(path, bytes);
    return bytes;
}
