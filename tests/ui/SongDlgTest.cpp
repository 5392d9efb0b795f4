#include "MainWindowFixture.h"

#include "model/ChordNamer.h"
#include "model/Instrument.h"
#include "model/ShapeSounding.h"
#include "model/ShapeView.h"
#include "model/SongVoicings.h"
#include "resources/CommandIds.h"
#include "resources/DialogControlIds.h"
#include "model/SongFile.h"
#include "ui/dialogs/SongDlg.h"

#include "DialogTestSupport.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLocale>
#include <QPrinter>
#include <QProcess>
#include <QLabel>
#include <QPushButton>
#include <QListWidget>
#include <QTest>
#include <QTextBrowser>

#include <filesystem>
#include <fstream>

namespace {

const QString kRiver = QStringLiteral(QUORVEL_TEST_DATA "/songs/river.cho");
const QString kRisingSun = QStringLiteral(QUORVEL_SOURCE_DIR "/data/songs/house-of-the-rising-sun.cho");

// What a program prints on standard output; a failure of the program fails the test.
QByteArray OutputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " " << arguments.join(' ').toStdString() << ": "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return process.readAllStandardOutput();
}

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

// An empty shape of the instrument in the tuning of that id, the standard one without.
CChordShape EmptyShapeOn(const char* instrument, const char* tuning = nullptr)
{
    CChordShape shape;
    shape.SetInstrument(*Instrument::Find(instrument));
    if (tuning != nullptr)
        shape.SetTuningPitches(shape.GetInstrument().FindTuning(tuning)->pitches);
    return shape;
}

// True when the namer offers the chord's root and type for what the shape on view sounds. The
// bass is not compared: the finder lets a chord's fifth lie in the bass (G as xx0003 in drop D is
// named G/D), and on a re-entrant ukulele the namer reads no slash bass.
bool NamedBackAs(const CChordShape& shape, const ChordName& chord)
{
    const SoundingNames names = NameSounding(SoundingNotesOf(ShapeView(shape)));
    return std::any_of(names.chords.begin(), names.chords.end(), [&chord](const ChordReading& reading) {
        return reading.name.root == chord.root && reading.name.formula == chord.formula;
    });
}

} // namespace

// A song opens beside the window from File > Open; its chords are listed in order of first use,
// each voiced on the tuning of the shape on view; a chord chosen there is shown on the fretboard,
// named as the song writes it, and played.
TEST_F(MainWindowTest, SongOpensBesideTheWindowAndItsChordsAreShownAndPlayed)
{
    ASSERT_TRUE(Dlg().OpenFile(kRiver));
    CSongDlg* song = Dlg().SongDialog();
    ASSERT_NE(song, nullptr);
    EXPECT_TRUE(song->isVisible());
    auto* strip = song->findChild<QListWidget*>();
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->count(), static_cast<int>(song->Chords().size()));
    ASSERT_GE(strip->count(), 5);
    EXPECT_EQ(strip->item(0)->text(), "Am");
    EXPECT_TRUE(song->findChild<QTextBrowser*>()->toPlainText().contains("Down by the"));

    for (int i = 0; i < strip->count(); ++i) {
        if (!song->Chords()[static_cast<size_t>(i)].found)
            continue;
        m_pPorts->ClearEvents();
        song->ChooseChord(i);
        const SoundingNames names = NameSounding(SoundingNotesOf(ShapeView(Dlg().Document().Shape())));
        ASSERT_FALSE(names.chords.empty()) << strip->item(i)->text().toStdString();
        EXPECT_EQ(names.chords.front().name.root, song->Chords()[static_cast<size_t>(i)].fingered.name.root)
            << strip->item(i)->text().toStdString();
        Dlg().Playback().Player()->Join();
        ProcessEvents();
        EXPECT_FALSE(m_pPorts->ShortMessages().empty()) << "the chosen chord was not played";
    }

    // Another voicing of the chosen chord, kept in the song's {define} when it is saved.
    song->ChooseChord(1);
    const Voicing first = *song->ChosenVoicing();
    song->StepVoicing(1);
    ASSERT_NE(song->ChosenVoicing(), nullptr);
    EXPECT_NE(song->ChosenVoicing()->frets, first.frets);
    const SongDefine define = DefineOfVoicing(song->Chords()[1].fingered.text, *song->ChosenVoicing());
    const Song saved = song->SongToSave();
    EXPECT_NE(std::find(saved.defines.begin(), saved.defines.end(), define), saved.defines.end());
}

// Transposing moves every chord; the best capo is the fret with the lowest total, and says so.
TEST_F(MainWindowTest, SongTransposesAndFindsTheBestCapo)
{
    ASSERT_TRUE(Dlg().OpenSong(kRiver));
    CSongDlg* song = Dlg().SongDialog();
    auto* strip = song->findChild<QListWidget*>();
    // With the song's own capo (2) the shapes are the song's; transposed by 2 they move up a tone,
    // and without the capo they are what sounds.
    EXPECT_EQ(song->Capo(), 2);
    EXPECT_EQ(strip->item(0)->text(), "Am");
    song->SetTranspose(2);
    EXPECT_EQ(strip->item(0)->text(), "Bm");
    song->SetCapo(0);
    EXPECT_EQ(strip->item(0)->text(), "C#m");

    song->ChooseBestCapo();
    SongVoicingFinder finder;
    const std::vector<CapoTotal> totals = SongCapoTotals(song->CurrentSong(), 2, finder);
    EXPECT_EQ(song->Capo(), BestCapo(totals));
    EXPECT_TRUE(song->StatusText().contains(QString::number(totals[0].total))) << song->StatusText().toStdString();
}

// Save as ChordPro asks for a file name in the real file dialog and writes the song there: the
// voicing chosen for a chord comes back from the file as its {define}, and reopening the file
// shows that voicing again.
TEST_F(MainWindowTest, SavedSongKeepsTheChosenVoicing)
{
    ASSERT_TRUE(Dlg().OpenSong(kRiver));
    CSongDlg* song = Dlg().SongDialog();
    song->ChooseChord(1);
    song->StepVoicing(1);
    ASSERT_NE(song->ChosenVoicing(), nullptr);
    const Voicing chosen = *song->ChosenVoicing();
    const std::string chord = song->Chords()[1].fingered.text;

    const std::string path = m_Folders.Files().Path("river-saved.cho");
    WhenModalShown([&path](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        files->selectFile(QString::fromStdString(path));
        dialog->accept(); // QFileDialog::accept checks the chosen name, as the Save button does
    });
    Control<QPushButton>(song, SongControlIds::kBTNSave)->click();

    const SongFileRead read = ReadSongFile(path);
    ASSERT_TRUE(read.song.has_value()) << read.error.message;
    EXPECT_EQ(read.song->title, song->CurrentSong().title);
    const SongDefine define = DefineOfVoicing(chord, chosen);
    EXPECT_NE(std::find(read.song->defines.begin(), read.song->defines.end(), define), read.song->defines.end());

    ASSERT_TRUE(Dlg().OpenFile(QString::fromStdString(path)));
    song = Dlg().SongDialog();
    song->ChooseChord(1);
    ASSERT_NE(song->ChosenVoicing(), nullptr);
    EXPECT_EQ(song->ChosenVoicing()->frets, chosen.frets);
}

// The song's chords are voiced on the instrument and tuning of the shape on view, and follow it when
// another shape is opened: the diagrams, each chord chosen on the fretboard (named back as the song
// writes it), the next voicing and the best capo.
TEST_F(MainWindowTest, SongChordsFollowTheInstrumentOfTheShapeOnView)
{
    struct Case {
        const char* instrument;
        const char* tuning;
    };
    const Case cases[] = {
        {"ukulele", nullptr}, {"guitar-7", nullptr}, {"guitar", "drop-d"}, {"bass", nullptr}, {"guitar", nullptr},
    };
    OpenShape(EmptyShapeOn(cases[0].instrument), "first.vquor");
    ASSERT_TRUE(Dlg().OpenSong(kRiver));
    CSongDlg* song = Dlg().SongDialog();
    auto* strip = song->findChild<QListWidget*>();
    for (const Case& c : cases) {
        const std::string name = std::string(c.instrument) + "-" + (c.tuning ? c.tuning : "standard");
        SCOPED_TRACE(name);
        const CChordShape onView = EmptyShapeOn(c.instrument, c.tuning);
        OpenShape(onView, name + ".vquor");
        const Instrument& instrument = onView.GetInstrument();
        EXPECT_EQ(&song->GetInstrument(), &instrument);
        ASSERT_EQ(strip->count(), static_cast<int>(song->Chords().size()));
        int found = 0;
        for (size_t i = 0; i < song->Chords().size(); ++i) {
            const SongChordVoicing& chord = song->Chords()[i];
            if (!chord.found)
                continue;
            ++found;
            EXPECT_FALSE(strip->item(static_cast<int>(i))->icon().isNull()) << chord.fingered.text;
            for (int s = instrument.StringCount(); s < kMaxStringCount; ++s)
                EXPECT_EQ(chord.voicing.frets[static_cast<size_t>(s)], kNoString) << chord.fingered.text;
            song->ChooseChord(static_cast<int>(i));
            const CChordShape& shown = Dlg().Document().Shape();
            EXPECT_EQ(&shown.GetInstrument(), &instrument);
            EXPECT_EQ(shown.TuningPitches(), onView.TuningPitches());
            EXPECT_TRUE(NamedBackAs(shown, chord.fingered.name)) << chord.fingered.text;
        }
        // Every chord of the song lies on a guitar of any tuning and on a ukulele; a bass plays fewer.
        if (std::string_view(c.instrument) != "bass") {
            EXPECT_EQ(found, strip->count());
        }
        // The next voicing is another shape of the same chord on the same instrument.
        song->ChooseChord(0);
        const Voicing first = *song->ChosenVoicing();
        song->StepVoicing(1);
        ASSERT_NE(song->ChosenVoicing(), nullptr);
        EXPECT_NE(song->ChosenVoicing()->frets, first.frets);
        EXPECT_TRUE(NamedBackAs(Dlg().Document().Shape(), song->Chords()[0].fingered.name));
        // The best capo is weighed on this instrument.
        song->ChooseBestCapo();
        SongVoicingFinder finder(InstrumentVoicingFilter(instrument, onView.TuningPitches()));
        EXPECT_EQ(song->Capo(), BestCapo(SongCapoTotals(song->CurrentSong(), 0, finder)));
        song->SetCapo(2);
    }
}

// A song saved from the window on a ukulele is what `quorvel-tool song --instrument ukulele
// --chordpro` writes for it, {define} lines of four strings and all; on a guitar it is what the
// tool writes without an instrument.
TEST_F(MainWindowTest, SongSavedOnAnInstrumentIsWhatTheToolWrites)
{
    for (const char* instrument : {"ukulele", "guitar"}) {
        SCOPED_TRACE(instrument);
        OpenShape(EmptyShapeOn(instrument), std::string(instrument) + ".vquor");
        ASSERT_TRUE(Dlg().OpenSong(kRiver));
        const std::string saved = m_Folders.Files().Path(std::string(instrument) + "-window.cho");
        ASSERT_TRUE(Dlg().SongDialog()->SaveChordPro(QString::fromStdString(saved)));

        const std::string written = m_Folders.Files().Path(std::string(instrument) + "-tool.cho");
        QProcess tool;
        tool.start(QStringLiteral(QUORVEL_OUTPUT_DIR "/quorvel-tool"),
                   {QStringLiteral("song"), kRiver, QStringLiteral("--instrument"), QString::fromUtf8(instrument),
                    QStringLiteral("--chordpro"), QString::fromStdString(written)});
        ASSERT_TRUE(tool.waitForFinished(60000));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

        std::ifstream fromWindow(saved, std::ios::binary);
        std::ifstream fromTool(written, std::ios::binary);
        const std::string windowText((std::istreambuf_iterator<char>(fromWindow)), std::istreambuf_iterator<char>());
        const std::string toolText((std::istreambuf_iterator<char>(fromTool)), std::istreambuf_iterator<char>());
        EXPECT_EQ(windowText, toolText);
        const SongFileRead read = ReadSongFile(saved);
        ASSERT_TRUE(read.song.has_value());
        EXPECT_EQ(read.song->defines.size(), Dlg().SongDialog()->Chords().size());
        for (const SongDefine& define : read.song->defines)
            EXPECT_EQ(define.frets.size(), static_cast<size_t>(Instrument::Find(instrument)->StringCount())) << define.name;
        // The ukulele's song says so; a guitar's in standard tuning is written as songs always were.
        EXPECT_EQ(read.song->instrument, std::string_view(instrument) == "guitar" ? "" : instrument);
    }
    // The ukulele's song opened on the guitar: its shapes give way to the guitar's, and the status
    // says so once; on the ukulele again its own shapes are shown.
    const QString ukuleleSong = QString::fromStdString(m_Folders.Files().Path("ukulele-window.cho"));
    ASSERT_TRUE(Dlg().OpenSong(ukuleleSong));
    CSongDlg* song = Dlg().SongDialog();
    EXPECT_EQ(song->StatusText().count(QStringLiteral("chord shapes are for the ukulele")), 1)
        << song->StatusText().toStdString();
    for (const SongChordVoicing& chord : song->Chords())
        EXPECT_FALSE(chord.fromDefine) << chord.fingered.text;
    OpenShape(EmptyShapeOn("ukulele"), "ukulele-again.vquor");
    EXPECT_FALSE(song->StatusText().contains(QStringLiteral("chord shapes are for"))) << song->StatusText().toStdString();
    for (const SongChordVoicing& chord : song->Chords())
        EXPECT_TRUE(chord.fromDefine) << chord.fingered.text;
}

// With German spelling chosen a German chart reads "H7" as B7 and "B" as B flat, is shown and moved
// in German spelling, and is read again when the spelling changes: without German spelling "H7"
// is no chord and says so.
TEST_F(MainWindowTest, GermanChartsReadInGermanSpelling)
{
    const std::string path = m_Folders.Files().Path("entchen.cho");
    std::ofstream(path, std::ios::binary) << "{title: Alle meine Entchen}\n{key: E}\n[E]Alle [H7]meine [B]Ent[Hm]chen\n";
    Dlg().SetNoteSpelling(NoteSpelling::German);
    ASSERT_TRUE(Dlg().OpenSong(QString::fromStdString(path)));
    CSongDlg* song = Dlg().SongDialog();
    auto* strip = song->findChild<QListWidget*>();
    const auto texts = [strip] {
        QStringList shown;
        for (int i = 0; i < strip->count(); ++i)
            shown << strip->item(i)->text();
        return shown;
    };
    EXPECT_EQ(texts(), (QStringList {"E", "H7", "B", "Hm"}));
    EXPECT_TRUE(song->StatusText().isEmpty()) << song->StatusText().toStdString();
    song->ChooseChord(1);
    EXPECT_TRUE(NamedBackAs(Dlg().Document().Shape(), std::get<ChordName>(ParseChordName("B7"))));
    song->ChooseChord(2);
    EXPECT_TRUE(NamedBackAs(Dlg().Document().Shape(), std::get<ChordName>(ParseChordName("Bb"))));
    song->SetTranspose(-1);
    EXPECT_EQ(texts(), (QStringList {"D#", "B7", "A", "Bm"}));
    song->SetTranspose(0);

    Dlg().SetNoteSpelling(NoteSpelling::Sharps);
    EXPECT_EQ(texts(), (QStringList {"E", "B"}));
    EXPECT_TRUE(song->StatusText().contains("H7")) << song->StatusText().toStdString();
    Dlg().SetNoteSpelling(NoteSpelling::German);
    EXPECT_EQ(texts(), (QStringList {"E", "H7", "B", "Hm"}));
}

// Edit > Copy as {define} puts the shape on view on the clipboard as the {define} line
// `quorvel-tool show --define` prints for its file: open shapes and moveable ones at their base
// note; a scale, which has no single fret a string, leaves the clipboard as it was.
TEST_F(MainWindowTest, ShapeOnViewCopiesAsTheDefineTheToolPrints)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const char* name : {"open-C.vquor", "E-shape-major.vquor", "A-shape-m7.vquor", "D-shape-7.vquor"}) {
        SCOPED_TRACE(name);
        const QString path = QStringLiteral(QUORVEL_OUTPUT_DIR "/Chords/") + QString::fromUtf8(name);
        ASSERT_TRUE(Dlg().OpenFile(path));
        clipboard->setText(QStringLiteral("before"));
        Dlg().OnCommand(ID_MEN_COPYDEFINE);
        const QString printed = QString::fromUtf8(
            OutputOf(QStringLiteral(QUORVEL_OUTPUT_DIR "/quorvel-tool"), {QStringLiteral("show"), path, QStringLiteral("--define")}));
        EXPECT_TRUE(printed.startsWith(QStringLiteral("{define: "))) << printed.toStdString();
        EXPECT_EQ(clipboard->text(), printed.trimmed());
    }
    ASSERT_TRUE(Dlg().OpenFile(QStringLiteral(QUORVEL_OUTPUT_DIR "/Chords/open-C.vquor")));
    Dlg().OnCommand(ID_MEN_COPYDEFINE);
    EXPECT_EQ(clipboard->text(), QStringLiteral("{define: C base-fret 1 frets x 3 2 0 1 0 fingers 0 3 2 0 1 0}"));

    ASSERT_TRUE(Dlg().OpenFile(QStringLiteral(QUORVEL_OUTPUT_DIR "/Chords/scale-blues.vquor")));
    clipboard->setText(QStringLiteral("kept"));
    Dlg().OnCommand(ID_MEN_COPYDEFINE);
    EXPECT_EQ(clipboard->text(), QStringLiteral("kept"));
}

// Help > Example songs… offers the songs that lie beside the program and opens the one chosen.
TEST_F(MainWindowTest, ExampleSongsOpenFromTheHelpMenu)
{
    const std::filesystem::path songs = std::filesystem::path(m_Folders.ProgramDir().toStdString()) / "Songs";
    std::filesystem::create_directories(songs);
    for (const auto& file : std::filesystem::directory_iterator(QUORVEL_SOURCE_DIR "/data/songs"))
        std::filesystem::copy_file(file.path(), songs / file.path().filename());
    QString folder;
    QStringList filters;
    WhenModalShown([&](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (files == nullptr) {
            dialog->reject();
            return;
        }
        folder = files->directory().canonicalPath();
        filters = files->nameFilters();
        files->selectFile(QStringLiteral("scarborough-fair.cho"));
        dialog->accept();
    });
    Dlg().OnCommand(ID_MEN_EXAMPLESONGS);
    EXPECT_EQ(folder.toStdString(), std::filesystem::canonical(songs).string());
    ASSERT_EQ(filters.size(), 1);
    EXPECT_TRUE(filters[0].contains(QStringLiteral("*.cho"))) << filters[0].toStdString();
    ASSERT_NE(Dlg().SongDialog(), nullptr);
    EXPECT_TRUE(Dlg().SongDialog()->isVisible());
    EXPECT_EQ(Dlg().SongDialog()->CurrentSong().title, "Scarborough Fair");
}

TEST_F(MainWindowTest, UnreadableSongSaysWhy)
{
    const std::string path = m_Folders.Files().Path("broken.cho");
    std::ofstream(path, std::ios::binary) << std::string("\0\0\0binary", 9);
    EXPECT_FALSE(Dlg().OpenFile(QString::fromStdString(path)));
    ASSERT_EQ(m_pPrompt->m_Errors.size(), 1);
    EXPECT_TRUE(m_pPrompt->m_Errors[0].contains(QString::fromStdString(path)));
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
        ASSERT_TRUE(Dlg().OpenSong(kRisingSun));
        song = Dlg().SongDialog();
        song->SetTranspose(c.transpose);
        song->SetCapo(c.capo);
        shown = m_Folders.Files().Path(name + "-window.pdf");
        QStringList filters;
        QString suggested;
        Dlg().SetExportFileAsker([&](const QStringList& asked, const QString& offered) {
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
    Dlg().SetExportFileAsker([&](const QStringList&, const QString&) { return QString::fromStdString(chosen); });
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
        ASSERT_TRUE(Dlg().OpenSong(kRisingSun));
        Dlg().SongDialog()->SetCapo(2);
        const std::string path = m_Folders.Files().Path(std::string(c.instrument) + ".pdf");
        Dlg().SetExportFileAsker([&](const QStringList&, const QString&) { return QString::fromStdString(path); });
        Control<QPushButton>(Dlg().SongDialog(), SongControlIds::kBTNPdf)->click();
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
    ASSERT_TRUE(Dlg().OpenSong(QString::fromStdString(path)));
    CSongDlg* song = Dlg().SongDialog();
    const std::string pdf = m_Folders.Files().Path("long.pdf");
    Dlg().SetExportFileAsker([&](const QStringList&, const QString&) { return QString::fromStdString(pdf); });
    Control<QPushButton>(song, SongControlIds::kBTNPdf)->click();
    const int pages = PdfPages(pdf);
    EXPECT_GT(pages, 1);

    const std::string printed = m_Folders.Files().Path("printed.pdf");
    int dialogs = 0;
    Dlg().SetPrintDialogRunner([&](QPrinter& printer) {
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
    Dlg().SetExportFileAsker([&](const QStringList&, const QString&) { return QString::fromStdString(nowhere); });
    Control<QPushButton>(song, SongControlIds::kBTNPdf)->click();
    ASSERT_EQ(m_pPrompt->m_Errors.size(), 1);
    EXPECT_TRUE(m_pPrompt->m_Errors[0].contains(QString::fromStdString(nowhere)));
    EXPECT_TRUE(m_pPrompt->m_Errors[0].contains(QStringLiteral("could not be written")));
    EXPECT_FALSE(std::filesystem::exists(nowhere));
    Dlg().SetExportFileAsker([](const QStringList&, const QString&) { return QString(); });
    std::filesystem::remove(pdf);
    Control<QPushButton>(song, SongControlIds::kBTNPdf)->click();
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_EQ(m_pPrompt->m_Errors.size(), 1);
}

// PDF… and Print… follow Save in the Tab order and answer their underlined letters.
TEST_F(MainWindowTest, SongPdfAndPrintAreReachedFromTheKeyboard)
{
    ASSERT_TRUE(Dlg().OpenSong(kRiver));
    CSongDlg* song = Dlg().SongDialog();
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
    Dlg().SetExportFileAsker([&](const QStringList&, const QString&) {
        ++asked;
        return QString();
    });
    Dlg().SetPrintDialogRunner([&](QPrinter&) {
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

// Pictures of the song beside the window for a person to look at (QUORVEL_SCREENSHOT_DIR), in
// English and French, with a capo, transposed, on a guitar and on a ukulele.
TEST_F(MainWindowTest, ScreenshotsOfASong)
{
    const char* dir = std::getenv("QUORVEL_SCREENSHOT_DIR");
    if (dir == nullptr)
        GTEST_SKIP() << "QUORVEL_SCREENSHOT_DIR is not set";
    const QString scale = QString::fromLocal8Bit(qgetenv("QT_SCALE_FACTOR")).replace(QLatin1Char('.'), QLatin1Char('_'));
    for (const char* instrument : {"guitar", "ukulele"}) {
        OpenShape(EmptyShapeOn(instrument), std::string(instrument) + ".vquor");
        for (const char* language : {"English", "Francais"}) {
            Dlg().ApplyLanguageTexts(QString::fromUtf8(QUORVEL_SOURCE_DIR "/data/lang/Quorvel_") + language + ".ini");
            ASSERT_TRUE(Dlg().OpenSong(QStringLiteral(QUORVEL_SOURCE_DIR "/data/songs/house-of-the-rising-sun.cho")));
            CSongDlg* song = Dlg().SongDialog();
            song->ChooseChord(1);
            song->SetTranspose(2);
            song->ChooseBestCapo();
            QCoreApplication::processEvents();
            const QString name = std::string_view(instrument) == "guitar" ? QStringLiteral("song") : QStringLiteral("song-ukulele");
            song->grab().save(QStringLiteral("%1/%2-%3%4.png")
                                  .arg(QString::fromUtf8(dir), name, QString::fromUtf8(language).left(2),
                                       scale.isEmpty() ? QString() : "-" + scale));
            // The chord chosen on the fretboard, on the instrument of the song view.
            if (std::string_view(language) == "English") {
                Dlg().grab().save(QStringLiteral("%1/%2-window%3.png")
                                      .arg(QString::fromUtf8(dir), name, scale.isEmpty() ? QString() : "-" + scale));
            }
            // The songbook page PDF… writes of the song as shown, as pdftoppm draws it.
            if (scale.isEmpty()) {
                const QString page = QStringLiteral("%1/%2-page-%3").arg(QString::fromUtf8(dir), name, QString::fromUtf8(language).left(2));
                ASSERT_TRUE(song->WritePdf(page + QStringLiteral(".pdf"), SheetPage::A4));
                QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"),
                                                               QStringLiteral("-singlefile"), page + QStringLiteral(".pdf"), page});
            }
        }
    }
}
