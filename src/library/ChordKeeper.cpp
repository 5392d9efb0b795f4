/*
 * Keeps a chord shape the user found in the chord folder, unless an entry listed under the same
 * chord name already shows the same marks with the same tuning. In that case the existing entry is
 * reported instead. A moveable shape is first slid down so that its lowest mark sits on the first
 * fret, and it is named after where its root lies. ChooseKeptChordPlace picks the file, and the
 * shape is written only as a new file, retrying when another keep took the name first.
 */
#include "library/ChordKeeper.h"

#include "library/UserChordList.h"
#include "model/Notes.h"
#include "model/ShapeView.h"
#include "util/AtomicFileWriter.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace {

using Positions = std::set<std::pair<int, int>>;

// Where a shape has marks as it is displayed (a moveable one at its selected base note).
Positions MarkedPositions(const CChordShape& shape)
{
    const ShapeView view(shape);
    // A set of (string, fret) pairs lets two shapes be compared regardless of the order their
    // marks were found in.
    Positions marked;
    for (int s = 0; s < view.StringCount(); ++s) {
        for (int f = 0; f < kFretCount; ++f) {
            if (view.At(s, f).IsMarked())
                marked.emplace(s, f);
        }
    }
    return marked;
}

bool SameTuning(const CChordShape& a, const CChordShape& b)
{
    // The instruments are compared by identity, so the tunings match only when both shapes refer
    // to the same instrument object and their pitches are equal.
    return &a.GetInstrument() == &b.GetInstrument() && a.TuningPitches() == b.TuningPitches();
}

// "Cmaj7" names "Cmaj7" itself and the library's "Cmaj7 (A shape)"-like entries.
bool ListedUnderName(const std::string& display, const std::string& chordText)
{
    const std::string name = FoldedDisplayName(display);
    const std::string chord = FoldedDisplayName(chordText);
    // Both names are folded before comparing, and a longer name matches only when " (" and at
    // least one more character follow the chord text, so "Cmaj7" matches "Cmaj7 (A shape)" but not
    // "Cmaj7add9".
    return name == chord || (name.size() > chord.size() + 2 && name.compare(0, chord.size(), chord) == 0 &&
                             name.compare(chord.size(), 2, " (") == 0);
}

const ChordListEntry* EntryWithTheSameShape(const std::string& strChordText, const CChordShape& found,
                                            const std::vector<ChordListEntry>& listed)
{
    const Positions marked = MarkedPositions(found);
    // Each file is loaded at most once per call, even when several entries share its path with
    // different base notes.
    std::map<std::string, CChordShape> opened;
    for (const ChordListEntry& entry : listed) {
        if (!ListedUnderName(entry.strDisplay, strChordText))
            continue;
        auto it = opened.find(entry.Path());
        if (it == opened.end()) {
            CChordShape shape;
            // A file that no reader accepts is skipped, and the search goes on with the next
            // entry.
            if (shape.LoadChordFile(entry.Path()) == ChordFileForm::None)
                continue;
            it = opened.emplace(entry.Path(), std::move(shape)).first;
        }
        // This works on a copy so that setting this entry's base note leaves the cached shape
        // unchanged for other entries of the same file.
        CChordShape shape = it->second;
        shape.SetBaseNote(entry.nBaseNote);
        if (SameTuning(shape, found) && MarkedPositions(shape) == marked)
            return &entry;
    }
    return nullptr;
}

// The moveable shape moved down until its lowest mark is on the first fret, its stored base note
// moved with it.
CChordShape AtLowestPosition(const CChordShape& found, int nRoot)
{
    const ShapeView view(found);
    const Positions marked = MarkedPositions(found);
    int lowest = kFretCount;
    for (const auto& [string, fret] : marked)
        lowest = std::min(lowest, fret);
    // A shape with no marks, or whose lowest mark is on fret 0 or 1, is returned unchanged; one
    // open-string mark keeps the whole shape in place.
    if (marked.empty() || lowest <= 1)
        return found;
    const int shift = lowest - 1;
    CChordShape moved = found;
    moved.ClearMarks();
    for (const auto& [string, fret] : marked)
        moved.SetMark(string, fret - shift, view.Mark(string, fret));
    // The base note moves down by the same shift, wrapped into range: root 2 with shift 4 gives
    // -2, which the double modulo turns into kNoteCount - 2.
    moved.SetStoredBaseNoteName(NoteName(((nRoot - shift) % kNoteCount + kNoteCount) % kNoteCount));
    moved.SetBaseNote(-1);
    moved.SetTabPosStart(0);
    return moved;
}

} // namespace

std::string MoveableShapeDescription(const CChordShape& shape, int nRoot)
{
    // String rows run from the first string (a guitar's high e) to the last: the lowest string holding
    // the root.
    const ShapeView view(shape);
    // The guitar's shapes are called after the open chords they move ("E shape").
    const bool guitar = &view.GetInstrument() == &Instrument::Guitar();
    // Strings are scanned from the last row towards the first and frets from low to high, so the
    // first marked root found lies on the highest-numbered string.
    for (int s = view.StringCount() - 1; s >= 0; --s) {
        for (int f = 0; f < kFretCount; ++f) {
            if (!view.At(s, f).IsMarked() || view.At(s, f).note != nRoot)
                continue;
            // Any instrument other than the guitar always takes the default case, as do guitar
            // strings 0 to 2; for example, s = 1 gives "root on 2nd string".
            switch (guitar ? s : -1) {
            case 5: return "E shape";
            case 4: return "A shape";
            case 3: return "D shape";
            default: return "root on " + std::to_string(s + 1) + (s == 0 ? "st" : s == 1 ? "nd" : s == 2 ? "rd" : "th") + " string";
            }
        }
    }
    return "rootless";
}

KeptChord KeepChordShape(const std::string& strFolder, const std::string& strChordText, int nRoot,
                         const CChordShape& found, const std::vector<ChordListEntry>& listed, bool bBinary)
{
    KeptChord kept;
    // The existing entry is reported rather than written again, and its chord name stays empty if
    // its file cannot be loaded.
    if (const ChordListEntry* entry = EntryWithTheSameShape(strChordText, found, listed)) {
        kept.outcome = KeptChord::Outcome::AlreadyListed;
        kept.strPath = entry->Path();
        kept.strDisplay = entry->strDisplay;
        CChordShape shape;
        if (shape.LoadChordFile(entry->Path()) != ChordFileForm::None)
            kept.strName = shape.GetChordName();
        return kept;
    }
    CChordShape shape = found;
    std::string name = shape.GetChordName();
    std::string stem = strChordText;
    if (shape.IsMoveable()) {
        // The description is worked out from the shape as found, before it is moved, and is added
        // to both the chord name and the file stem.
        const std::string description = " (" + MoveableShapeDescription(found, nRoot) + ")";
        shape = AtLowestPosition(found, nRoot);
        name += description;
        stem += description;
    }
    // A name taken between choosing it and creating the file (another keep at the same moment)
    // is passed over for the next number.
    constexpr int kAttempts = 64;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const KeptChordPlace place = ChooseKeptChordPlace(strFolder, stem, name, shape.IsMoveable(), listed);
        // An empty path means no place could be chosen, so kept is returned with its default
        // outcome.
        if (place.strPath.empty())
            return kept;
        shape.SetChordName(place.strName);
        const std::string bytes = bBinary ? shape.Table().BuildBinaryImage() : shape.Table().BuildXmlText();
        switch (CreateNewFile(place.strPath, bytes)) {
        case NewFileResult::Created:
            kept.outcome = KeptChord::Outcome::Kept;
            kept.strPath = place.strPath;
            kept.strName = place.strName;
            // A moveable shape is displayed with its root's note name in front of the chosen name.
            kept.strDisplay = shape.IsMoveable() ? NoteName(nRoot) + place.strName : place.strName;
            return kept;
        case NewFileResult::Exists:
            continue;
        case NewFileResult::Failed:
            return kept;
        }
    }
    // Reached only after kAttempts names were each already taken when their files were created.
    return kept;
}
