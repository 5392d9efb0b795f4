#include "heap/ProgramHeap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

// The programs carry jemalloc's settings in themselves; a build that links jemalloc but loses
// them (the settings symbol not seen, another allocator first) runs on 4 KiB pages again.
TEST(ProgramHeap, BacksTheProgramWithHugePagesWhereJemallocIsLinked)
{
    const auto block = std::make_unique<char[]>(4u << 20);  // the allocator has started
    block[0] = 1;
#if QUORVEL_JEMALLOC
    EXPECT_EQ(CProgramHeap::Describe().rfind("jemalloc ", 0), 0u) << CProgramHeap::Describe();
    // Where the system offers no transparent huge pages at all (some containers), jemalloc drops
    // the setting itself.
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage/enabled"))
        GTEST_SKIP() << "this system has no transparent huge pages";
    EXPECT_TRUE(CProgramHeap::UsesHugePages());
    EXPECT_NE(CProgramHeap::Describe().find(", huge pages"), std::string::npos) << CProgramHeap::Describe();
#else
    EXPECT_FALSE(CProgramHeap::UsesHugePages());
    EXPECT_EQ(CProgramHeap::Describe(), "the C library's");
#endif
}
