/*
 * Collects, for the namer, the pitches of every marked cell of a view, raised by the capo, and
 * decides whether the shape counts as a scale.
 */
#include "model/ShapeSounding.h"

#include "model/ShapeView.h"

#include <algorithm>

SoundingNotes SoundingNotesOf(const ShapeView& view, int capo)
{
    // A negative capo counts as none.
    capo = std::max(capo, 0);
    SoundingNotes sounding;
    sounding.scale = view.IsScale();
    for (int string = 0; string < view.StringCount(); ++string) {
        int marks = 0;
        for (int fret = 0; fret < kFretCount; ++fret) {
            const ShapeView::Cell& cell = view.At(string, fret);
            if (!cell.IsMarked() || cell.pitch < 0)
                continue;
            sounding.pitches.push_back(cell.pitch + capo);
            ++marks;
        }
        if (marks > 1)
            sounding.scale = true;
    }
    sounding.anyBass = IsReentrant(view.TuningPitches(), view.StringCount());
    // With base note A (9) and capo 5: (9 + 5) % 12 = 2, so the tonic is D.
    sounding.tonic = view.BaseNote() < 0 ? -1 : (view.BaseNote() + capo) % kNoteCount;
    return sounding;
}
