#include "heap/ProgramHeap.h"

#if QUORVEL_JEMALLOC
#include <jemalloc/jemalloc.h>

#include <cstring>

// jemalloc reads its settings from this symbol when it starts, before main (MALLOC_CONF in the
// environment still overrides it). Huge pages for the program's memory: most of what the program
// allocates is made once and kept. Two arenas rather than four per core: each arena a thread
// touches takes at least one huge page, and the window's toolkit starts threads of its own
// (measured at start: 62-68 MB of peak memory with the default arenas and huge pages for
// jemalloc's bookkeeping, 45-47 MB with two arenas, 36-39 MB on the C library's allocator).
//
// A program whose work ends in milliseconds (the light command line) asks for no huge pages: a
// command that touches a few hundred kilobytes would otherwise take a 2 MiB page for each arena
// and double its peak memory (measured: 10.5 MB against 4.7 MB for naming one shape).
extern "C" {
extern const char* malloc_conf;
#if QUORVEL_HEAP_HUGE_PAGES
const char* malloc_conf = "thp:always,metadata_thp:disabled,narenas:2";
#else
const char* malloc_conf = "thp:never,narenas:2";
#endif
}

namespace {

std::string TextSetting(const char* name)
{
    const char* value = nullptr;
    size_t size = sizeof value;
    if (mallctl(name, &value, &size, nullptr, 0) != 0 || value == nullptr)
        return {};
    return value;
}

} // namespace

std::string CProgramHeap::Describe()
{
    std::string strVersion = TextSetting("version");
    // "5.3.0-0-g54eaed1d..." names the release and the commit it was built from.
    if (const auto dash = strVersion.find('-'); dash != std::string::npos)
        strVersion.erase(dash);
    return "jemalloc " + strVersion + (UsesHugePages() ? ", huge pages" : "");
}

bool CProgramHeap::UsesHugePages()
{
    return TextSetting("opt.thp") == "always";
}

#else

std::string CProgramHeap::Describe()
{
    return "the C library's";
}

bool CProgramHeap::UsesHugePages()
{
    return false;
}

#endif
