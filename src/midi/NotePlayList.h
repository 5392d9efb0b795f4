#pragma once

#include "model/Notes.h"

#include <array>

namespace midi {

// The notes of a shape in pitch order, one entry per pitch (MIDI note number) 0..127, as the shape's
// PitchCells gives them: the pitch itself, the string row (0 = e .. 5 = E) and the fret column
// of the cell that sounds it, each -1 for a pitch that is not in the shape.
struct CNotePlayList {
    std::array<int, kPitchCount> m_nPitch;
    std::array<int, kPitchCount> m_nString;
    std::array<int, kPitchCount> m_nFret;

    CNotePlayList()
    {
        m_nPitch.fill(-1);
        m_nString.fill(-1);
        m_nFret.fill(-1);
    }

    void Set(int nPitch, int nString, int nFret)
    {
        if (nPitch < 0 || nPitch >= kPitchCount)
            return;
        m_nPitch[static_cast<size_t>(nPitch)] = nPitch;
        m_nString[static_cast<size_t>(nPitch)] = nString;
        m_nFret[static_cast<size_t>(nPitch)] = nFret;
    }

    // Entry k swaps with entry 127 - k in all three arrays: the downward pass.
    void Reverse()
    {
        for (size_t k = 0; k < kPitchCount / 2; ++k) {
            std::swap(m_nPitch[k], m_nPitch[kPitchCount - 1 - k]);
            std::swap(m_nString[k], m_nString[kPitchCount - 1 - k]);
            std::swap(m_nFret[k], m_nFret[kPitchCount - 1 - k]);
        }
    }
};

// Everything one playing needs, copied from the shape and the settings when playing starts, so
// that the worker never reads the window's shape while the user edits it.
struct CPlaySnapshot {
    CNotePlayList m_List;
    bool m_bIsScale = false;
    int m_nMIDIInterval = 500;    // milliseconds; outside 10..20000 playing uses 500
    int m_nMIDITone = 3;          // octave of the lowest pitch
    int m_nMIDIBaseTone = 0;      // note index added to the octave
};

} // namespace midi
