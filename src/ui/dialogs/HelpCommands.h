#pragma once

#include <QString>

class CFontSettings;
class QWidget;

// The help and information commands of the "?" menu. Documents are handed to the desktop
// (through CUrlOpener); the program neither reads nor shows them itself. Each command answers
// false when nothing could open the document (no browser, no viewer), and Target() names the
// path or address, so that the window can tell the user where to find it.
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
    // False while the build names no real web site (none, or a reserved example host such as
    // example.org): the update check is then not offered at all.
    static bool HasUpdatePage();
    // The path or address the help document, the licence or the change list stands at.
    static QString UsagePath(const QString& strProgramDir, const QString& strLanguageFile);
    // Info: the about box with the window's font settings and its OK text.
    static int ShowInfo(QWidget* parent, CFontSettings* pFontSettings, const QString& strOkText);
};
