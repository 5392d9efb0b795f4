/*
 * Carries out the command-line Keep: it saves one found voicing, or a song's {define} shapes, into
 * the user's own chord folder. Both paths first call OpenOwnFolder, which loads the per-user
 * settings and makes the folder where missing. They then pass the shape and the full chord list
 * from OwnFolder::ListEverything to the library's keeping functions. ReportKept turns each
 * KeptChord outcome into printed output and an exit code.
 */
#include "tool/ToolKeep.h"

#include "library/ChordKeeper.h"
#include "library/ChordLibrary.h"
#include "library/SongDefineKeeper.h"
#include "library/UserChordList.h"
#include "model/ChordName.h"
#include "model/ChordShape.h"
#include "model/Song.h"
#include "model/VoicingShape.h"
#include "settings/ProgramSettings.h"
#include "settings/StorageFolders.h"
#include "tool/ToolCommands.h"
#include "tool/ToolShapeFiles.h"
#include "util/TextEncoding.h"

#include <iostream>
#include <memory>

namespace {

// The user's settings and own chord folder, as the window keeps chords with them, and the whole
// chord list the window shows.
struct OwnFolder {
    CProgramSettings settings;
    ChordKeeping keeping;
    CChordLibrary library;
    CChordLibrary userLibrary;

    // Lists the chosen chord folder and the user's own folder together, across all instruments, as
    // the list the keeping functions are given.
    std::vector<ChordListEntry> ListEverything()
    {
        ChordListFilter everything;
        everything.nCharset = settings.m_nCharset;
        everything.strInstrument.clear(); // every instrument's shapes, as the window's Keep lists them
        // ChooseFolder receives the settings' folder choice and, as the other candidate, "Chords/"
        // under the program directory.
        const std::string chosen = CChordLibrary::ChooseFolder(settings.m_bSpecifyChordDir, settings.m_strChordDir,
                                                               FindProgramDir(nullptr) + "Chords/");
        return BuildChordListWithUserFolder(library, chosen, userLibrary, keeping.strFolder, everything);
    }
};

// The user's own folder made where missing; nullptr (said on standard error) when it cannot be.
std::unique_ptr<OwnFolder> OpenOwnFolder(const std::string& command)
{
    auto own = std::make_unique<OwnFolder>();
    // With no per-user config directory, an empty settings path is passed to LoadProgramSettings.
    const std::string settingsFile = PerUserConfigDir().empty()
                                         ? std::string()
                                         : PerUserConfigDir() + "Vantory/Quorvel/" + kSettingsFileName;
    LoadProgramSettings(settingsFile, own->settings);
    own->keeping.strFolder = UserChordDir();
    own->keeping.nVisibleTabs = own->settings.m_nVisibleTabs;
    own->keeping.nCharset = own->settings.m_nCharset;
    own->keeping.bBinary = own->settings.m_bSaveBinary;
    // The keeping fields are filled first so the message can name the folder; an empty folder path
    // is treated as failure without trying to create it.
    if (own->keeping.strFolder.empty() || !CreateUserChordDir()) {
        std::cerr << "quorvel-tool " << command << ": your own chord folder " << own->keeping.strFolder
                  << " cannot be made\n";
        return nullptr;
    }
    return own;
}

int ReportKept(const std::string& command, const KeptChord& kept, const std::string& folder)
{
    // Kept and AlreadyListed both succeed and print the path on standard output; only
    // AlreadyListed adds a note on standard error. Failed leaves the switch and ends in exit code
    // 1.
    switch (kept.outcome) {
    case KeptChord::Outcome::Kept:
        std::cout << kept.strPath << '\n';
        return kExitOk;
    case KeptChord::Outcome::AlreadyListed:
        std::cout << kept.strPath << '\n';
        std::cerr << "quorvel-tool " << command << ": this voicing is already in the chord list as \"" << kept.strDisplay
                  << "\"\n";
        return kExitOk;
    case KeptChord::Outcome::Failed:
        break;
    }
    std::cerr << "quorvel-tool " << command << ": the voicing cannot be kept in " << folder << '\n';
    return kExitFileError;
}

} // namespace

int KeepVoicingInOwnFolder(const std::string& command, const Voicing& voicing, const ChordName& chord,
                           const CChordShape& tuning)
{
    const std::unique_ptr<OwnFolder> own = OpenOwnFolder(command);
    if (!own)
        return kExitFileError;
    // The shape takes the user's visible-fret count, and it gets its charset from the settings
    // before it is kept.
    CChordShape shape = VoicingChordShape(voicing, chord, tuning, own->keeping.nVisibleTabs);
    shape.Table().SetCharset(ResolveCharset(own->keeping.nCharset));
    const KeptChord kept = KeepChordShape(own->keeping.strFolder, chord.Text(), chord.root, shape, own->ListEverything(),
                                          own->keeping.bBinary);
    return ReportKept(command, kept, own->keeping.strFolder);
}

int KeepSongDefinesInOwnFolder(const std::string& command, const Song& song, const CChordShape& tuning)
{
    // The fit check comes before the folder is opened, so a song for another instrument or tuning
    // writes nothing.
    if (!ReadSongDefineChords(song, tuning).bFits) {
        std::cerr << "quorvel-tool " << command << ": the song's {define} shapes are for another instrument or tuning than the "
                  << tuning.GetInstrument().Id() << " in " << tuning.GetInstrument().TuningText(tuning.TuningPitches())
                  << "; none kept\n";
        return kExitFileError;
    }
    // A song without defines succeeds without opening or creating the own folder.
    if (song.defines.empty())
        return kExitOk;
    const std::unique_ptr<OwnFolder> own = OpenOwnFolder(command);
    if (!own)
        return kExitFileError;
    int result = kExitOk;
    for (const KeptSongDefine& done :
         KeepSongDefines(song, tuning, own->keeping, [&own] { return own->ListEverything(); })) {
        // A define with a problem is named and skipped; it does not change the exit code.
        switch (done.define.problem) {
        case SongDefineChord::Problem::NoChordName:
            std::cerr << "quorvel-tool " << command << ": {define: " << done.define.strName
                      << "} not kept: the name is no chord name\n";
            continue;
        case SongDefineChord::Problem::WrongStringCount:
            std::cerr << "quorvel-tool " << command << ": {define: " << done.define.strName
                      << "} not kept: its frets are not for the " << tuning.StringCount() << " strings of the "
                      << tuning.GetInstrument().Id() << "\n";
            continue;
        case SongDefineChord::Problem::None:
            break;
        }
        // One failed define makes the whole command answer exit code 1, while the other defines
        // are still kept.
        if (const int reported = ReportKept(command, done.kept, own->keeping.strFolder); reported != kExitOk)
            result = reported;
    }
    return result;
}
