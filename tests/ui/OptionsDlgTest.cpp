/*
 * Drives the options dialog through its modal run. Each test queues a WhenModalShown callback that
 * reads or edits controls found by id and closes the dialog, then checks the run's result and what
 * was written back into SValues and CFontSettings. The folder, font and message pickers are static
 * hooks on COptionsDlg. Tests replace them with lambdas so that no system dialog opens, and the
 * fixture reinstalls the previous folder and font pickers in TearDown.
 */
#include "DialogTestSupport.h"

#include "resources/DialogControlIds.h"
#include "settings/ProgramSettings.h"
#include "ui/controls/FontSettings.h"
#include "ui/dialogs/OptionsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace OptionsControlIds;

namespace {

// The user's settings as the dialog edits them, and the MIDI ports it shows.
struct SValues : CProgramSettings {
    // Gives each field the dialog shows a known value. The opening cases then overwrite charset,
    // device and tab count, and other tests change single fields before a run.
    SValues()
    {
        m_bSpecifyChordDir = true;
        m_strChordDir = "/home/player/Chords/";
        m_nCurMIDIDevice = 1;
        m_nMIDIInterval = 750;
        m_nMIDIInstrument = 25;
        m_nMIDITone = 3;
        m_nMIDIBaseTone = 2;
        // Tab counts map to list indices by subtracting 3: 7 selects index 4, 3 selects index 0,
        // and index 9 writes back 12, the largest count the list holds.
        m_nVisibleTabs = 7;
        // Both filter lists use index = value + 1: type 1 selects index 2, "Scales", and
        // difficulty -1 selects index 0, "All".
        m_nFilterType = 1;
        m_nFilterDifficulty = -1;
        m_nCharset = 65001;
    }

    int Run(COptionsDlg& dialog, CFontSettings* fonts) { return dialog.RunModal(fonts, this, midiPorts); }

    // Two ports make devices 0 and 1 valid, and device 1 also puts "Midi Through Port-0" in the
    // device label.
    QStringList midiPorts{QStringLiteral("Built-in synthesizer"), QStringLiteral("Midi Through Port-0")};
};

QComboBox* List(QDialog* d, int nId)
{
    return Control<QComboBox>(d, nId);
}

class OptionsDlgTest : public ::testing::Test
{
protected:
    CFontSettings m_fonts;
    SValues m_values;
    // Each receives the picker that a test's SetFolderPicker or SetFontPicker call replaced, so
    // TearDown can reinstall it; a test that replaces none leaves the default-constructed value
    // here.
    COptionsDlg::FolderPicker m_previousFolder;
    COptionsDlg::FontPicker m_previousFont;
    // The pickers are static, so a lambda left installed would answer later tests; the message
    // shower is not restored here, and its test clears it itself.
    void TearDown() override
    {
        COptionsDlg::SetFolderPicker(m_previousFolder);
        COptionsDlg::SetFontPicker(m_previousFont);
    }
};

} // namespace

TEST_F(OptionsDlgTest, OpensWithTheWindowsValues)
{
    struct Case { int nCharset; const char* text; int nDevice; int nDeviceIndex; int nVisibleTabs; int nTabsIndex; };
    // Device 5 is past the two ports and 20 tabs is past the list's largest count, so both show no
    // selection (-1); charset -1 appears as "System" and 1253 as its own number.
    const Case cases[] = {
        {65001, "UFT8", 1, 1, 7, 4},
        {-1, "System", 5, -1, 20, -1},  // beyond the lists: no selection
        {1253, "1253", -1, -1, 3, 0},
    };
    for (const Case& c : cases) {
        m_values.m_nCharset = c.nCharset;
        m_values.m_nCurMIDIDevice = c.nDevice;
        m_values.m_nVisibleTabs = c.nVisibleTabs;
        COptionsDlg dialog;
        // The callback runs while the dialog is shown modal and closes it with reject, so the run
        // below must report Rejected.
        WhenModalShown([&](QDialog* d) {
            EXPECT_EQ(List(d, kCBBCharset)->currentText(), QString::fromLatin1(c.text));
            EXPECT_EQ(List(d, kCBBMIDIDevice)->count(), 2);
            EXPECT_EQ(List(d, kCBBMIDIDevice)->currentIndex(), c.nDeviceIndex);
            EXPECT_EQ(Control<QLabel>(d, kLBLMIDIDeviceName)->text(),
                      c.nDeviceIndex == 1 ? QStringLiteral("Midi Through Port-0") : QString());
            EXPECT_EQ(List(d, kCBBVisibleTabs)->currentIndex(), c.nTabsIndex);
            EXPECT_TRUE(Control<QCheckBox>(d, kCHKChordFolder)->isChecked());
            EXPECT_EQ(Control<QLineEdit>(d, kEDTChordFolder)->text(), QStringLiteral("/home/player/Chords/"));
            EXPECT_EQ(List(d, kCBBMIDIInterval)->currentText(), QStringLiteral("750"));
            EXPECT_EQ(List(d, kCBBMIDIInstrument)->count(), 128);
            EXPECT_EQ(List(d, kCBBMIDIInstrument)->currentText(), QStringLiteral("Acoustic Guitar (steel)"));
            EXPECT_EQ(List(d, kCBBMIDITone)->currentText(), QStringLiteral("3"));
            EXPECT_EQ(List(d, kCBBMIDIBaseTone)->currentText(), QStringLiteral("D"));
            EXPECT_EQ(List(d, kCBBFilterType)->currentText(), QStringLiteral("Scales"));
            EXPECT_EQ(List(d, kCBBFilterDifficulty)->currentText(), QStringLiteral("All"));
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Options"));
            d->reject();
        });
        EXPECT_EQ(m_values.Run(dialog, &m_fonts), QDialog::Rejected);
    }
}

TEST_F(OptionsDlgTest, OkWritesEveryValueBack)
{
    COptionsDlg dialog;
    WhenModalShown([&](QDialog* d) {
        Control<QCheckBox>(d, kCHKChordFolder)->setChecked(false);
        Control<QLineEdit>(d, kEDTChordFolder)->setText(QStringLiteral("/srv/shapes/"));
        // Filter type index 0 writes -1 and difficulty index 3 writes 2, one less than the index.
        List(d, kCBBFilterType)->setCurrentIndex(0);
        List(d, kCBBFilterDifficulty)->setCurrentIndex(3);
        // Index 9 writes 12 tabs, three more than the index.
        List(d, kCBBVisibleTabs)->setCurrentIndex(9);
        List(d, kCBBMIDIDevice)->setCurrentIndex(0);
        List(d, kCBBMIDIInterval)->setEditText(QStringLiteral("abc"));
        List(d, kCBBMIDIInstrument)->setCurrentIndex(0);
        List(d, kCBBMIDITone)->setCurrentIndex(12);
        List(d, kCBBMIDIBaseTone)->setCurrentIndex(11);
        List(d, kCBBCharset)->setEditText(QStringLiteral("utf8"));
        // Clicking OK accepts the dialog and starts the write-back checked below.
        Control<QPushButton>(d, kOk)->click();
    });
    ASSERT_EQ(m_values.Run(dialog, &m_fonts), QDialog::Accepted);
    EXPECT_FALSE(m_values.m_bSpecifyChordDir);
    EXPECT_EQ(m_values.m_strChordDir, "/srv/shapes/");
    EXPECT_EQ(m_values.m_nFilterType, -1);
    EXPECT_EQ(m_values.m_nFilterDifficulty, 2);
    EXPECT_EQ(m_values.m_nVisibleTabs, 12);
    EXPECT_EQ(m_values.m_nCurMIDIDevice, 0);
    EXPECT_EQ(m_values.m_nMIDIInterval, 0);  // no number
    EXPECT_EQ(m_values.m_nMIDIInstrument, 0);
    EXPECT_EQ(m_values.m_nMIDITone, 12);
    EXPECT_EQ(m_values.m_nMIDIBaseTone, 11);
    EXPECT_EQ(m_values.m_nCharset, 0);  // "utf8" is not the list's "UFT8"
}

TEST_F(OptionsDlgTest, UntouchedListsWriteTheNearestValidValue)
{
    struct Case { int nCharsetIn; QString charsetText; int nCharsetOut; };
    // These values lie past the ends of their lists and are left untouched, so each is written
    // back as the nearest end: tabs 20 as 12, device 5 as 1 (the last of two ports), filter type
    // -7 as -1 and instrument 300 as 127.
    m_values.m_nVisibleTabs = 20;
    m_values.m_nCurMIDIDevice = 5;
    m_values.m_nFilterType = -7;
    m_values.m_nMIDIInstrument = 300;
    COptionsDlg dialog;
    WhenModalShown([&](QDialog* d) {
        List(d, kCBBCharset)->setEditText(QStringLiteral("System"));
        List(d, kCBBMIDIInterval)->setEditText(QStringLiteral("1250"));
        // Calling accept directly, without the OK button, still writes the values back.
        d->accept();
    });
    ASSERT_EQ(m_values.Run(dialog, &m_fonts), QDialog::Accepted);
    EXPECT_EQ(m_values.m_nVisibleTabs, 12);
    EXPECT_EQ(m_values.m_nCurMIDIDevice, 1);
    EXPECT_EQ(m_values.m_nFilterType, -1);
    EXPECT_EQ(m_values.m_nMIDIInstrument, 127);
    EXPECT_EQ(m_values.m_nCharset, -1);
    EXPECT_EQ(m_values.m_nMIDIInterval, 1250);

    // Without any port there is no device to choose.
    SValues none;
    // With an empty port list, even the constructor's device 1 is written back as -1.
    none.midiPorts.clear();
    COptionsDlg second;
    WhenModalShown([](QDialog* d) { d->accept(); });
    ASSERT_EQ(none.Run(second, &m_fonts), QDialog::Accepted);
    EXPECT_EQ(none.m_nCurMIDIDevice, -1);
}

TEST_F(OptionsDlgTest, CancelWritesNothing)
{
    // Full copies of the settings and the font, compared after the run to prove that Cancel wrote
    // nothing.
    const SValues before = m_values;
    const QFont fontBefore = m_fonts.GetChosenFont();
    // The picker answers at once with a 40-pixel serif face, and the button shows its name, yet
    // Cancel must leave m_fonts as it was.
    m_previousFont = COptionsDlg::SetFontPicker([](QWidget*, const QFont&) {
        QFont big(QStringLiteral("DejaVu Serif"));
        big.setPixelSize(40);
        return std::optional<QFont>(big);
    });
    COptionsDlg dialog;
    WhenModalShown([&](QDialog* d) {
        Control<QPushButton>(d, kBTNFont)->click();
        EXPECT_EQ(Control<QPushButton>(d, kBTNFont)->text(), QStringLiteral("DejaVu Serif"));
        List(d, kCBBVisibleTabs)->setCurrentIndex(0);
        Control<QLineEdit>(d, kEDTChordFolder)->setText(QStringLiteral("/elsewhere/"));
        Control<QPushButton>(d, kCancel)->click();
    });
    EXPECT_EQ(m_values.Run(dialog, &m_fonts), QDialog::Rejected);
    EXPECT_EQ(m_values, before);
    EXPECT_EQ(m_fonts.GetChosenFont(), fontBefore);
}

TEST_F(OptionsDlgTest, FontChoiceKeepsItsOwnHeightOnlyWhenDifferent)
{
    // The window font height is held as a negative number, so negating it gives a pixel size; for
    // example, -13 becomes 13.
    const int nWindowPixels = -m_fonts.GetWindowFontHeight();
    ASSERT_GT(nWindowPixels, 0);
    struct Case { int nPixels; bool bOwnHeight; };
    // A pick at the window font's own size leaves own height off, and a pick 9 pixels larger turns
    // it on; either way the stored height is the negated pick.
    for (const Case c : {Case{nWindowPixels, false}, Case{nWindowPixels + 9, true}}) {
        m_previousFont = COptionsDlg::SetFontPicker([c](QWidget*, const QFont&) {
            QFont picked(QStringLiteral("DejaVu Sans Mono"));
            picked.setPixelSize(c.nPixels);
            return std::optional<QFont>(picked);
        });
        CFontSettings fonts;
        COptionsDlg dialog;
        WhenModalShown([](QDialog* d) {
            Control<QPushButton>(d, kBTNFont)->click();
            d->accept();
        });
        SValues values;
        ASSERT_EQ(values.Run(dialog, &fonts), QDialog::Accepted);
        EXPECT_EQ(fonts.GetFaceName(), QStringLiteral("DejaVu Sans Mono"));
        EXPECT_EQ(fonts.GetUseFontHeight(), c.bOwnHeight) << c.nPixels;
        EXPECT_EQ(fonts.GetHeight(), -c.nPixels);
    }

    // Reset brings back the general face and drops the own height.
    CFontSettings fonts;
    fonts.SetUseFontHeight(true);
    fonts.SetFaceName(QStringLiteral("DejaVu Serif"));
    COptionsDlg dialog;
    WhenModalShown([](QDialog* d) {
        Control<QPushButton>(d, kBTNFontReset)->click();
        d->accept();
    });
    SValues values;
    ASSERT_EQ(values.Run(dialog, &fonts), QDialog::Accepted);
    EXPECT_FALSE(fonts.GetUseFontHeight());
    EXPECT_EQ(fonts.GetFaceName(), QApplication::font().family());
}

TEST_F(OptionsDlgTest, BrowseAddsTheSeparatorAndStartsAtAnExistingFolder)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // field is the chord folder before the run, chosen is what the picker returns, expectedStart
    // is the folder the picker is asked to open at, and result is the folder written back.
    struct Case { QString field; QString chosen; QString expectedStart; QString result; };
    // A chosen folder gains a trailing "/" unless it already ends in one. A field naming no
    // existing folder makes the picker start at an empty path. An empty choice counts as cancel
    // and leaves the field as it was, with no separator added.
    const Case cases[] = {
        {temp.path(), temp.path() + QStringLiteral("/Shapes"), temp.path(), temp.path() + QStringLiteral("/Shapes/")},
        {QStringLiteral("/no/such/folder/"), QStringLiteral("/"), QString(), QStringLiteral("/")},
        {temp.path(), QString(), temp.path(), temp.path()},  // cancelled: the field stays
    };
    for (const Case& c : cases) {
        QString start = QStringLiteral("(not asked)");
        // Records the start folder it was given and returns the case's choice.
        m_previousFolder = COptionsDlg::SetFolderPicker([&](QWidget*, const QString& s) {
            start = s;
            return c.chosen;
        });
        m_values.m_strChordDir = c.field.toStdString();
        COptionsDlg dialog;
        WhenModalShown([](QDialog* d) {
            Control<QPushButton>(d, kBTNBrowse)->click();
            d->accept();
        });
        ASSERT_EQ(m_values.Run(dialog, &m_fonts), QDialog::Accepted);
        EXPECT_EQ(start, c.expectedStart);
        EXPECT_EQ(QString::fromStdString(m_values.m_strChordDir), c.result);
    }
}

TEST_F(OptionsDlgTest, TextsComeFromTheLanguageFile)
{
    QTemporaryDir temp;
    const QString file = temp.filePath(QStringLiteral("Quorvel_Test.ini"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Three key="value" lines with CRLF endings: the caption, entry 1 of the filter type list, and
    // an empty value for the OK button.
    out.write("FrmOpt.Caption=\"Optionen\"\r\nFrmOpt.m_CBBFilterType1=\"Akkorde\"\r\nFrmOpt.m_BTNOk=\"\"\r\n");
    out.close();

    COptionsDlg dialog;
    dialog.SetLanguageFile(file);
    WhenModalShown([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Optionen"));
        EXPECT_EQ(List(d, kCBBFilterType)->itemText(1), QStringLiteral("Akkorde"));
        // Entry 2 has no key in the file, so it keeps its built-in text.
        EXPECT_EQ(List(d, kCBBFilterType)->itemText(2), QStringLiteral("Scales"));
        EXPECT_EQ(Control<QPushButton>(d, kOk)->text(), QStringLiteral("OK"));  // empty value
        d->reject();
    });
    m_values.Run(dialog, &m_fonts);
}

// Enter presses the button that has the keyboard focus; OK answers Enter everywhere else.
TEST_F(OptionsDlgTest, EnterPressesTheFocusedButton)
{
    int fontPicks = 0;
    // The picker returns an empty optional, as a cancelled choice would, and counts its calls.
    m_previousFont = COptionsDlg::SetFontPicker([&fontPicks](QWidget*, const QFont&) {
        ++fontPicks;
        return std::optional<QFont>();
    });
    COptionsDlg dialog;
    WhenModalShown([&](QDialog* d) {
        auto* font = Control<QPushButton>(d, kBTNFont);
        font->setFocus();
        // Return on the focused Font button runs the picker once and must not close the dialog.
        QTest::keyClick(font, Qt::Key_Return);
        EXPECT_EQ(fontPicks, 1);
        EXPECT_TRUE(d->isVisible()) << "Enter on the Font button applied the dialog";
        auto* folder = Control<QLineEdit>(d, kEDTChordFolder);
        folder->setFocus();
        // Return in the folder field goes to OK and accepts the dialog, which the run's result
        // confirms.
        QTest::keyClick(folder, Qt::Key_Return);
    });
    EXPECT_EQ(m_values.Run(dialog, &m_fonts), QDialog::Accepted);
}

// A larger font grows the dialog from its corner; it stays on its screen with OK and Cancel.
TEST_F(OptionsDlgTest, LargerFontKeepsTheDialogOnItsScreen)
{
    m_previousFont = COptionsDlg::SetFontPicker([](QWidget*, const QFont&) {
        QFont big(QStringLiteral("DejaVu Sans"));
        big.setPixelSize(16);
        return std::optional<QFont>(big);
    });
    COptionsDlg dialog;
    WhenModalShown([&](QDialog* d) {
        const QRect area = d->screen()->availableGeometry();
        // Places the frame against the bottom-right of the available area, so the larger font
        // leaves the dialog no room to grow right or down.
        d->move(area.right() - d->frameGeometry().width(), area.bottom() - d->frameGeometry().height());
        Control<QPushButton>(d, kBTNFont)->click();
        // Containment is checked only when the grown frame fits inside the area at all.
        if (d->frameGeometry().width() <= area.width() && d->frameGeometry().height() <= area.height()) {
            EXPECT_TRUE(area.contains(d->frameGeometry())) << d->frameGeometry().width() << "x"
                                                           << d->frameGeometry().height();
        }
        Control<QPushButton>(d, kCancel)->click();
    });
    m_values.Run(dialog, &m_fonts);
}

// A code page typed into the box is kept when the system can convert it, and refused with a
// message when it cannot, rather than swapped for another silently.
TEST_F(OptionsDlgTest, TypedCharsetIsKeptOrRefused)
{
    QStringList messages;
    COptionsDlg::SetMessageShower([&messages](QWidget*, const QString& text) { messages.push_back(text); });
    COptionsDlg dialog;
    WhenModalShown([&](QDialog* d) {
        // "12345" cannot be converted, so OK shows one message naming it and keeps the dialog
        // open.
        List(d, kCBBCharset)->setEditText(QStringLiteral("12345"));
        Control<QPushButton>(d, kOk)->click();
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QStringLiteral("12345")));
        // 437 can be converted, so this OK accepts and writes 437 back.
        List(d, kCBBCharset)->setEditText(QStringLiteral("437"));
        Control<QPushButton>(d, kOk)->click();
    });
    EXPECT_EQ(m_values.Run(dialog, &m_fonts), QDialog::Accepted);
    COptionsDlg::SetMessageShower({});
    EXPECT_EQ(m_values.m_nCharset, 437);
}
