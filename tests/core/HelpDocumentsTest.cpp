#include "i18n/LanguageKeys.h"
#include "util/HelpDocuments.h"

#include <gtest/gtest.h>

#include <cctype>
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

namespace {

// The English help page as text: the key tags taken out, so that "<kbd>Ctrl</kbd>+<kbd>F</kbd>"
// reads "Ctrl+F", and the entities the page writes for "…" and "&" read as the menu writes them.
std::string HelpPageText()
{
    std::ifstream in(std::string(QUORVEL_SOURCE_DIR) + "/docs/Quorvel_English.html", std::ios::binary);
    std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::pair<std::string, std::string> replacements[] = {
        {"<kbd>", ""}, {"</kbd>", ""}, {"&hellip;", "\u2026"}, {"&gt;", ">"}, {"&amp;", "&"}};
    for (const auto& [from, to] : replacements) {
        for (size_t at = html.find(from); at != std::string::npos; at = html.find(from, at + to.size()))
            html.replace(at, from.size(), to);
    }
    return html;
}

// True when text holds word not as the start of a longer word ("Ctrl+F" is not found in "Ctrl+F5").
bool ContainsWhole(const std::string& text, const std::string& word)
{
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const size_t end = at + word.size();
        if (end == text.size() || !std::isalnum(static_cast<unsigned char>(text[end])))
            return true;
    }
    return false;
}

} // namespace

TEST(HelpDocumentsTest, HelpDocumentListsEveryMenuShortcut)
{
    const std::string html = HelpPageText();
    ASSERT_FALSE(html.empty());
    int shortcuts = 0;
    for (const SLanguageText& entry : kLanguageTexts) {
        const size_t tab = entry.m_strEnglish.find('\t');
        if (tab == std::string_view::npos)
            continue;
        const std::string keys(entry.m_strEnglish.substr(tab + 1));
        ++shortcuts;
        EXPECT_TRUE(ContainsWhole(html, keys)) << keys;
    }
    EXPECT_GT(shortcuts, 15);
}

TEST(HelpDocumentsTest, HelpDocumentNamesEveryMenuCommand)
{
    // A command the help page does not name is one a reader of the help cannot find.
    const std::string html = HelpPageText();
    ASSERT_FALSE(html.empty());
    int commands = 0;
    for (const SLanguageText& entry : kLanguageTexts) {
        if (!entry.m_strKey.starts_with("FrmMain.ID_MEN_"))
            continue;
        std::string name(entry.m_strEnglish.substr(0, entry.m_strEnglish.find('\t')));
        for (const std::string ellipsis : {"\u2026", "..."}) {
            if (name.ends_with(ellipsis))
                name.erase(name.size() - ellipsis.size());
        }
        ++commands;
        // Named as the page names commands: in bold, alone or after its menu ("View > Capo").
        EXPECT_TRUE(ContainsWhole(html, "<b>" + name) || ContainsWhole(html, "> " + name)) << name;
    }
    EXPECT_GT(commands, 40);
}
