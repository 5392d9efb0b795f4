#include "ui/main/QuorvelDlg.h"

#include "ui/controls/Utf8Text.h"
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
#include <QToolButton>
#include "ui/controls/ShadeButtonST.h"
#include "ui/main/FretboardGrid.h"

namespace {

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
    m_strLanguageFile = FileExists(path) ? languageFile : QString();
    const auto text = [&language](ELanguageText id) { return Text(language, id); };

    m_pBrowser->ApplyTexts(text(FrmMain_m_LBLBaseNote), text(FrmMain_m_BTNNone), text(FrmMain_m_LBLAvailableChord),
                           text(FrmMain_m_BTNChordBack), text(FrmMain_m_BTNChordForward));
    m_LBLTabPos->setText(text(FrmMain_m_LBLTabPos));
    m_pGrid->TabForward()->UseBalloonTips();
    m_pGrid->TabForward()->SetTipText(text(FrmMain_m_BTNTabForward));
    m_pGrid->TabBack()->UseBalloonTips();
    m_pGrid->TabBack()->SetTipText(text(FrmMain_m_BTNTabBack));
    m_pPlayBar->ApplyTexts(text(FrmMain_m_BTNPlayNotes), text(FrmMain_m_BTNPlayChord), text(FrmMain_m_BTNOptions));

    // Menu titles and commands. A command removed from the menu (licence, readme) is skipped;
    // check marks stay as they are.
    size_t popup = 0;
    for (const MenuEntry& entry : kMainMenu) {
        switch (entry.kind) {
        case MenuEntryKind::Popup: {
            QMenu* menu = m_PopupMenus[popup++];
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
    m_sTBtnOk = text(FrmMain_m_sTBtnOk);
    UpdateVoicingsTexts();
    m_sTCapoLine = text(FrmMain_m_sTCapoLine);
    m_sTSvgFilter = text(FrmMain_m_sTSvgFilter);
    m_sTPngFilter = text(FrmMain_m_sTPngFilter);
    m_sTPdfFilter = text(FrmMain_m_sTPdfFilter);
    m_sTDiagramNotSaved = text(FrmMain_m_sTDiagramNotSaved);
    m_sTSheetNotSaved = text(FrmMain_m_sTSheetNotSaved);
    m_sTSheetNotPrinted = text(FrmMain_m_sTSheetNotPrinted);
    m_sTNotOpened = text(FrmMain_m_sTNotOpened);
    m_sTSongFilterName = text(FrmMain_m_sTSongFilterName);
    m_sTSongNotRead = text(FrmMain_m_sTSongNotRead);
    m_sTSongPdfNotSaved = text(FrmMain_m_sTSongPdfNotSaved);
    m_sTSongNotPrinted = text(FrmMain_m_sTSongNotPrinted);
    m_Files.ApplyTexts(text);
    m_pChordBrowsing->ApplyTexts(text);
    m_Instrument.ApplyTexts(text, language);
    UpdateCaption();
    UpdateSongTexts();
    m_pAttributes->ApplyTexts(text);
}
