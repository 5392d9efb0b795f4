// quorvel-tool show: a chord file's attributes, tuning, notes and displayed marks.
#include "model/ChordNamer.h"
#include "model/ChordProWriter.h"
#include "model/ChordShape.h"
#include "model/ShapeSounding.h"
#include "model/ShapeView.h"
#include "model/SongVoicings.h"
#include "tool/JsonWriter.h"
#include "tool/ToolCommands.h"
#include "tool/ToolShapeFiles.h"

#include <iostream>

namespace {

constexpr const char* kUsage = "quorvel-tool show FILE [--base NOTE] [--charset N] [--json | --define]";

// The tuning as a diagram lists the strings, "E2 A2 D3 G3 B3 E4", with "?" for a string without a
// note, and the preset's name when it is one ("drop B").
std::string TuningText(const CChordShape& shape)
{
    // Starts from the instrument's text for the shape's tuning pitches.
    std::string text = shape.GetInstrument().TuningText(shape.TuningPitches());
    // TuningOf gives a preset only when the pitches match one, so a custom tuning gets no name in
    // parentheses.
    if (const TuningPreset* preset = shape.GetInstrument().TuningOf(shape.TuningPitches()))
        text += " (" + preset->name + ")";
    return text;
}

// Only 0, 1 and 2 have names, so any other value, such as the -1 that make accepts, prints "none".
const char* DifficultyName(int difficulty)
{
    switch (difficulty) {
    case 0: return "Easy";
    case 1: return "Intermediate";
    case 2: return "Advanced";
    default: return "none";
    }
}

// Walks fret by fret, with every string of a fret before the next fret, and visits only cells for
// which IsMarked holds. Both the JSON and the text list marks in this order.
template <typename Visit>
void ForEachDisplayedMark(const ShapeView& view, Visit visit)
{
    for (int fret = 0; fret < kFretCount; ++fret) {
        for (int string = 0; string < view.StringCount(); ++string) {
            const ShapeView::Cell& cell = view.At(string, fret);
            if (cell.IsMarked())
                visit(string, fret, cell);
        }
    }
}

// RunShowCommand calls this before checking whether the load worked, so a file that failed still
// gets an object. "form" is null whenever ChordFileFormName gives no name.
void PrintJson(const CChordShape& shape, const std::string& path, ChordFileForm form)
{
    const ShapeView view(shape);
    JsonWriter json;
    json.BeginObject();
    json.Key("path");
    json.String(path);
    json.Key("form");
    if (const char* name = ChordFileFormName(form))
        json.String(name);
    else
        json.Null();
    json.Key("name");
    json.String(shape.GetChordName());
    json.Key("stored_base_note");
    json.String(shape.GetStoredBaseNoteName());
    json.Key("base_note");
    json.String(NoteName(shape.GetBaseNote()));
    json.Key("tab_pos_start");
    json.Int(shape.GetTabPosStart());
    json.Key("moveable");
    json.Bool(shape.IsMoveable());
    json.Key("difficulty");
    json.Int(shape.GetDifficulty());
    json.Key("is_scale");
    json.Bool(shape.IsScale());
    json.Key("instrument");
    json.String(shape.GetInstrument().Id());
    json.Key("tuning");
    json.BeginArray();
    // "tuning" runs from string index 0 upward, unlike the reversed "tuning_pitches" and
    // "tuning_midi" below.
    for (int string = 0; string < shape.StringCount(); ++string)
        json.String(shape.TuningName(string));
    json.EndArray();
    // The strings as a diagram shows them, lowest first, each with its octave and MIDI note.
    json.Key("tuning_pitches");
    json.BeginArray();
    // Goes from the highest index down, giving the same order as the instruments command.
    for (int string = shape.StringCount() - 1; string >= 0; --string)
        json.String(ScientificPitchName(shape.TuningPitch(string)));
    json.EndArray();
    json.Key("tuning_midi");
    json.BeginArray();
    for (int string = shape.StringCount() - 1; string >= 0; --string)
        json.Int(shape.TuningPitch(string));
    json.EndArray();
    json.Key("file_charset");
    json.Int(shape.Table().GetFileCharset());
    json.Key("contained_notes");
    json.String(view.ContainedNotesText());
    json.Key("contained_pitches");
    json.String(view.ContainedPitchesText());
    json.Key("mark_count");
    json.Int(view.MarkCount());
    json.Key("marks");
    json.BeginArray();
    ForEachDisplayedMark(view, [&](int string, int fret, const ShapeView::Cell& cell) {
        json.BeginObject();
        json.Key("string");
        json.Int(string);
        json.Key("fret");
        json.Int(fret);
        json.Key("text");
        json.String(cell.mark);
        json.Key("note");
        json.String(NoteName(cell.note));
        json.Key("pitch");
        // "pitch" and "midi" both carry cell.pitch, while "pitch_name" gives its name.
        json.Int(cell.pitch);
        json.Key("pitch_name");
        json.String(PitchName(cell.pitch));
        json.Key("midi");
        json.Int(cell.pitch);
        json.EndObject();
    });
    json.EndArray();
    // The names are taken from what the view sounds, without a capo.
    WriteNamesJson(json, NameSounding(SoundingNotesOf(view)));
    json.EndObject();
    std::cout << json.Text();
}

void PrintText(const CChordShape& shape, const std::string& path, ChordFileForm form)
{
    const ShapeView view(shape);
    const std::string baseNote = NoteName(shape.GetBaseNote());
    const int fileCharset = shape.Table().GetFileCharset();
    // A file charset of -2 is shown as "no charset recorded", and any other value as its number.
    std::cout << "file:              " << path << " (" << ChordFileFormName(form) << " form, "
              << (fileCharset == -2 ? std::string("no charset recorded") : "charset " + std::to_string(fileCharset))
              << ")\n"
              << "name:              " << shape.GetChordName() << "\n"
              << "stored base note:  " << shape.GetStoredBaseNoteName() << "\n"
              << "base note:         " << (baseNote.empty() ? "(none)" : baseNote) << "\n"
              << "tab position:      " << shape.GetTabPosStart() << "\n"
              << "moveable:          " << (shape.IsMoveable() ? "yes" : "no") << "\n"
              << "difficulty:        " << shape.GetDifficulty() << " (" << DifficultyName(shape.GetDifficulty())
              << ")\n"
              << "scale:             " << (shape.IsScale() ? "yes" : "no") << "\n"
              << "instrument:        " << shape.GetInstrument().Name() << " (" << shape.GetInstrument().Id() << ")\n"
              << "tuning:            " << TuningText(shape) << "\n"
              << "contained notes:   " << view.ContainedNotesText() << "\n"
              << "contained pitches: " << view.ContainedPitchesText() << "\n"
              << "marks:             " << view.MarkCount() << "\n";
    // One line per displayed mark, in the fret-then-string order of ForEachDisplayedMark.
    ForEachDisplayedMark(view, [&](int string, int fret, const ShapeView::Cell& cell) {
        std::cout << "  string " << string << " fret " << fret << ": " << cell.mark << "  ("
                  << PitchName(cell.pitch) << ", MIDI " << cell.pitch << ")\n";
    });
}

} // namespace

int RunShowCommand(const std::vector<std::string>& arguments)
{
    // The charset and --base are read before loading, so a bad option fails before the file is
    // touched.
    const ToolArguments args(arguments, {{"base"}, {"charset"}, {"json", false}, {"define", false}});
    args.RequirePositional(1, 1, kUsage);
    const std::string& path = args.Positional()[0];
    const int charset = CharsetOption(args);
    const std::optional<int> base = NoteOption(args, "base");

    CChordShape shape;
    // The charset goes on the table before LoadChordFile, so the file is read with it.
    shape.Table().SetCharset(charset);
    const ChordFileForm form = shape.LoadChordFile(path);
    // --base is applied only after a successful load.
    if (form != ChordFileForm::None && base)
        shape.SetBaseNote(*base);

    // The JSON goes out before the failure check, so --json still prints an object for an
    // unreadable file. The command then also reports the error and returns a file error.
    if (args.Has("json"))
        PrintJson(shape, path, form);
    if (form == ChordFileForm::None) {
        std::cerr << UnreadableShapeMessage("show", path, shape.LoadProblem()) << "\n";
        return kExitFileError;
    }
    if (args.Has("define")) {
        // The shape as a song's {define} line, under the name the chord list shows it by.
        const std::optional<SongDefine> define = DefineOfShape(shape, ShapeView(shape));
        if (!define) {
            std::cerr << "quorvel-tool show: " << path << " is no chord with one mark a string\n";
            return kExitFileError;
        }
        std::cout << ChordProDefineLine(*define) << "\n";
        return kExitOk;
    }
    // --define has already returned, so this covers the plain case, and the text is skipped once
    // JSON was printed.
    if (!args.Has("json"))
        PrintText(shape, path, form);
    return kExitOk;
}
