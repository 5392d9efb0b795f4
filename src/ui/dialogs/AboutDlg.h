#pragma once

#include "ui/dialogs/TemplateDialog.h"

#include <QString>

#include <array>

class CClickEdit;
class CFontSettings;
class CShadeButtonST;
class QLabel;

// The information box: program name, version, rights notice, and links to the project's web
// site, its mail address and the pages of the shipped translations. Apart from the OK button
// its texts are the same in every language.
class CAboutDlg : public CTemplateDialog
{
    Q_OBJECT

public:
    static constexpr int kTranslatorRows = 8;

    // One translation credit: the language, who made it, and the contact (web page or mail
    // address) its link opens.
    struct STranslatorCredit {
        const char* m_szLanguage;
        const char* m_szName;
        const char* m_szContact;
    };

    explicit CAboutDlg(QWidget* parent = nullptr);

    // Shows the box modally with the main window's font settings (may be null) and OK text.
    int RunModal(CFontSettings* pFontSettings, const QString& strOkText);

    // The text a credit field shows, "name (contact)", and the link it opens: a mail address
    // with "mailto:" before it, a web site as its full URL.
    static QString CreditText(const STranslatorCredit& credit);
    static QString CreditLink(const STranslatorCredit& credit);

    // The project's web site (set when the program is built) and its mail address.
    static QString Homepage();
    static QString MailAddress();

protected:
    // Everything that depends on the caller's values; RunModal calls it before showing the box.
    virtual void OnInitDialog();

private:
    void UpdatePicture();

    CFontSettings* m_pFontSettings = nullptr;
    QString m_strOkText;
    QLabel* m_LBLIcon = nullptr;
    QLabel* m_LBLPicture = nullptr;
    QLabel* m_LBLProductName = nullptr;
    QLabel* m_LBLVersion = nullptr;
    QLabel* m_LBLRights = nullptr;
    QLabel* m_LBLFamily = nullptr;
    CClickEdit* m_EDTWeb = nullptr;
    CClickEdit* m_EDTMail = nullptr;
    std::array<QLabel*, kTranslatorRows> m_LBLTranslators{};
    std::array<CClickEdit*, kTranslatorRows> m_EDTTranslators{};
    CShadeButtonST* m_BTNOk = nullptr;
};
