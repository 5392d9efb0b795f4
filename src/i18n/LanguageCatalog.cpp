#include "i18n/LanguageCatalog.h"

#include "util/InitFile.h"

namespace {

constexpr const char* kKeyDefault = "LanguageDefault";
constexpr const char* kKeyName = "LanguageName";
constexpr const char* kKeyFile = "LanguageFile";

} // namespace

std::optional<SLanguageCatalog> ReadLanguageCatalog(const std::string& strCatalogPath)
{
    CInitFile file(false);
    if (!file.Load(strCatalogPath))
        return std::nullopt;

    SLanguageCatalog catalog;
    catalog.m_strDefaultName = file.GetString(kKeyDefault, "");
    // The first pair is found from the start of the file and every further one from behind the
    // previous file name, which is what keeps names and files paired in file order.
    std::string strName = file.GetString(kKeyName, "");
    std::string strFile = file.GetString(kKeyFile, "");
    while (!strName.empty()) {
        if (strFile.empty())
            break;
        catalog.m_Entries.push_back({strName, strFile});
        strName = file.GetNextString(kKeyName);
        strFile = file.GetNextString(kKeyFile);
    }
    return catalog;
}

std::optional<SLanguageChoice> ChooseLanguage(const std::string& strProgramDir, const std::string& strWantedName)
{
    const std::optional<SLanguageCatalog> catalog = ReadLanguageCatalog(strProgramDir + kLanguageCatalogFileName);
    if (!catalog)
        return std::nullopt;
    const std::string strWanted = strWantedName.empty() ? catalog->m_strDefaultName : strWantedName;
    for (const SLanguageEntry& entry : catalog->m_Entries) {
        // Names compare byte for byte: "english" does not choose "English".
        if (entry.m_strName == strWanted)
            return SLanguageChoice{strProgramDir + entry.m_strFile, strWanted};
    }
    return std::nullopt;
}
