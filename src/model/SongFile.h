#pragma once

#include "model/Song.h"

#include <optional>
#include <string>
#include <string_view>

// Opening and saving song files.

// The file name extensions of song files, lowered: .cho .chordpro .chopro .crd .pro .txt.
bool IsSongFileExtension(std::string_view lowerExtension);
// The same as a file dialog's patterns: "*.cho *.chordpro ...".
std::string SongFilePatterns();

// The largest song file read: far beyond any song, small enough to hold and lay out at once.
inline constexpr size_t kMaxSongFileBytes = static_cast<size_t>(4) * 1024 * 1024;

// True when the text is ChordPro rather than chords over lyrics: a line is a directive
// ("{title: ...}") or a bracket holds a chord ("[Am]").
bool LooksLikeChordPro(std::string_view text, NoteSpelling spelling = NoteSpelling::Sharps);

// Reads a song from a text in either form. UTF-8 is expected; a text that is not UTF-8 is read as
// Windows-1252, the code page old song files were typed in, and a warning says so. The chord
// symbols are read in `spelling` (German reads "H7" as B7 and "B" as Bb).
Song ReadSongText(std::string_view bytes, NoteSpelling spelling = NoteSpelling::Sharps);

// Why a song file could not be opened.
struct SongFileError {
    std::string message; // an English sentence naming the reason
};

struct SongFileRead {
    std::optional<Song> song;
    SongFileError error;
};

// Reads a song file: only a regular file of at most kMaxSongFileBytes that holds text (UTF-16 with
// its byte-order mark is read too; otherwise no NUL bytes); anything else answers an error and no
// song.
SongFileRead ReadSongFile(const std::string& path, NoteSpelling spelling = NoteSpelling::Sharps);

// Writes the song as ChordPro, completely or not at all.
bool WriteChordProFile(const std::string& path, const Song& song);
