/*
 * Renders what playing a chord file sounds like into a WAV file, offline. RunPlayCommand parses
 * and range-checks the options, confirms the file can be opened, loads the shape and applies
 * --tuning and --base to it. It then builds a play snapshot from the shape's view with the
 * interval, tone, base tone and capo, renders that through CShapeRenderer with the General MIDI
 * instrument and optional soundfont, and writes the audio out. Bad options throw UsageError.
 * Unreadable files and failures while rendering or writing print a message to stderr and return
 * kExitFileError.
 */
#include "tool/ToolArguments.h"
#include "tool/ToolCommands.h"
#include "tool/ToolShapeFiles.h"

#include "midi/MIDIOutException.h"
#include "midi/ShapeRenderer.h"
#include "midi/ShapeSnapshot.h"
#include "midi/WavFile.h"
#include "model/ChordShape.h"
#include "model/ShapeView.h"
#include "model/Notes.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

constexpr const char* kPlayUsage =
    "usage: quorvel-tool play FILE --wav OUT [--chord] [--interval MS] [--instrument N] [--tone N] "
    "[--base-tone N] [--base NOTE] [--capo N] [--tuning NOTES] [--soundfont PATH]";

// Returns the fallback when the option is absent. A value outside lowest..highest throws, for
// example --tone 13 against 0..12 gives "--tone must lie in 0..12".
int IntOption(const ToolArguments& arguments, const std::string& name, int fallback, int lowest, int highest)
{
    const std::optional<int> value = arguments.IntValue(name);
    if (!value)
        return fallback;
    if (*value < lowest || *value > highest)
        throw ToolArguments::UsageError("--" + name + " must lie in " + std::to_string(lowest) + ".." +
                                        std::to_string(highest));
    return *value;
}

} // namespace

// quorvel-tool play: renders what Play (or, with --chord, Play chord) sounds for a chord file
// into a WAV file, through the built-in synthesizer and the same playing steps, offline.
int RunPlayCommand(const std::vector<std::string>& args)
{
    ToolArguments arguments(args, {{"wav"}, {"chord", false}, {"interval"}, {"instrument"}, {"tone"},
                                   {"base-tone"}, {"base"}, {"capo"}, {"tuning"}, {"soundfont"}});
    arguments.RequirePositional(1, 1, kPlayUsage);
    const std::optional<std::string> wavPath = arguments.Value("wav");
    // A --wav with an empty value is refused just as a missing one is.
    if (!wavPath || wavPath->empty())
        throw ToolArguments::UsageError(std::string("--wav OUT is required\n") + kPlayUsage);

    // The window's defaults; the interval is taken as given, as the window does, and playing
    // falls back to 500 ms outside 10..20000.
    const int interval = arguments.IntValue("interval").value_or(500);
    // The defaults here are instrument 25, tone 3 and base tone 0.
    const int instrument = IntOption(arguments, "instrument", 25, 0, 127);
    const int tone = IntOption(arguments, "tone", 3, 0, 12);
    const int baseTone = IntOption(arguments, "base-tone", 0, 0, 11);
    const int capo = CapoOption(arguments);
    const int baseNote = NoteOption(arguments, "base").value_or(-1);

    const std::string& path = arguments.Positional()[0];
    std::error_code ec;
    // Checking for a regular file that opens comes before parsing. That way a missing path or a
    // folder gets "cannot read" rather than "is not a chord file".
    if (!std::filesystem::is_regular_file(path, ec) || !std::ifstream(path, std::ios::binary)) {
        std::cerr << "quorvel-tool play: cannot read " << path << "\n";
        return kExitFileError;
    }
    CChordShape shape;
    if (shape.LoadChordFile(path) == ChordFileForm::None) {
        // The Unreadable problem adds no detail. Any other problem appends its text after a colon.
        std::cerr << "quorvel-tool play: " << path << " is not a chord file"
                  << (shape.LoadProblem() == ChordFileProblem::Unreadable ? "" : ": " + ChordFileProblemText(shape.LoadProblem()))
                  << "\n";
        return kExitFileError;
    }
    // --instrument is the General MIDI sound here; the strings are the file's own, retuned by --tuning.
    if (arguments.Has("tuning"))
        shape.SetTuningPitches(TuningOption(arguments, shape.GetInstrument()));
    if (baseNote >= 0)
        shape.SetBaseNote(baseNote);

    midi::CShapeRenderer::Options options;
    options.bChordOnly = arguments.Has("chord");
    options.nInstrument = instrument;
    // An empty string is passed when no --soundfont is given.
    options.strSoundFont = arguments.Value("soundfont").value_or("");
    midi::CWavAudio audio;
    // Any std::exception from building or rendering the snapshot becomes a message and a file
    // error, instead of ending the tool.
    try {
        audio = midi::CShapeRenderer::Render(midi::MakePlaySnapshot(ShapeView(shape), interval, tone, baseTone, capo), options);
    } catch (const std::exception& error) {
        std::cerr << "quorvel-tool play: " << error.what() << "\n";
        return kExitFileError;
    }
    std::string error;
    // WriteWavFile reports failure by its return value and fills in error for the message.
    if (!midi::WriteWavFile(*wavPath, audio, error)) {
        std::cerr << "quorvel-tool play: " << error << "\n";
        return kExitFileError;
    }
    return kExitOk;
}
