// quorvel-tool diagram: a chord file drawn as a chord-book diagram, as SVG or PNG.
#include "model/ChordShape.h"
#include "model/DiagramWriter.h"
#include "model/ShapeView.h"
#include "tool/ToolCommands.h"
#include "tool/ToolShapeFiles.h"
#include "util/AtomicFileWriter.h"

#ifdef QUORVEL_TOOL_RENDER_HELPER
#include "render/DiagramRenderer.h"
#include "render/OffscreenGuiSession.h"
#else
#include "tool/ToolRenderHelper.h"
#endif

#include <iostream>

namespace {

constexpr const char* kUsage = "quorvel-tool diagram FILE OUT [--base NOTE] [--labels fingers|notes|intervals] "
                               "[--left-handed] [--size PX] [--charset N] [--capo N] [--instrument ID] "
                               "[--tuning NOTES]";

// The widths --size accepts; without it a PNG has the renderer's default width.
constexpr int kMinSize = 16;
constexpr int kMaxSize = 10000;

// Compares the last four characters with ".png" after lowering ASCII capitals only. So "Chord.PNG"
// counts as a picture, while "png" alone (three characters) and "chord.png.svg" do not.
bool EndsWithPng(const std::string& path)
{
    if (path.size() < 4)
        return false;
    std::string ending = path.substr(path.size() - 4);
    for (char& c : ending)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ending == ".png";
}

} // namespace

int RunDiagramCommand(const std::vector<std::string>& arguments)
{
    const ToolArguments args(arguments,
                             {{"base"}, {"labels"}, {"left-handed", false}, {"size"}, {"charset"}, {"capo"},
                              {"instrument"}, {"tuning"}});
    args.RequirePositional(2, 2, kUsage);
    const std::string& path = args.Positional()[0];
    const std::string& out = args.Positional()[1];
    const int charset = CharsetOption(args);
    const std::optional<int> base = NoteOption(args, "base");
    DiagramOptions options = DiagramOptionsFrom(args);
    const std::optional<int> size = args.IntValue("size");
    // Only an explicit --size is range-checked; "--size 8" fails as a usage error before the file
    // is read.
    if (size && (*size < kMinSize || *size > kMaxSize))
        throw ToolArguments::UsageError("--size must be a width in pixels from " + std::to_string(kMinSize) + " to " +
                                        std::to_string(kMaxSize));
    // The output form is chosen by the output name alone; any other ending gets SVG.
    const bool png = EndsWithPng(out);
#ifndef QUORVEL_HAVE_RENDER
    // Without a renderer a PNG is refused up front. In a build that has one but is not the helper,
    // the whole command is handed to RunInRenderHelper before this process loads the file.
    if (png)
        throw ToolArguments::UsageError("this quorvel-tool was built without Qt and writes diagrams as SVG only");
#elif !defined(QUORVEL_TOOL_RENDER_HELPER)
    // SVG is written here; a picture is drawn by Qt, in the helper.
    if (png)
        return RunInRenderHelper();
#endif

    CChordShape shape;
    shape.Table().SetCharset(charset);
    if (shape.LoadChordFile(path) == ChordFileForm::None) {
        std::cerr << UnreadableShapeMessage("diagram", path, shape.LoadProblem()) << "\n";
        return kExitFileError;
    }
    ApplyFileInstrumentOptions(shape, args, path);
    if (base)
        shape.SetBaseNote(*base);

    // For PNG the SVG options keep width 0, and --size goes to RenderPng instead, falling back to
    // kDefaultWidth. For SVG, --size, when given, becomes the width.
    options.width = png ? 0 : size.value_or(0);
    std::string bytes = CDiagramWriter::Write(ShapeView(shape), CDiagramWriter::ShapeName(shape), options);
#ifdef QUORVEL_TOOL_RENDER_HELPER
    if (png) {
        // The offscreen session is held for the RenderPng call, and an empty result from it is
        // taken as failure.
        const COffscreenGuiSession session;
        bytes = CDiagramRenderer::RenderPng(bytes, size.value_or(CDiagramRenderer::kDefaultWidth));
        if (bytes.empty()) {
            std::cerr << "quorvel-tool diagram: the picture could not be made\n";
            return kExitFileError;
        }
    }
#endif
    // "-" sends the SVG to standard output; it is too short to end in ".png", so a picture is
    // never written there.
    if (out == "-" && !png) {
        std::cout << bytes;
        std::cout.flush();
        return std::cout ? kExitOk : kExitFileError;
    }
    // The output is written as a whole, as the table files are, never half-written.
    if (!WriteFileAtomically(out, bytes)) {
        std::cerr << "quorvel-tool diagram: " << out << ": cannot be written\n";
        return kExitFileError;
    }
    return kExitOk;
}
