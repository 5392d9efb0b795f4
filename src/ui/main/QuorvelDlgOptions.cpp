#include "ui/main/QuorvelDlg.h"

#include "util/TextEncoding.h"
#include "midi/MIDIOutDevice.h"
#include "ui/controls/FontSettings.h"
#include "ui/dialogs/OptionsDlg.h"
#include "ui/main/FretboardGrid.h"

#include <QComboBox>

// Options (F12 and the Options button): the dialog edits the window's values and writes them only
// on OK; the window then applies what may have changed.
void CQuorvelDlg::OnOptions()
{
    QStringList ports;
    for (int n = 0; n < m_nMIDIDeviceCount; ++n)
        ports << QString::fromStdString(MIDIOut().GetDevName(n));

    const int nPreviousDevice = m_nCurMIDIDevice;
    COptionsDlg dialog(this);
    dialog.SetLanguageFile(m_strLanguageFile);
    if (dialog.RunModal(m_pFontSettings.get(), &m_bSpecifyChordDir, &m_strChordDir, &m_nCurMIDIDevice, &ports,
                        &m_nMIDIInterval, &m_nMIDIInstrument, &m_nMIDITone, &m_nMIDIBaseTone, &m_nVisibleTabs,
                        &m_nFilterType, &m_nFilterDifficulty, &m_nCharset) != QDialog::Accepted)
        return;

    // Reopening a port restarts a synthesizer or reconnects a device: only when the port changed.
    if (m_nCurMIDIDevice != nPreviousDevice) {
        if (OpenMIDIDevice(m_nCurMIDIDevice))
            SendProgramChange(m_nMIDIInstrument);
    } else {
        SendProgramChange(m_nMIDIInstrument);
    }

    LayoutFretArea();
    Refresh();
    UpdateChordList(m_CBBAvailableChord->currentText(), false);

    m_pFontSettings->ApplyToWindow(this, true);
    RelayoutControls();
    m_fontBold = m_pFontSettings->MakeFont();
    m_fontNormal = m_fontBold;
    m_fontBold.setWeight(QFont::Bold);
    m_pGrid->SetFonts(m_fontNormal, m_fontBold);

    m_Shape.Table().SetCharset(ResolveCharset(m_nCharset));

    // The grid cells take the new fonts when they are filled again.
    Refresh();
    update();
}
