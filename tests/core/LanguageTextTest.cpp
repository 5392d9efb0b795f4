/*
 * Checks that a language store opened from a file gives a translated text only for keys with a
 * non-empty value. Every other key, and every file that can't be used, gives the built-in English
 * text. The first test reads through both the enum and a raw key with its own fallback. The second
 * opens several unusable paths.
 */
#include "i18n/LanguageText.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

TEST(LanguageText, TranslatedKeysReplaceOnlyTheirOwnTexts)
{
    CTempFolder folder;
    // Only the File menu is translated; one key is present but empty; one value spans two lines.
    const std::string path = folder.Write("Quorvel_Test.ini", "FrmMain.ID_MEN_FILE=\"Datei\"\r\n"
                                                              "FrmMain.m_BTNNone=\"\"\r\n"
                                                              "FrmMain.m_sTError=\"Fehler\r\nzweite Zeile\"\r\n"
                                                              "FrmMain.ID_MEN_NEW=\"Neu\tStrg+N\"\r\n"
                                                              "FrmOpt.m_LBLFont=\"Schrift \xE2\x99\xAA\"\r\n");
    CInitFile store = OpenLanguageStore(path);
    EXPECT_EQ(GetLanguageText(store, ELanguageText::FrmMain_ID_MEN_FILE), u"Datei");
    // The key is present but empty, so the English text comes back rather than an empty string.
    EXPECT_EQ(GetLanguageText(store, ELanguageText::FrmMain_m_BTNNone), u"All");
    EXPECT_EQ(GetLanguageText(store, ELanguageText::FrmMain_m_sTError), u"Fehler\r\nzweite Zeile");
    EXPECT_EQ(GetLanguageText(store, ELanguageText::FrmMain_ID_MEN_NEW), u"Neu\tStrg+N");
    EXPECT_EQ(GetLanguageText(store, ELanguageText::FrmOpt_m_LBLFont), u"Schrift \u266A");
    // This key is absent from the file, so the English text comes back with its tab and shortcut.
    EXPECT_EQ(GetLanguageText(store, ELanguageText::FrmMain_ID_MEN_SAVE), u"Save\tCtrl+S");
    EXPECT_EQ(GetLanguageText(store, "FrmMain.Unknown", "Fallback"), u"Fallback");
}

TEST(LanguageText, MissingOrUnreadableFilesGiveEnglish)
{
    CTempFolder folder;
    const std::string utf16("F\0r\0m\0", 6);
    // An empty path, a missing file, a directory, a UTF-16 file and an empty file must all give
    // English.
    for (const std::string& path : {std::string(), folder.Path("missing.ini"), folder.Dir(),
                                    folder.Write("utf16.ini", utf16), folder.Write("empty.ini", "")}) {
        CInitFile store = OpenLanguageStore(path);
        EXPECT_EQ(GetLanguageText(store, ELanguageText::FrmMain_m_LBLTabPos), u"Tab.pos.:") << path;
        EXPECT_EQ(GetLanguageText(store, ELanguageText::FrmLanguage_Caption), u"Select language") << path;
    }
}
