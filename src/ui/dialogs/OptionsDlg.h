#pragma once

#include "ui/controls/FontSettings.h"
#include "ui/dialogs/TemplateDialog.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

struct CProgramSettings;
class CShadeButtonST;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The options: chord folder, chord-list filters, visible frets, MIDI port, interval, instrument,
// tone height and base tone, font and charset. The dialog edits a copy of the user's settings and
// writes them only on OK; applying them is the main window's business afterwards.
class COptionsDlg : public CTemplateDialog
{
    Q_OBJECT

public:
    // Asks the user for a folder, starting at start (empty: anywhere); empty when cancelled.
    using FolderPicker = std::function<QString(QWidget* parent, const QString& start)>;
    // Asks the user for a font, starting at initial; nothing when cancelled.
    using FontPicker = std::function<std::optional<QFont>(QWidget* parent, const QFont& initial)>;
    // Tells the user why OK was refused (a warning box by default).
    using MessageShower = std::function<void(QWidget* parent, const QString& text)>;

    explicit COptionsDlg(QWidget* parent = nullptr);
    ~COptionsDlg() override;

    void SetLanguageFile(const QString& strLanguageFile) { m_strLanguageFile = strLanguageFile; }

    // Edits the settings the options offer (written into `pSettings` only on OK) and the font
    // settings. `midiPorts` names the MIDI output ports by number, for the user to see. Answers
    // QDialog::Accepted when the user confirmed, QDialog::Rejected otherwise.
    int RunModal(CFontSettings* pFontSettings, CProgramSettings* pSettings, const QStringList& midiPorts);

    // The desktop's folder and font dialogs, replaceable (tests answer them without a screen).
    static FolderPicker SetFolderPicker(FolderPicker picker);
    static FontPicker SetFontPicker(FontPicker picker);
    static MessageShower SetMessageShower(MessageShower shower);

    // "UFT8" for 65001, "System" for -1, else the number.
    static QString CharsetText(int nCharset);
    // The reverse, exact: "UFT8" (only this spelling) is 65001, "System" is -1, anything else is
    // read as a decimal number (0 when it is none).
    static int CharsetFromListText(const QString& strText);
    // A folder as the chord-folder field keeps it: with a trailing "/" (the root stays "/").
    static QString FolderWithSeparator(const QString& strFolder);

protected:
    virtual void OnInitDialog();
    void accept() override;
    void reject() override;

private:
    void ApplyTexts();
    void OnBrowse();
    void OnFont();
    void OnFontReset();
    void OnMIDIDeviceChanged(int nIndex);
    void ApplyWorkingFont();
    // Selects value - first of a list of count items; no selection when it lies outside.
    static void SelectPosition(QComboBox* combo, int nPosition);
    // The value a list stands for on OK: its selection, or (without one) the nearest valid value
    // to what the dialog was opened with.
    static int PositionOrNearest(const QComboBox* combo, int nOriginalPosition);

    QString m_strLanguageFile;
    CFontSettings* m_pFontSettings = nullptr;
    std::unique_ptr<CFontSettings> m_pWorkingFont;
    CProgramSettings* m_pSettings = nullptr;
    QStringList m_MIDIPorts;

    QCheckBox* m_CHKChordFolder = nullptr;
    QLabel* m_LBLChordFolder = nullptr;
    QLineEdit* m_EDTChordFolder = nullptr;
    CShadeButtonST* m_BTNBrowse = nullptr;
    QLabel* m_LBLFilter = nullptr;
    QLabel* m_LBLFilterType = nullptr;
    QComboBox* m_CBBFilterType = nullptr;
    QLabel* m_LBLFilterDifficulty = nullptr;
    QComboBox* m_CBBFilterDifficulty = nullptr;
    QLabel* m_LBLVisibleTabs = nullptr;
    QComboBox* m_CBBVisibleTabs = nullptr;
    QLabel* m_LBLMIDIDevice = nullptr;
    QComboBox* m_CBBMIDIDevice = nullptr;
    QLabel* m_LBLMIDIDeviceName = nullptr;
    QLabel* m_LBLMIDIInterval = nullptr;
    QComboBox* m_CBBMIDIInterval = nullptr;
    QLabel* m_LBLMIDIInstrument = nullptr;
    QComboBox* m_CBBMIDIInstrument = nullptr;
    QLabel* m_LBLMIDITone = nullptr;
    QComboBox* m_CBBMIDITone = nullptr;
    QLabel* m_LBLMIDIBaseTone = nullptr;
    QComboBox* m_CBBMIDIBaseTone = nullptr;
    QLabel* m_LBLFont = nullptr;
    QPushButton* m_BTNFont = nullptr;
    QPushButton* m_BTNFontReset = nullptr;
    QLabel* m_LBLCharset = nullptr;
    QComboBox* m_CBBCharset = nullptr;
    CShadeButtonST* m_BTNOk = nullptr;
    CShadeButtonST* m_BTNCancel = nullptr;
    QString m_sTCharsetUnusable;
};
