#include "tool/ToolShapeFiles.h"

#include "util/TextEncoding.h"
#include "model/ChordShape.h"
#include "model/DiagramWriter.h"
#include "model/Notes.h"

#include <filesystem>

const char* ChordFileFormName(ChordFileForm form)
{
    switch (form) {
    case ChordFileForm::Binary: return "binary";
    case ChordFileForm::Xml: return "xml";
    case ChordFileForm::None: break;
    }
    return nullptr;
}

int CharsetOption(const ToolArguments& args)
{
    const std::optional<int> charset = args.IntValue("charset");
    if (!charset)
        return kCharsetUtf8;
    for (const CharsetChoice& choice : kCharsetChoices) {
        if (choice.value == *charset)
            return ResolveCharset(*charset);
    }
    throw ToolArguments::UsageError("unsupported charset " + std::to_string(*charset) +
                                    " (65001, -1 for the system code page, 1250..1258, 874, 932, 936, 949, 950)");
}

std::optional<int> NoteOption(const ToolArguments& args, const std::string& name)
{
    const std::optional<std::string> text = args.Value(name);
    if (!text)
        return std::nullopt;
    const int note = NoteFromName(*text);
    if (note < 0)
        throw ToolArguments::UsageError("option --" + name + " needs a note name C, C#, D, D#, E, F, F#, G, G#, A, "
                                        "A# or B, not '" + *text + "'");
    return note;
}

std::string UnreadableShapeMessage(const std::string& command, const std::string& path)
{
    std::error_code error;
    const char* reason = std::filesystem::exists(path, error) ? "not a chord file (neither the binary nor the XML form)"
                                                              : "no such file";
    return "quorvel-tool " + command + ": " + path + ": " + reason;
}

DiagramOptions DiagramOptionsFrom(const ToolArguments& args)
{
    DiagramOptions options;
    const std::string labels = args.Value("labels").value_or("fingers");
    if (!CDiagramWriter::ParseLabels(labels, options.labels))
        throw ToolArguments::UsageError("--labels must be fingers, notes or intervals, not '" + labels + "'");
    options.leftHanded = args.Has("left-handed");
    return options;
}
