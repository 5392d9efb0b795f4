/*
 * Tests ReadLanguageCatalog and ChooseLanguage against a Quorvel_Languages.ini catalog written
 * into a temporary program folder: a LanguageDefault line followed by LanguageName/LanguageFile
 * pairs. ChooseLanguage reads that catalog and picks the entry whose name equals the wanted one,
 * or the default entry when the wanted name is empty. It returns that entry's name together with
 * its file name appended to the folder string.
 */
#include "i18n/LanguageCatalog.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

std::string Catalog(const std::string& defaultName, const std::string& entries)
{
    // The default line always comes first, ahead of any entries.
    return "LanguageDefault=\"" + defaultName + "\"\r\n" + entries;
}

const std::string kTwoEntries = "LanguageName=\"English\"\r\nLanguageFile=\"Quorvel_English.ini\"\r\n"
                                "LanguageName=\"Deutsch\"\r\nLanguageFile=\"Quorvel_Deutsch.ini\"\r\n";

} // namespace

TEST(LanguageCatalog, ChoosesTheWantedOrTheDefaultLanguage)
{
    CTempFolder program;
    program.Write("Quorvel_Languages.ini", Catalog("Deutsch", kTwoEntries));
    struct Case { std::string wanted; std::optional<std::string> file; std::string name; };
    // Matching is case-sensitive ("deutsch" fails), and a name that is not listed gives no choice
    // at all rather than the default.
    const Case cases[] = {
        {"", "Quorvel_Deutsch.ini", "Deutsch"},
        {"English", "Quorvel_English.ini", "English"},
        {"Deutsch", "Quorvel_Deutsch.ini", "Deutsch"},
        {"deutsch", std::nullopt, ""},
        {"Klingon", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const std::optional<SLanguageChoice> choice = ChooseLanguage(program.Dir(), c.wanted);
        ASSERT_EQ(choice.has_value(), c.file.has_value()) << c.wanted;
        if (choice) {
            EXPECT_EQ(choice->m_strFile, program.Dir() + *c.file) << c.wanted;
            EXPECT_EQ(choice->m_strName, c.name) << c.wanted;
        }
    }
}

TEST(LanguageCatalog, EntriesEndAtTheFirstIncompletePair)
{
    CTempFolder program;
    struct Case { const char* name; std::string content; std::vector<SLanguageEntry> expected; };
    // Reading stops at the first pair with an empty name or file, so Italiano is lost after the
    // incomplete Deutsch pair. A UTF-16 file still reads as a catalog, but with no entries.
    const Case cases[] = {
        {"two", Catalog("English", kTwoEntries), {{"English", "Quorvel_English.ini"}, {"Deutsch", "Quorvel_Deutsch.ini"}}},
        {"name without file", Catalog("English", "LanguageName=\"English\"\r\nLanguageFile=\"Quorvel_English.ini\"\r\n"
                                                 "LanguageName=\"Deutsch\"\r\nLanguageFile=\"\"\r\n"
                                                 "LanguageName=\"Italiano\"\r\nLanguageFile=\"Quorvel_Italiano.ini\"\r\n"),
         {{"English", "Quorvel_English.ini"}}},
        {"empty name", Catalog("", "LanguageName=\"\"\r\nLanguageFile=\"Quorvel_English.ini\"\r\n"), {}},
        {"no entries", Catalog("English", ""), {}},
        {"utf-16", std::string("\xFF\xFEL\0a\0", 6), {}},
    };
    for (const Case& c : cases) {
        const std::optional<SLanguageCatalog> catalog =
            ReadLanguageCatalog(program.Write("Quorvel_Languages.ini", c.content));
        ASSERT_TRUE(catalog.has_value()) << c.name;
        EXPECT_EQ(catalog->m_Entries, c.expected) << c.name;
    }
    // A missing catalog gives no value, and so does ChooseLanguage on a folder that has no
    // catalog.
    EXPECT_FALSE(ReadLanguageCatalog(program.Path("missing.ini")).has_value());
    EXPECT_FALSE(ChooseLanguage(program.Dir() + "nowhere/", "").has_value());
}
