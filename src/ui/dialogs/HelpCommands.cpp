/*
 * Carries out the help menu's commands by handing paths and addresses to CUrlOpener, whose answer
 * says whether anything could open them. The update page address is derived from the about box's
 * homepage, and Info builds a new about box on the stack for each showing.
 */
#include "ui/dialogs/HelpCommands.h"

#include "ui/controls/UrlOpener.h"
#include "ui/dialogs/AboutDlg.h"
#include "util/HelpDocuments.h"

#include <QUrl>

QString CHelpCommands::UsagePath(const QString& strProgramDir, const QString& strLanguageFile)
{
    // HelpFilePath works on std::string, so the folder and language file go in as UTF-8, and the
    // resulting path comes back the same way.
    return QString::fromStdString(HelpFilePath(strProgramDir.toStdString(), strLanguageFile.toStdString()));
}

bool CHelpCommands::OpenUsage(const QString& strProgramDir, const QString& strLanguageFile)
{
    return CUrlOpener::OpenFile(UsagePath(strProgramDir, strLanguageFile));
}

bool CHelpCommands::OpenLicense(const QString& strLicenseFile)
{
    return CUrlOpener::OpenFile(strLicenseFile);
}

bool CHelpCommands::OpenReadme(const QString& strReadmeFile)
{
    return CUrlOpener::OpenFile(strReadmeFile);
}

QString CHelpCommands::UpdatePage()
{
    return QString::fromStdString(UpdatePageUrl(CAboutDlg::Homepage().toStdString()));
}

bool CHelpCommands::HasUpdatePage()
{
    // Worked out by the build from the site it was given (see QUORVEL_HOMEPAGE_IS_REAL).
#if QUORVEL_HOMEPAGE_IS_REAL
    return true;
#else
    return false;
#endif
}

bool CHelpCommands::OpenUpdatePage()
{
    return CUrlOpener::Open(QUrl(UpdatePage()));
}

int CHelpCommands::ShowInfo(QWidget* parent, CFontSettings* pFontSettings, const QString& strOkText)
{
    CAboutDlg dialog(parent);
    return dialog.RunModal(pFontSettings, strOkText);
}
