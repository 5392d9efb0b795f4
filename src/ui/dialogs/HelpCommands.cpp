#include "ui/dialogs/HelpCommands.h"

#include "ui/controls/UrlOpener.h"
#include "ui/dialogs/AboutDlg.h"
#include "util/HelpDocuments.h"

bool CHelpCommands::OpenUsage(const QString& strProgramDir, const QString& strLanguageFile)
{
    const std::string strHelp = HelpFilePath(strProgramDir.toStdString(), strLanguageFile.toStdString());
    return CUrlOpener::OpenFile(QString::fromStdString(strHelp));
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

bool CHelpCommands::OpenUpdatePage()
{
    return CUrlOpener::Open(QUrl(UpdatePage()));
}

int CHelpCommands::ShowInfo(QWidget* parent, CFontSettings* pFontSettings, const QString& strOkText)
{
    CAboutDlg dialog(parent);
    return dialog.RunModal(pFontSettings, strOkText);
}
