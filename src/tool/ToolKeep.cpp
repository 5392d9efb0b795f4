#include "tool/ToolKeep.h"

#include "library/ChordKeeper.h"
#include "library/ChordLibrary.h"
#include "library/UserChordList.h"
#include "model/ChordName.h"
#include "model/ChordShape.h"
#include "model/VoicingShape.h"
#include "settings/ProgramSettings.h"
#include "settings/StorageFolders.h"
#include "tool/ToolCommands.h"
#include "tool/ToolShapeFiles.h"
#include "util/TextEncoding.h"

#include <iostream>

int KeepVoicingInOwnFolder(const std::string& command, const Voicing& voicing, const ChordName& chord,
                           const CChordShape& tuning)
{
    CProgramSettings settings;
    const std::string settingsFile = PerUserConfigDir().empty()
                                         ? std::string()
                                         : PerUserConfigDir() + "Vantory/Quorvel/" + kSettingsFileName;
    LoadProgramSettings(settingsFile, settings);
    const std::string folder = UserChordDir();
    if (folder.empty() || !CreateUserChordDir()) {
        std::cerr << "quorvel-tool " << command << ": your own chord folder " << folder << " cannot be made\n";
        return kExitFileError;
    }
    CChordShape shape = VoicingChordShape(voicing, chord, tuning, settings.m_nVisibleTabs);
    shape.Table().SetCharset(ResolveCharset(settings.m_nCharset));
    ChordListFilter everything;
    everything.nCharset = settings.m_nCharset;
    CChordLibrary library;
    CChordLibrary userLibrary;
    const std::string chosen =
        CChordLibrary::ChooseFolder(settings.m_bSpecifyChordDir, settings.m_strChordDir, FindProgramDir(nullptr) + "Chords/");
    const auto listed = BuildChordListWithUserFolder(library, chosen, userLibrary, folder, everything);
    const KeptChord kept = KeepChordShape(folder, chord.Text(), chord.root, shape, listed, settings.m_bSaveBinary);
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

