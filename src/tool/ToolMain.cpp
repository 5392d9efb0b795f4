/*
 * The program's entry point: it matches the first argument against ToolCommandTable and runs that
 * command with the remaining arguments. The table is built once, and --help lists it in that
 * order. A render-only entry may hold no run function, in which case the call goes to
 * RunInRenderHelper. A command's --help is answered before the command runs, and a UsageError it
 * throws is printed with the command name and becomes exit code 2.
 */
#include "tool/ToolArguments.h"
#include "tool/ToolCommands.h"
#include "tool/ToolRenderHelper.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>

// Each command lives in its own Command*.cpp file and is listed here.
#ifdef QUORVEL_HAVE_MIDI
int RunPlayCommand(const std::vector<std::string>& args);
int RunPortsCommand(const std::vector<std::string>& args);
#endif

// The commands that draw with Qt or make sound run in quorvel-tool-render only; the light
// program hands them over (tool/ToolRenderHelper.h).
#ifdef QUORVEL_TOOL_RENDER_HELPER
#define QUORVEL_RENDERING(run) run
#else
// Without the helper define, the entries for the rendering commands hold nullptr, so main hands
// those commands over instead of calling them.
#define QUORVEL_RENDERING(run) nullptr
#endif

const std::vector<ToolCommand>& ToolCommandTable()
{
    // A function-local static, so the table is built on the first call and shared by later ones.
    static const std::vector<ToolCommand> table = {
        {"make", "make OUT [--form xml|binary] [--name TEXT] [--base NOTE] [--instrument ID] [--tuning NOTES] "
                 "[--frets LIST] ...  write a chord file",
         RunMakeCommand},
        {"show", "show FILE [--base NOTE] [--charset N] [--json|--define]  attributes, notes and marks of a chord "
                 "file (--define: as a song's {define} line)",
         RunShowCommand},
        {"name", "name --frets LIST | name FILE [--base NOTE]  [--instrument ID] [--tuning NOTES] [--capo N] [--json]  "
                 "chord or scale names, best first (with a capo: of what sounds)",
         RunNameCommand},
        {"voicings", "voicings NAME [--instrument ID] [--tuning NOTES] [--lowest-fret N] [--highest-fret N] [--stretch N] [--inversions] "
                     "[--limit N] [--json] [--keep N]  every playable voicing of a chord name, best first "
                     "(--keep: save the Nth into your own chord folder)",
         RunVoicingsCommand},
        {"copy", "copy FILE --layout horizontal|vertical|tab [--notes] [--striped] [--base NOTE] [--capo N] "
                 "[--instrument ID] [--tuning NOTES]  the copied text",
         RunCopyCommand},
        {"instruments", "instruments [--json]  the instruments --instrument takes and their tunings (--tuning ID)",
         RunInstrumentsCommand},
        {"convert", "convert IN OUT --form binary|xml|xml2|html|text [--charset N]  write a table in another form",
         RunConvertCommand},
        {"diagram", "diagram FILE OUT [--base NOTE] [--labels fingers|notes|intervals] [--left-handed] [--size PX] "
                    "[--capo N] [--instrument ID] [--tuning NOTES]  a chord-book diagram as SVG (or PNG for OUT.png)",
         RunDiagramCommand},
#ifdef QUORVEL_HAVE_MIDI
        {"play", "play FILE --wav OUT [--capo N] [--tuning NOTES] [...]  render Play (--chord: Play chord) to a WAV file",
         QUORVEL_RENDERING(RunPlayCommand)},
        {"ports", "ports                      list the MIDI outputs by number and name", QUORVEL_RENDERING(RunPortsCommand)},
#endif
        {"list", "list DIR [--base NOTE|All] [--type N] [--difficulty N] [--filter TEXT] [--charset N] [--instrument ID] "
                 "[--json] [--no-index] [--user]  the chord list of a folder, one instrument's shapes (--user: with "
                 "your own chord folder)",
         RunListCommand},
        {"song", "song FILE [--transpose N] [--capo N|best] [--instrument ID] [--tuning NOTES] [--german] [--json] [--chordpro OUT] "
                 "[--pdf OUT] [--page a4|letter] [--import-defines]  a ChordPro or chords-over-lyrics song: its chords as "
                 "shapes to finger and what sounds, the lyrics with the chords above (--capo best: the easiest capo fret; "
                 "--german: H7 is B7 and B is Bb, as German charts write them; "
                 "--chordpro: written back with a {define} for each chord; --pdf: its songbook page; "
                 "--import-defines: its {define}s kept in your own chord folder)",
         RunSongCommand},
#ifdef QUORVEL_HAVE_RENDER
        {"sheet", "sheet DIR OUT.pdf [--base NOTE|All] [--type N] [--difficulty N] [--filter TEXT] [--instrument ID] "
                  "[--page a4|letter]  "
                  "the chord list of a folder as a printable PDF of diagrams",
         QUORVEL_RENDERING(RunSheetCommand)},
        {"songbook", "songbook OUT.pdf FILE... [--transpose N] [--capo N|best] [--instrument ID] [--tuning NOTES] [--german] "
                     "[--page a4|letter] [--title TEXT]  several songs as one PDF songbook with a table of contents",
         QUORVEL_RENDERING(RunSongbookCommand)},
#endif
    };
    return table;
}

namespace {

// Prints the synopses in table order, so the entries compiled in decide what help shows.
void PrintHelp()
{
    std::cout << "quorvel-tool " QUORVEL_VERSION " - chord and scale shapes from the command line\n\n"
                 "usage: quorvel-tool COMMAND [ARGUMENTS] [OPTIONS]\n"
                 "       quorvel-tool --help | --version\n\n"
                 "Options may appear in any order. Exit codes: 0 done, 1 a file could not be read\n"
                 "or written, 2 a usage error.\n\ncommands:\n";
    for (const auto& command : ToolCommandTable())
        std::cout << "  " << command.synopsis << "\n";
}

} // namespace

int main(int argc, char** argv)
{
    RememberToolCommandLine(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    // Help is still printed with no arguments, but the exit code is 2 because no command was
    // given.
    if (args.empty()) {
        PrintHelp();
        return kExitUsage;
    }
    // These spellings are recognized only as the first argument; later they belong to the command.
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintHelp();
        return kExitOk;
    }
    if (args[0] == "--version") {
        std::cout << "quorvel-tool " QUORVEL_VERSION "\n";
        return kExitOk;
    }
    for (const auto& command : ToolCommandTable()) {
        // The first entry whose name matches exactly is taken.
        if (args[0] != command.name)
            continue;
        // "COMMAND --help" is a question about the command, never an unknown option of it.
        if (std::find(args.begin() + 1, args.end(), "--help") != args.end() ||
            std::find(args.begin() + 1, args.end(), "-h") != args.end()) {
            std::cout << "usage: quorvel-tool " << command.synopsis << "\n";
            return kExitOk;
        }
        // The helper's answer becomes this process's exit code.
        if (command.run == nullptr)
            return RunInRenderHelper();
        // Only usage errors are caught here; any other exception leaves main.
        try {
            return command.run(std::vector<std::string>(args.begin() + 1, args.end()));
        } catch (const ToolArguments::UsageError& error) {
            std::cerr << "quorvel-tool " << command.name << ": " << error.what() << "\n";
            return kExitUsage;
        }
    }
    // Reached only when no entry's name equals the first argument.
    std::cerr << "quorvel-tool: unknown command '" << args[0] << "' (see quorvel-tool --help)\n";
    return kExitUsage;
}
