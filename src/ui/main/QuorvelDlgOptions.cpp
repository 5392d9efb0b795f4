#include "ui/main/QuorvelDlg.h"

#include "ui/views/ChordBrowserView.h"

#include "util/TextEncoding.h"
#include "ui/controls/FontSettings.h"
#include "ui/dialogs/OptionsDlg.h"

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
    // The relayout below places every control in the new font and fills the grid for the new
    // fret count once; the view state's change lays nothing out itself.
    m_bUpdating = true;
    m_ViewState.TakeSettings(m_Settings);
    m_bUpdating = false;
    ShowSettingsInMenu();

    m_Playback.ApplyPort(m_Settings.m_nCurMIDIDevice, m_Settings.m_nMIDIInstrument);

    UpdateChordList(m_pBrowser->RawName(m_pBrowser->ShownEntry()), false);

    m_Document.SetFileOptions(m_Settings.m_nCharset, m_Settings.m_bSaveBinary);

    ApplyFont();
    RelayoutControls();
    update();
}
