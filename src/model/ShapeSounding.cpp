#include "model/ShapeSounding.h"

#include "model/ChordShape.h"
#include "model/Notes.h"

SoundingNotes SoundingNotesOf(const CChordShape& shape)
{
    SoundingNotes sounding;
    sounding.scale = shape.IsScale();
    for (int string = 0; string < CChordShape::kStringCount; ++string) {
        int marks = 0;
        for (int fret = 0; fret < CChordShape::kFretCount; ++fret) {
            if (shape.GetDisplayedMark(string, fret).empty())
                continue;
            const int pitch = shape.PitchAt(string, fret);
            if (pitch < 0)
                continue;
            sounding.pitches.push_back(pitch);
            ++marks;
        }
        if (marks > 1)
            sounding.scale = true;
    }
    sounding.tonic = shape.GetBaseNote() >= 0 ? shape.GetBaseNote() : NoteFromName(shape.GetStoredBaseNoteName());
    return sounding;
}
