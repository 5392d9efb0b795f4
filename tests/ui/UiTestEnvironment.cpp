// One QApplication for the whole window test program: widgets need it, and Qt allows only one
// per process.
#include "../core/TempFolder.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class QtApplicationEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // Every window keeps its chord folder's index in the cache folder; a test's windows keep
        // theirs in a folder of the test program's own (tests that look at it choose another).
        setenv("XDG_CACHE_HOME", m_cache.Dir().c_str(), 1);
        if (QApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "quorvel-ui-tests";
            static char* argv[] = {name, nullptr};
            m_app = std::make_unique<QApplication>(argc, argv);
        }
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QApplication> m_app;
    CTempFolder m_cache;
};

[[maybe_unused]] ::testing::Environment* const g_qtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
