/*
 * Converts between note numbers 0..11, pitches, and the names shown or typed in three spellings.
 * Naming starts from the sharp names of Notes.h and swaps only the note part. Reading takes a
 * letter, then up to two accidentals of one kind, written as '#' and 'b' or as the Unicode sharp
 * and flat signs, with German rules for B and H. ReadNoteName reads a case-sensitive name at the
 * front of chord text; ReadTypedPitch reads a whole typed value with an optional octave.
 */
#include "model/NoteSpelling.h"

#include "model/Notes.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::string_view, kNoteCount> kFlatNames = {
    "C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};

// These are UTF-8 bytes, so readers skip their size, not one byte.
constexpr std::string_view kSharpSign = "\u266F";
constexpr std::string_view kFlatSign = "\u266D";

int LetterNote(char letter)
{
    // Semitones above C for the natural capital letters; anything else gives -1.
    switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return -1;
    }
}

} // namespace

std::string SpelledNoteName(int note, NoteSpelling spelling)
{
    if (note < 0 || note >= kNoteCount)
        return {};
    switch (spelling) {
    case NoteSpelling::Flats:
        return std::string(kFlatNames[static_cast<size_t>(note)]);
    case NoteSpelling::German:
        if (note == 10)
            return "B";
        if (note == 11)
            return "H";
        return NoteName(note);
    case NoteSpelling::Sharps:
        break;
    }
    return NoteName(note);
}

std::string SpelledPitchName(int pitch, NoteSpelling spelling)
{
    const std::string marked = PitchName(pitch);
    if (marked.empty())
        return {};
    const std::string plain = NoteName(pitch % kNoteCount);
    // The sharp name's bytes are replaced and any octave marks after them are kept. If PitchName
    // wrote "A#,", flats would give "Bb,".
    return SpelledNoteName(pitch % kNoteCount, spelling) + marked.substr(plain.size());
}

NoteNameRead ReadNoteName(std::string_view text, NoteSpelling spelling)
{
    const bool german = spelling == NoteSpelling::German;
    if (text.empty())
        return {};
    int note = LetterNote(text.front());
    if (german && text.front() == 'H')
        note = 11;
    if (note < 0)
        return {};
    size_t length = 1;
    // This is checked before the accidental loop, so a German "B" that reads is always note 10,
    // one byte long.
    if (german && text.front() == 'B') {
        const std::string_view rest = text.substr(1);
        if (rest.starts_with('#') || rest.starts_with('b') || rest.starts_with(kSharpSign) || rest.starts_with(kFlatSign))
            return {};
        return {10, 1};
    }
    // Up to two accidentals of one kind ("C##", "Bbb"): a flat after a sharp is no part of the
    // note ("F#b5" is F# with a flat fifth).
    int direction = 0;
    for (int accidentals = 0; accidentals < 2; ++accidentals) {
        const std::string_view rest = text.substr(length);
        int step = 0;
        size_t size = 0;
        if (rest.starts_with('#')) {
            step = 1;
            size = 1;
        } else if (rest.starts_with('b')) {
            step = -1;
            size = 1;
        } else if (rest.starts_with(kSharpSign)) {
            step = 1;
            size = kSharpSign.size();
        } else if (rest.starts_with(kFlatSign)) {
            step = -1;
            size = kFlatSign.size();
        }
        if (step == 0 || (direction != 0 && step != direction))
            break;
        direction = step;
        note += step;
        length += size;
    }
    // Wrapped into 0..11: "Cb" gives -1 + 12 = 11 and "B##" gives 13 - 12 = 1. Length counts
    // bytes, so E with the flat sign is 4.
    return {(note + kNoteCount) % kNoteCount, length};
}

TypedPitch ReadTypedPitch(std::string_view text, NoteSpelling spelling)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty())
        return {};
    // Only the first letter is case-folded: "eb" reads as Eb, and with German spelling a
    // lower-case "h" reads as H.
    const char letter = static_cast<char>(text.front() >= 'a' && text.front() <= 'z' ? text.front() - 'a' + 'A' : text.front());
    const bool german = spelling == NoteSpelling::German;
    int semitones = LetterNote(letter);
    if (german && letter == 'H')
        semitones = 11;
    if (german && letter == 'B')
        semitones = 10;
    if (semitones < 0)
        return {};
    std::string_view rest = text.substr(1);
    int direction = 0;
    for (int accidentals = 0; accidentals < 2 && !rest.empty(); ++accidentals) {
        int step = 0;
        size_t size = 1;
        if (rest.front() == '#')
            step = 1;
        else if (rest.front() == 'b')
            step = -1;
        else if (rest.starts_with(kSharpSign))
            step = 1, size = kSharpSign.size();
        else if (rest.starts_with(kFlatSign))
            step = -1, size = kFlatSign.size();
        // A second accidental must go the same way as the first. "Eb#" stops after "Eb", then the
        // "#" fails as an octave, so the whole text is no note.
        if (step == 0 || (direction != 0 && step != direction))
            break;
        // A German B already is the flat note: an accidental after it would be read two ways.
        if (german && letter == 'B')
            return {};
        direction = step;
        semitones += step;
        rest.remove_prefix(size);
    }
    TypedPitch typed;
    typed.note = (semitones + kNoteCount) % kNoteCount;
    if (rest.empty())
        return typed;
    // The octave: an optional minus and one or two digits.
    const bool negative = rest.front() == '-';
    if (negative)
        rest.remove_prefix(1);
    if (rest.empty() || rest.size() > 2
        || !std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {};
    int octave = 0;
    for (const char c : rest)
        octave = octave * 10 + (c - '0');
    if (negative)
        octave = -octave;
    typed.hasOctave = true;
    // Semitones are not wrapped, so accidentals may cross an octave: "B#3" gives 4 * 12 + 12 = 60,
    // as "C4" does, and "Cb4" gives 59.
    const int pitch = (octave + 1) * kNoteCount + semitones;
    // Out of range ("G#9" gives 128), pitch is -1 while note and hasOctave stay set.
    typed.pitch = pitch >= 0 && pitch < kPitchCount ? pitch : -1;
    return typed;
}

int ReadTypedNote(std::string_view text, NoteSpelling spelling)
{
    const TypedPitch typed = ReadTypedPitch(text, spelling);
    // Any octave, even one in range, makes the text no plain note.
    return typed.hasOctave ? -1 : typed.note;
}

std::string RespelledLeadingNote(std::string_view name, NoteSpelling spelling)
{
    // Sharp names need no change, and only names starting with a capital A..G are tried.
    if (spelling == NoteSpelling::Sharps || name.empty() || name[0] < 'A' || name[0] > 'G')
        return std::string(name);
    const std::size_t length = name.size() > 1 && name[1] == '#' ? 2 : 1;
    const int note = NoteFromName(name.substr(0, length));
    if (note < 0)
        return std::string(name);
    const std::string_view rest = name.substr(length);
    static constexpr std::string_view kChordTails[] = {"m", "dim", "aug", "sus", "add", "alt", "/",
                                                       "(", "+", "-", "^", " ", "\xC2\xB0", "\xC3\xB8"};
    // The root counts only when followed by the end, a digit or a listed ending. In German "B7"
    // gives "H7", in flats "A#m" gives "Bbm", and "Bright" is left as it is.
    bool chordTail = rest.empty() || (rest[0] >= '0' && rest[0] <= '9');
    for (const std::string_view tail : kChordTails)
        chordTail = chordTail || rest.substr(0, tail.size()) == tail;
    if (!chordTail)
        return std::string(name);
    return SpelledNoteName(note, spelling) + std::string(rest);
}
