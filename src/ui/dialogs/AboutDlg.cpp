/*
 * Builds and fills the program's information box. The constructor creates and places every control
 * at fixed template positions. RunModal stores the font settings and OK text; OnInitDialog then
 * applies the font, fills the texts and links, relays out and loads the pictures before exec shows
 * the box. Homepage, MailAddress, CreditText and CreditLink derive the shown addresses from the
 * homepage and the credit table, so each translation's link follows the homepage.
 */
#include "ui/dialogs/AboutDlg.h"

#include "resources/DialogControlIds.h"
#include "resources/ResourceIds.h"
#include "resources/ResourcePictures.h"
#include "ui/controls/ClickEdit.h"
#include "ui/controls/FontSettings.h"
#include "ui/controls/ShadeButtonST.h"
#include "util/HelpDocuments.h"

#include <QLabel>
#include <QPixmap>
#include <QUrl>

#ifndef QUORVEL_HOMEPAGE
// A build may define its own homepage; this is the fallback.
#define QUORVEL_HOMEPAGE "https://quorvel.example.org"
#endif

namespace {

const QColor kLinkColour(0, 0, 255);
const QColor kFamilyColour(155, 155, 155);

// The translations that ship with the program. They were made by the project itself, so the
// credit names the project and links to its translation page.
constexpr std::array<CAboutDlg::STranslatorCredit, 6> kCredits = {{
    {"German", "Quorvel project", "/de"},
    {"French", "Quorvel project", "/fr"},
    {"Spanish", "Quorvel project", "/es"},
    {"Italian", "Quorvel project", "/it"},
    {"Portuguese", "Quorvel project", "/pt"},
    {"Dutch", "Quorvel project", "/nl"},
}};

// Base is set to white along with both text roles, so the read-only fields keep a white background
// in the coloured text.
void Colour(QWidget* control, QColor text)
{
    QPalette pal = control->palette();
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::Base, Qt::white);
    control->setPalette(pal);
}

// A read-only, frameless field reads as plain text. Click focus keeps tabbing away from it.
// OnInitDialog sets its text and link target later.
CClickEdit* MakeLinkField(QWidget* parent, int nId)
{
    auto* edit = new CClickEdit(parent);
    CTemplateDialog::SetControlId(edit, nId);
    edit->setReadOnly(true);
    edit->setFrame(false);
    edit->setFocusPolicy(Qt::ClickFocus);
    Colour(edit, kLinkColour);
    return edit;
}

QLabel* MakeLabel(QWidget* parent, int nId)
{
    auto* label = new QLabel(parent);
    CTemplateDialog::SetControlId(label, nId);
    return label;
}

} // namespace

QString CAboutDlg::Homepage()
{
    QString site = QStringLiteral(QUORVEL_HOMEPAGE);
    // Trailing slashes are dropped so that appending a contact such as "/de" gives exactly one
    // slash.
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    return site;
}

QString CAboutDlg::MailAddress()
{
    QString host = QUrl(Homepage()).host();
    if (host.startsWith(QStringLiteral("www.")))
        host = host.mid(4);
    return QStringLiteral("quorvel@") + (host.isEmpty() ? QStringLiteral("quorvel.example.org") : host);
}

QString CAboutDlg::CreditText(const STranslatorCredit& credit)
{
    // The contact as people write it: a web address without its scheme, a mail address as is.
    QString contact = CreditLink(credit);
    for (const QString& prefix : {QStringLiteral("https://"), QStringLiteral("http://"), QStringLiteral("mailto:")}) {
        if (contact.startsWith(prefix))
            contact = contact.mid(prefix.size());
    }
    return QString::fromUtf8(credit.m_szName) + QStringLiteral(" (") + contact + QLatin1Char(')');
}

QString CAboutDlg::CreditLink(const STranslatorCredit& credit)
{
    const QString contact = QString::fromUtf8(credit.m_szContact);
    // A contact starting with "/" is a page of the homepage. One containing "@" is a mail address
    // and gets the mailto scheme. Anything else is taken as a full link.
    if (contact.startsWith(QLatin1Char('/')))
        return Homepage() + contact;
    if (contact.contains(QLatin1Char('@')) && !contact.startsWith(QStringLiteral("mailto:")))
        return QStringLiteral("mailto:") + contact;
    return contact;
}

CAboutDlg::CAboutDlg(QWidget* parent)
    : CTemplateDialog(parent, 410, 199)
{
    using namespace AboutControlIds;
    setWindowTitle(QStringLiteral("Info"));

    CreateWhiteFrame(kFrame, 0, 0, 410, 174);
    m_LBLIcon = MakeLabel(this, kIcon);
    m_LBLIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(m_LBLIcon, 5, 5, 21, 20);
    m_LBLPicture = MakeLabel(this, kPicture);
    m_LBLPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(m_LBLPicture, 5, 31, 107, 61);

    m_LBLProductName = MakeLabel(this, kProductName);
    Place(m_LBLProductName, 130, 5, 270, 10);
    m_LBLVersion = MakeLabel(this, kVersion);
    Place(m_LBLVersion, 130, 20, 270, 10);
    m_LBLRights = MakeLabel(this, kRights);
    Place(m_LBLRights, 130, 30, 270, 10);
    m_LBLFamily = MakeLabel(this, kFamily);
    m_LBLFamily->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Colour(m_LBLFamily, kFamilyColour);
    Place(m_LBLFamily, 130, 40, 270, 20);

    m_EDTWeb = MakeLinkField(this, kWebLink);
    Place(m_EDTWeb, 3, 100, 125, 12);
    m_EDTMail = MakeLinkField(this, kMailLink);
    Place(m_EDTMail, 3, 115, 125, 12);

    // Rows stand 13 units apart starting at 65, each holding a language label and a link field.
    // OnInitDialog hides the rows that have no credit.
    for (int i = 0; i < kTranslatorRows; ++i) {
        const int y = 65 + 13 * i;
        m_LBLTranslators[static_cast<size_t>(i)] = MakeLabel(this, kTranslatorLabels[i]);
        Place(m_LBLTranslators[static_cast<size_t>(i)], 130, y, 70, 10);
        m_EDTTranslators[static_cast<size_t>(i)] = MakeLinkField(this, kTranslatorLinks[i]);
        Place(m_EDTTranslators[static_cast<size_t>(i)], 204, y, 195, 12);
    }

    m_BTNOk = new CShadeButtonST(QStringLiteral("OK"), this);
    SetControlId(m_BTNOk, kOk);
    m_BTNOk->setDefault(true);
    Place(m_BTNOk, 175, 177, 58, 16);
    // Clicking OK accepts the dialog, so exec returns QDialog::Accepted.
    connect(m_BTNOk, &QPushButton::clicked, this, &QDialog::accept);
}

int CAboutDlg::RunModal(CFontSettings* pFontSettings, const QString& strOkText)
{
    // The settings pointer is used only by OnInitDialog. A null pointer leaves the box's own font
    // and takes the bold title from it.
    m_pFontSettings = pFontSettings;
    m_strOkText = strOkText;
    // The texts and font are set again on every run, just before exec.
    OnInitDialog();
    return exec();
}

void CAboutDlg::OnInitDialog()
{
    // The caller's face applies, but the box keeps its own text height: its layout is drawn for it.
    if (m_pFontSettings != nullptr)
        m_pFontSettings->ApplyToWindow(this, false);

    m_BTNOk->setText(m_strOkText.isEmpty() ? QStringLiteral("OK") : m_strOkText);

    // This runs after ApplyToWindow, so font() already has the chosen face at the box's own
    // height. Copying that height onto the chosen font makes the bold title match the other
    // labels.
    QFont bold = m_pFontSettings != nullptr ? m_pFontSettings->MakeFont() : font();
    if (m_pFontSettings != nullptr)
        CFontSettings::CopyHeight(bold, font());
    bold.setBold(true);
    m_LBLProductName->setFont(bold);

    ApplyStandardShade(m_BTNOk);

    m_LBLProductName->setText(QStringLiteral("Vantory Quorvel"));
    m_LBLVersion->setText(QString::fromUtf8(kProgramVersionLine));
    m_LBLRights->setText(QStringLiteral("Copyright \u00A9 2025 the Quorvel project"));
    m_LBLFamily->setText(QStringLiteral("A Quorvel guitar tool: chords and scales on the fretboard.\n"
                                        "Quorvel is open source software."));

    m_EDTWeb->setText(Homepage());
    m_EDTWeb->SetLinkTarget(Homepage());
    m_EDTMail->setText(MailAddress());
    m_EDTMail->SetLinkTarget(QStringLiteral("mailto:") + MailAddress());
    for (size_t i = 0; i < static_cast<size_t>(kTranslatorRows); ++i) {
        // Only the first kTranslatorRows credits can have rows. Rows past the six credits are
        // hidden.
        const bool used = i < kCredits.size();
        m_LBLTranslators[i]->setVisible(used);
        m_EDTTranslators[i]->setVisible(used);
        if (!used)
            continue;
        m_LBLTranslators[i]->setText(QString::fromUtf8(kCredits[i].m_szLanguage) + QStringLiteral(" by:"));
        m_EDTTranslators[i]->setText(CreditText(kCredits[i]));
        m_EDTTranslators[i]->SetLinkTarget(CreditLink(kCredits[i]));
        // With the cursor at 0, a field too narrow for its text shows the start rather than the
        // end.
        m_EDTTranslators[i]->setCursorPosition(0);
    }
    m_EDTWeb->setCursorPosition(0);
    m_EDTMail->setCursorPosition(0);

    // UpdatePicture scales from the picture label's current geometry, so it runs after Relayout.
    Relayout();
    UpdatePicture();
}

void CAboutDlg::UpdatePicture()
{
    // The picture grows with the screen's density above 96 dpi, from its top-left corner.
    QRect rc = m_LBLPicture->geometry();
    const int dpi = logicalDpiX();
    rc.setSize(QSize(CResourcePictures::ScaleForDpi(rc.width(), dpi), CResourcePictures::ScaleForDpi(rc.height(), dpi)));
    m_LBLPicture->setGeometry(rc);
    m_LBLPicture->setPixmap(QPixmap::fromImage(
        CResourcePictures::LoadPictureFitted(ResourceIds::kBitmapAbout, rc.size())));

    // The icon is loaded square, as large as the shorter side of its label.
    const int side = std::min(m_LBLIcon->width(), m_LBLIcon->height());
    m_LBLIcon->setPixmap(QPixmap::fromImage(
        CResourcePictures::LoadPicture(ResourceIds::kIconProgram, QSize(side, side))));
}
