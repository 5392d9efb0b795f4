#include "MainWindowFixture.h"

#include "model/SongVoicings.h"
#include "resources/CommandIds.h"
#include "resources/DialogControlIds.h"
#include "ui/dialogs/SongDlg.h"

#include "DialogTestSupport.h"
#include "SongTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>

// A song leaves the window as a songbook page (PDF… and Print… of the song view) and a shape as a
// song's {define} line (Edit > Copy as {define}), each as the command line makes them.

using namespace song_tests;

namespace {

// A PDF read back by poppler: its text as laid out, its page count, its first page as a picture.
QString PdfText(const std::string& path)
{
    return QString::fromUtf8(OutputOf(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QString::fromStdString(path), QStringLiteral("-")}));
}

int PdfPages(const std::string& path)
{
    const QString info = QString::fromUtf8(OutputOf(QStringLiteral("pdfinfo"), {QString::fromStdString(path)}));
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return 0;
}

QByteArray PdfPicture(const std::string& path)
{
    return OutputOf(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"),
                                                 QStringLiteral("-singlefile"), QString::fromStdString(path)});
}

// Runs quorvel-tool on the paper the window chooses for this locale.
void RunTool(QStringList arguments)
{
    if (QLocale().measurementSystem() == QLocale::ImperialUSSystem)
        arguments << QStringLiteral("--page") << QStringLiteral("letter");
    OutputOf(QStringLiteral(QUORVEL_OUTPUT_DIR "/quorvel-tool"), arguments);
}

} // namespace

// Edit > Copy as {define} puts the shape on view on the clipboard as the {define} line
// `quorvel-tool show --define` prints for its file: open shapes and moveable ones at their base
// note; a scale, which has no single fret a string, leaves the clipboard as it was.
TEST_F(MainWindowTest, ShapeOnViewCopiesAsTheDefineTheToolPrints)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const char* name : {"open-C.vquor", "E-shape-major.vquor", "A-shape-m7.vquor", "D-shape-7.vquor"}) {
        SCOPED_TRACE(name);
        const QString path = QStringLiteral(QUORVEL_OUTPUT_DIR "/Chords/") + QString::fromUtf8(name);
        ASSERT_TRUE(Dlg().Files().OpenFile(path));
        clipboard->setText(QStringLiteral("before"));
        Dlg().OnCommand(ID_MEN_COPYDEFINE);
        const QString printed = QString::fromUtf8(
            OutputOf(QStringLiteral(QUORVEL_OUTPUT_DIR "/quorvel-tool"), {QStringLiteral("show"), path, QStringLiteral("--define")}));
        EXPECT_TRUE(printed.startsWith(QStringLiteral("{define: "))) << printed.toStdString();
        EXPECT_EQ(clipboard->text(), printed.trimmed());
    }
    ASSERT_TRUE(Dlg().Files().OpenFile(QStringLiteral(QUORVEL_OUTPUT_DIR "/Chords/open-C.vquor")));
    Dlg().OnCommand(ID_MEN_COPYDEFINE);
    EXPECT_EQ(clipboard->text(), QStringLiteral("{define: C base-fret 1 frets x 3 2 0 1 0 fingers 0 3 2 0 1 0}"));

    ASSERT_TRUE(Dlg().Files().OpenFile(QStringLiteral(QUORVEL_OUTPUT_DIR "/Chords/scale-blues.vquor")));
    clipboard->setText(QStringLiteral("kept"));
    Dlg().OnCommand(ID_MEN_COPYDEFINE);
    EXPECT_EQ(clipboard->text(), QStringLiteral("kept"));
}

// PDF… writes the songbook page of the song as the view shows it, transposed, with its capo, on the
// instrument and tuning of the shape on view: the page the command line writes for the same song
// and options, text and picture. A voicing chosen in the view is the one drawn: the page is the
// tool's page of the song the view saves, whose {define} lines carry the chosen voicings.
TEST_F(MainWindowTest, SongPdfIsThePageOfTheSongAsShown)
{
    struct Case {
        const char* instrument;
        const char* tuning;
        int transpose;
        int capo;
    };
    const Case cases[] = {{"guitar", nullptr, 0, 2}, {"ukulele", nullptr, 2, 3}, {"guitar", "drop-d", 1, 0}};
    CSongDlg* song = nullptr;
    std::string shown;
    for (const Case& c : cases) {
        const std::string name = std::string(c.instrument) + "-" + (c.tuning ? c.tuning : "standard");
        SCOPED_TRACE(name);
        OpenShape(EmptyShapeOn(c.instrument, c.tuning), name + ".vquor");
        ASSERT_TRUE(Dlg().Songs().OpenSong(kRisingSun));
        song = Dlg().Songs().Dialog();
        song->SetTranspose(c.transpose);
        song->SetCapo(c.capo);
        shown = m_Folders.Files().Path(name + "-window.pdf");
        QStringList filters;
        QString suggested;
        Dlg().Exports().SetExportFileAsker([&](const QStringList& asked, const QString& offered) {
            filters = asked;
            suggested = offered;
            return QString::fromStdString(shown);
        });
        Control<QPushButton>(song, SongControlIds::kBTNPdf)->click();
        EXPECT_EQ(filters, QStringList {QStringLiteral("PDF document (*.pdf)")});
        EXPECT_EQ(suggested, QStringLiteral("The House of the Rising Sun.pdf"));
        EXPECT_TRUE(m_pPrompt->m_Errors.isEmpty()) << m_pPrompt->m_Errors.join(';').toStdString();
        const QString text = PdfText(shown);
        EXPECT_TRUE(text.contains(QStringLiteral("The House of the Rising Sun"))) << text.toStdString();
        for (const SongChordVoicing& chord : song->Chords())
            EXPECT_TRUE(text.contains(QString::fromStdString(chord.fingered.text))) << chord.fingered.text;

        const std::string written = m_Folders.Files().Path(name + "-tool.pdf");
        QStringList arguments {QStringLiteral("song"), kRisingSun, QStringLiteral("--transpose"), QString::number(c.transpose),
                               QStringLiteral("--capo"), QString::number(c.capo), QStringLiteral("--instrument"),
                               QString::fromUtf8(c.instrument), QStringLiteral("--pdf"), QString::fromStdString(written)};
        if (c.tuning != nullptr)
            arguments << QStringLiteral("--tuning") << QString::fromUtf8(c.tuning);
        RunTool(arguments);
        EXPECT_EQ(text, PdfText(written));
        EXPECT_EQ(PdfPicture(shown), PdfPicture(written));
    }

    song->ChooseChord(1);
    song->StepVoicing(1);
    const std::string chosen = m_Folders.Files().Path("chosen-window.pdf");
    Dlg().Exports().SetExportFileAsker([&](const QStringList&, const QString&) { return QString::fromStdString(chosen); });
    Control<QPushButton>(song, SongControlIds::kBTNPdf)->click();
    EXPECT_NE(PdfPicture(chosen), PdfPicture(shown)) << "the chosen voicing is not on the page";
    const std::string saved = m_Folders.Files().Path("chosen.cho");
    ASSERT_TRUE(song->SaveChordPro(QString::fromStdString(saved)));
    const std::string written = m_Folders.Files().Path("chosen-tool.pdf");
    RunTool({QStringLiteral("song"), QString::fromStdString(saved), QStringLiteral("--instrument"), QStringLiteral("guitar"),
             QStringLiteral("--tuning"), QStringLiteral("drop-d"), QStringLiteral("--pdf"), QString::fromStdString(written)});
    EXPECT_EQ(PdfText(chosen), PdfText(written));
    EXPECT_EQ(PdfPicture(chosen), PdfPicture(written));
}

// The page speaks the window's language: the instrument and its tuning, the key and the capo.
TEST_F(MainWindowTest, SongPdfNamesTheInstrumentInTheWindowsLanguage)
{
    Dlg().ApplyLanguageTexts(QStringLiteral(QUORVEL_SOURCE_DIR "/data/lang/Quorvel_Francais.ini"));
    struct Case {
        const char* instrument;
        const char* tuning;
        const char* named;
    };
    const Case cases[] = {{"ukulele", nullptr, "Ukulélé"},
                          {"guitar", "drop-d", "Guitare, Drop D (ré) (D2 A2 D3 G3 B3 E4)"},
                          {"bass", nullptr, "Basse"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        OpenShape(EmptyShapeOn(c.instrument, c.tuning), std::string(c.instrument) + ".vquor");
        ASSERT_TRUE(Dlg().Songs().OpenSong(kRisingSun));
        Dlg().Songs().Dialog()->SetCapo(2);
        const std::string path = m_Folders.Files().Path(std::string(c.instrument) + ".pdf");
        Dlg().Exports().SetExportFileAsker([&](const QStringList&, const QString&) { return QString::fromStdString(path); });
        Control<QPushButton>(Dlg().Songs().Dialog(), SongControlIds::kBTNPdf)->click();
        const QString text = PdfText(path);
        for (const QString& wanted : {QString::fromUtf8(c.named), QStringLiteral("Tonalité : Gm"), QStringLiteral("Capo 2")})
            EXPECT_TRUE(text.contains(wanted)) << wanted.toStdString() << " not in " << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Key:"))) << text.toStdString();
    }
}

// Print… paints the PDF's pages on the printer the print dialog sets up (here one that writes a
// PDF), on the same paper; a cancelled dialog prints nothing. A PDF that cannot be written is said
// with its path and leaves nothing behind; a cancelled file choice writes nothing.
TEST_F(MainWindowTest, SongPrintsThePagesOfItsPdf)
{
    const std::string path = m_Folders.Files().Path("long.cho");
    {
        std::ofstream song(path, std::ios::binary);
        song << "{title: Long}\n";
        for (int line = 1; line <= 150; ++line)
            song << (line % 10 == 1 ? "{start_of_verse}\n" : "") << "[C]line " << line << " of the [G7]song\n"
                 << (line % 10 == 0 ? "{end_of_verse}\n" : "");
    }
    ASSERT_TRUE(Dlg().Songs().OpenSong(QString::fromStdString(path)));
    CSongDlg* song = Dlg().Songs().Dialog();
    const std::string pdf = m_Folders.Files().Path("long.pdf");
    Dlg().Exports().SetExportFileAsker([&](const QStringList&, const QString&) { return QString::fromStdString(pdf); });
    Control<QPushButton>(song, SongControlIds::kBTNPdf)->click();
    const int pages = PdfPages(pdf);
    EXPECT_GT(pages, 1);

    const std::string printed = m_Folders.Files().Path("printed.pdf");
    int dialogs = 0;
    Dlg().Exports().SetPrintDialogRunner([&](QPrinter& printer) {
        ++dialogs;
        const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
        EXPECT_EQ(printer.pageLayout().pageSize().id(), letter ? QPageSize::Letter : QPageSize::A4);
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
        EXPECT_EQ(printer.docName(), QStringLiteral("Long"));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(printed));
        return dialogs == 1;
    });
    Control<QPushButton>(song, SongControlIds::kBTNPrint)->click();
    EXPECT_EQ(PdfPages(printed), pages);
    EXPECT_TRUE(PdfText(printed).contains(QStringLiteral("line 150 of the song")));
    std::filesystem::remove(printed);
    Control<QPushButton>(song, SongControlIds::kBTNPrint)->click();
    EXPECT_EQ(dialogs, 2);
    EXPECT_FALSE(std::filesystem::exists(printed));
    EXPECT_TRUE(m_pPrompt->m_Errors.isEmpty()) << m_pPrompt->m_Errors.join(';').toStdString();

    const std::string nowhere = m_Folders.Files().Path("missing/long.pdf");
    Dlg().Exports().SetExportFileAsker([&](const QStringList&, const QString&) { return QString::fromStdString(nowhere); });
    Control<QPushButton>(song, SongControlIds::kBTNPdf)->click();
    ASSERT_EQ(m_pPrompt->m_Errors.size(), 1);
    EXPECT_TRUE(m_pPrompt->m_Errors[0].contains(QString::fromStdString(nowhere)));
    EXPECT_TRUE(m_pPrompt->m_Errors[0].contains(QStringLiteral("could not be written")));
    EXPECT_FALSE(std::filesystem::exists(nowhere));
    Dlg().Exports().SetExportFileAsker([](const QStringList&, const QString&) { return QString(); });
    std::filesystem::remove(pdf);
    Control<QPushButton>(song, SongControlIds::kBTNPdf)->click();
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_EQ(m_pPrompt->m_Errors.size(), 1);
}

// PDF… and Print… follow Save in the Tab order and answer their underlined letters.
TEST_F(MainWindowTest, SongPdfAndPrintAreReachedFromTheKeyboard)
{
    ASSERT_TRUE(Dlg().Songs().OpenSong(kRiver));
    CSongDlg* song = Dlg().Songs().Dialog();
    using namespace SongControlIds;
    std::vector<int> chain;
    QWidget* start = Control<QPushButton>(song, kBTNSave);
    QWidget* widget = start;
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            chain.push_back(widget->objectName().mid(4).toInt());
        widget = widget->nextInFocusChain();
    } while (widget != start && chain.size() < 4);
    EXPECT_EQ(chain, (std::vector<int> {kBTNSave, kBTNPdf, kBTNPrint, kClose}));

    int asked = 0;
    int printed = 0;
    Dlg().Exports().SetExportFileAsker([&](const QStringList&, const QString&) {
        ++asked;
        return QString();
    });
    Dlg().Exports().SetPrintDialogRunner([&](QPrinter&) {
        ++printed;
        return false;
    });
    QApplication::setActiveWindow(song);
    ASSERT_TRUE(QTest::qWaitForWindowActive(song));
    // A letter presses its button as a click does, shown pressed for a moment first.
    QTest::keyClick(song, Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return asked == 1; }));
    QTest::keyClick(song, Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return printed == 1; }));
    EXPECT_EQ(asked, 1);
}
