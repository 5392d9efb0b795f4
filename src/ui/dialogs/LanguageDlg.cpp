/*
 * Lists the built-in English followed by each language catalogue entry. A table of file paths is
 * kept in the same order as the combo items, so a single index gives both name and file.
 * SetLanguageInfo must come before RunModal, because it supplies the catalogue, the base folder
 * and the result pointers. Each user activation re-reads the dialog's own texts from the file
 * under the cursor. accept copies the selection through the result pointers; reject leaves them as
 * they were.
 */
#include "ui/dialogs/LanguageDlg.h"

#include "i18n/LanguageCatalog.h"
#include "resources/DialogControlIds.h"
#include "ui/controls/FontSettings.h"
#include "ui/controls/ShadeButtonST.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

CLanguageDlg::CLanguageDlg(QWidget* parent)
    : CTemplateDialog(parent, 209, 66)
{
    using namespace LanguageControlIds;
    // English placeholders only; ApplyDialogTexts replaces them from the language file in
    // OnInitDialog.
    setWindowTitle(QStringLiteral("Language selection"));

    m_LBLCurrentLanguage = new QLabel(QStringLiteral("Current language:"), this);
    SetControlId(m_LBLCurrentLanguage, kLBLCurrentLanguage);
    Place(m_LBLCurrentLanguage, 7, 17, 90, 12);
    m_CBBLanguage = new QComboBox(this);
    SetControlId(m_CBBLanguage, kCBBLanguage);
    Place(m_CBBLanguage, 100, 15, 102, 0);

    m_BTNOk = new CShadeButtonST(QStringLiteral("OK"), this);
    SetControlId(m_BTNOk, kOk);
    m_BTNOk->setDefault(true);
    Place(m_BTNOk, 42, 44, 58, 16);
    m_BTNCancel = new CShadeButtonST(QStringLiteral("Cancel"), this);
    SetControlId(m_BTNCancel, kCancel);
    m_BTNCancel->setAutoDefault(true);
    Place(m_BTNCancel, 108, 44, 58, 16);

    connect(m_BTNOk, &QPushButton::clicked, this, &CLanguageDlg::accept);
    connect(m_BTNCancel, &QPushButton::clicked, this, &CLanguageDlg::reject);
    // activated is emitted only for a choice the user makes, so programmatic filling and
    // preselection never change the selected file.
    connect(m_CBBLanguage, &QComboBox::activated, this, &CLanguageDlg::OnSelchangeLanguage);
}

void CLanguageDlg::SetLanguageInfo(const QString& strCurrentFile, const QString& strCurrentName,
                                   const QString& strCatalogFile, const QString& strBaseDir,
                                   QString* pstrResultFile, QString* pstrResultName)
{
    m_strSelectedFile = strCurrentFile;
    m_strSelectedName = strCurrentName;
    m_strCatalogFile = strCatalogFile;
    m_strBaseDir = strBaseDir;
    m_pstrResultFile = pstrResultFile;
    m_pstrResultName = pstrResultName;
}

int CLanguageDlg::RunModal(CFontSettings* pFontSettings)
{
    m_pFontSettings = pFontSettings;
    OnInitDialog();
    return exec();
}

void CLanguageDlg::OnInitDialog()
{
    ApplyStandardShade(m_BTNOk);
    ApplyStandardShade(m_BTNCancel);

    // Blocks signals while the combo items and the m_Files rows are being rebuilt and may be out
    // of step.
    const QSignalBlocker blocker(m_CBBLanguage);
    m_CBBLanguage->clear();
    m_CBBLanguage->addItem(QStringLiteral("English"));
    // Row 0 holds the built-in English with an empty path, matching combo item 0.
    m_Files.Create(1, 1);
    m_Files.SetText(0, 0, "");
    int nSelected = 0;

    const QString strResultFile = m_pstrResultFile != nullptr ? *m_pstrResultFile : QString();
    bool bOwnEnglish = false;
    if (const auto catalog = ReadLanguageCatalog(m_strCatalogFile.toStdString())) {
        int nCount = 0;
        for (const SLanguageEntry& entry : catalog->m_Entries) {
            ++nCount;
            if (entry.m_strName == "English")
                bOwnEnglish = true;
            m_CBBLanguage->addItem(QString::fromStdString(entry.m_strName));
            const QString strPath = m_strBaseDir + QString::fromStdString(entry.m_strFile);
            // The match compares the full path text with the caller's result file. Item 0 is
            // English, so the third catalogue entry matches as nSelected 3. With no match English
            // stays selected.
            if (strPath == strResultFile)
                nSelected = nCount;
            m_Files.AddRows(1);
            m_Files.SetText(0, nCount, strPath.toStdString());
        }
    }
    // A catalogue with its own English entry replaces the built-in item.
    if (bOwnEnglish) {
        // Dropping row 0 shifts every entry down by one, so the selected index follows. An index
        // of 0 stays 0, which is now the catalogue's first entry.
        m_Files.DeleteRow(0);
        m_CBBLanguage->removeItem(0);
        if (nSelected > 0)
            --nSelected;
    }

    // The texts come from m_strSelectedFile, the current file given to SetLanguageInfo, before the
    // font is applied and the layout recomputed.
    ApplyDialogTexts();
    if (m_pFontSettings != nullptr) {
        m_pFontSettings->ApplyToWindow(this, true);
        Relayout();
    }
    // Selecting here emits no activated signal, and the blocker is still in scope, so the selected
    // file and name keep the caller's values.
    m_CBBLanguage->setCurrentIndex(nSelected);
}

void CLanguageDlg::OnSelchangeLanguage(int nIndex)
{
    if (nIndex < 0)
        return;
    // The combo index doubles as the m_Files row, because both are filled and trimmed in the same
    // order.
    m_strSelectedFile = QString::fromStdString(m_Files.GetText(0, nIndex));
    m_strSelectedName = m_CBBLanguage->itemText(nIndex);
    ApplyDialogTexts();
}

void CLanguageDlg::ApplyDialogTexts()
{
    CInitFile store = OpenLanguageStore(m_strSelectedFile);
    setWindowTitle(LanguageText(store, ELanguageText::FrmLanguage_Caption));
    m_LBLCurrentLanguage->setText(LanguageText(store, ELanguageText::FrmLanguage_m_LBLCurrentLanguage));
    m_BTNOk->setText(LanguageText(store, ELanguageText::FrmLanguage_m_BTNOk));
    m_BTNCancel->setText(LanguageText(store, ELanguageText::FrmLanguage_m_BTNCancel));
}

void CLanguageDlg::accept()
{
    // Null result pointers are allowed; the choice can then only be read through the getters.
    if (m_pstrResultFile != nullptr)
        *m_pstrResultFile = m_strSelectedFile;
    if (m_pstrResultName != nullptr)
        *m_pstrResultName = m_strSelectedName;
    QDialog::accept();
}
