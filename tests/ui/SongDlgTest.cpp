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
#include "SongTestSupport.h"

#include <QDir>
#include <QFileDialog>
#include <QProcess>
#include <QLabel>
#include <QPushButton>
#include <QListWidget>
#include <QTextBrowser>

#include <filesystem>
#include <fstream>

using namespace song_tests;

namespace {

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
    ASSERT_TRUE(Dlg().Files().OpenFile(kRiver));
    CSongDlg* song = Dlg().Songs().Dialog();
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
    ASSERT_TRUE(Dlg().Songs().OpenSong(kRiver));
    CSongDlg* song = Dlg().Songs().Dialog();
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

// Save as ChordPro asks for a file name in the real file dialog (through the window's file asker,
// as PDF… does) and writes the song there: the
// voicing chosen for a chord comes back from the file as its {define}, and reopening the file
// shows that voicing again.
TEST_F(MainWindowTest, SavedSongKeepsTheChosenVoicing)
{
    ASSERT_TRUE(Dlg().Songs().OpenSong(kRiver));
    CSongDlg* song = Dlg().Songs().Dialog();
    song->ChooseChord(1);
    song->StepVoicing(1);
    ASSERT_NE(song->ChosenVoicing(), nullptr);
    const Voicing chosen = *song->ChosenVoicing();
    const std::string chord = song->Chords()[1].fingered.text;

    const std::string path = m_Folders.Files().Path("river-saved.cho");
    WhenModalShown([&path](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        // Offered under the song's title; a name typed without a suffix is saved as .cho.
        EXPECT_EQ(files->selectedFiles().value(0).section(QLatin1Char('/'), -1), QStringLiteral("Down by the River.cho"));
        EXPECT_EQ(files->defaultSuffix(), QStringLiteral("cho"));
        files->selectFile(QString::fromStdString(path));
        dialog->accept(); // QFileDialog::accept checks the chosen name, as the Save button does
    });
    Control<QPushButton>(song, SongControlIds::kBTNSave)->click();

    const SongFileRead read = ReadSongFile(path);
    ASSERT_TRUE(read.song.has_value()) << read.error.message;
    EXPECT_EQ(read.song->title, song->CurrentSong().title);
    const SongDefine define = DefineOfVoicing(chord, chosen);
    EXPECT_NE(std::find(read.song->defines.begin(), read.song->defines.end(), define), read.song->defines.end());

    ASSERT_TRUE(Dlg().Files().OpenFile(QString::fromStdString(path)));
    song = Dlg().Songs().Dialog();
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
    ASSERT_TRUE(Dlg().Songs().OpenSong(kRiver));
    CSongDlg* song = Dlg().Songs().Dialog();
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
        ASSERT_TRUE(Dlg().Songs().OpenSong(kRiver));
        const std::string saved = m_Folders.Files().Path(std::string(instrument) + "-window.cho");
        ASSERT_TRUE(Dlg().Songs().Dialog()->SaveChordPro(QString::fromStdString(saved)));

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
        EXPECT_EQ(read.song->defines.size(), Dlg().Songs().Dialog()->Chords().size());
        for (const SongDefine& define : read.song->defines)
            EXPECT_EQ(define.frets.size(), static_cast<size_t>(Instrument::Find(instrument)->StringCount())) << define.name;
        // The ukulele's song says so; a guitar's in standard tuning is written as songs always were.
        EXPECT_EQ(read.song->instrument, std::string_view(instrument) == "guitar" ? "" : instrument);
    }
    // The ukulele's song opened on the guitar: its shapes give way to the guitar's, and the status
    // says so once; on the ukulele again its own shapes are shown.
    const QString ukuleleSong = QString::fromStdString(m_Folders.Files().Path("ukulele-window.cho"));
    ASSERT_TRUE(Dlg().Songs().OpenSong(ukuleleSong));
    CSongDlg* song = Dlg().Songs().Dialog();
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
    Dlg().OnCommand(ID_MEN_SPELLGERMAN);
    ASSERT_TRUE(Dlg().Songs().OpenSong(QString::fromStdString(path)));
    CSongDlg* song = Dlg().Songs().Dialog();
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

    Dlg().OnCommand(ID_MEN_SPELLSHARPS);
    EXPECT_EQ(texts(), (QStringList {"E", "B"}));
    EXPECT_TRUE(song->StatusText().contains("H7")) << song->StatusText().toStdString();
    Dlg().OnCommand(ID_MEN_SPELLGERMAN);
    EXPECT_EQ(texts(), (QStringList {"E", "H7", "B", "Hm"}));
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
    ASSERT_NE(Dlg().Songs().Dialog(), nullptr);
    EXPECT_TRUE(Dlg().Songs().Dialog()->isVisible());
    EXPECT_EQ(Dlg().Songs().Dialog()->CurrentSong().title, "Scarborough Fair");
}

// Example songs asks through the same kind of seam as Open: the songs' filter and the folder
// beside the program are offered, a chosen song opens beside the window, and a cancel opens none.
TEST_F(MainWindowTest, ExampleSongsAskForTheSongThroughTheirAsker)
{
    const QString songs = m_Folders.ProgramDir() + QStringLiteral("/Songs");
    ASSERT_TRUE(QDir().mkpath(songs));
    QStringList asked;
    QString answer;
    Dlg().Songs().SetSongFileAsker([&](const QString& filter, const QString& folder) {
        asked << filter << folder;
        return answer;
    });
    Dlg().OnCommand(ID_MEN_EXAMPLESONGS);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked[0].contains(QStringLiteral("*.cho"))) << asked[0].toStdString();
    EXPECT_EQ(QDir(asked[1]).canonicalPath(), QDir(songs).canonicalPath());
    EXPECT_EQ(Dlg().Songs().Dialog(), nullptr);

    answer = kRiver;
    Dlg().OnCommand(ID_MEN_EXAMPLESONGS);
    ASSERT_NE(Dlg().Songs().Dialog(), nullptr);
    EXPECT_TRUE(Dlg().Songs().Dialog()->isVisible());
    EXPECT_EQ(Dlg().Songs().Dialog()->CurrentSong().title, "Down by the River");
}

TEST_F(MainWindowTest, UnreadableSongSaysWhy)
{
    const std::string path = m_Folders.Files().Path("broken.cho");
    std::ofstream(path, std::ios::binary) << std::string("\0\0\0binary", 9);
    EXPECT_FALSE(Dlg().Files().OpenFile(QString::fromStdString(path)));
    ASSERT_EQ(m_pPrompt->m_Errors.size(), 1);
    EXPECT_TRUE(m_pPrompt->m_Errors[0].contains(QString::fromStdString(path)));
}

// Pictures of the song beside the window for a person to look at (QUORVEL_SCREENSHOT_DIR), in
// English and French, with a capo, transposed, on a guitar and on a ukulele, and after keeping a
// song's {define} chords.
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
            ASSERT_TRUE(Dlg().Songs().OpenSong(QStringLiteral(QUORVEL_SOURCE_DIR "/data/songs/house-of-the-rising-sun.cho")));
            CSongDlg* song = Dlg().Songs().Dialog();
            song->ChooseChord(1);
            song->SetTranspose(2);
            song->ChooseBestCapo();
            QCoreApplication::processEvents();
            const QString name = std::string_view(instrument) == "guitar" ? QStringLiteral("song") : QStringLiteral("song-ukulele");
            SteadyGrab(song).save(QStringLiteral("%1/%2-%3%4.png")
                                  .arg(QString::fromUtf8(dir), name, QString::fromUtf8(language).left(2),
                                       scale.isEmpty() ? QString() : "-" + scale));
            // The chord chosen on the fretboard, on the instrument of the song view.
            if (std::string_view(language) == "English") {
                WaitForPlayButtons();
                SteadyGrab(&Dlg()).save(QStringLiteral("%1/%2-window%3.png")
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
    // A song with {define} lines after Keep {define} chords: the status line says what was kept where.
    // That is the user's chord folder, a temporary folder of another name in each run; reached
    // through the current folder, it has one name in every run (and in two runs at once), and so
    // has the picture.
    struct SCurrentFolder {
        std::filesystem::path m_Before = std::filesystem::current_path();
        ~SCurrentFolder()
        {
            std::error_code ignored;
            std::filesystem::current_path(m_Before, ignored);
        }
    } restore;
    if (std::filesystem::is_directory("/proc/self/cwd")) {
        std::filesystem::current_path(m_Folders.Files().Dir());
        setenv("XDG_DATA_HOME", "/proc/self/cwd/", 1);
    }
    for (const char* language : {"English", "Francais"}) {
        Dlg().ApplyLanguageTexts(QString::fromUtf8(QUORVEL_SOURCE_DIR "/data/lang/Quorvel_") + language + ".ini");
        OpenShape(EmptyShapeOn("guitar"), "guitar.vquor");
        ASSERT_TRUE(Dlg().Songs().OpenSong(kRiver));
        Dlg().Songs().KeepSongDefines();
        QCoreApplication::processEvents();
        SteadyGrab(Dlg().Songs().Dialog()).save(QStringLiteral("%1/song-defines-%2%3.png")
                                            .arg(QString::fromUtf8(dir), QString::fromUtf8(language).left(2),
                                                 scale.isEmpty() ? QString() : "-" + scale));
    }
}
