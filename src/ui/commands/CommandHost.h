#pragma once

#include "ui/controls/LanguageTextOf.h"

#include <QString>

#include <functional>

class CFontSettings;
class CWindowPrompt;
class QWidget;

// What a part of the window that runs menu commands needs of the window it runs in: the owner of
// its dialogs and message boxes, the window's prompt (a test may replace it at any time, so it
// is asked for each time), and what the window's dialogs are shown with.
struct CommandHost {
    QWidget* owner = nullptr;
    std::function<CWindowPrompt&()> prompt;
    // Null until the window has started.
    std::function<CFontSettings*()> fontSettings;
    // The language file whose texts are shown; empty for the built-in English.
    std::function<QString()> languageFile;
    // The program folder, ending in "/"; empty until the window has started.
    std::function<QString()> programDir;
};
