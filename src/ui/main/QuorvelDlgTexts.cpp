/*
 * Applies the texts of a language file to the main window and lets the user choose another
 * language. ApplyLanguageTexts opens the language store and remembers the file only when it
 * exists. It then builds one lookup lambda and hands it to the views, the menu walk, the window's
 * own error strings and every command part. OnLanguage runs the language dialog and, only when it
 * is confirmed, applies the chosen file and writes the chosen name into the settings.
 */
#include "ui/main/QuorvelDlg.h"

#include "ui/commands/CopyCommands.h"
#include "ui/commands/ExportCommands.h"
#include "ui/commands/HelpMenu.h"
#include "ui/commands/SongCommands.h"
#include "ui/commands/VoicingCommands.h"
#include "ui/controls/FontSettings.h"
#include "ui/controls/Utf8Text.h"
#include "ui/dialogs/LanguageDlg.h"
#include "ui/views/ChordBrowserView.h"
#include "ui/views/PlayBarView.h"
#include "ui/views/ShapeAttributesView.h"

#include "i18n/LanguageKeys.h"
#include "resources/MainMenu.h"
#include "i18n/LanguageText.h"
#include "util/InitFile.h"
#include "util/FileHelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include "ui/controls/ShadeButtonST.h"
#include "ui/views/FretboardView.h"

namespace {

// Turns the UTF-16 text the store returns into a QString for the widgets.
QString Text(CInitFile& language, ELanguageText id)
{
    return QString::fromStdU16String(GetLanguageText(language, id));
}

} // namespace

void CQuorvelDlg::ApplyLanguageTexts(const QString& languageFile)
{
    using enum ELanguageText;
    const std::string path = ToUtf8(languageFile);
    // Without the file every lookup answers its built-in English text.
    CInitFile language = OpenLanguageStore(FileExists(path) ? path : std::string());
    // A missing file is remembered as empty, so the voicings and instrument dialogs, which take
    // m_strLanguageFile, fall back to the built-in texts just as the window does.
    m_strLanguageFile = FileExists(path) ? languageFile : QString();
    const auto text = [&language](ELanguageText id) { return Text(language, id); };

    m_pBrowser->ApplyTexts(text(FrmMain_m_LBLBaseNote), text(FrmMain_m_BTNNone), text(FrmMain_m_LBLAvailableChord),
                           text(FrmMain_m_BTNChordBack), text(FrmMain_m_BTNChordForward));
    m_pFretboard->ApplyTexts(text(FrmMain_m_LBLTabPos), text(FrmMain_m_BTNTabBack), text(FrmMain_m_BTNTabForward));
    m_pPlayBar->ApplyTexts(text(FrmMain_m_BTNPlayNotes), text(FrmMain_m_BTNPlayChord), text(FrmMain_m_BTNOptions));

    // Menu titles and commands. A command removed from the menu (licence, readme) is skipped;
    // check marks stay as they are.
    size_t popup = 0;
    // Each Popup entry takes the next menu of m_PopupMenus, so the two must list the menus in the
    // same order; for example, the third Popup entry titles m_PopupMenus[2].
    for (const MenuEntry& entry : kMainMenu) {
        switch (entry.kind) {
        case MenuEntryKind::Popup: {
            QMenu* menu = m_PopupMenus[popup++];
            // An entry whose text is Count has no language text, and its title is left as it
            // stands.
            if (entry.text != Count)
                menu->setTitle(text(entry.text));
            break;
        }
        case MenuEntryKind::EndPopup:
        case MenuEntryKind::Separator:
            break;
        case MenuEntryKind::Command:
            if (entry.text == Count)
                break;
            // GetCommand gives null for a command that was removed, such as licence or readme when
            // not installed, so no text is set for it.
            if (QAction* action = GetCommand(entry.command)) {
                const bool checked = action->isChecked();
                action->setText(text(entry.text));
                action->setChecked(checked);
            }
            break;
        }
    }

    m_sTError = text(FrmMain_m_sTError);
    m_sTSettingsNotRead = text(FrmMain_m_sTSettingsNotRead);
    m_sTMIDIDeviceChangeFailed = text(FrmMain_m_sTMIDIDeviceChangeFailed);
    m_sTNoMIDIDevice = text(FrmMain_m_sTNoMIDIDevice);
    m_sTPlaybackFailed = text(FrmMain_m_sTPlaybackFailed);
    m_pVoicings->ApplyTexts(text);
    m_pCopies->ApplyTexts(text);
    m_pExports->ApplyTexts(text);
    m_pHelp->ApplyTexts(text);
    m_sTSongFilterName = text(FrmMain_m_sTSongFilterName);
    m_Files.ApplyTexts(text);
    m_pChordBrowsing->ApplyTexts(text);
    m_Instrument.ApplyTexts(text, language);
    UpdateCaption();
    m_pSongs->ApplyTexts(text);
    m_pAttributes->ApplyTexts(text);
}

void CQuorvelDlg::OnLanguage()
{
    // Owned by the window so that it stays above it; the dialog changes nothing unless confirmed.
    CLanguageDlg dialog(this);
    // Both start at the current choice; the dialog writes the user's pick back through the two
    // pointers passed below.
    QString resultFile = m_strLanguageFile;
    QString resultName = FromUtf8(Settings().m_strLanguageName);
    dialog.SetLanguageInfo(resultFile, resultName, m_strProgramDir + QStringLiteral("Quorvel_Languages.ini"),
                           m_strProgramDir, &resultFile, &resultName);
    // A rejected dialog returns before any text or setting has changed.
    if (dialog.RunModal(m_pFontSettings.get()) == QDialog::Rejected)
        return;
    ApplyLanguageTexts(resultFile);
    // The name is stored only after the texts have been applied, and m_bLanguageUnset is cleared
    // in the same change.
    m_Settings.Change([&resultName](CProgramSettings& settings) {
        settings.m_strLanguageName = ToUtf8(resultName);
        settings.m_bLanguageUnset = false;
    });
    // Both the window and the menu bar are repainted so that the new texts show at once.
    update();
    m_pMenuBar->update();
}
