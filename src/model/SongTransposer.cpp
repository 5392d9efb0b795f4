/*
 * Transposes a Song's chords, key and {define} shapes, choosing sharps or flats from the key
 * reached. KeyOfSong finds the key, and MovedSpelling picks the spelling of that key once moved.
 * TransposedSong copies the song with every chord rewritten in that spelling. SongWithCapo reduces
 * a capo change to one such transposition.
 */
#include "model/SongTransposer.h"

#include "model/Notes.h"

#include <optional>

namespace {

int Wrapped(int semitones)
{
    // % keeps the sign of a negative shift; adding kNoteCount and taking % again brings any value
    // into 0 to kNoteCount - 1.
    return ((semitones % kNoteCount) + kNoteCount) % kNoteCount;
}

bool IsMinor(const ChordName& name)
{
    const std::string_view suffix = name.formula ? name.formula->suffix : std::string_view();
    // A suffix starting with 'm' is minor ("m", "m7") unless it starts with "maj" ("maj7"); no
    // formula counts as major.
    return suffix.starts_with('m') && !suffix.starts_with("maj");
}

std::optional<SongDefine> MovedDefine(const SongDefine& define, int shift, NoteSpelling reading, NoteSpelling spelling)
{
    const SongChord name = ReadSongChord(define.name, reading);
    if (!name.IsChord())
        return define; // a shape under a name that is no chord stays as it is
    // Any open string ties the shape to the old chord's pitches, so such a define is dropped.
    for (const int fret : define.frets)
        if (fret == 0)
            return std::nullopt;
    SongDefine moved = define;
    moved.name = TransposedSongChord(name, shift, spelling).text;
    if (!moved.frets.empty()) {
        // shift is 0 to kNoteCount - 1 here, and a base fret pushed past kNoteCount is taken
        // kNoteCount frets lower.
        moved.baseFret += shift;
        if (moved.baseFret > kNoteCount)
            moved.baseFret -= kNoteCount;
    }
    return moved;
}

} // namespace

NoteSpelling KeySpelling(int root, bool minor)
{
    constexpr bool kMajorFlats[kNoteCount] = {false, true, false, true, false, true, false, false, true, false, true, false};
    constexpr bool kMinorFlats[kNoteCount] = {true, false, true, true, false, true, false, true, false, false, true, false};
    // A root outside the note range, such as the -1 of an unknown key, reads as sharps.
    if (root < 0 || root >= kNoteCount)
        return NoteSpelling::Sharps;
    return (minor ? kMinorFlats : kMajorFlats)[root] ? NoteSpelling::Flats : NoteSpelling::Sharps;
}

SongKey KeyOfSong(const Song& song)
{
    const SongChord key = ReadSongChord(song.key, song.spelling);
    if (key.IsChord())
        return {key.name.root, IsMinor(key.name)};
    const std::vector<SongChordUse> uses = ChordsInOrderOfUse(song);
    if (!uses.empty())
        return {uses.front().chord.name.root, IsMinor(uses.front().chord.name)};
    return {};
}

NoteSpelling MovedSpelling(const Song& song, int semitones)
{
    // A German chart stays German whatever its key: its B and H are what its reader expects.
    if (song.spelling == NoteSpelling::German)
        return NoteSpelling::German;
    const SongKey key = KeyOfSong(song);
    // With neither a key nor a chord, sharps are used.
    if (key.root < 0)
        return NoteSpelling::Sharps;
    return KeySpelling(Wrapped(key.root + semitones), key.minor);
}

Song TransposedSong(const Song& song, int semitones)
{
    const int shift = Wrapped(semitones);
    // A shift of a whole number of octaves returns the song as it is.
    if (shift == 0)
        return song;
    const NoteSpelling spelling = MovedSpelling(song, shift);
    Song moved = song;
    // The key is read in the song's old spelling and written in the new one.
    const SongChord key = ReadSongChord(song.key, song.spelling);
    if (key.IsChord())
        moved.key = TransposedSongChord(key, shift, spelling).text;
    for (SongSection& section : moved.sections)
        for (SongLine& line : section.lines)
            for (SongChordAt& placed : line.chords)
                placed.chord = TransposedSongChord(placed.chord, shift, spelling);
    // The defines are rebuilt from the originals, so a dropped open shape leaves no entry behind.
    moved.defines.clear();
    for (const SongDefine& define : song.defines)
        if (auto movedDefine = MovedDefine(define, shift, song.spelling, spelling))
            moved.defines.push_back(std::move(*movedDefine));
    return moved;
}

Song SongWithCapo(const Song& song, int transpose, int capo)
{
    // All the shifts are summed. For example, a song with {capo: 2}, transpose 0 and a new capo of
    // 0 moves by 2, so a fingered G becomes the sounding A.
    Song fingered = TransposedSong(song, song.capo + song.transpose + transpose - capo);
    fingered.capo = capo;
    fingered.transpose = 0;
    return fingered;
}
