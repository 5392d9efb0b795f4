/*
 * Turns a chord list into the diagram texts and page title of a chord sheet. ChordListDiagrams
 * reloads each ordered entry's chord file into its own fresh shape, so nothing carries over
 * between entries, and ChordSheetTitle derives the heading from the folder path.
 */
#include "library/ChordListDiagrams.h"

#include "model/ChordShape.h"
#include "model/ShapeView.h"
#include "util/FileHelpers.h"
#include "util/TextEncoding.h"

std::vector<std::string> ChordListDiagrams(const std::vector<ChordListEntry>& entries, const std::vector<int>& order,
                                           int charset, const DiagramOptions& options)
{
    std::vector<std::string> diagrams;
    diagrams.reserve(order.size());
    for (int row : order) {
        // Rows outside the entry list are skipped rather than failing the whole sheet.
        if (row < 0 || static_cast<size_t>(row) >= entries.size())
            continue;
        const ChordListEntry& entry = entries[static_cast<size_t>(row)];
        CChordShape shape;
        // The charset is set on the new shape before its file is loaded.
        shape.Table().SetCharset(ResolveCharset(charset));
        if (shape.LoadChordFile(entry.Path()) == ChordFileForm::None)
            continue;
        // Entries marked kOwnBaseNote keep the base note stored in their file.
        if (entry.nBaseNote != ChordListEntry::kOwnBaseNote)
            shape.SetBaseNote(entry.nBaseNote);
        diagrams.push_back(CDiagramWriter::Write(ShapeView(shape), entry.strDisplay, options));
    }
    return diagrams;
}

std::string ChordSheetTitle(const std::string& folder, const std::string& baseNote)
{
    std::string trimmed = folder;
    // Trailing slashes are dropped so the last path part is the folder's name: "songs/Chords//"
    // gives "Chords". The size check keeps a lone "/".
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    std::string title = GetFileNamePart(trimmed);
    if (!baseNote.empty())
        title += " - " + baseNote;
    return title;
}
