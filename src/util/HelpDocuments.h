#pragma once

#include <string>

// Where the help and information commands find their documents. The window only opens what these
// functions name; the rules live here so that they work (and are tested) without a display.

inline constexpr const char* kProgramVersionText = "2.000";
inline constexpr const char* kProgramVersionLine = "Version 2.000 (2025-04-12)";
inline constexpr const char* kLicenseFileName = "Quorvel_License.txt";
inline constexpr const char* kReadmeFileName = "Quorvel_Readme.txt";
// The language catalogue beside the program, which names the shipped language files.
inline constexpr const char* kLanguageCatalogFileName = "Quorvel_Languages.ini";
inline constexpr const char* kUpdatePagePath = "/pages/c_quorvel.php?lang=ENG&progvers=";

// The language part of a language file's name: the text between the last "_" before the first
// "." of the file name and that dot ("…/Quorvel_Deutsch.ini" → "Deutsch", "Quorvel_Pt_Br.ini" →
// "Br"). Empty when the name has no "." or no "_" before it, or when the path is empty.
std::string HelpLanguageName(const std::string& strLanguageFile);

// The help document for the language in use: program folder + "Quorvel_" + language name +
// ".html" when that file exists, otherwise the English one (which may be missing too; opening it
// then fails in the desktop, not here). strProgramDir ends with a path separator.
std::string HelpFilePath(const std::string& strProgramDir, const std::string& strLanguageFile);

// The release page: the project's web site followed by the page path and the version text. A
// trailing "/" of the site is dropped so that the page path is not doubled.
std::string UpdatePageUrl(const std::string& strHomepage);
