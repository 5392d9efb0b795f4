// quorvel-tool make: writes a chord file built from options.
#include "model/ChordShape.h"
#include "model/Notes.h"
#include "tool/ToolCommands.h"
#include "tool/ToolShapeFiles.h"

#include <iostream>

namespace {

constexpr const char* kUsage =
    "quorvel-tool make OUT [--form xml|binary] [--charset N] [--name TEXT] [--base NOTE] [--moveable] [--scale] "
    "[--difficulty N] [--tab N] [--instrument ID] [--tuning NOTES] [--frets LIST] [--fingers LIST] "
    "[--mark S,F,TEXT]...";

// --mark S,F,TEXT; the text is everything after the second comma and may hold commas itself.
void ApplyMark(CChordShape& shape, const std::string& markText)
{
    // Only the first two commas split the value. For example, "2,3,A,B" gives string "2", fret "3"
    // and text "A,B". With no comma at all, second stays npos, so this case hits the same usage
    // error as a single comma.
    const size_t first = markText.find(',');
    const size_t second = first == std::string::npos ? first : markText.find(',', first + 1);
    if (second == std::string::npos)
        throw ToolArguments::UsageError("--mark needs STRING,FRET,TEXT, not '" + markText + "'");
    // The range comes from the shape's string count at this point. That is why marks are applied
    // after ApplyInstrumentOptions: a six-string shape allows strings 0..5.
    const int string = IntInRange("the string of --mark", markText.substr(0, first), 0, shape.StringCount() - 1);
    const int fret = IntInRange("the fret of --mark", markText.substr(first + 1, second - first - 1), 0,
                                   CChordShape::kFretCount - 1);
    shape.SetMark(string, fret, markText.substr(second + 1));
}

} // namespace

int RunMakeCommand(const std::vector<std::string>& arguments)
{
    // "mark" is read through Values below, so every --mark given is applied in turn. "moveable"
    // and "scale" are flags without a value.
    const ToolArguments args(arguments, {{"form"}, {"charset"}, {"name"}, {"base"}, {"moveable", false},
                                         {"scale", false}, {"difficulty"}, {"tab"}, {"instrument"}, {"tuning"}, {"frets"},
                                         {"fingers"}, {"mark", true, true}});
    args.RequirePositional(1, 1, kUsage);
    const std::string form = args.Value("form").value_or("xml");
    if (form != "xml" && form != "binary")
        throw ToolArguments::UsageError("--form must be xml or binary, not '" + form + "'");
    // --fingers is only passed along together with --frets, so without this check it would be
    // silently dropped.
    if (args.Has("fingers") && !args.Has("frets"))
        throw ToolArguments::UsageError("--fingers needs --frets");

    // The shape the window shows after start-up and New, so that `make` alone writes the same
    // file as saving a new, empty shape.
    CChordShape shape;
    shape.ResetForNew();
    shape.Table().SetCharset(CharsetOption(args));

    if (auto name = args.Value("name"))
        shape.SetChordName(*name);
    if (args.Has("base"))
        shape.SetStoredBaseNoteName(NoteName(*NoteOption(args, "base")));
    // Called whether or not the flag is given, so a shape without --moveable or --scale is set to
    // false explicitly.
    shape.SetMoveable(args.Has("moveable"));
    shape.SetIsScale(args.Has("scale"));
    // The range -1..2 includes -1, which show prints as "none" because DifficultyName names only
    // 0..2.
    if (auto difficulty = args.Value("difficulty"))
        shape.SetDifficulty(IntInRange("--difficulty", *difficulty, -1, 2));
    if (auto tab = args.Value("tab"))
        shape.SetTabPosStart(IntInRange("--tab", *tab, 0, 19));
    // Instrument and tuning go before frets and marks, since both of those are checked against the
    // shape's strings.
    ApplyInstrumentOptions(shape, args);
    if (auto frets = args.Value("frets"))
        ApplyFretsOption(shape, *frets, args.Value("fingers"));
    for (const std::string& mark : args.Values("mark"))
        ApplyMark(shape, mark);

    const std::string& path = args.Positional()[0];
    const bool saved = form == "binary" ? shape.SaveBinaryFile(path) : shape.SaveXmlFile(path);
    if (!saved) {
        std::cerr << "quorvel-tool make: " << path << ": cannot be written\n";
        return kExitFileError;
    }
    return kExitOk;
}
