/*
 * Turns a found voicing into a chord shape. VoicingChordShape starts from a reset shape, copies
 * the instrument and tuning, sets the name, base note, moveability and difficulty, then calls
 * PlaceStringMarks for the finger marks and VoicingTabPos for the first visible fret.
 */
#include "model/VoicingShape.h"

#include "model/ChordName.h"

#include <algorithm>

void PlaceStringMarks(CChordShape& shape, const StringValues& frets,
                      const std::array<std::string, kMaxStringCount>& texts)
{
    for (int s = 0; s < shape.StringCount(); ++s) {
        const int fret = frets[static_cast<size_t>(s)];
        // Muted (-1) and kNoString (-2) entries fail fret >= 0; frets at kFretCount or beyond fall
        // outside the shape's frets and get no mark.
        if (fret >= 0 && fret < kFretCount)
            shape.SetMark(s, fret, texts[static_cast<size_t>(s)]);
    }
}

int VoicingTabPos(const Voicing& voicing, int visibleFrets)
{
    // Example: visibleFrets 5 and x35553 give highest 5, which is not below 5, so the view starts
    // at position 3, clamped so the last visible fret stays on the neck.
    const int highest = *std::max_element(voicing.frets.begin(), voicing.frets.end());
    if (highest < visibleFrets)
        return 0;
    return std::clamp(voicing.position, 0, std::max(0, kFretCount - visibleFrets));
}

CChordShape VoicingChordShape(const Voicing& voicing, const ChordName& chord, const CChordShape& tuningFrom,
                              int visibleFrets)
{
    CChordShape shape;
    shape.ResetForNew();
    shape.SetInstrument(tuningFrom.GetInstrument());
    shape.SetTuningPitches(tuningFrom.TuningPitches());
    // A slash chord is never moveable, even without open strings.
    const bool moveable = voicing.openStrings == 0 && chord.bass < 0;
    // The chord list reads a moveable shape's name with its base note in front.
    shape.SetChordName(moveable ? std::string(chord.formula->suffix) : chord.Text());
    shape.SetStoredBaseNoteName(NoteName(chord.root));
    // Shown where it was found, at its own root.
    shape.SetBaseNote(-1);
    shape.SetMoveable(moveable);
    shape.SetDifficulty(voicing.difficulty);
    std::array<std::string, kMaxStringCount> fingers;
    for (size_t s = 0; s < fingers.size(); ++s)
        fingers[s] = std::to_string(std::max(0, voicing.fingering.fingers[s]));
    PlaceStringMarks(shape, voicing.frets, fingers);
    shape.SetTabPosStart(VoicingTabPos(voicing, visibleFrets));
    return shape;
}
