#include "i18n/LanguageKeys.h"
#include "util/HelpDocuments.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

TEST(HelpDocumentsTest, LanguageNameComesFromTheLanguageFileName)
{
    struct Case { const char* file; const char* name; };
    const Case cases[] = {
        {"/opt/quorvel/Quorvel_Deutsch.ini", "Deutsch"},
        {"Quorvel_Deutsch.lng", "Deutsch"},
        {"/opt/quorvel/Quorvel_Pt_Br.ini", "Br"},
        {"C:\\Programs\\Quorvel\\Quorvel_Italiano.ini", "Italiano"},
        {"/opt/my_files/Quorvel.ini", ""},          // no "_" before the first dot of the name
        {"/opt/quorvel/Quorvel_Deutsch", ""},       // no dot
        {"/opt/quorvel/Quorvel_De.backup.ini", "De"},  // the first dot counts
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpLanguageName(c.file), c.name) << c.file;
}

TEST(HelpDocumentsTest, HelpFileFallsBackToEnglish)
{
    const auto dir = std::filesystem::temp_directory_path() / "quorvel-help-test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string programDir = dir.string() + "/";
    std::ofstream(dir / "Quorvel_Deutsch.html") << "<html></html>";

    EXPECT_EQ(HelpFilePath(programDir, programDir + "Quorvel_Deutsch.ini"), programDir + "Quorvel_Deutsch.html");
    EXPECT_EQ(HelpFilePath(programDir, programDir + "Quorvel_Francais.ini"), programDir + "Quorvel_English.html");
    // No language file: "Quorvel_.html" would be taken if it existed.
    EXPECT_EQ(HelpFilePath(programDir, ""), programDir + "Quorvel_English.html");
    std::ofstream(dir / "Quorvel_.html") << "<html></html>";
    EXPECT_EQ(HelpFilePath(programDir, ""), programDir + "Quorvel_.html");
    // A folder of the help file's name is not a help file.
    std::filesystem::create_directories(dir / "Quorvel_Pt.html");
    EXPECT_EQ(HelpFilePath(programDir, programDir + "Quorvel_Pt.ini"), programDir + "Quorvel_English.html");
    std::filesystem::remove_all(dir);
}

TEST(HelpDocumentsTest, UpdatePageNamesTheVersion)
{
    EXPECT_EQ(UpdatePageUrl("https://quorvel.example.org"),
              "https://quorvel.example.org/pages/c_quorvel.php?lang=ENG&progvers=2.000");
    EXPECT_EQ(UpdatePageUrl("https://quorvel.example.org/"),
              "https://quorvel.example.org/pages/c_quorvel.php?lang=ENG&progvers=2.000");
}

TEST(HelpDocumentsTest, HelpDocumentListsEveryMenuShortcut)
{
    std::ifstream in(std::string(QUORVEL_SOURCE_DIR) + "/docs/Quorvel_English.html", std::ios::binary);
    ASSERT_TRUE(in.good());
    std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const std::string tag : {"<kbd>", "</kbd>"}) {
        for (size_t at = html.find(tag); at != std::string::npos; at = html.find(tag))
            html.erase(at, tag.size());
    }
    int shortcuts = 0;
    for (const SLanguageText& entry : kLanguageTexts) {
        const size_t tab = entry.m_strEnglish.find('\t');
        if (tab == std::string_view::npos)
            continue;
        const std::string keys(entry.m_strEnglish.substr(tab + 1));
        ++shortcuts;
        EXPECT_NE(html.find(keys), std::string::npos) << keys;
    }
    EXPECT_GT(shortcuts, 15);
}
