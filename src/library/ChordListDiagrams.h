#pragma once

#include "library/ChordLibrary.h"
#include "model/DiagramWriter.h"

#include <string>
#include <vector>

// The diagrams of a chord sheet: for each listed entry, in the order given (the chord box's
// order), its chord file opened as the window opens it, moved to the entry's base note and titled
// with the entry's display name. An entry whose file can no longer be read is left out.
std::vector<std::string> ChordListDiagrams(const std::vector<ChordListEntry>& entries, const std::vector<int>& order,
                                           int charset, const DiagramOptions& options);

// The title over every page of a chord sheet: the chord folder's own name and, when the list is
// narrowed to one base note, that note ("Chords - C").
std::string ChordSheetTitle(const std::string& folder, const std::string& baseNote);
