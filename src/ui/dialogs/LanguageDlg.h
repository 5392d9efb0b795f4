#pragma once

#include "table/ClassTable.h"
#include "ui/dialogs/TemplateDialog.h"

#include <QString>

class CFontSettings;
class CShadeButtonST;
class QComboBox;
class QLabel;

// Picks the language of the user interface from the catalogue, or the built-in English texts.
// While the user moves through the list the dialog shows its own texts in the language under the
// cursor; the caller's file and name change only when the choice is confirmed.
class CLanguageDlg : public CTemplateDialog
{
    Q_OBJECT

public:
    explicit CLanguageDlg(QWidget* parent = nullptr);

    void SetLanguageInfo(const QString& strCurrentFile, const QString& strCurrentName,
                         const QString& strCatalogFile, const QString& strBaseDir,
                         QString* pstrResultFile, QString* pstrResultName);
    // Answers QDialog::Accepted when confirmed, QDialog::Rejected otherwise.
    int RunModal(CFontSettings* pFontSettings);

    QString GetSelectedFile() const { return m_strSelectedFile; }
    QString GetSelectedName() const { return m_strSelectedName; }

protected:
    virtual void OnInitDialog();
    void accept() override;

private:
    void OnSelchangeLanguage(int nIndex);
    void ApplyDialogTexts();

    QString m_strSelectedFile;
    QString m_strSelectedName;
    QString m_strCatalogFile;
    QString m_strBaseDir;
    QString* m_pstrResultFile = nullptr;
    QString* m_pstrResultName = nullptr;
    CFontSettings* m_pFontSettings = nullptr;
    CClassTable m_Files;  // row i: full path of the language file of list item i ("" = built in)

    QLabel* m_LBLCurrentLanguage = nullptr;
    QComboBox* m_CBBLanguage = nullptr;
    CShadeButtonST* m_BTNOk = nullptr;
    CShadeButtonST* m_BTNCancel = nullptr;
};
