#include "ui/main/QuorvelDlg.h"

#include "util/TextEncoding.h"
#include "ui/controls/FontSettings.h"
#include "ui/dialogs/OptionsDlg.h"
#include "ui/views/ChordBrowserView.h"

#include <QComboBox>

#include <algorithm>

// Options (F12 and the Options button): the dialog edits a copy of the settings, handed back on OK.
void CQuorvelDlg::OnOptions()
{
    const QStringList ports = m_Playback.PortNames();
    CProgramSettings edited = Settings();
    COptionsDlg dialog(this);
    dialog.SetLanguageFile(m_strLanguageFile);
    if (dialog.RunModal(m_pFontSettings.get(), &edited, ports) != QDialog::Accepted)
        return;
    // The dialog chose the font on the font object; the record keeps it from here on.
    m_pFontSettings->StoreSettings(edited);
    ApplyOptions(edited);
}

void CQuorvelDlg::ApplyOptions(const CProgramSettings& settings)
{
    // Each part follows the sections that changed (Wire): the view, the port, the chord list,
    // the file options, the font and the layout.
    const std::vector<SettingsSection> changed = ChangedSections(Settings(), settings);
    m_Settings.Set(settings);
    // OK reads the chord folder again even when nothing of the list changed, so that files
    // added since are listed, as it always did.
    if (std::find(changed.begin(), changed.end(), SettingsSection::ChordList) == changed.end())
        m_pChordBrowsing->UpdateAroundShownEntry();
}
