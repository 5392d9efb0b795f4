#pragma once

#include "i18n/LanguageKeys.h"
#include "util/InitFile.h"

#include <string>

// Looking up one user-interface text. Every window and dialog that shows texts opens one language
// store (an INI-form CInitFile holding the language file, or nothing) and asks it for each of its
// keys; a key that is missing, or present with an empty value, shows its built-in English text.

// The store for a language file: loaded when the file exists, empty otherwise, so that every
// lookup then answers its English default.
CInitFile OpenLanguageStore(const std::string& strLanguageFile);

// The text for a key as a wide string (UTF-16, as windows show it). Texts are taken exactly as
// stored: a TAB stays a TAB and line breaks stay line breaks.
std::u16string GetLanguageText(CInitFile& store, const std::string& strKey, const std::string& strDefault);

// The same with the key and the English default taken from the key table.
std::u16string GetLanguageText(CInitFile& store, ELanguageText nId);
