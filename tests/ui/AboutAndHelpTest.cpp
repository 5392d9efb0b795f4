/*
 * Drives the about box and the help commands through their real code while the recording fixture
 * collects every URL they open in m_opened. Each dialog test registers a callback with
 * WhenModalShown that inspects the running dialog, clicks its links and then its close button. The
 * help test calls the static commands directly and compares the recorded URLs in call order.
 */
#include "DialogTestSupport.h"

#include "resources/DialogControlIds.h"
#include "ui/controls/ClickEdit.h"
#include "ui/controls/FontSettings.h"
#include "UrlRecordingTest.h"
#include "ui/controls/UrlOpener.h"
#include "ui/dialogs/AboutDlg.h"
#include "ui/dialogs/HelpCommands.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace AboutControlIds;

namespace {

// Adds nothing to UrlRecordingTest, so these tests share its m_opened list and modal hook under
// their own suite name.
class AboutAndHelpTest : public UrlRecordingTest
{
};

} // namespace

TEST_F(AboutAndHelpTest, AboutBoxShowsVersionAndOpensItsLinks)
{
    CFontSettings fonts;
    CAboutDlg dialog;
    // The callback runs while RunModal is showing the dialog, so each check sees the live
    // controls; clicking kOk last is what lets RunModal return Accepted below.
    WhenModalShown([this](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Info"));
        EXPECT_EQ(Control<QLabel>(d, kVersion)->text(), QStringLiteral("Version 2.000 (2025-04-12)"));
        EXPECT_TRUE(Control<QLabel>(d, kProductName)->font().bold());
        // The close button shows whatever text RunModal was given, so the box takes this label
        // from its caller.
        EXPECT_EQ(Control<QPushButton>(d, kOk)->text(), QStringLiteral("Schlie\u00DFen"));
        EXPECT_FALSE(Control<QLabel>(d, kPicture)->pixmap().isNull());

        // Links open on a double click; each click must add exactly one URL, so three clicks give
        // three entries in click order.
        QTest::mouseDClick(Control<CClickEdit>(d, kMailLink), Qt::LeftButton);
        QTest::mouseDClick(Control<CClickEdit>(d, kWebLink), Qt::LeftButton);
        QTest::mouseDClick(Control<CClickEdit>(d, kTranslatorLinks[0]), Qt::LeftButton);
        ASSERT_EQ(m_opened.size(), 3);
        // The mail link opens as a mailto URL whose path is the bare address, while a translator
        // link opens a page below the homepage.
        EXPECT_EQ(m_opened[0].scheme(), QStringLiteral("mailto"));
        EXPECT_EQ(m_opened[0].path(), CAboutDlg::MailAddress());
        EXPECT_EQ(m_opened[1].toString(), CAboutDlg::Homepage());
        EXPECT_TRUE(m_opened[2].toString().startsWith(CAboutDlg::Homepage() + QLatin1Char('/')));
        // Rows without a shipped translation are hidden.
        EXPECT_FALSE(Control<CClickEdit>(d, kTranslatorLinks[7])->isVisibleTo(d));
        Control<QPushButton>(d, kOk)->click();
    });
    EXPECT_EQ(dialog.RunModal(&fonts, QStringLiteral("Schlie\u00DFen")), QDialog::Accepted);
}

TEST_F(AboutAndHelpTest, AboutBoxCreditsEveryShippedTranslation)
{
    // The languages the catalogue ships, as the box names them in English.
    const std::pair<QString, QString> languages[] = {
        {QStringLiteral("Deutsch"), QStringLiteral("German by:")},
        {QStringLiteral("Fran\u00E7ais"), QStringLiteral("French by:")},
        {QStringLiteral("Espa\u00F1ol"), QStringLiteral("Spanish by:")},
        {QStringLiteral("Italiano"), QStringLiteral("Italian by:")},
        {QStringLiteral("Portugu\u00EAs"), QStringLiteral("Portuguese by:")},
        {QStringLiteral("Nederlands"), QStringLiteral("Dutch by:")},
    };
    // The shipped languages come from the catalogue in the source tree, so a language added there
    // without an entry in languages fails the ASSERT_NE below.
    QFile catalogue(QStringLiteral(QUORVEL_SOURCE_DIR "/data/lang/Quorvel_Languages.ini"));
    ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly));
    QStringList shipped;
    // Each LanguageName line gives the text between its first pair of double quotes; the English
    // line is left out, as only translator labels are compared.
    for (const QString& line : QString::fromUtf8(catalogue.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("LanguageName=")) && !line.contains(QStringLiteral("\"English\"")))
            shipped << line.section(QLatin1Char('"'), 1, 1);
    }
    // An empty list would let the count check pass with every row hidden, so the test stops if the
    // file gave no languages.
    ASSERT_FALSE(shipped.isEmpty());

    CFontSettings fonts;
    CAboutDlg dialog;
    WhenModalShown([&](QDialog* d) {
        QStringList credited;
        // Only labels visible within the dialog count, so hidden rows for unshipped languages do
        // not add to the credited list.
        for (const int id : kTranslatorLabels) {
            if (Control<QLabel>(d, id)->isVisibleTo(d))
                credited << Control<QLabel>(d, id)->text();
        }
        EXPECT_EQ(credited.size(), shipped.size()) << credited.join(QLatin1Char(',')).toStdString();
        for (const QString& language : shipped) {
            const auto known = std::find_if(std::begin(languages), std::end(languages),
                                            [&](const auto& entry) { return entry.first == language; });
            ASSERT_NE(known, std::end(languages)) << language.toStdString();
            EXPECT_TRUE(credited.contains(known->second)) << known->second.toStdString();
        }
        Control<QPushButton>(d, kOk)->click();
    });
    // The return value is not checked here; every check sits in the callback above.
    dialog.RunModal(&fonts, QStringLiteral("OK"));
}

TEST_F(AboutAndHelpTest, HelpCommandsOpenTheirDocuments)
{
    QTemporaryDir dir;
    const QString programDir = dir.path() + QLatin1Char('/');
    // Only the German page exists in the temporary folder, so the first call finds it from the
    // .ini name, while the second, with no language file, opens the English page even though that
    // file is absent.
    QFile(programDir + QStringLiteral("Quorvel_Deutsch.html")).open(QIODevice::WriteOnly);

    EXPECT_TRUE(CHelpCommands::OpenUsage(programDir, programDir + QStringLiteral("Quorvel_Deutsch.ini")));
    EXPECT_TRUE(CHelpCommands::OpenUsage(programDir, QString()));
    // The license path is opened as given; the file is never created here.
    EXPECT_TRUE(CHelpCommands::OpenLicense(programDir + QStringLiteral("Quorvel_License.txt")));
    EXPECT_TRUE(CHelpCommands::OpenUpdatePage());
    ASSERT_EQ(m_opened.size(), 4);
    EXPECT_EQ(m_opened[0], QUrl::fromLocalFile(programDir + QStringLiteral("Quorvel_Deutsch.html")));
    EXPECT_EQ(m_opened[1], QUrl::fromLocalFile(programDir + QStringLiteral("Quorvel_English.html")));
    EXPECT_EQ(m_opened[2], QUrl::fromLocalFile(programDir + QStringLiteral("Quorvel_License.txt")));
    // The update page is the homepage with a query naming the language code and program version.
    EXPECT_EQ(m_opened[3].toString(), QStringLiteral(QUORVEL_HOMEPAGE "/pages/c_quorvel.php?lang=ENG&progvers=2.000"));
}
