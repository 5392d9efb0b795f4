#include "midi/ShapeSnapshot.h"

#include "model/ShapeView.h"

namespace midi {

CPlaySnapshot MakePlaySnapshot(const ShapeView& view, int nMIDIInterval, int nMIDITone, int nMIDIBaseTone)
{
    CPlaySnapshot snapshot;
    const CChordShape::PitchCellArrays cells = view.PitchCells();
    snapshot.m_List.m_nPitch = cells.pitch;
    snapshot.m_List.m_nString = cells.string;
    snapshot.m_List.m_nFret = cells.fret;
    snapshot.m_bIsScale = view.IsScale();
    snapshot.m_nMIDIInterval = nMIDIInterval;
    snapshot.m_nMIDITone = nMIDITone;
    snapshot.m_nMIDIBaseTone = nMIDIBaseTone;
    return snapshot;
}

} // namespace midi
