// A language catalogue and a language file: every text the program looks up, taken from any bytes.
#include "i18n/LanguageCatalog.h"
#include "i18n/LanguageKeys.h"
#include "i18n/LanguageText.h"

#include "FuzzInputFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const CFuzzInputFile file("Quorvel_Languages.ini");
    const std::string& path = file.Write(data, size);
    if (const std::optional<SLanguageCatalog> catalog = ReadLanguageCatalog(path)) {
        for (const SLanguageEntry& entry : catalog->m_Entries)
            (void)entry.m_strFile.size();
    }
    CInitFile store = OpenLanguageStore(path);
    for (const SLanguageText& text : kLanguageTexts)
        (void)GetLanguageText(store, text.m_nId);
    return 0;
}
