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
    SOptionsValues values;
    for (int n = 0; n < m_nMIDIDeviceCount; ++n)
        values.midiPorts << QString::fromStdString(MIDIOut().GetDevName(n));
    values.bSpecifyChordDir = m_bSpecifyChordDir;
    values.strChordDir = m_strChordDir;
    values.nCurMIDIDevice = m_nCurMIDIDevice;
    values.nMIDIInterval = m_nMIDIInterval;
    values.nMIDIInstrument = m_nMIDIInstrument;
    values.nMIDITone = m_nMIDITone;
    values.nMIDIBaseTone = m_nMIDIBaseTone;
    values.nVisibleTabs = m_nVisibleTabs;
    values.nFilterType = m_nFilterType;
    values.nFilterDifficulty = m_nFilterDifficulty;
    values.nCharset = m_nCharset;

    const int nPreviousDevice = m_nCurMIDIDevice;
    COptionsDlg dialog(this);
    dialog.SetLanguageFile(m_strLanguageFile);
    if (dialog.RunModal(m_pFontSettings.get(), &values) != QDialog::Accepted)
        return;
    m_bSpecifyChordDir = values.bSpecifyChordDir;
    m_strChordDir = values.strChordDir;
    m_nCurMIDIDevice = values.nCurMIDIDevice;
    m_nMIDIInterval = values.nMIDIInterval;
    m_nMIDIInstrument = values.nMIDIInstrument;
    m_nMIDITone = values.nMIDITone;
    m_nMIDIBaseTone = values.nMIDIBaseTone;
    m_nVisibleTabs = values.nVisibleTabs;
    m_nFilterType = values.nFilterType;
    m_nFilterDifficulty = values.nFilterDifficulty;
    m_nCharset = values.nCharset;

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
