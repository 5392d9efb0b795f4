#pragma once

#include <string>
#include <vector>

// One quorvel-tool command: its name, a one-line synopsis for --help, and the function that runs
// it with the arguments after the command name (none in the light program for the commands only
// quorvel-tool-render runs, tool/ToolRenderHelper.h). A command answers the process exit code: 0 done,
// 1 a file could not be read or written, 2 a usage error (thrown as ToolArguments::UsageError).
struct ToolCommand {
    const char* name;
    const char* synopsis;
    int (*run)(const std::vector<std::string>& args);
};

// The table of every command, in the order --help lists them (ToolMain.cpp).
const std::vector<ToolCommand>& ToolCommandTable();

// The shape commands (Command<Name>.cpp).
int RunMakeCommand(const std::vector<std::string>& args);
int RunShowCommand(const std::vector<std::string>& args);
int RunCopyCommand(const std::vector<std::string>& args);
int RunConvertCommand(const std::vector<std::string>& args);
int RunNameCommand(const std::vector<std::string>& args);
int RunVoicingsCommand(const std::vector<std::string>& args);
int RunInstrumentsCommand(const std::vector<std::string>& args);

class JsonWriter;
struct SoundingNames;
// The "names" member of a JSON object: the chord names, best first (CommandName.cpp).
void WriteNamesJson(JsonWriter& json, const SoundingNames& names);
int RunDiagramCommand(const std::vector<std::string>& args);

// The song commands (CommandSong.cpp, CommandSongbook.cpp).
int RunSongCommand(const std::vector<std::string>& args);
#ifdef QUORVEL_HAVE_RENDER
int RunSongbookCommand(const std::vector<std::string>& args);
#endif

// The chord library command (CommandList.cpp).
int RunListCommand(const std::vector<std::string>& args);
#ifdef QUORVEL_HAVE_RENDER
int RunSheetCommand(const std::vector<std::string>& args);
#endif

// Exit codes shared by the commands.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFileError = 1;
inline constexpr int kExitUsage = 2;
