/*
 * Checks the kLanguageTexts table and its lookups. Every key is unique, has non-empty English text
 * and has the form "Form.Name", with a fixed number of keys per form. EnglishText finds entries
 * both by ELanguageText id and by key string.
 */
#include "i18n/LanguageKeys.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

TEST(LanguageKeys, EachFormHasItsFullKeySetOnce)
{
    std::map<std::string, int> perForm;
    std::set<std::string_view> keys;
    for (const SLanguageText& entry : kLanguageTexts) {
        EXPECT_TRUE(keys.insert(entry.m_strKey).second) << "duplicate " << entry.m_strKey;
        EXPECT_FALSE(entry.m_strEnglish.empty()) << entry.m_strKey;
        const size_t dot = entry.m_strKey.find('.');
        ASSERT_NE(dot, std::string_view::npos) << entry.m_strKey;
        // The form is the part of the key before its first dot.
        ++perForm[std::string(entry.m_strKey.substr(0, dot))];
    }
    // These counts must change whenever entries are added to or removed from a form.
    const std::map<std::string, int> expected = {{"FrmMain", 94}, {"FrmLanguage", 4}, {"FrmOpt", 24}, {"FrmProp", 18}, {"FrmVoicings", 31}, {"FrmSong", 18}, {"FrmInstrument", 35}};
    EXPECT_EQ(perForm, expected);

    // Values are found by plain substring search for 'Key="', so no key may end another key.
    for (const SLanguageText& a : kLanguageTexts) {
        for (const SLanguageText& b : kLanguageTexts) {
            if (a.m_strKey != b.m_strKey) {
                EXPECT_FALSE(b.m_strKey.ends_with(a.m_strKey)) << a.m_strKey << " ends " << b.m_strKey;
            }
        }
    }
}

TEST(LanguageKeys, LookupByIdAndByKey)
{
    EXPECT_EQ(LanguageKey(ELanguageText::FrmMain_ID_MEN_SAVE), "FrmMain.ID_MEN_SAVE");
    // Menu texts carry a real TAB before their accelerator.
    EXPECT_EQ(EnglishText(ELanguageText::FrmMain_ID_MEN_SAVE), "Save\tCtrl+S");
    EXPECT_EQ(EnglishText(ELanguageText::FrmMain_ID_MEN_SAVEAS), "Save as...");
    EXPECT_EQ(EnglishText("FrmMain.m_LBLTabPos"), "Tab.pos.:");
    EXPECT_EQ(EnglishText("FrmMain.m_sTFileFilterName"), "Vantory Quorvel files(*.vquor)|*.vquor||");
    EXPECT_EQ(EnglishText("FrmProp.m_sTDifficultyVal2"), "Advanced");
    EXPECT_EQ(EnglishText("FrmLanguage.Caption"), "Select language");
    EXPECT_EQ(EnglishText("FrmOpt.m_CBBFilterDifficulty0"), "All");
    // Unknown keys read as an empty string, and the key match is case-sensitive, as the lowercase
    // key below shows.
    EXPECT_EQ(EnglishText("FrmMain.NoSuchKey"), "");
    EXPECT_EQ(EnglishText("frmmain.m_lbltabpos"), "");
}
