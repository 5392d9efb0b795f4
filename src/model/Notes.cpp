#include "model/Notes.h"

#include <array>

namespace {

constexpr std::array<std::string_view, kNoteCount> kNoteNames = {
    "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

// Stepping one semitone at a time (rather than modulo arithmetic) is what gives -1 + 1 = 0 and
// turns any out-of-range value into 0 at the first step; stored shapes depend on that.
int StepUp(int value, int count, int highest)
{
    for (int i = 0; i < count; ++i) {
        ++value;
        if (value > highest)
            value = 0;
    }
    return value;
}

} // namespace

std::string NoteName(int note)
{
    if (note < 0 || note >= kNoteCount)
        return {};
    return std::string(kNoteNames[static_cast<size_t>(note)]);
}

int NoteFromName(std::string_view name)
{
    for (int i = 0; i < kNoteCount; ++i) {
        if (name == kNoteNames[static_cast<size_t>(i)])
            return i;
    }
    return -1;
}

int AddSemitones(int note, int count)
{
    return StepUp(note, count, kNoteCount - 1);
}

int NoteOfPitch(int pitch)
{
    return pitch >= 0 && pitch < kPitchCount ? pitch % kNoteCount : -1;
}

std::string PitchName(int pitch)
{
    if (pitch < 0 || pitch >= kPitchCount)
        return {};
    // Octaves counted from C2 with floor division, so that B1 is one octave below, not zero.
    const int octave = (pitch - kUnmarkedOctavePitch + 10 * kNoteCount) / kNoteCount - 10;
    const std::string name = NoteName(pitch % kNoteCount);
    if (octave >= 0)
        return name + std::string(static_cast<size_t>(octave), '\'');
    return name + std::string(static_cast<size_t>(-octave), ',');
}

std::string ScientificPitchName(int pitch)
{
    if (pitch < 0 || pitch >= kPitchCount)
        return {};
    return NoteName(pitch % kNoteCount) + std::to_string(pitch / kNoteCount - 1);
}

int NearestPitch(int note, int reference)
{
    if (note < 0 || note >= kNoteCount || reference < 0 || reference >= kPitchCount)
        return -1;
    // Up to a fourth above, else below: a tritone (6) lands below.
    const int up = ((note - reference % kNoteCount) % kNoteCount + kNoteCount) % kNoteCount;
    int pitch = up < kNoteCount / 2 ? reference + up : reference + up - kNoteCount;
    if (pitch < 0)
        pitch += kNoteCount;
    if (pitch >= kPitchCount)
        pitch -= kNoteCount;
    return pitch;
}
