// quorvel-tool convert: a table file written again in another form.
#include "table/ClassTable.h"
#include "tool/ToolCommands.h"
#include "tool/ToolShapeFiles.h"

#include <iostream>

namespace {

constexpr const char* kUsage = "quorvel-tool convert IN OUT --form binary|xml|xml2|html|text [--charset N]";

} // namespace

int RunConvertCommand(const std::vector<std::string>& arguments)
{
    const ToolArguments args(arguments, {{"form"}, {"charset"}});
    args.RequirePositional(2, 2, kUsage);
    const std::string form = args.Value("form").value_or("");
    using Writer = bool (CClassTable::*)(const std::string&) const;
    Writer write = nullptr;
    if (form == "binary")
        write = &CClassTable::WriteBinary;
    else if (form == "xml")
        write = &CClassTable::WriteXml;
    else if (form == "xml2")
        write = &CClassTable::WriteXml2;
    else if (form == "html")
        write = &CClassTable::WriteHtml;
    else if (form == "text")
        write = &CClassTable::WriteText;
    else
        throw ToolArguments::UsageError("--form must be binary, xml, xml2, html or text; usage: " + std::string(kUsage));
    const int charset = CharsetOption(args);
    const std::string& in = args.Positional()[0];
    const std::string& out = args.Positional()[1];

    // Any table file converts, chord file or not, so the whole table is read as it stands; the
    // compact XML reader takes the full XML form too. The one charset both decodes the input and
    // encodes the output, as in the window.
    CClassTable table;
    table.SetCharset(charset);
    if (!table.ReadBinary(in) && !table.ReadXml2(in)) {
        std::cerr << "quorvel-tool convert: " << in << ": cannot be read as a table file (binary or XML form)\n";
        return kExitFileError;
    }
    if (!(table.*write)(out)) {
        std::cerr << "quorvel-tool convert: " << out << ": cannot be written\n";
        return kExitFileError;
    }
    return kExitOk;
}
