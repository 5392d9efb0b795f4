#pragma once

#include "model/ChordName.h"
#include "model/Notes.h"
#include "model/VoicingFinder.h"
#include "ui/dialogs/TemplateDialog.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class CFontSettings;
class CShadeButtonST;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTreeWidget;

// Every playable voicing of a chord name typed by the user, best first, found again at each key
// stroke and filter change. The dialog stays open beside the main window and only says what the
// user picked: the window shows the chosen voicing on its fretboard, plays it and keeps it.
class CVoicingsDlg : public CTemplateDialog
{
    Q_OBJECT

public:
    explicit CVoicingsDlg(QWidget* parent = nullptr);

    // Texts and font; called again when the window's language or font changes.
    void ApplyTexts(const QString& strLanguageFile, CFontSettings* pFontSettings);
    // The instrument searched and its strings' open pitches (the shape on view's); the list is made
    // again when they changed.
    void SetInstrument(const Instrument& instrument, const StringPitches& pitches);

    // The chord read from the name field; empty while the name cannot be read.
    const std::optional<ChordName>& Chord() const { return m_Chord; }
    const std::vector<Voicing>& Voicings() const { return m_Voicings; }
    // The voicing selected in the list, or nullptr.
    const Voicing* CurrentVoicing() const;
    VoicingFilter Filter() const;

    // What the window reports after Keep.
    void ShowKept(const QString& strPath);
    // Keep found the voicing already in the chord list, under that name.
    void ShowAlreadyListed(const QString& strDisplay);
    QString NotKeptText() const { return m_sTNotKept; }

    // Reads the name and the filters and lists the voicings again.
    void FindVoicings();

signals:
    // The selection moved to a voicing (click, arrow keys, Enter).
    void voicingChosen();
    void playRequested(bool chord);
    void keepRequested();

private:
    void CreateControls();
    void ConnectControls();
    void FillList();
    void UpdateButtons();
    // Draws the chosen voicing as a chord diagram beside the list.
    void UpdatePreview();
    QString ReasonText() const;

    const Instrument* m_pInstrument = &Instrument::Guitar();
    StringPitches m_Pitches = Instrument::Guitar().StandardPitches();
    std::optional<ChordName> m_Chord;
    std::optional<ChordNameError> m_NameError;
    std::vector<Voicing> m_Voicings;

    QString m_sTFrets;
    QString m_sTFingers;
    QString m_sTDifficulty;
    std::array<QString, 3> m_sTDifficultyVal;
    QString m_sTCount;
    QString m_sTNoneFound;
    QString m_sTEmpty;
    QString m_sTNoRoot;
    QString m_sTUnknownSuffix;
    QString m_sTBadBass;
    QString m_sTNoBass;
    QString m_sTMixedAccidentals;
    QString m_sTNoChord;
    QString m_sTKept;
    QString m_sTAlreadyListed;
    QString m_sTNotKept;

    QLabel* m_LBLChordName = nullptr;
    QLineEdit* m_EDTChordName = nullptr;
    QLabel* m_LBLLowestFret = nullptr;
    QSpinBox* m_SPNLowestFret = nullptr;
    QLabel* m_LBLHighestFret = nullptr;
    QSpinBox* m_SPNHighestFret = nullptr;
    QLabel* m_LBLStretch = nullptr;
    QSpinBox* m_SPNStretch = nullptr;
    QLabel* m_LBLStrings = nullptr;
    QSpinBox* m_SPNFewestStrings = nullptr;
    QLabel* m_LBLStringsTo = nullptr;
    QSpinBox* m_SPNMostStrings = nullptr;
    QCheckBox* m_CHKOpenStrings = nullptr;
    QCheckBox* m_CHKInversions = nullptr;
    QLabel* m_LBLStatus = nullptr;
    QTreeWidget* m_LSTVoicings = nullptr;
    QLabel* m_LBLPreview = nullptr;
    CShadeButtonST* m_BTNPlayNotes = nullptr;
    CShadeButtonST* m_BTNPlayChord = nullptr;
    CShadeButtonST* m_BTNKeep = nullptr;
    CShadeButtonST* m_BTNClose = nullptr;
};
