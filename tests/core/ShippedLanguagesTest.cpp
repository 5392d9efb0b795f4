/*
 * Checks the shipped language files against their catalogue and the built-in English texts. The
 * catalogue must list each .ini beside it once, with English first and default. Each listed file
 * must hold exactly the keys of kLanguageTexts, one quoted CR LF line per key, keeping menu
 * accelerators after a tab. The English file must equal the built-in texts, and ChooseLanguage
 * must find German by name and give English for an empty name.
 */
#include "i18n/LanguageCatalog.h"
#include "i18n/LanguageKeys.h"
#include "util/InitFile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

namespace {

// The tests read the files in the source tree; the trailing slash lets file names be appended
// directly.
const std::string kLanguageDir = std::string(QUORVEL_SOURCE_DIR) + "/data/lang/";

} // namespace

TEST(ShippedLanguages, CatalogueListsEveryFileWithEnglishFirstAndDefault)
{
    const std::optional<SLanguageCatalog> catalog = ReadLanguageCatalog(kLanguageDir + kLanguageCatalogFileName);
    ASSERT_TRUE(catalog.has_value());
    EXPECT_EQ(catalog->m_strDefaultName, "English");
    // Six is English plus the five names checked below.
    ASSERT_GE(catalog->m_Entries.size(), 6u);
    EXPECT_EQ(catalog->m_Entries[0].m_strName, "English");

    std::set<std::string> listed;
    std::set<std::string> names;
    for (const SLanguageEntry& entry : catalog->m_Entries) {
        // A false second from insert means a file or name appears twice.
        EXPECT_TRUE(listed.insert(entry.m_strFile).second) << entry.m_strFile;
        EXPECT_TRUE(names.insert(entry.m_strName).second) << entry.m_strName;
    }
    // The first literal is split because a hex escape followed by 'a' would read the 'a' as one
    // more hex digit.
    for (const char* name : {"Deutsch", "Fran\xC3\xA7" "ais", "Espa\xC3\xB1ol", "Italiano", "Portugu\xC3\xAAs"})
        EXPECT_TRUE(names.count(name)) << name;

    std::set<std::string> shipped;
    for (const auto& item : std::filesystem::directory_iterator(kLanguageDir)) {
        const std::string name = item.path().filename().string();
        // The catalogue is itself an .ini, so it is left out; files with other extensions are
        // ignored.
        if (item.path().extension() == ".ini" && name != kLanguageCatalogFileName)
            shipped.insert(name);
    }
    // Set equality catches both an unlisted file and a listed file that is not shipped.
    EXPECT_EQ(listed, shipped);
}

TEST(ShippedLanguages, EveryFileHoldsEveryKeyOnceAndNothingElse)
{
    const std::optional<SLanguageCatalog> catalog = ReadLanguageCatalog(kLanguageDir + kLanguageCatalogFileName);
    ASSERT_TRUE(catalog.has_value());
    for (const SLanguageEntry& entry : catalog->m_Entries) {
        const std::string path = kLanguageDir + entry.m_strFile;
        const std::string content = CTempFolder::Read(path);
        ASSERT_FALSE(content.empty()) << path;

        // Line by line: every line a key line ending in CR LF, every key known and present once.
        std::set<std::string> seen;
        std::istringstream lines(content);
        // getline drops the LF but keeps the CR, so the check below demands CR LF endings and
        // rejects blank lines.
        for (std::string line; std::getline(lines, line);) {
            ASSERT_TRUE(!line.empty() && line.back() == '\r') << entry.m_strFile << ": " << line;
            const size_t equals = line.find("=\"");
            ASSERT_NE(equals, std::string::npos) << entry.m_strFile << ": " << line;
            const std::string key = line.substr(0, equals);
            // EnglishText gives an empty text for a key it does not know.
            EXPECT_FALSE(EnglishText(key).empty()) << entry.m_strFile << ": unknown key " << key;
            EXPECT_TRUE(seen.insert(key).second) << entry.m_strFile << ": twice " << key;
            EXPECT_EQ(line.substr(line.size() - 2), "\"\r") << entry.m_strFile << ": " << key;
        }
        // Known keys, each seen once, and equal counts together mean every key is present.
        EXPECT_EQ(seen.size(), kLanguageTexts.size()) << entry.m_strFile;

        CInitFile file(false);
        ASSERT_TRUE(file.Load(path));
        for (const SLanguageText& text : kLanguageTexts) {
            const std::string key(text.m_strKey);
            const std::string value = file.GetString(key, "");
            EXPECT_FALSE(value.empty()) << entry.m_strFile << ": " << key;
            // A menu text keeps its accelerator, unchanged, behind a real TAB.
            const size_t tab = text.m_strEnglish.find('\t');
            // For example, English "Save\tCtrl+S" yields "\tCtrl+S", and German
            // "Speichern\tCtrl+S" must yield the same from its own tab.
            if (tab != std::string_view::npos) {
                const size_t valueTab = value.find('\t');
                ASSERT_NE(valueTab, std::string::npos) << entry.m_strFile << ": " << key;
                EXPECT_EQ(value.substr(valueTab), text.m_strEnglish.substr(tab)) << entry.m_strFile << ": " << key;
            } else {
                EXPECT_EQ(value.find('\t'), std::string::npos) << entry.m_strFile << ": " << key;
            }
        }
        // The extension stays untranslated in every file, while the filter name may differ before
        // its pattern.
        EXPECT_EQ(file.GetString("FrmMain.m_sTFileFilter", ""), "vquor") << entry.m_strFile;
        const std::string filter = file.GetString("FrmMain.m_sTFileFilterName", "");
        EXPECT_EQ(filter.substr(filter.find("(*.vquor)")), "(*.vquor)|*.vquor||") << entry.m_strFile;
    }
}

TEST(ShippedLanguages, EnglishFileMatchesTheBuiltInTexts)
{
    CInitFile file(false);
    ASSERT_TRUE(file.Load(kLanguageDir + "Quorvel_English.ini"));
    for (const SLanguageText& text : kLanguageTexts)
        EXPECT_EQ(file.GetString(std::string(text.m_strKey), ""), text.m_strEnglish) << text.m_strKey;
}

TEST(ShippedLanguages, GermanIsChosenByName)
{
    const std::optional<SLanguageChoice> choice = ChooseLanguage(kLanguageDir, "Deutsch");
    ASSERT_TRUE(choice.has_value());
    CInitFile file(false);
    ASSERT_TRUE(file.Load(choice->m_strFile));
    EXPECT_EQ(file.GetString("FrmMain.ID_MEN_FILE", ""), "Datei");
    EXPECT_EQ(file.GetString("FrmMain.ID_MEN_SAVE", ""), "Speichern\tCtrl+S");
    // An empty name gives the catalogue's default language.
    const std::optional<SLanguageChoice> standard = ChooseLanguage(kLanguageDir, "");
    ASSERT_TRUE(standard.has_value());
    EXPECT_EQ(standard->m_strName, "English");
}
