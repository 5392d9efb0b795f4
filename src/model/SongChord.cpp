#include "model/SongChord.h"

#include "model/Notes.h"

#include <variant>

namespace {

// Characters chord types are spelled with, besides digits: sharps, flats, brackets, signs and the
// letters of maj, min, dim, aug, sus, add, alt, no, omit.
bool IsChordTypeCharacter(char c)
{
    if (c >= '0' && c <= '9')
        return true;
    static constexpr std::string_view kCharacters = "#b+-()/^,majdinsugltoMAJDINSUGLTO";
    return kCharacters.find(c) != std::string_view::npos || static_cast<unsigned char>(c) >= 0x80;
}

} // namespace

SongChord ReadSongChord(std::string_view text, NoteSpelling spelling)
{
    SongChord chord;
    chord.text = std::string(text);
    chord.spelling = spelling;
    if (IsNoChordMark(text)) {
        chord.kind = SongChord::Kind::NoChord;
        return chord;
    }
    const auto read = ParseChordName(text, spelling);
    if (!std::holds_alternative<ChordName>(read))
        return chord;
    // The reader accepts spaces around a name; a symbol in a song is one word.
    if (text.empty() || text.front() == ' ' || text.back() == ' ' || text.front() == '\t' || text.back() == '\t')
        return chord;
    chord.kind = SongChord::Kind::Chord;
    chord.name = std::get<ChordName>(read);
    chord.rootLength = ReadNoteName(text, spelling).length;
    if (chord.name.bass >= 0 || (text.rfind('/') != std::string_view::npos &&
                                 FindChordFormula(text.substr(chord.rootLength)) == nullptr)) {
        // The bass follows the last slash (a bass equal to the root is read as no bass, but the
        // written "/C" still has to move with the chord).
        chord.bassStart = text.rfind('/') + 1;
        while (chord.bassStart < text.size() && text[chord.bassStart] == ' ')
            ++chord.bassStart;
    }
    return chord;
}

bool LooksLikeChordSymbol(std::string_view word, NoteSpelling spelling)
{
    NoteNameRead root = ReadNoteName(word, spelling);
    if (root.note < 0)
        root = ReadNoteName(word);
    if (root.note < 0)
        return false;
    for (const char c : word.substr(root.length)) {
        if (!IsChordTypeCharacter(c))
            return false;
    }
    return true;
}

SongChord TransposedSongChord(const SongChord& chord, int semitones, NoteSpelling spelling)
{
    const int shift = ((semitones % kNoteCount) + kNoteCount) % kNoteCount;
    if (!chord.IsChord() || shift == 0)
        return chord;
    const std::string_view text = chord.text;
    std::string moved = SpelledNoteName((chord.name.root + shift) % kNoteCount, spelling);
    if (chord.bassStart == std::string::npos) {
        moved += text.substr(chord.rootLength);
    } else {
        moved += text.substr(chord.rootLength, chord.bassStart - chord.rootLength);
        const std::string_view bassText = text.substr(chord.bassStart);
        const NoteNameRead bass = ReadNoteName(bassText, chord.spelling);
        moved += SpelledNoteName((bass.note + shift) % kNoteCount, spelling);
        moved += bassText.substr(bass.length);
    }
    // Sharps and flats read alike; only German letters need German reading.
    const NoteSpelling reading = spelling == NoteSpelling::German ? spelling : NoteSpelling::Sharps;
    SongChord result = ReadSongChord(moved, reading);
    if (!result.IsChord()) {
        // Never lose the chord: a respelling the name reader refused keeps the moved chord.
        result = chord;
        result.name.root = (chord.name.root + shift) % kNoteCount;
        if (chord.name.bass >= 0)
            result.name.bass = (chord.name.bass + shift) % kNoteCount;
        result.text = result.name.Text(spelling);
        result.rootLength = SpelledNoteName(result.name.root, spelling).size();
        result.bassStart = chord.name.bass >= 0 ? result.text.rfind('/') + 1 : std::string::npos;
        result.spelling = reading;
    }
    return result;
}
