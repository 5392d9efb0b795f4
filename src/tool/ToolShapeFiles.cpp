/*
 * Turns the options that the shape commands share into checked values: a charset's code page, a
 * capo fret, a note index, an instrument and its tuning, fret and finger marks, and diagram
 * options. Each reader returns a default when its option is absent and throws
 * ToolArguments::UsageError, naming the option, when the text is unacceptable. The instrument has
 * to be settled before the tuning and frets are read, because the string count and standard
 * pitches come from it. ApplyFretsOption reads the shape's instrument, so ApplyInstrumentOptions
 * or ApplyFileInstrumentOptions runs first.
 */
#include "tool/ToolShapeFiles.h"

#include "model/VoicingShape.h"

#include "util/PlaceholderText.h"
#include "util/TextEncoding.h"
#include "i18n/LanguageKeys.h"
#include "model/ChordShape.h"
#include "model/DiagramWriter.h"
#include "model/NoteSpelling.h"
#include "model/Notes.h"
#include "settings/ProgramSettings.h"

#include <array>
#include <filesystem>

namespace {

// Splits at every comma and keeps empty parts, so "x,,3" gives three parts and an empty text gives
// one empty part.
std::vector<std::string> SplitCommas(const std::string& text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        // When no comma is left, comma is npos, and substr takes the rest of the text.
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos)
            return parts;
        start = comma + 1;
    }
}

// One entry a string, either as single characters ("x32010") or comma-separated ("x,3,2,0,1,0").
std::vector<std::string> StringEntries(const std::string& option, const std::string& text, const Instrument& instrument)
{
    // A text with any comma is split there. Otherwise it must hold exactly one character per
    // string; any other length leaves parts empty, and the count check fails. For example,
    // "x32010" on six strings gives six entries, but "x3201" is an error.
    const size_t count = static_cast<size_t>(instrument.StringCount());
    std::vector<std::string> parts;
    if (text.find(',') != std::string::npos) {
        parts = SplitCommas(text);
    } else if (text.size() == count) {
        for (char c : text)
            parts.emplace_back(1, c);
    }
    // This also catches a comma list of the wrong length, such as "x,3,2" on a guitar.
    if (parts.size() != count)
        throw ToolArguments::UsageError("--" + option + " needs " + std::to_string(count) + " entries for the " +
                                        instrument.Name() + "'s strings as a diagram shows them from left to right (" +
                                        instrument.TuningText(instrument.StandardPitches(), ",") +
                                        "), as one character each or comma-separated");
    return parts;
}

// Joins the preset ids with ", " for InstrumentOption's error message.
std::string PresetIds()
{
    std::string ids;
    for (const Instrument& instrument : Instrument::Presets())
        ids += (ids.empty() ? "" : ", ") + instrument.Id();
    return ids;
}

} // namespace

// ChordFileForm::None, like any value the switch does not list, falls through to nullptr.
const char* ChordFileFormName(ChordFileForm form)
{
    switch (form) {
    case ChordFileForm::Binary: return "binary";
    case ChordFileForm::Xml: return "xml";
    case ChordFileForm::None: break;
    }
    return nullptr;
}

// An absent option gives kCharsetUtf8 as it is. A given value is passed to ResolveCharset only
// when it is one of kCharsetChoices.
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
    // A text that is not a number, or lies outside 0..kMaxCapo, fails inside IntInRange with a
    // message naming --capo.
    return text ? IntInRange("--capo", *text, 0, kMaxCapo) : 0;
}

std::string CapoLineText(int capo)
{
    // Fills the placeholder in the English capo-line template with the fret number.
    return FillPlaceholder(std::string(EnglishText(ELanguageText::FrmMain_m_sTCapoLine)), std::to_string(capo));
}

std::optional<int> NoteOption(const ToolArguments& args, const std::string& name)
{
    const std::optional<std::string> text = args.Value(name);
    if (!text)
        return std::nullopt;
    // ReadTypedNote gives a negative index for a text that names no note.
    const int note = ReadTypedNote(*text);
    if (note < 0)
        throw ToolArguments::UsageError("option --" + name + " needs a note name such as C, C#, Db or Bb, not '" +
                                        *text + "'");
    return note;
}

std::string UnreadableShapeMessage(const std::string& command, const std::string& path, ChordFileProblem problem)
{
    // This form of exists does not throw. When the path cannot be checked it returns false, and
    // the reason becomes "no such file".
    std::error_code error;
    std::string reason = std::filesystem::exists(path, error) ? "not a chord file (neither the binary nor the XML form)"
                                                              : "no such file";
    // A table the program read but could not take as a shape says why.
    if (problem != ChordFileProblem::None && problem != ChordFileProblem::Unreadable)
        reason = ChordFileProblemText(problem);
    // The result is one line, such as "quorvel-tool show: a.chord: no such file".
    return "quorvel-tool " + command + ": " + path + ": " + reason;
}

int IntInRange(const std::string& what, const std::string& text, int low, int high)
{
    // Both bounds are inclusive: "11" passes for 0..11 and "12" does not. So does a text
    // ParseWholeInt rejects, such as "3.5".
    const std::optional<int> value = ParseWholeInt(text);
    if (!value || *value < low || *value > high)
        throw ToolArguments::UsageError(what + " must be a whole number from " + std::to_string(low) + " to " +
                                        std::to_string(high) + ", not '" + text + "'");
    return *value;
}

const Instrument& InstrumentOption(const ToolArguments& args)
{
    const std::optional<std::string> id = args.Value("instrument");
    if (!id)
        return Instrument::Guitar();
    // Find gives null for an unknown id, which falls through to the error listing the presets.
    if (const Instrument* instrument = Instrument::Find(*id))
        return *instrument;
    throw ToolArguments::UsageError("--instrument must be one of " + PresetIds() + ", not '" + *id + "'");
}

StringPitches TuningOption(const ToolArguments& args, const Instrument& instrument)
{
    const std::optional<std::string> text = args.Value("tuning");
    if (!text)
        return instrument.StandardPitches();
    // ParseTuning fills pitches, or on failure sets error, which becomes the message's text.
    StringPitches pitches {};
    std::string error;
    if (!instrument.ParseTuning(*text, pitches, error))
        throw ToolArguments::UsageError("--tuning: " + error);
    return pitches;
}

void ApplyInstrumentOptions(CChordShape& shape, const ToolArguments& args)
{
    const Instrument& instrument = InstrumentOption(args);
    shape.SetInstrument(instrument);
    shape.SetTuningPitches(TuningOption(args, instrument));
}

void ApplyFileInstrumentOptions(CChordShape& shape, const ToolArguments& args, const std::string& path)
{
    // Compares addresses, so a match needs both references to name the same preset object. The
    // shape's instrument is never replaced here.
    if (args.Has("instrument") && &InstrumentOption(args) != &shape.GetInstrument())
        throw ToolArguments::UsageError(path + " is a shape for the " + shape.GetInstrument().Id() +
                                        ", not the " + InstrumentOption(args).Id());
    // The tuning is parsed against the file's own instrument, for its string count and octaves.
    if (args.Has("tuning"))
        shape.SetTuningPitches(TuningOption(args, shape.GetInstrument()));
}

// --frets and --fingers list the strings as a diagram shows them, the last string first; the shape
// numbers them from the first string, so entry i belongs to string row N - 1 - i.
void ApplyFretsOption(CChordShape& shape, const std::string& fretsText, const std::optional<std::string>& fingersText)
{
    const Instrument& instrument = shape.GetInstrument();
    const size_t count = static_cast<size_t>(instrument.StringCount());
    const std::vector<std::string> frets = StringEntries("frets", fretsText, instrument);
    // Without --fingers every entry stays empty; those entries are not read, because the fret
    // number is used instead.
    std::vector<std::string> fingers(count);
    if (fingersText)
        fingers = StringEntries("fingers", *fingersText, instrument);
    // Strings not set below stay at -1, unplayed, with empty texts.
    StringValues rowFrets = StringsOf(static_cast<int>(count), -1);
    std::array<std::string, kMaxStringCount> rowTexts;
    for (size_t i = 0; i < count; ++i) {
        const size_t row = count - 1 - i;
        // A muted entry is skipped before its finger entry is checked, so a finger text under an
        // "x" is ignored.
        if (frets[i] == "x" || frets[i] == "X" || frets[i] == "-1")
            continue;
        // For "x32010" on a guitar, entry 1 is "3": row 6 - 1 - 1 = 4 gets fret 3, and with no
        // --fingers its text is "3".
        const int fret = IntInRange("a fret in --frets", frets[i], 0, CChordShape::kFretCount - 1);
        std::string text = fingersText ? fingers[i] : std::to_string(fret);
        // This rejects a played string whose finger entry is empty, as in --fingers "x,3,,0,1,0".
        if (text.empty())
            throw ToolArguments::UsageError("--fingers has no text for the played string " + std::to_string(i + 1) +
                                            " (counted from the left of a diagram)");
        rowFrets[row] = fret;
        rowTexts[row] = std::move(text);
    }
    PlaceStringMarks(shape, rowFrets, rowTexts);
}

DiagramOptions DiagramOptionsFrom(const ToolArguments& args)
{
    DiagramOptions options;
    // Labels default to "fingers". Capo fields are set only when --capo is given, so options.capo
    // keeps DiagramOptions' own default otherwise.
    const std::string labels = args.Value("labels").value_or("fingers");
    if (!CDiagramWriter::ParseLabels(labels, options.labels))
        throw ToolArguments::UsageError("--labels must be fingers, notes or intervals, not '" + labels + "'");
    options.leftHanded = args.Has("left-handed");
    if (args.Has("capo")) {
        options.capo = CapoOption(args);
        options.capoText = CapoLineText(options.capo);
    }
    return options;
}
