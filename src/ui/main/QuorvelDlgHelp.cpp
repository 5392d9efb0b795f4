#include "ui/main/QuorvelDlg.h"

#include "ui/controls/FontSettings.h"
#include "ui/controls/Utf8Text.h"
#include "ui/dialogs/HelpCommands.h"
#include "ui/dialogs/LanguageDlg.h"
#include "ui/dialogs/PropertiesDlg.h"
#include "ui/controls/WindowPrompt.h"

#include <QMenuBar>

// The "?" menu, the language choice and the file properties: each opens a document or a dialog
// of its own and hands it the window's values.

void CQuorvelDlg::OnUsage()
{
    if (!CHelpCommands::OpenUsage(m_strProgramDir, m_strLanguageFile))
        ShowNotOpened(CHelpCommands::UsagePath(m_strProgramDir, m_strLanguageFile));
}

void CQuorvelDlg::OnLicense()
{
    if (!CHelpCommands::OpenLicense(m_strLicenseFile))
        ShowNotOpened(m_strLicenseFile);
}

void CQuorvelDlg::OnReadme()
{
    if (!CHelpCommands::OpenReadme(m_strReadmeFile))
        ShowNotOpened(m_strReadmeFile);
}

void CQuorvelDlg::OnCheckUpdate()
{
    if (CHelpCommands::HasUpdatePage() && !CHelpCommands::OpenUpdatePage())
        ShowNotOpened(CHelpCommands::UpdatePage());
}

// Without a browser or a viewer the desktop opens nothing and says so only on the terminal: the
// user is told where the document is, to open it by hand.
void CQuorvelDlg::ShowNotOpened(const QString& strTarget)
{
    Prompt().ShowError(this, m_sTError, QStringLiteral("%1\n\n%2").arg(m_sTNotOpened, strTarget));
}

void CQuorvelDlg::OnInfo()
{
    CHelpCommands::ShowInfo(this, m_pFontSettings.get(), m_sTBtnOk);
}

void CQuorvelDlg::OnProperties()
{
    CPropertiesDlg dialog(this);
    dialog.SetLanguageFile(m_strLanguageFile);
    dialog.RunModal(m_pFontSettings.get(), m_Document.FilePath());
}

void CQuorvelDlg::OnLanguage()
{
    // Owned by the window so that it stays above it; the dialog changes nothing unless confirmed.
    CLanguageDlg dialog(this);
    QString resultFile = m_strLanguageFile;
    QString resultName = FromUtf8(Settings().m_strLanguageName);
    dialog.SetLanguageInfo(resultFile, resultName, m_strProgramDir + QStringLiteral("Quorvel_Languages.ini"),
                           m_strProgramDir, &resultFile, &resultName);
    if (dialog.RunModal(m_pFontSettings.get()) == QDialog::Rejected)
        return;
    ApplyLanguageTexts(resultFile);
    m_Settings.Change([&resultName](CProgramSettings& settings) {
        settings.m_strLanguageName = ToUtf8(resultName);
        settings.m_bLanguageUnset = false;
    });
    update();
    m_pMenuBar->update();
}
