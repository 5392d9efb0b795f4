#pragma once

#include "i18n/LanguageKeys.h"

#include <QString>

#include <functional>

// A text of the language in use, by its key: how the window hands its language to the views and
// parts that show texts, so that none of them opens the language file itself.
using LanguageTextOf = std::function<QString(ELanguageText)>;
