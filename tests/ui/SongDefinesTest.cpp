#include "MainWindowFixture.h"

#include "library/SongDefineKeeper.h"
#include "model/ShapeView.h"
#include "model/SongFile.h"
#include "model/SongVoicings.h"
#include "resources/DialogControlIds.h"
#include "ui/dialogs/SongDlg.h"

#include "DialogTestSupport.h"
#include "SongTestSupport.h"

#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <map>

// The song view's Keep {define} chords keeps a song's {define} shapes as chord files of the user's
// own folder, as `quorvel-tool song --import-defines` keeps them.

using namespace song_tests;

namespace {

std::string FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> FolderFiles(const std::string& folder)
{
    std::map<std::string, std::string> files;
    if (!std::filesystem::is_directory(folder))
        return files;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        files[file.path().filename().string()] = FileBytes(file.path().string());
    return files;
}

} // namespace

// The song's shapes become chord files named as the voicing finder's Keep names them, each reading
// back as the {define} it came from, and the chord list shows them at once. A file of the user's
// that has the name already is left as it was (the new one takes " (2)"); a define that is no chord
// is counted as not kept; a second keep finds them all in the list and writes nothing.
TEST_F(MainWindowTest, KeepDefineChordsKeepsTheSongsShapesInTheOwnFolderOnce)
{
    const std::string own = m_Folders.OwnChordDir();
    std::filesystem::create_directories(own);
    const std::string mine = m_Folders.WriteChord(own + "D.vquor", "D", "D", false, {{0, 5, "1"}, {1, 7, "3"}});
    const std::string before = FileBytes(mine);
    const std::string path = m_Folders.Files().Path("defines.cho");
    std::ofstream(path, std::ios::binary) << "{title: Defines}\n"
                                             "{define: Cmaj9 base-fret 8 frets 1 3 2 2 1 3 fingers 1 3 2 2 1 4}\n"
                                             "{define: D base-fret 1 frets x x 0 2 3 2 fingers 0 0 0 1 3 2}\n"
                                             "{define: Zz9 base-fret 1 frets x 0 2 2 1 0}\n"
                                             "[Cmaj9]Hello [D]there\n";
    Dlg().ChordBrowsing().OnBaseNoteButton(2); // D: the moveable Cmaj9 is listed there as Dmaj9
    ASSERT_TRUE(Dlg().Songs().OpenSong(QString::fromStdString(path)));
    CSongDlg* song = Dlg().Songs().Dialog();
    auto* keep = Control<QPushButton>(song, SongControlIds::kBTNKeepDefines);
    ASSERT_TRUE(keep->isEnabled());
    EXPECT_FALSE(ComboItems().contains(QStringLiteral("Dmaj9 (E shape)")));
    keep->click();

    struct Kept {
        const char* file;
        const char* stored;
        int root;
        const char* define;
    };
    const Kept kept[] = {{"Cmaj9 (E shape).vquor", "maj9 (E shape)", 0, "Cmaj9"}, {"D (2).vquor", "D (2)", -1, "D"}};
    const Song read = *ReadSongFile(path).song;
    for (const Kept& k : kept) {
        SCOPED_TRACE(k.file);
        CChordShape shape;
        ASSERT_NE(shape.LoadChordFile(own + k.file), ChordFileForm::None);
        EXPECT_EQ(shape.GetChordName(), k.stored);
        shape.SetBaseNote(k.root);
        const std::optional<SongDefine> define = DefineOfShape(shape, ShapeView(shape));
        ASSERT_TRUE(define.has_value());
        const auto original = std::find_if(read.defines.begin(), read.defines.end(),
                                           [&k](const SongDefine& d) { return d.name == k.define; });
        ASSERT_NE(original, read.defines.end());
        EXPECT_EQ(define->AbsoluteFrets(), original->AbsoluteFrets());
        EXPECT_EQ(define->fingers, original->fingers);
    }
    EXPECT_EQ(FileBytes(mine), before);
    const std::map<std::string, std::string> first = FolderFiles(own);
    EXPECT_EQ(first.size(), 3u);
    EXPECT_TRUE(ComboItems().contains(QStringLiteral("Dmaj9 (E shape)"))) << ComboItems().join(';').toStdString();
    EXPECT_TRUE(ComboItems().contains(QStringLiteral("D (2)"))) << ComboItems().join(';').toStdString();
    EXPECT_TRUE(song->StatusText().contains(QString::fromStdString(own))) << song->StatusText().toStdString();
    EXPECT_TRUE(song->StatusText().contains(QStringLiteral("2 new, 0 already in the list, 1 not kept")))
        << song->StatusText().toStdString();

    EXPECT_TRUE(Dlg().Songs().KeepSongDefines().isEmpty());
    EXPECT_EQ(FolderFiles(own), first);
    EXPECT_TRUE(song->StatusText().contains(QStringLiteral("0 new, 2 already in the list, 1 not kept")))
        << song->StatusText().toStdString();
    EXPECT_TRUE(m_pPrompt->m_Errors.isEmpty()) << m_pPrompt->m_Errors.join(';').toStdString();
}

// Keep {define} chords is offered only for a song whose {define} shapes fit the instrument and
// tuning on view, and keeps them once on any instrument; shapes written for another instrument or
// tuning are refused with a message that names theirs, and nothing is written.
TEST_F(MainWindowTest, KeepDefineChordsOnlyForShapesOfTheInstrumentOnView)
{
    const std::string ukulele = m_Folders.Files().Path("ukulele.cho");
    std::ofstream(ukulele, std::ios::binary) << "{title: Uke}\n{meta: instrument ukulele}\n"
                                                "{define: C base-fret 1 frets 0 0 0 3}\n[C]Hello\n";
    const std::string dropD = m_Folders.Files().Path("drop-d.cho");
    std::ofstream(dropD, std::ios::binary) << "{title: Drop}\n{meta: instrument guitar}\n{meta: tuning D2 A2 D3 G3 B3 E4}\n"
                                              "{define: D5 base-fret 1 frets 0 0 0 x x x}\n[D5]Hello\n";
    struct Case {
        const char* onView;
        std::string song;
        bool enabled;
        const char* refusal; // the instrument named in the message, "" when none is shown
    };
    const Case cases[] = {
        {"guitar", kRisingSun.toStdString(), false, ""},
        {"guitar", ukulele, false, "Ukulele"},
        {"ukulele", ukulele, true, ""},
        {"guitar", dropD, false, "Guitar, Drop D (D2 A2 D3 G3 B3 E4)"},
        {"guitar", kRiver.toStdString(), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.onView) + " " + c.song);
        OpenShape(EmptyShapeOn(c.onView), std::string(c.onView) + ".vquor");
        ASSERT_TRUE(Dlg().Songs().OpenSong(QString::fromStdString(c.song)));
        CSongDlg* song = Dlg().Songs().Dialog();
        auto* keep = Control<QPushButton>(song, SongControlIds::kBTNKeepDefines);
        EXPECT_EQ(keep->isEnabled(), c.enabled);
        if (*c.refusal == '\0') {
            EXPECT_TRUE(song->DefinesRefusal().isEmpty()) << song->DefinesRefusal().toStdString();
            // Kept once on any instrument: the second keep finds the shapes in the list.
            if (c.enabled) {
                const size_t before = FolderFiles(m_Folders.OwnChordDir()).size();
                EXPECT_EQ(Dlg().Songs().KeepSongDefines().size(), song->DefineChords().chords.size());
                EXPECT_TRUE(Dlg().Songs().KeepSongDefines().isEmpty());
                EXPECT_EQ(FolderFiles(m_Folders.OwnChordDir()).size(), before + song->DefineChords().chords.size());
            }
            continue;
        }
        const QString message = QStringLiteral("The song's {define} chords are for %1.").arg(QString::fromUtf8(c.refusal));
        EXPECT_TRUE(keep->toolTip().startsWith(message)) << keep->toolTip().toStdString();
        m_pPrompt->m_Errors.clear();
        const std::map<std::string, std::string> before = FolderFiles(m_Folders.OwnChordDir());
        EXPECT_TRUE(Dlg().Songs().KeepSongDefines().isEmpty());
        ASSERT_EQ(m_pPrompt->m_Errors.size(), 1);
        EXPECT_TRUE(m_pPrompt->m_Errors[0].startsWith(message)) << m_pPrompt->m_Errors[0].toStdString();
        EXPECT_EQ(FolderFiles(m_Folders.OwnChordDir()), before);
    }
}
