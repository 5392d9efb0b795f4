/*
 * Binds six menu commands to the handlers below. Each handler hands a document to CHelpCommands or
 * opens a dialog over the host's owner window. When a document cannot be opened, ShowNotOpened
 * names its path in an error box. ApplyTexts has to run before any failure is shown; until then
 * the error texts are empty strings.
 */
#include "ui/commands/HelpMenu.h"

#include "resources/CommandIds.h"
#include "ui/controls/CommandBindings.h"
#include "ui/dialogs/HelpCommands.h"
#include "ui/dialogs/PropertiesDlg.h"
#include "ui/document/ShapeDocument.h"
#include "ui/controls/WindowPrompt.h"

CHelpMenu::CHelpMenu(CommandHost host, const CShapeDocument& document) : m_Host(std::move(host)), m_Document(document)
{
}

void CHelpMenu::BindCommands(CCommandBindings& commands)
{
    commands.Bind(ID_MEN_USAGE, [this] { OnUsage(); });
    commands.Bind(ID_MEN_LICENSE, [this] { OnLicense(); });
    commands.Bind(ID_MEN_README, [this] { OnReadme(); });
    commands.Bind(ID_MEN_CHECKUPDATE, [this] { OnCheckUpdate(); });
    commands.Bind(ID_MEN_INFO, [this] { OnInfo(); });
    commands.Bind(ID_MEN_PROPERTIES, [this] { OnProperties(); });
}

void CHelpMenu::ApplyTexts(const LanguageTextOf& text)
{
    using enum ELanguageText;
    m_sTError = text(FrmMain_m_sTError);
    m_sTNotOpened = text(FrmMain_m_sTNotOpened);
    m_sTBtnOk = text(FrmMain_m_sTBtnOk);
}

QString CHelpMenu::LicenseFile() const
{
    // The file name is joined straight onto programDir, so the host's folder has to end with a
    // separator.
    return m_Host.programDir() + QStringLiteral("Quorvel_License.txt");
}

QString CHelpMenu::ReadmeFile() const
{
    return m_Host.programDir() + QStringLiteral("Quorvel_Readme.txt");
}

void CHelpMenu::OnUsage() const
{
    const QString programDir = m_Host.programDir();
    const QString languageFile = m_Host.languageFile();
    // The path named in the error is the one UsagePath derives from the same folder and language
    // file that the failed open used.
    if (!CHelpCommands::OpenUsage(programDir, languageFile))
        ShowNotOpened(CHelpCommands::UsagePath(programDir, languageFile));
}

void CHelpMenu::OnLicense() const
{
    if (!CHelpCommands::OpenLicense(LicenseFile()))
        ShowNotOpened(LicenseFile());
}

void CHelpMenu::OnReadme() const
{
    if (!CHelpCommands::OpenReadme(ReadmeFile()))
        ShowNotOpened(ReadmeFile());
}

void CHelpMenu::OnCheckUpdate() const
{
    // When there is no update page, the command does nothing and shows no error; the box appears
    // only when an existing page fails to open.
    if (CHelpCommands::HasUpdatePage() && !CHelpCommands::OpenUpdatePage())
        ShowNotOpened(CHelpCommands::UpdatePage());
}

void CHelpMenu::ShowNotOpened(const QString& strTarget) const
{
    // The message is the not-opened text, a blank line, then the target, so the user can open the
    // target by hand.
    m_Host.prompt().ShowError(m_Host.owner, m_sTError, QStringLiteral("%1\n\n%2").arg(m_sTNotOpened, strTarget));
}

void CHelpMenu::OnInfo() const
{
    CHelpCommands::ShowInfo(m_Host.owner, m_Host.fontSettings(), m_sTBtnOk);
}

void CHelpMenu::OnProperties() const
{
    // The dialog lives on the stack and runs modally, with the file path of the shape on view
    // (empty when it has no file).
    CPropertiesDlg dialog(m_Host.owner);
    dialog.SetLanguageFile(m_Host.languageFile());
    dialog.RunModal(m_Host.fontSettings(), m_Document.FilePath());
}
