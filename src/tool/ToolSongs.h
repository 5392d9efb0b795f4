#pragma once

#include "model/BestCapo.h"
#include "model/ChordShape.h"
#include "model/Song.h"
#include "model/SongVoicings.h"
#include "tool/ToolArguments.h"

#include <optional>
#include <string>
#include <vector>

// What the song commands share: their options, opening a song and choosing its voicings.

// --transpose N, --capo N|best, --instrument ID, --tuning NOTES, --german.
struct SongOptions {
    int transpose = 0;
    // --german: chord symbols read as German charts write them ("H7" is B7, "B" is Bb).
    NoteSpelling spelling = NoteSpelling::Sharps;
    std::optional<std::string> capo; // "best" or a fret number, checked
    CChordShape tuning;              // carries the instrument and tuning the voicings are found for
};
std::vector<ToolArguments::OptionRule> SongOptionRules();
SongOptions SongOptionsFrom(const ToolArguments& args);

// A song as played under the options.
struct PlayedSong {
    Song song;                  // as read
    Song played;                // the shapes fingered with the capo in use (the song itself when nothing moves)
    int capo = 0;               // in use
    int transpose = 0;          // the song's {transpose} and --transpose together
    std::vector<SongChordVoicing> chords;
    std::vector<SongWarning> warnings;
    std::optional<std::vector<CapoTotal>> capoTotals; // with --capo best
};

// Opens the song and chooses its voicings; nullopt, with the reason printed, when the file cannot
// be opened.
std::optional<PlayedSong> OpenPlayedSong(const std::string& command, const std::string& path, const SongOptions& options);

// Prints the song's warnings on standard error, each with the file's name.
void PrintSongWarnings(const std::string& command, const std::string& path, const PlayedSong& song);

// The instrument the song's diagrams are drawn for: "Ukulele", "Guitar, Drop D (D2 A2 D3 G3 B3
// E4)", "Bass, tuned ..." for a tuning of the player's own.
std::string InstrumentOfDiagramsText(const CChordShape& tuning);

// --page a4|letter of the commands that write PDF: true for Letter.
bool LetterPageOption(const ToolArguments& args);

// Writes the songs as a songbook PDF of their pages (render/SongbookSongBuilder.h) with the
// options' instrument named; an exit code, the failure printed for `command`. Without the
// rendering library it says that songbooks need it.
int WriteSongbookPdf(const std::string& command, const std::string& out, const std::vector<PlayedSong>& songs,
                     const SongOptions& options, const std::string& title, bool letter);
