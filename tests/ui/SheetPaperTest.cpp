#include "render/SheetPaper.h"

#include <gtest/gtest.h>

// Sheets and songbook pages take the paper of the user's country: Letter where US measures are
// used, A4 everywhere else, whatever the language.
TEST(SheetPaper, FollowsTheMeasurementSystemOfTheLocale)
{
    struct Case {
        const char* locale;
        SheetPage page;
    };
    const Case cases[] = {{"en_US", SheetPage::Letter}, {"es_US", SheetPage::Letter}, {"en_GB", SheetPage::A4},
                          {"de_DE", SheetPage::A4},     {"fr_FR", SheetPage::A4},     {"C", SheetPage::A4}};
    for (const Case& c : cases)
        EXPECT_EQ(PaperOfLocale(QLocale(QString::fromLatin1(c.locale))), c.page) << c.locale;
    EXPECT_EQ(PageSizeOf(SheetPage::Letter).id(), QPageSize::Letter);
    EXPECT_EQ(PageSizeOf(SheetPage::A4).id(), QPageSize::A4);
}
