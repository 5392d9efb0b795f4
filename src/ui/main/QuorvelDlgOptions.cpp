#include "ui/main/QuorvelDlg.h"

#include "ui/views/ChordBrowserView.h"

#include "util/TextEncoding.h"
#include "ui/controls/FontSettings.h"
#include "ui/dialogs/OptionsDlg.h"
#include "ui/main/FretboardGrid.h"

#include <QComboBox>

// Options (F12 and the Options button): the dialog edits a copy of the settings, handed back on OK.
void CQuorvelDlg::OnOptions()
{
    const QStringList ports = m_Playback.PortNames();
    CProgramSettings edited = m_Settings;
    COptionsDlg dialog(this);
    dialog.SetLanguageFile(m_strLanguageFile);
    if (dialog.RunModal(m_pFontSettings.get(), &edited, ports) != QDialog::Accepted)
        return;
    ApplyOptions(edited);
}

void CQuorvelDlg::ApplyOptions(const CProgramSettings& settings)
{
    m_Settings = settings;
    m_ViewState.TakeSettings(m_Settings);
    ShowSettingsInMenu();

    m_Playback.ApplyPort(m_Settings.m_nCurMIDIDevice, m_Settings.m_nMIDIInstrument);

    UpdateChordList(m_pBrowser->RawName(m_pBrowser->ShownEntry()), false);

    m_pFontSettings->ApplyToWindow(this, true);
    RelayoutControls();
    m_fontBold = m_pFontSettings->MakeFont();
    m_fontNormal = m_fontBold;
    m_fontBold.setWeight(QFont::Bold);
    m_pGrid->SetFonts(m_fontNormal, m_fontBold);

    m_Document.SetFileOptions(m_Settings.m_nCharset, m_Settings.m_bSaveBinary);

    // The grid is laid out for the new fret count and font above; filled again, its cells take
    // the new fonts.
    Refresh();
    update();
}
