// quorvel-tool copy: the text the window's copy commands put on the clipboard.
#include "model/ChordShape.h"
#include "model/FingeringText.h"
#include "model/ShapeView.h"
#include "tool/ToolCommands.h"
#include "tool/ToolShapeFiles.h"

#include <iostream>

namespace {

constexpr const char* kUsage =
    "quorvel-tool copy FILE --layout horizontal|vertical|tab [--notes] [--striped] [--base NOTE] [--charset N] "
    "[--capo N] [--instrument ID] [--tuning NOTES]";

} // namespace

int RunCopyCommand(const std::vector<std::string>& arguments)
{
    const ToolArguments args(arguments, {{"layout"}, {"notes", false}, {"striped", false}, {"base"}, {"charset"},
                                         {"capo"}, {"instrument"}, {"tuning"}});
    args.RequirePositional(1, 1, kUsage);
    const std::string layout = args.Value("layout").value_or("");
    // The layout is checked before the file is opened, so a bad --layout fails as a usage error
    // even when the file is unreadable.
    if (layout != "horizontal" && layout != "vertical" && layout != "tab")
        throw ToolArguments::UsageError("--layout must be horizontal, vertical or tab; usage: " + std::string(kUsage));
    const int charset = CharsetOption(args);
    const std::optional<int> base = NoteOption(args, "base");
    const bool notes = args.Has("notes");
    const bool striped = args.Has("striped");
    const int capo = CapoOption(args);

    const std::string& path = args.Positional()[0];
    CChordShape shape;
    // The charset has to be set before loading, since the table decodes the file's text with it
    // while reading.
    shape.Table().SetCharset(charset);
    if (shape.LoadChordFile(path) == ChordFileForm::None) {
        std::cerr << UnreadableShapeMessage("copy", path, shape.LoadProblem()) << "\n";
        return kExitFileError;
    }
    // The file's instrument options are applied first and --base last, so an explicit base note is
    // set after everything the load and those options did.
    ApplyFileInstrumentOptions(shape, args, path);
    if (base)
        shape.SetBaseNote(*base);

    const ShapeView view(shape);
    std::string text;
    if (layout == "horizontal") {
        text = HorizontalFingeringText(view, notes, striped);
    } else if (layout == "vertical") {
        text = VerticalFingeringText(view, notes, striped);
    } else if (auto tab = TabChordText(view)) {
        text = *tab;
    } else {
        // The window leaves the clipboard alone for a scale; so the output stays empty.
        std::cerr << "quorvel-tool copy: " << path << " is a scale, which has no tab chord; nothing copied\n";
        return kExitOk;
    }
    // Every layout gets the capo line, built by CapoLineText from the same --capo value.
    text = WithCapoLine(text, capo, CapoLineText(capo));
    // The text is written with an explicit size and then flushed, so the stream state checked
    // below also catches a failed write to standard output.
    std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
    std::cout.flush();
    return std::cout ? kExitOk : kExitFileError;
}
