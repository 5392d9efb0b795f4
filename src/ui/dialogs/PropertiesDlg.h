#pragma once

#include "model/ChordShape.h"
#include "ui/dialogs/TemplateDialog.h"

#include <QString>

class CFontSettings;
class CShadeButtonST;
class QCheckBox;
class QLabel;
class QLineEdit;

// Facts about the chord file the main window has open: name, folder, date and size, and the
// attributes of the shape as saved. The dialog reads the file itself, so unsaved edits in the
// grid do not show, and it changes nothing.
class CPropertiesDlg : public CTemplateDialog
{
    Q_OBJECT

public:
    explicit CPropertiesDlg(QWidget* parent = nullptr);

    void SetLanguageFile(const QString& strLanguageFile) { m_strLanguageFile = strLanguageFile; }
    int RunModal(CFontSettings* pFontSettings, const QString& strFileName);

    // "2.50 KB (2560 bytes)"
    static QString SizeText(std::uint32_t nBytes);

protected:
    virtual void OnInitDialog();

private:
    void ApplyTexts();
    void ShowFile();

    QString m_strLanguageFile;
    QString m_strFileName;
    CFontSettings* m_pFontSettings = nullptr;
    CChordShape m_Shape;
    QString m_sTDifficultyVal[3];

    QLabel* m_LBLFilename = nullptr;
    QLineEdit* m_EDTFilename = nullptr;
    QLabel* m_LBLPath = nullptr;
    QLineEdit* m_EDTPath = nullptr;
    QLabel* m_LBLDate = nullptr;
    QLineEdit* m_EDTDate = nullptr;
    QLabel* m_LBLSize = nullptr;
    QLineEdit* m_EDTSize = nullptr;
    QLabel* m_LBLName = nullptr;
    QLineEdit* m_EDTName = nullptr;
    QLabel* m_LBLTabPos = nullptr;
    QLineEdit* m_EDTTabPos = nullptr;
    QCheckBox* m_CHKMoveable = nullptr;
    QLabel* m_LBLBaseNote = nullptr;
    QLineEdit* m_EDTBaseNote = nullptr;
    QLabel* m_LBLContainedNotes = nullptr;
    QLineEdit* m_EDTContainedNotes = nullptr;
    QLabel* m_LBLEntryCount = nullptr;
    QLineEdit* m_EDTEntryCount = nullptr;
    QCheckBox* m_CHKIsScale = nullptr;
    QLabel* m_LBLDifficulty = nullptr;
    QLabel* m_LBLDifficultyText = nullptr;
    QLabel* m_LBLCharset = nullptr;
    QLineEdit* m_EDTCharset = nullptr;
    CShadeButtonST* m_BTNOk = nullptr;
};
