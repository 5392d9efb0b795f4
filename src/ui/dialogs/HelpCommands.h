#pragma once

#include <QString>

class CFontSettings;
class QWidget;

// The help and information commands of the "?" menu. Documents are handed to the desktop
// (through CUrlOpener); the program neither reads nor shows them itself, and no command reports
// an error: a missing document is the desktop's to complain about.
class CHelpCommands
{
public:
    // Usage (F1): the help document of the language in use, else the English one.
    static bool OpenUsage(const QString& strProgramDir, const QString& strLanguageFile);
    static bool OpenLicense(const QString& strLicenseFile);
    static bool OpenReadme(const QString& strReadmeFile);
    // The project's release page; the program fetches nothing itself.
    static bool OpenUpdatePage();
    static QString UpdatePage();
    // Info: the about box with the window's font settings and its OK text.
    static int ShowInfo(QWidget* parent, CFontSettings* pFontSettings, const QString& strOkText);
};
