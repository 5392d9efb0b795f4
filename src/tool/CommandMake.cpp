// quorvel-tool make: writes a chord file built from options.
#include "model/ChordShape.h"
#include "model/Notes.h"
#include "tool/ToolCommands.h"
#include "tool/ToolShapeFiles.h"

#include <array>
#include <iostream>

namespace {

constexpr const char* kUsage =
    "quorvel-tool make OUT [--form xml|binary] [--charset N] [--name TEXT] [--base NOTE] [--moveable] [--scale] "
    "[--difficulty N] [--tab N] [--tuning N0,N1,N2,N3,N4,N5] [--frets LIST] [--fingers LIST] [--mark S,F,TEXT]...";

std::vector<std::string> SplitCommas(const std::string& text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos)
            return parts;
        start = comma + 1;
    }
}

// Six entries, either as six single characters ("x32010") or comma-separated ("x,3,2,0,1,0").
std::array<std::string, 6> SixEntries(const std::string& option, const std::string& text)
{
    std::vector<std::string> parts;
    if (text.find(',') != std::string::npos) {
        parts = SplitCommas(text);
    } else if (text.size() == 6) {
        for (char c : text)
            parts.emplace_back(1, c);
    }
    if (parts.size() != 6)
        throw ToolArguments::UsageError("--" + option + " needs six entries from the low E string to the high e "
                                        "string, as six characters (x32010) or comma-separated (x,3,2,0,1,0)");
    std::array<std::string, 6> entries;
    for (size_t i = 0; i < 6; ++i)
        entries[i] = parts[i];
    return entries;
}

int NumberInRange(const std::string& what, const std::string& text, int low, int high)
{
    const std::optional<int> value = ParseWholeInt(text);
    if (!value || *value < low || *value > high)
        throw ToolArguments::UsageError(what + " must be a whole number from " + std::to_string(low) + " to " +
                                        std::to_string(high) + ", not '" + text + "'");
    return *value;
}

// --frets and --fingers: guitarists list the strings from the low E upwards, the shape numbers them
// from the high e down, so entry i belongs to string row 5 - i.
void ApplyFrets(CChordShape& shape, const std::string& fretsText, const std::optional<std::string>& fingersText)
{
    const auto frets = SixEntries("frets", fretsText);
    std::array<std::string, 6> fingers;
    if (fingersText)
        fingers = SixEntries("fingers", *fingersText);
    for (size_t i = 0; i < 6; ++i) {
        if (frets[i] == "x" || frets[i] == "X" || frets[i] == "-1")
            continue;
        const int fret = NumberInRange("a fret in --frets", frets[i], 0, CChordShape::kFretCount - 1);
        std::string text = fingersText ? fingers[i] : std::to_string(fret);
        if (text.empty())
            throw ToolArguments::UsageError("--fingers has no text for the played string " + std::to_string(i + 1) +
                                            " (counted from the low E string)");
        shape.SetMark(static_cast<int>(5 - i), fret, text);
    }
}

// --mark S,F,TEXT; the text is everything after the second comma and may hold commas itself.
void ApplyMark(CChordShape& shape, const std::string& markText)
{
    const size_t first = markText.find(',');
    const size_t second = first == std::string::npos ? first : markText.find(',', first + 1);
    if (second == std::string::npos)
        throw ToolArguments::UsageError("--mark needs STRING,FRET,TEXT, not '" + markText + "'");
    const int string = NumberInRange("the string of --mark", markText.substr(0, first), 0, CChordShape::kStringCount - 1);
    const int fret = NumberInRange("the fret of --mark", markText.substr(first + 1, second - first - 1), 0,
                                   CChordShape::kFretCount - 1);
    shape.SetMark(string, fret, markText.substr(second + 1));
}

} // namespace

int RunMakeCommand(const std::vector<std::string>& arguments)
{
    const ToolArguments args(arguments, {{"form"}, {"charset"}, {"name"}, {"base"}, {"moveable", false},
                                         {"scale", false}, {"difficulty"}, {"tab"}, {"tuning"}, {"frets"},
                                         {"fingers"}, {"mark", true, true}});
    args.RequirePositional(1, 1, kUsage);
    const std::string form = args.Value("form").value_or("xml");
    if (form != "xml" && form != "binary")
        throw ToolArguments::UsageError("--form must be xml or binary, not '" + form + "'");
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
    shape.SetMoveable(args.Has("moveable"));
    shape.SetIsScale(args.Has("scale"));
    if (auto difficulty = args.Value("difficulty"))
        shape.SetDifficulty(NumberInRange("--difficulty", *difficulty, -1, 2));
    if (auto tab = args.Value("tab"))
        shape.SetTabPosStart(NumberInRange("--tab", *tab, 0, 19));
    if (auto tuning = args.Value("tuning")) {
        const std::vector<std::string> names = SplitCommas(*tuning);
        if (names.size() != CChordShape::kStringCount)
            throw ToolArguments::UsageError("--tuning needs six note names for string rows 0..5 (high e first)");
        for (int string = 0; string < CChordShape::kStringCount; ++string) {
            const std::string& name = names[static_cast<size_t>(string)];
            if (NoteFromName(name) < 0)
                throw ToolArguments::UsageError("--tuning: '" + name + "' is no note name (C, C#, D, ... B)");
            shape.SetTuning(string, name);
        }
    }
    if (auto frets = args.Value("frets"))
        ApplyFrets(shape, *frets, args.Value("fingers"));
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
