#include "heap/ProgramHeap.h"

#include <gtest/gtest.h>

#include <memory>

// The programs carry jemalloc's settings in themselves; a build that links jemalloc but loses
// them (the settings symbol not seen, another allocator first) runs with four arenas a core and
// whatever huge-page policy the system has.
TEST(ProgramHeap, RunsOnJemallocWithTheProgramsSettingsWhereItIsLinked)
{
    const auto block = std::make_unique<char[]>(4u << 20);  // the allocator has started
    block[0] = 1;
#if QUORVEL_JEMALLOC
    EXPECT_EQ(CProgramHeap::Describe().rfind("jemalloc ", 0), 0u) << CProgramHeap::Describe();
    EXPECT_EQ(CProgramHeap::Arenas(), 2);
    EXPECT_FALSE(CProgramHeap::UsesHugePages());
#else
    EXPECT_EQ(CProgramHeap::Arenas(), 0);
    EXPECT_FALSE(CProgramHeap::UsesHugePages());
    EXPECT_EQ(CProgramHeap::Describe(), "the C library's");
#endif
}
