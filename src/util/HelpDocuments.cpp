/*
 * Builds the file paths and the web address that the help and information commands open, from a
 * language file's name, the program folder and the site.
 */
#include "util/HelpDocuments.h"

#include "util/FileHelpers.h"

std::string HelpLanguageName(const std::string& strLanguageFile)
{
    // Both separators: a path from a settings file may have been written on Windows.
    const size_t nSlash = strLanguageFile.find_last_of("/\\");
    const std::string strName = nSlash == std::string::npos ? strLanguageFile : strLanguageFile.substr(nSlash + 1);
    const size_t nDot = strName.find('.');
    if (nDot == std::string::npos)
        return {};
    // rfind from nDot looks only before the first dot: in "Quorvel_Pt_Br.ini" the dot is at 13 and
    // the last "_" before it at 10, giving "Br".
    const size_t nUnderscore = strName.rfind('_', nDot);
    if (nUnderscore == std::string::npos)
        return {};
    return strName.substr(nUnderscore + 1, nDot - nUnderscore - 1);
}

std::string HelpFilePath(const std::string& strProgramDir, const std::string& strLanguageFile)
{
    // With no language file the name is empty, so "Quorvel_.html" is looked for, and when it is
    // absent the English document is returned.
    const std::string strLanguage = strLanguageFile.empty() ? std::string() : HelpLanguageName(strLanguageFile);
    const std::string strHelp = strProgramDir + "Quorvel_" + strLanguage + ".html";
    if (FileExists(strHelp))
        return strHelp;
    return strProgramDir + "Quorvel_English.html";
}

std::string UpdatePageUrl(const std::string& strHomepage)
{
    std::string strSite = strHomepage;
    // Every trailing slash is dropped, so "site//" and "site" give the same address.
    while (!strSite.empty() && strSite.back() == '/')
        strSite.pop_back();
    return strSite + kUpdatePagePath + kProgramVersionText;
}
