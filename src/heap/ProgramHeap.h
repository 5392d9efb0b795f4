#pragma once

#include <string>

// The memory allocator the programs run on: jemalloc where the build links it, with two arenas
// and without transparent huge pages (see ProgramHeap.cpp for the measurements behind both).
class CProgramHeap {
public:
    // The allocator and how it is set up, e.g. "jemalloc 5.3.0, huge pages", or "the C library's".
    static std::string Describe();
    // True when the allocator backs the program's memory with huge pages where the system allows.
    static bool UsesHugePages();
    // jemalloc's arena count; 0 on the C library's allocator.
    static int Arenas();
};
