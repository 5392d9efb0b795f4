#include "tool/ToolShapeFiles.h"

#include "model/VoicingShape.h"

#include "util/TextEncoding.h"
#include "i18n/LanguageKeys.h"
#include "model/ChordShape.h"
#include "model/DiagramWriter.h"
#include "model/Notes.h"
#include "settings/ProgramSettings.h"

#include <array>
#include <filesystem>

namespace {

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

} // namespace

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

int CapoOption(const ToolArguments& args)
{
    const std::optional<std::string> text = args.Value("capo");
    return text ? IntInRange("--capo", *text, 0, kMaxCapo) : 0;
}

std::string CapoLineText(int capo)
{
    std::string line(EnglishText(ELanguageText::FrmMain_m_sTCapoLine));
    if (const size_t at = line.find("%1"); at != std::string::npos)
        line.replace(at, 2, std::to_string(capo));
    return line;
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

int IntInRange(const std::string& what, const std::string& text, int low, int high)
{
    const std::optional<int> value = ParseWholeInt(text);
    if (!value || *value < low || *value > high)
        throw ToolArguments::UsageError(what + " must be a whole number from " + std::to_string(low) + " to " +
                                        std::to_string(high) + ", not '" + text + "'");
    return *value;
}

void ApplyTuningOption(CChordShape& shape, const ToolArguments& args)
{
    const std::optional<std::string> tuning = args.Value("tuning");
    if (!tuning)
        return;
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

// --frets and --fingers: guitarists list the strings from the low E upwards, the shape numbers them
// from the high e down, so entry i belongs to string row 5 - i.
void ApplyFretsOption(CChordShape& shape, const std::string& fretsText, const std::optional<std::string>& fingersText)
{
    const auto frets = SixEntries("frets", fretsText);
    std::array<std::string, 6> fingers;
    if (fingersText)
        fingers = SixEntries("fingers", *fingersText);
    // The lists run from the low E string up; the shape's rows from the high e down.
    StringValues rowFrets = StringsOf(kStringCount, -1);
    std::array<std::string, kMaxStringCount> rowTexts;
    for (size_t i = 0; i < 6; ++i) {
        const size_t row = 5 - i;
        rowFrets[row] = -1;
        if (frets[i] == "x" || frets[i] == "X" || frets[i] == "-1")
            continue;
        const int fret = IntInRange("a fret in --frets", frets[i], 0, CChordShape::kFretCount - 1);
        std::string text = fingersText ? fingers[i] : std::to_string(fret);
        if (text.empty())
            throw ToolArguments::UsageError("--fingers has no text for the played string " + std::to_string(i + 1) +
                                            " (counted from the low E string)");
        rowFrets[row] = fret;
        rowTexts[row] = std::move(text);
    }
    PlaceStringMarks(shape, rowFrets, rowTexts);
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
