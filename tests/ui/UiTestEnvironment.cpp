// One QApplication for the whole window test program: widgets need it, and Qt allows only one
// per process.
#include "../core/TempFolder.h"

#include <QApplication>
#include <QPalette>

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
        // The offscreen platform activates a shown window in its own time, so a picture taken
        // right after showing a window caught it active in some runs and inactive in others (a
        // list's selected row in one blue or the other). The tests draw both states alike.
        QPalette palette = QApplication::palette();
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colorRole = static_cast<QPalette::ColorRole>(role);
            if (colorRole != QPalette::NoRole)
                palette.setBrush(QPalette::Inactive, colorRole, palette.brush(QPalette::Active, colorRole));
        }
        QApplication::setPalette(palette);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QApplication> m_app;
    CTempFolder m_cache;
};

[[maybe_unused]] ::testing::Environment* const g_qtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
