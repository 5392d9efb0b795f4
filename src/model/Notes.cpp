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

int AddSemitones60(int pitch, int count)
{
    return StepUp(pitch, count, kPitchCount - 1);
}

int NoteOfPitch(int pitch)
{
    return pitch >= 0 && pitch < kPitchCount ? pitch % kNoteCount : -1;
}

std::string PitchName(int pitch)
{
    int octave = 0;
    if (pitch >= 12)
        octave = pitch < 24 ? 1 : pitch < 36 ? 2 : pitch < 48 ? 3 : 4;
    return NoteName(pitch - octave * 12) + std::string(static_cast<size_t>(octave), '\'');
}
