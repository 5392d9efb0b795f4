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
// entry is listed twice. Given pOrder, also the chord box order of the whole list (as
// CChordLibrary::BuildList gives it).
std::vector<ChordListEntry> BuildChordListWithUserFolder(CChordLibrary& chosenLibrary, const std::string& strChosenFolder,
                                                         CChordLibrary& userLibrary, const std::string& strUserFolder,
                                                         const ChordListFilter& filter, std::vector<int>* pOrder = nullptr);

// True when the entry's chord file lies directly in the folder (the user's own folder, to mark its
// entries).
bool IsEntryInFolder(const ChordListEntry& entry, const std::string& strFolder);

// IsEntryInFolder for every entry at once, with the folder's form worked out once and plain
// paths compared as text: what the window needs to mark the user's entries among tens of
// thousands when a list is shown.
std::vector<bool> EntriesInFolder(const std::vector<ChordListEntry>& entries, const std::string& strFolder);

// A display name as the chord box compares names: ASCII letters without case.
std::string FoldedDisplayName(std::string text);

// Where a kept chord goes and the name it is stored under.
struct KeptChordPlace {
    std::string strPath;   // the new file in the folder
    std::string strName;   // the chord name to store in it
};

// A file name and a chord name for a shape kept in strFolder that take nothing away from what is
// there: "Cmaj7.vquor" named "Cmaj7" (a moveable shape stores the chord type alone, "maj7", and is
// listed at every base note), or, when a file of that name exists or the chord list already shows
// an entry under one of the shape's names, " (2)", " (3)" ... added to both, so that no file is
// overwritten and every entry of the list still opens its own shape. strFileStem is the chord's
// full name; characters a file name cannot hold become "-". `listed` is the whole chord list
// (every base note). Both are empty when no free name can be found.
KeptChordPlace ChooseKeptChordPlace(const std::string& strFolder, const std::string& strFileStem,
                                    const std::string& strChordName, bool bMoveable,
                                    const std::vector<ChordListEntry>& listed);
