// quorvel-tool songbook: several songs as one PDF songbook with a table of contents.
#include "tool/ToolCommands.h"
#include "tool/ToolSongs.h"

#include <iostream>

namespace {

constexpr const char* kUsage = "quorvel-tool songbook OUT.pdf FILE... [--transpose N] [--capo N|best] "
                               "[--instrument ID] [--tuning NOTES] [--german] [--page a4|letter] [--title TEXT]";

} // namespace

int RunSongbookCommand(const std::vector<std::string>& arguments)
{
    std::vector<ToolArguments::OptionRule> rules = SongOptionRules();
    rules.push_back({"page"});
    rules.push_back({"title"});
    const ToolArguments args(arguments, rules);
    args.RequirePositional(2, static_cast<size_t>(-1), kUsage);
    const SongOptions options = SongOptionsFrom(args);
    const bool letter = LetterPageOption(args);
    const std::string& out = args.Positional()[0];

    // Every song is opened before anything is written: one that cannot be read leaves no
    // songbook without it.
    std::vector<PlayedSong> songs;
    for (size_t i = 1; i < args.Positional().size(); ++i) {
        const std::string& path = args.Positional()[i];
        const std::optional<PlayedSong> song = OpenPlayedSong("songbook", path, options);
        if (!song)
            return kExitFileError;
        PrintSongWarnings("songbook", path, *song);
        songs.push_back(*song);
    }
    return WriteSongbookPdf("songbook", out, songs, options, args.Value("title").value_or("Songbook"), letter);
}
