/*
 * Opens a language file as a store and turns its entries into wide strings, with each key falling
 * back to a given default or to its English text from the key table.
 */
#include "i18n/LanguageText.h"

#include "util/TextEncoding.h"
#include "util/FileHelpers.h"

CInitFile OpenLanguageStore(const std::string& strLanguageFile)
{
    CInitFile store(false);
    // An empty path or a missing file leaves the store unloaded, so every later lookup answers its
    // default.
    if (!strLanguageFile.empty() && FileExists(strLanguageFile))
        store.Load(strLanguageFile);
    return store;
}

std::u16string GetLanguageText(CInitFile& store, const std::string& strKey, const std::string& strDefault)
{
    return Utf8ToWide(store.GetString(strKey, strDefault));
}

std::u16string GetLanguageText(CInitFile& store, ELanguageText nId)
{
    return GetLanguageText(store, std::string(LanguageKey(nId)), std::string(EnglishText(nId)));
}
