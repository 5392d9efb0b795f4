#include "MainWindowFixture.h"

#include "model/ChordNamer.h"
#include "model/ShapeSounding.h"
#include "model/ShapeView.h"
#include "model/SongVoicings.h"
#include "resources/DialogControlIds.h"
#include "model/SongFile.h"
#include "ui/dialogs/SongDlg.h"

#include "DialogTestSupport.h"

#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QListWidget>
#include <QTextBrowser>

#include <filesystem>
#include <fstream>

namespace {

const QString kRiver = QStringLiteral(QUORVEL_TEST_DATA "/songs/river.cho");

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

TEST_F(MainWindowTest, UnreadableSongSaysWhy)
{
    const std::string path = m_Folders.Files().Path("broken.cho");
    std::ofstream(path, std::ios::binary) << std::string("\0\0\0binary", 9);
    EXPECT_FALSE(Dlg().OpenFile(QString::fromStdString(path)));
    ASSERT_EQ(m_pPrompt->m_Errors.size(), 1);
    EXPECT_TRUE(m_pPrompt->m_Errors[0].contains(QString::fromStdString(path)));
}

// Pictures of the song beside the window for a person to look at (QUORVEL_SCREENSHOT_DIR), in
// English and French, with a capo, transposed.
TEST_F(MainWindowTest, ScreenshotsOfASong)
{
    const char* dir = std::getenv("QUORVEL_SCREENSHOT_DIR");
    if (dir == nullptr)
        GTEST_SKIP() << "QUORVEL_SCREENSHOT_DIR is not set";
    const QString scale = QString::fromLocal8Bit(qgetenv("QT_SCALE_FACTOR")).replace(QLatin1Char('.'), QLatin1Char('_'));
    for (const char* language : {"English", "Francais"}) {
        Dlg().ApplyLanguageTexts(QString::fromUtf8(QUORVEL_SOURCE_DIR "/data/lang/Quorvel_") + language + ".ini");
        ASSERT_TRUE(Dlg().OpenSong(QStringLiteral(QUORVEL_SOURCE_DIR "/data/songs/house-of-the-rising-sun.cho")));
        CSongDlg* song = Dlg().SongDialog();
        song->ChooseChord(1);
        song->SetTranspose(2);
        song->ChooseBestCapo();
        QCoreApplication::processEvents();
        song->grab().save(QStringLiteral("%1/song-%2%3.png")
                              .arg(QString::fromUtf8(dir), QString::fromUtf8(language).left(2),
                                   scale.isEmpty() ? QString() : "-" + scale));
    }
}
