#pragma once

#include <string>

// The memory allocator the programs run on. Where the build links jemalloc, the window, the
// rendering command line and the benchmarks ask it to back their memory with transparent huge
// pages (the light command line does not, see ProgramHeap.cpp): a
// chord list of tens of thousands of entries is a few megabytes made at every start, and on a
// virtual machine each 4 KiB page touched for the first time costs about 10 us, a 2 MiB page
// hardly more.
class CProgramHeap {
public:
    // The allocator and how it is set up, e.g. "jemalloc 5.3.0, huge pages", or "the C library's".
    static std::string Describe();
    // True when the allocator backs the program's memory with huge pages where the system allows.
    static bool UsesHugePages();
};
