#pragma once

#include "util/HelpDocuments.h"

#include <optional>
#include <string>
#include <vector>

// The language catalogue "Quorvel_Languages.ini" in the program folder lists the shipped languages:
//   LanguageDefault="English"
//   LanguageName="Deutsch"     followed directly by
//   LanguageFile="Quorvel_Deutsch.ini"   (relative to the program folder)
// Entries are read pairwise in file order; the list ends at the first name without a value or at
// the first entry without a file.

struct SLanguageEntry {
    std::string m_strName;   // as shown in the language dialog and stored in the settings
    std::string m_strFile;   // file name relative to the program folder

    bool operator==(const SLanguageEntry&) const = default;
};

struct SLanguageCatalog {
    std::string m_strDefaultName;          // LanguageDefault, may be empty
    std::vector<SLanguageEntry> m_Entries; // in display order
};

// Reads a catalogue file; nullopt when it cannot be read at all (missing or empty).
std::optional<SLanguageCatalog> ReadLanguageCatalog(const std::string& strCatalogPath);

// The language to show for a wanted name (empty: the catalogue's default language).
struct SLanguageChoice {
    std::string m_strFile;   // full path: program folder + the entry's file
    std::string m_strName;   // the name that was matched
};

// Which language file to apply. nullopt means the built-in English texts stay and the language
// name in use keeps its previous value: no catalogue, or no entry of the wanted name. A chosen
// entry's file may still be missing; the texts then fall back to English key by key.
std::optional<SLanguageChoice> ChooseLanguage(const std::string& strProgramDir, const std::string& strWantedName);
