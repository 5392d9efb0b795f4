#pragma once

#include "ui/controls/InstrumentNames.h"
#include "ui/dialogs/TemplateDialog.h"

#include <QString>

#include <string>

class CFontSettings;
class CShadeButtonST;
class QLabel;
class QListWidget;

// View > Instrument: picks the instrument new shapes are made for and the chord list shows, and
// one of its tunings. Two lists side by side, the instruments and the tunings of the one
// selected, with the pitches of the selected tuning under them; the caller's choice changes only
// when the dialog is confirmed.
class CInstrumentDlg : public CTemplateDialog
{
    Q_OBJECT

public:
    explicit CInstrumentDlg(QWidget* parent = nullptr);

    // The choice the lists show when the dialog opens; an id the presets lack shows the guitar
    // in standard tuning.
    void SetChoice(const std::string& instrumentId, const std::string& tuningId);
    // Answers QDialog::Accepted when confirmed, QDialog::Rejected otherwise. The texts and names
    // come from the language file ("" for the built-in English).
    int RunModal(CFontSettings* pFontSettings, const QString& languageFile);

    const std::string& ChosenInstrument() const { return m_strInstrument; }
    const std::string& ChosenTuning() const { return m_strTuning; }

private:
    void OnInitDialog(const QString& languageFile);
    void FillInstruments();
    // The tunings of the instrument selected, with the chosen one (else the standard) selected.
    void FillTunings();
    void OnInstrumentSelected();
    void OnTuningSelected();
    const Instrument& SelectedInstrument() const;

    std::string m_strInstrument = "guitar";
    std::string m_strTuning = "standard";
    CInstrumentNames m_Names;
    bool m_bFilling = false;

    QLabel* m_LBLInstrument = nullptr;
    QListWidget* m_LSTInstrument = nullptr;
    QLabel* m_LBLTuning = nullptr;
    QListWidget* m_LSTTuning = nullptr;
    QLabel* m_LBLPitches = nullptr;
    CShadeButtonST* m_BTNOk = nullptr;
    CShadeButtonST* m_BTNCancel = nullptr;
};
