#include "ui/dialogs/HelpCommands.h"

#include "ui/controls/UrlOpener.h"
#include "ui/dialogs/AboutDlg.h"
#include "util/HelpDocuments.h"

#include <QUrl>

QString CHelpCommands::UsagePath(const QString& strProgramDir, const QString& strLanguageFile)
{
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
    return IsRealSite(CAboutDlg::Homepage());
}

bool CHelpCommands::IsRealSite(const QString& strSite)
{
    const QString host = QUrl(strSite).host().toLower();
    if (host.isEmpty())
        return false;
    // The names set aside for examples and tests never reach a real site.
    for (const char* reserved : {"example.org", "example.com", "example.net", "example", "invalid", "test", "localhost"}) {
        const QString name = QString::fromLatin1(reserved);
        if (host == name || host.endsWith(QLatin1Char('.') + name))
            return false;
    }
    return true;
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
