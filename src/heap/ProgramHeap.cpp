#include "heap/ProgramHeap.h"

#if QUORVEL_JEMALLOC
#include <jemalloc/jemalloc.h>

#include <cstring>

// jemalloc reads its settings from this symbol when it starts, before main (MALLOC_CONF in the
// environment still overrides it). Two arenas rather than four per core: the window's toolkit
// starts threads of its own, and each arena a thread touches holds memory of its own.
//
// No transparent huge pages. They were meant for the chord list, a few megabytes made at every
// start, whose first touches of 4 KiB pages cost about 10 us each on a virtual machine; measured
// side by side under load, the list from its index took 0.29 / 0.24 of reading the bytes (in the
// benchmark's process / a new process) without them against 0.30-0.35 / 0.21-0.38 with them,
// while each arena took at least one 2 MiB page: the window with its list and one Play peaked at
// 56 MB against 65 MB, the chord sheet at 41 MB against 55 MB, naming one shape from the command
// line at 4.7 MB against 10.5 MB.
extern "C" {
extern const char* malloc_conf;
const char* malloc_conf = "thp:never,narenas:2";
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

int CProgramHeap::Arenas()
{
    unsigned arenas = 0;
    size_t size = sizeof arenas;
    return mallctl("opt.narenas", &arenas, &size, nullptr, 0) == 0 ? static_cast<int>(arenas) : 0;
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

int CProgramHeap::Arenas()
{
    return 0;
}

#endif
