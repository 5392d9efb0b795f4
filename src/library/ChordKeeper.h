#pragma once

#include "library/ChordLibrary.h"
#include "model/ChordShape.h"

#include <string>
#include <vector>

// What keeping a voicing did.
struct KeptChord {
    enum class Outcome { Kept, AlreadyListed, Failed };
    Outcome outcome = Outcome::Failed;
    std::string strPath;      // the new file, or the file of the entry that already holds the shape
    std::string strName;      // the chord name stored in that file
    std::string strDisplay;   // the name the chord list shows for it at the chord's root
};

// Keeps a voicing, made into a shape by VoicingChordShape, as a chord file of the user's own
// folder, the way the window's Keep and `quorvel-tool voicings --keep` both do:
// - A shape the chord list already shows under the chord's name ("Cmaj7", or a moveable
//   "C (A shape)") with the same marks on the same tuning is not kept twice: the answer names
//   that entry.
// - A moveable shape is stored at its lowest position on the neck, as the library's moveable
//   shapes are, so that moving it to any base note lands within the first twelve frets, and is
//   named by its chord type and where its root lies, as the library names them: "maj7 (A shape)"
//   for a root on the A string, listed as "Cmaj7 (A shape)".
// - The file name and the chord name take " (2)", " (3)" ... where a file or a listed entry has
//   them already (ChooseKeptChordPlace). The file is created only where no file of that name is,
//   so two keeps at the same moment take two names and neither is lost.
// strChordText is the chord's whole name ("Cmaj7", "G/B"); nRoot its root; `listed` the whole
// chord list (every base note); bBinary the saving form of the settings.
KeptChord KeepChordShape(const std::string& strFolder, const std::string& strChordText, int nRoot,
                         const CChordShape& found, const std::vector<ChordListEntry>& listed, bool bBinary);

// "E shape", "A shape", "D shape" for a root on the low E, the A or the D string, else "root on
// 3rd string" ..., "rootless": how a moveable shape's name says where it lies.
std::string MoveableShapeDescription(const CChordShape& shape, int nRoot);
