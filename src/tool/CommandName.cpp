// quorvel-tool name: the chord or scale names of a shape, best first.
#include "model/ChordNamer.h"
#include "model/ChordShape.h"
#include "model/ShapeSounding.h"
#include "model/ShapeView.h"
#include "tool/JsonWriter.h"
#include "tool/ToolCommands.h"
#include "tool/ToolShapeFiles.h"

#include <iostream>

namespace {

constexpr const char* kUsage =
    "quorvel-tool name --frets LIST [--instrument ID] [--tuning NOTES] [--capo N] [--json]\n"
    "       quorvel-tool name FILE [--base NOTE] [--charset N] [--capo N] [--instrument ID] [--tuning NOTES] [--json]";

// Writes one object: the names, then root and bass as note names, or null when negative. After
// those come the notes from the root, their interval labels and the scale text, which is null when
// the sounding is no scale.
void PrintJson(const SoundingNames& names)
{
    JsonWriter json;
    json.BeginObject();
    WriteNamesJson(json, names);
    json.Key("root");
    if (names.Root() >= 0)
        json.String(NoteName(names.Root()));
    else
        json.Null();
    json.Key("bass");
    if (names.bass >= 0)
        json.String(NoteName(names.bass));
    else
        json.Null();
    // The notes are fetched once and used for both "notes" and "intervals", so the two arrays
    // correspond entry for entry.
    const std::vector<int> notes = names.NotesFromRoot();
    json.Key("notes");
    json.BeginArray();
    for (int note : notes)
        json.String(NoteName(note));
    json.EndArray();
    json.Key("intervals");
    json.BeginArray();
    // Without a root, "intervals" stays an empty array even when "notes" lists notes.
    if (names.Root() >= 0) {
        for (int note : notes)
            json.String(names.IntervalLabel(note));
    }
    json.EndArray();
    json.Key("scale");
    if (names.IsScale())
        json.String(names.scale.Text());
    else
        json.Null();
    json.EndObject();
    std::cout << json.Text();
}

} // namespace

void WriteNamesJson(JsonWriter& json, const SoundingNames& names)
{
    json.Key("names");
    json.BeginArray();
    for (const std::string& name : names.Names())
        json.String(name);
    json.EndArray();
}

int RunNameCommand(const std::vector<std::string>& arguments)
{
    const ToolArguments args(arguments, {{"frets"}, {"instrument"}, {"tuning"}, {"base"}, {"charset"}, {"capo"},
                                         {"json", false}});
    // With a capo the shape is fingered as given and named as it sounds.
    const int capo = CapoOption(args);
    CChordShape shape;
    if (args.Has("frets")) {
        args.RequirePositional(0, 0, kUsage);
        if (args.Has("base") || args.Has("charset"))
            throw ToolArguments::UsageError("--base and --charset belong to naming a FILE, not --frets");
        shape.ResetForNew();
        ApplyInstrumentOptions(shape, args);
        // The dereference is sound because Has("frets") was checked. Fingers are never taken here,
        // since naming depends only on the frets.
        ApplyFretsOption(shape, *args.Value("frets"), std::nullopt);
    } else {
        args.RequirePositional(1, 1, kUsage);
        // The charset must be set before LoadChordFile, so that the file is read with it.
        shape.Table().SetCharset(CharsetOption(args));
        const std::optional<int> base = NoteOption(args, "base");
        const std::string& path = args.Positional()[0];
        if (shape.LoadChordFile(path) == ChordFileForm::None) {
            std::cerr << UnreadableShapeMessage("name", path, shape.LoadProblem()) << "\n";
            return kExitFileError;
        }
        // Instrument options and --base are applied after loading so that they override what the
        // file itself holds.
        ApplyFileInstrumentOptions(shape, args, path);
        if (base)
            shape.SetBaseNote(*base);
    }

    // With a capo, SoundingNotesOf shifts the fingered shape, so the names describe what sounds
    // rather than the fret positions.
    const SoundingNames names = NameSounding(SoundingNotesOf(ShapeView(shape), capo));
    if (args.Has("json")) {
        PrintJson(names);
        return kExitOk;
    }
    // Plain output prints the scale text, if any, ahead of the chord names, one per line.
    if (names.IsScale())
        std::cout << names.scale.Text() << "\n";
    for (const std::string& name : names.Names())
        std::cout << name << "\n";
    return kExitOk;
}
