/*
 * Tests the language dialog against a temporary program folder. Each test writes a catalogue of
 * language entries beside the language files, then runs the dialog modally. A callback inspects
 * and drives the dialog once it is shown. Afterwards the test checks the result code and the file
 * and name the dialog wrote back through the caller's variables.
 */
#include "DialogTestSupport.h"

#include "resources/DialogControlIds.h"
#include "ui/controls/FontSettings.h"
#include "ui/dialogs/LanguageDlg.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace LanguageControlIds;

namespace {

// Opens the file for writing, which creates or truncates it. A failed ASSERT_TRUE inside a void
// helper returns only from the helper: the write is skipped and the test is marked failed, but the
// calling test goes on.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A program folder with a catalogue of the given entries; the German file translates the dialog.
class LanguageDlgTest : public ::testing::Test
{
protected:
    // QTemporaryDir removes its folder and files when the fixture is destroyed, so each test
    // starts with only the two language files from SetUp.
    QTemporaryDir m_dir;
    QString m_strBase;
    QString m_strCatalog;
    CFontSettings m_fonts;

    void SetUp() override
    {
        // The trailing slash lets file names be appended directly, as File() and the dialog's base
        // folder expect.
        m_strBase = m_dir.path() + QLatin1Char('/');
        m_strCatalog = m_strBase + QStringLiteral("Quorvel_Languages.ini");
        // The German file translates only the caption, the current-language label and Cancel. The
        // English file holds only the OK text, so in the preview OK keeps its built-in text.
        WriteFile(m_strBase + QStringLiteral("Quorvel_Deutsch.ini"),
                  "FrmLanguage.Caption=\"Sprache w\xC3\xA4hlen\"\r\n"
                  "FrmLanguage.m_LBLCurrentLanguage=\"Aktuelle Sprache:\"\r\n"
                  "FrmLanguage.m_BTNCancel=\"Abbrechen\"\r\n");
        WriteFile(m_strBase + QStringLiteral("Quorvel_English.ini"), "FrmLanguage.m_BTNOk=\"OK\"\r\n");
    }
    // Every catalogue begins with the default-language line, followed by the given entries; the
    // combo lists the entries in that order.
    void Catalog(const QByteArray& entries) { WriteFile(m_strCatalog, "LanguageDefault=\"English\"\r\n" + entries); }
    QString File(const char* name) const { return m_strBase + QString::fromLatin1(name); }

    // Runs the dialog with the current file and name; action drives it.
    int Run(QString& file, QString& name, std::function<void(QDialog*)> action)
    {
        CLanguageDlg dialog;
        // file and name are both the current language passed in and, through their addresses,
        // where the dialog hands back the choice. A rejected run leaves them as they were.
        dialog.SetLanguageInfo(file, name, m_strCatalog, m_strBase, &file, &name);
        // The action is registered before RunModal because RunModal blocks until the dialog
        // closes. Every action here closes it by reject, accept or a button click; otherwise
        // RunModal would not return.
        WhenModalShown(std::move(action));
        return dialog.RunModal(&m_fonts);
    }
};

QStringList Items(QDialog* d)
{
    QStringList items;
    auto* combo = Control<QComboBox>(d, kCBBLanguage);
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

constexpr const char* kDeutschAndEnglish =
    "LanguageName=\"Deutsch\"\r\nLanguageFile=\"Quorvel_Deutsch.ini\"\r\n"
    "LanguageName=\"English\"\r\nLanguageFile=\"Quorvel_English.ini\"\r\n";

} // namespace

TEST_F(LanguageDlgTest, CatalogueEnglishReplacesTheBuiltInItem)
{
    Catalog(kDeutschAndEnglish);
    struct Case { const char* current; int selected; };
    // Current German: German selected. Built-in texts: the first entry takes the removed item's place.
    for (const Case c : {Case{"Quorvel_Deutsch.ini", 0}, Case{"", 0}, Case{"Quorvel_English.ini", 1}}) {
        // An empty current file stands for the built-in texts.
        QString file = *c.current ? File(c.current) : QString();
        QString name;
        Run(file, name, [&](QDialog* d) {
            EXPECT_EQ(Items(d), (QStringList{QStringLiteral("Deutsch"), QStringLiteral("English")}));
            EXPECT_EQ(Control<QComboBox>(d, kCBBLanguage)->currentIndex(), c.selected) << c.current;
            d->reject();
        });
    }
}

TEST_F(LanguageDlgTest, BuiltInEnglishStaysWithoutACatalogueEnglish)
{
    // Without a catalogue English, the built-in English item stays at index 0, ahead of the
    // catalogue's Deutsch.
    Catalog("LanguageName=\"Deutsch\"\r\nLanguageFile=\"Quorvel_Deutsch.ini\"\r\n");
    QString file = File("Quorvel_Deutsch.ini");
    QString name = QStringLiteral("Deutsch");
    const int result = Run(file, name, [](QDialog* d) {
        EXPECT_EQ(Items(d), (QStringList{QStringLiteral("English"), QStringLiteral("Deutsch")}));
        EXPECT_EQ(Control<QComboBox>(d, kCBBLanguage)->currentIndex(), 1);
        // Key_Up moves from Deutsch at 1 to built-in English at 0.
        QTest::keyClick(Control<QComboBox>(d, kCBBLanguage), Qt::Key_Up);
        d->accept();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(file.isEmpty());  // the built-in texts have no file
    EXPECT_EQ(name, QStringLiteral("English"));

    // No catalogue at all: only the built-in item.
    QFile::remove(m_strCatalog);
    // file and name still hold the built-in choice accepted above. Without the catalogue the list
    // holds the built-in item alone.
    Run(file, name, [](QDialog* d) {
        EXPECT_EQ(Items(d), QStringList{QStringLiteral("English")});
        d->reject();
    });
}

TEST_F(LanguageDlgTest, PreviewShowsTheLanguageUnderTheCursorAndCancelKeepsTheCallers)
{
    Catalog(kDeutschAndEnglish);
    QString file = File("Quorvel_English.ini");
    QString name = QStringLiteral("English");
    const int result = Run(file, name, [](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Select language"));
        // Key_Up moves from English at 1 to Deutsch at 0. The dialog previews that language's
        // texts at once, before OK is pressed.
        QTest::keyClick(Control<QComboBox>(d, kCBBLanguage), Qt::Key_Up);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Sprache w\u00E4hlen"));
        EXPECT_EQ(Control<QLabel>(d, kLBLCurrentLanguage)->text(), QStringLiteral("Aktuelle Sprache:"));
        EXPECT_EQ(Control<QPushButton>(d, kCancel)->text(), QStringLiteral("Abbrechen"));
        EXPECT_EQ(Control<QPushButton>(d, kOk)->text(), QStringLiteral("OK"));  // not translated
        Control<QPushButton>(d, kCancel)->click();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    // Cancel after a preview leaves the caller's file and name untouched.
    EXPECT_EQ(file, File("Quorvel_English.ini"));
    EXPECT_EQ(name, QStringLiteral("English"));
}

TEST_F(LanguageDlgTest, ConfirmingHandsBackTheChoice)
{
    Catalog(kDeutschAndEnglish);
    // Without touching the list the current language comes back.
    QString file = File("Quorvel_Deutsch.ini");
    QString name = QStringLiteral("Deutsch");
    EXPECT_EQ(Run(file, name, [](QDialog* d) { Control<QPushButton>(d, kOk)->click(); }), QDialog::Accepted);
    EXPECT_EQ(file, File("Quorvel_Deutsch.ini"));
    EXPECT_EQ(name, QStringLiteral("Deutsch"));

    // Key_Down moves from Deutsch at 0 to English at 1; OK writes that entry's full path and name
    // back.
    EXPECT_EQ(Run(file, name, [](QDialog* d) {
                  QTest::keyClick(Control<QComboBox>(d, kCBBLanguage), Qt::Key_Down);
                  Control<QPushButton>(d, kOk)->click();
              }),
              QDialog::Accepted);
    EXPECT_EQ(file, File("Quorvel_English.ini"));
    EXPECT_EQ(name, QStringLiteral("English"));
}
