// quorvel-tool sheet: a printable PDF of a folder's chord list, as diagrams in a grid.
#include "library/ChordLibrary.h"
#include "library/ChordListDiagrams.h"
#include "render/ChordSheet.h"
#include "render/OffscreenGuiSession.h"
#include "tool/ToolCommands.h"
#include "tool/ToolListOptions.h"
#include "tool/ToolShapeFiles.h"
#include "util/AtomicFileWriter.h"

#include <iostream>

namespace {

constexpr const char* kUsage = "quorvel-tool sheet DIR OUT.pdf [--base NOTE|All] [--type N] [--difficulty N] "
                               "[--filter TEXT] [--charset N] [--instrument ID] [--page a4|letter] [--labels fingers|notes|intervals] "
                               "[--left-handed]";

} // namespace

// Takes the same filter options as list plus --page, --labels and --left-handed, and needs both
// DIR and OUT. Unlike list, it sets no index folder on the library, so BuildList works without the
// window's index.
int RunSheetCommand(const std::vector<std::string>& arguments)
{
    std::vector<ToolArguments::OptionRule> rules = ListFilterOptionRules();
    rules.push_back({"page"});
    rules.push_back({"labels"});
    rules.push_back({"left-handed", false});
    const ToolArguments args(arguments, rules);
    args.RequirePositional(2, 2, kUsage);
    const ChordListFilter filter = ListFilterOptions(args);
    // DiagramOptionsFrom builds the diagram options from the parsed arguments.
    const DiagramOptions options = DiagramOptionsFrom(args);
    const std::string pageName = args.Value("page").value_or("a4");
    if (pageName != "a4" && pageName != "letter")
        throw ToolArguments::UsageError("--page must be a4 or letter, not '" + pageName + "'");
    const std::string& folder = args.Positional()[0];
    const std::string& out = args.Positional()[1];

    // A missing folder gives an empty list, as in the window; the sheet then has its title only.
    CChordLibrary library;
    std::vector<int> order;
    const auto entries = library.BuildList(folder, filter, &order);
    // The title is built from the folder and the base note filter.
    const std::string title = ChordSheetTitle(folder, filter.strBaseNote);

    // The session is created before the sheet and lives until the function returns, so it is still
    // open while RenderPdf runs.
    const COffscreenGuiSession session;
    const CChordSheet sheet(ChordListDiagrams(entries, order, filter.nCharset, options), title);
    // An empty result stands for failure, which is checked next.
    const std::string pdf = sheet.RenderPdf(pageName == "letter" ? SheetPage::Letter : SheetPage::A4);
    if (pdf.empty()) {
        std::cerr << "quorvel-tool sheet: the sheet could not be made\n";
        return kExitFileError;
    }
    // WriteFileAtomically writes the PDF bytes to OUT, and its false result becomes a file error.
    if (!WriteFileAtomically(out, pdf)) {
        std::cerr << "quorvel-tool sheet: " << out << ": cannot be written\n";
        return kExitFileError;
    }
    return kExitOk;
}
