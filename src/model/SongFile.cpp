/*
 * Turns the bytes of a song file into a Song and writes a Song back as ChordPro. ReadSongFile
 * checks that the path is a file within kMaxSongFileBytes and reads it. It turns UTF-16 text that
 * starts with a byte-order mark into UTF-8, then refuses anything still holding a NUL byte.
 * ReadSongText falls back to code page 1252 when the bytes are not valid UTF-8, then
 * LooksLikeChordPro picks the ChordPro reader or the chords-over-lyrics reader. kSongExtensions
 * feeds both the extension test and the dialog patterns, so the two always agree.
 */
#include "model/SongFile.h"

#include "model/ChordProReader.h"
#include "model/ChordProWriter.h"
#include "model/ChordsOverLyricsReader.h"
#include "model/SongText.h"
#include "util/AtomicFileWriter.h"
#include "util/FileHelpers.h"
#include "util/TextEncoding.h"

#include <array>
#include <cstdint>

namespace {

constexpr int kWindowsLatin = 1252;

// Walks the text one sequence at a time: the lead byte gives the length and its payload bits, and
// each following byte must be 10xxxxxx and adds six bits. Lead bytes 0x80 to 0xC1 are refused at
// once, so only three- and four-byte forms need the range check after the loop.
bool IsUtf8(std::string_view text)
{
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t length = 1;
        std::uint32_t code = c;
        if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07;
        } else if (c >= 0xE0) {
            length = 3;
            code = c & 0x0F;
        } else if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            code = c & 0x1F;
        } else if (c >= 0x80) {
            return false;
        }
        // Lead bytes 0xF5 to 0xFF fall into the three-byte branch above and are refused here, as
        // is a sequence cut off by the end of the text.
        if (c >= 0xF5 || i + length > text.size())
            return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are no UTF-8.
        if ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
            (length == 4 && (code < 0x10000 || code > 0x10FFFF)))
            return false;
        i += length;
    }
    return true;
}

// Text with a UTF-16 byte-order mark (ChordPro files saved by Windows editors as "Unicode") as
// UTF-8; nullopt for anything else.
std::optional<std::string> FromUtf16(std::string_view bytes)
{
    const bool little = bytes.starts_with("\xFF\xFE");
    if (!little && !bytes.starts_with("\xFE\xFF"))
        return std::nullopt;
    std::u16string wide;
    // Starts after the two-byte mark; an odd final byte is dropped.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        wide += static_cast<char16_t>(little ? first | (second << 8) : (first << 8) | second);
    }
    return WideToUtf8(wide);
}

} // namespace

namespace {

constexpr std::array<std::string_view, 6> kSongExtensions = {".cho", ".chordpro", ".chopro", ".crd", ".pro", ".txt"};

} // namespace

std::string SongFilePatterns()
{
    std::string patterns;
    // Each extension gets a '*', with a space before every one but the first.
    for (const std::string_view extension : kSongExtensions)
        patterns += (patterns.empty() ? "*" : " *") + std::string(extension);
    return patterns;
}

bool IsSongFileExtension(std::string_view lowerExtension)
{
    for (const std::string_view extension : kSongExtensions)
        if (lowerExtension == extension)
            return true;
    return false;
}

bool LooksLikeChordPro(std::string_view text, NoteSpelling spelling)
{
    for (const std::string_view line : SongTextLines(text)) {
        const std::string_view trimmed = TrimmedSongText(line);
        if (trimmed.size() > 2 && trimmed.front() == '{' && trimmed.back() == '}')
            return true;
        // A chord in brackets is ChordPro wherever it stands ("[Chorus]" is a heading of plain text).
        for (size_t open = line.find('['); open != std::string_view::npos; open = line.find('[', open + 1)) {
            // Searching for the next '[' or ']' together lets a second '[' restart the search: in
            // "[[Am]" the first bracket is given up and the second is read.
            const size_t close = line.find_first_of("[]", open + 1);
            if (close == std::string_view::npos)
                break;
            if (line[close] == '[') {
                // Set to close - 1 so that the loop's find from open + 1 lands on that inner '['.
                open = close - 1;
                continue;
            }
            if (ReadSongChord(line.substr(open + 1, close - open - 1), spelling).IsChord())
                return true;
            // A bracket that holds no chord, as "[Chorus]", is skipped whole.
            open = close;
        }
    }
    return false;
}

Song ReadSongText(std::string_view bytes, NoteSpelling spelling)
{
    // Must live to the end of the function: once the text is converted, bytes points into it.
    std::string converted;
    const bool utf8 = IsUtf8(bytes);
    if (!utf8) {
        converted = CodePageToUtf8(bytes, kWindowsLatin);
        bytes = converted;
    }
    Song song = LooksLikeChordPro(bytes, spelling) ? ReadChordPro(bytes, spelling) : ReadChordsOverLyrics(bytes, spelling);
    if (!utf8)
        song.warnings.insert(song.warnings.begin(),
                             SongWarning {0, "the file is not UTF-8; it was read as Windows-1252 (Western European)"});
    return song;
}

SongFileRead ReadSongFile(const std::string& path, NoteSpelling spelling)
{
    SongFileRead result;
    if (!FileExists(path)) {
        result.error.message = FolderExists(path) ? "it is a folder" : "there is no such file";
        return result;
    }
    std::uint32_t size = 0;
    // A size that cannot be read is no error here; the read below is still given the same limit.
    if (GetFileSizeValue(path, size) && size > kMaxSongFileBytes) {
        result.error.message = "it is larger than a song file can be (" + std::to_string(kMaxSongFileBytes / 1024 / 1024) + " MB)";
        return result;
    }
    std::string bytes;
    if (!ReadWholeFile(path, bytes, kMaxSongFileBytes)) {
        result.error.message = "it cannot be read";
        return result;
    }
    // Must come before the NUL test, since UTF-16 stores each ASCII character with a zero byte and
    // the test would refuse it.
    if (auto utf8 = FromUtf16(bytes))
        bytes = std::move(*utf8);
    if (bytes.find('\0') != std::string::npos) {
        result.error.message = "it is no text file";
        return result;
    }
    result.song = ReadSongText(bytes, spelling);
    return result;
}

bool WriteChordProFile(const std::string& path, const Song& song)
{
    return WriteFileAtomically(path, WriteChordPro(song));
}
