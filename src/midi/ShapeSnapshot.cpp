#include "midi/ShapeSnapshot.h"

#include "model/ShapeView.h"

namespace midi {

CPlaySnapshot MakePlaySnapshot(const ShapeView& view, int nMIDIInterval, int nMIDITone, int nMIDIBaseTone,
                               int nTranspose)
{
    CPlaySnapshot snapshot;
    const CChordShape::PitchCellArrays cells = view.PitchCells();
    snapshot.m_List.m_nPitch = cells.pitch;
    // The list stays ordered by the fingered pitch; only the notes sent are raised, so a pitch
    // above the neck's range still plays (the player drops what lies above MIDI's range).
    if (nTranspose > 0) {
        for (int& pitch : snapshot.m_List.m_nPitch) {
            if (pitch >= 0)
                pitch += nTranspose;
        }
    }
    snapshot.m_List.m_nString = cells.string;
    snapshot.m_List.m_nFret = cells.fret;
    snapshot.m_bIsScale = view.IsScale();
    snapshot.m_nMIDIInterval = nMIDIInterval;
    snapshot.m_nMIDITone = nMIDITone;
    snapshot.m_nMIDIBaseTone = nMIDIBaseTone;
    return snapshot;
}

} // namespace midi
