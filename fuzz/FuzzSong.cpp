// A song file opened from File > Open, a drop or `quorvel-tool song`: read in either form, laid out
// as text, its chords' voicings chosen, and, for ChordPro, written back and read again to the
// same song.
#include "model/ChordProReader.h"
#include "model/ChordProWriter.h"
#include "model/SongFile.h"
#include "model/SongSheetText.h"
#include "model/SongTransposer.h"
#include "model/SongVoicings.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Song files are read only without NUL bytes (ReadSongFile refuses them as no text), so the
    // song reader never meets one.
    if (text.find('\0') != std::string_view::npos)
        return 0;
    const Song song = ReadSongText(text);
    (void)SongSheetText(song, [](const SongChord& chord) { return chord.text; });
    const Song moved = TransposedSong(song, 5);
    if (ChordsInOrderOfUse(moved).size() != ChordsInOrderOfUse(song).size())
        std::abort();

    VoicingFilter filter;
    filter.highestFret = 5;
    SongVoicingFinder finder(filter);
    std::vector<SongWarning> warnings;
    const auto voicings = SongChordVoicings(song, {1, 2}, finder, warnings);
    const Song written = ReadChordPro(WriteChordPro(SongWithDefines(SongWithCapo(song, 1, 2), voicings)));
    (void)written;

    // Whatever ChordPro the reader accepts, the writer gives back.
    if (LooksLikeChordPro(text) && !ReadChordPro(WriteChordPro(song)).SaysTheSameAs(song))
        std::abort();
    return 0;
}
