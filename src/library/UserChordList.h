#pragma once

#include "library/ChordLibrary.h"

#include <string>
#include <vector>

// The chord list of the chosen chord folder together with the user's own chord folder: the same
// scan, filters and expansion of moveable shapes for both, each folder through its own library
// engine so that each keeps its cache of parsed files. The user's entries follow the chosen
// folder's in scan order; the sorted chord box mixes them by name.
//
// A user folder that is the chosen folder itself (or is missing, or not named) adds nothing, so no
// entry is listed twice.
std::vector<ChordListEntry> BuildChordListWithUserFolder(CChordLibrary& chosenLibrary, const std::string& strChosenFolder,
                                                         CChordLibrary& userLibrary, const std::string& strUserFolder,
                                                         const ChordListFilter& filter);

// True when the entry's chord file lies directly in the folder (the user's own folder, to mark its
// entries).
bool IsEntryInFolder(const ChordListEntry& entry, const std::string& strFolder);
