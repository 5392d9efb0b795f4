// quorvel-tool voicings: every playable voicing of a chord name, best first.
#include "model/ChordName.h"
#include "model/ChordShape.h"
#include "model/Notes.h"
#include "model/VoicingFinder.h"
#include "model/VoicingShape.h"
#include "library/ChordLibrary.h"
#include "library/ChordKeeper.h"
#include "library/UserChordList.h"
#include "settings/ProgramSettings.h"
#include "settings/StorageFolders.h"
#include "util/TextEncoding.h"
#include "tool/JsonWriter.h"
#include "tool/ToolCommands.h"
#include "tool/ToolKeep.h"
#include "tool/ToolShapeFiles.h"

#include <iostream>
#include <limits>
#include <variant>

namespace {

constexpr const char* kUsage =
    "quorvel-tool voicings NAME [--instrument ID] [--tuning NOTES] [--lowest-fret N] [--highest-fret N] [--stretch N] "
    "[--inversions] [--limit N] [--json] [--keep N]";

// This is the highest fret index a shape holds. It is the upper bound given to IntInRange for
// --lowest-fret, --highest-fret and --stretch.
constexpr int kHighestFret = CChordShape::kFretCount - 1;

// Strings from the low E up, as the frets are read from a chord diagram.
void WriteStrings(JsonWriter& json, const StringValues& values)
{
    json.BeginArray();
    // The index runs from the last string down to 0; with six strings the array holds values[5]
    // first and values[0] last.
    for (int s = StringCountOf(values) - 1; s >= 0; --s)
        json.Int(values[static_cast<size_t>(s)]);
    json.EndArray();
}

// Writes one object: the chord text, its note names and at most `limit` voicings, the same cap the
// text output uses.
void PrintJson(const ChordName& chord, const std::vector<Voicing>& voicings, size_t limit)
{
    JsonWriter json;
    json.BeginObject();
    json.Key("chord");
    json.String(chord.Text());
    json.Key("notes");
    json.BeginArray();
    const IntervalSet notes = chord.Notes();
    for (int i = 0; i < kNoteCount; ++i) {
        // Notes are visited from the root upward, wrapping with the modulo. So the root, if
        // present in the set, is listed first and each note at most once.
        const int note = (chord.root + i) % kNoteCount;
        if (notes & IntervalBit(note))
            json.String(NoteName(note));
    }
    json.EndArray();
    json.Key("voicings");
    json.BeginArray();
    for (size_t i = 0; i < voicings.size() && i < limit; ++i) {
        const Voicing& voicing = voicings[i];
        json.BeginObject();
        json.Key("frets");
        WriteStrings(json, voicing.frets);
        json.Key("fingers");
        WriteStrings(json, voicing.fingering.fingers);
        json.Key("difficulty");
        json.Int(voicing.difficulty);
        json.Key("bass");
        json.String(NoteName(voicing.bass));
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    std::cout << json.Text();
}

} // namespace

int RunVoicingsCommand(const std::vector<std::string>& arguments)
{
    // Entries marked false are flags without a value; all the others need one.
    const ToolArguments args(arguments, {{"instrument"}, {"tuning"}, {"lowest-fret"}, {"highest-fret"}, {"stretch"},
                                         {"inversions", false}, {"limit"}, {"json", false}, {"keep"}});
    args.RequirePositional(1, 1, kUsage);

    // ParseChordName answers either a ChordName or a ChordNameError. An error becomes a usage
    // error, which gives exit code 2.
    const auto read = ParseChordName(args.Positional()[0]);
    if (const auto* error = std::get_if<ChordNameError>(&read))
        throw ToolArguments::UsageError(error->Message());
    const ChordName& chord = std::get<ChordName>(read);

    // The instrument's own reach first (a ukulele's stretch, a bass's few strings); the options
    // below override it.
    CChordShape tuning;
    ApplyInstrumentOptions(tuning, args);
    VoicingFilter filter = InstrumentVoicingFilter(tuning.GetInstrument(), tuning.TuningPitches());
    if (auto value = args.Value("lowest-fret"))
        filter.lowestFret = IntInRange("--lowest-fret", *value, 0, kHighestFret);
    if (auto value = args.Value("highest-fret"))
        filter.highestFret = IntInRange("--highest-fret", *value, 0, kHighestFret);
    // This is checked after both overrides, so it also catches an option that crosses the
    // instrument's own bound; --lowest-fret 7 with --highest-fret 5 is rejected.
    if (filter.lowestFret > filter.highestFret)
        throw ToolArguments::UsageError("--lowest-fret " + std::to_string(filter.lowestFret) +
                                        " lies above --highest-fret " + std::to_string(filter.highestFret));
    if (auto value = args.Value("stretch"))
        filter.stretch = IntInRange("--stretch", *value, 0, kHighestFret);
    filter.inversions = args.Has("inversions");
    // Without --limit there is no cap on the voicings shown.
    size_t limit = std::numeric_limits<size_t>::max();
    if (auto value = args.Value("limit"))
        limit = static_cast<size_t>(IntInRange("--limit", *value, 1, std::numeric_limits<int>::max()));

    const std::vector<Voicing> voicings = FindVoicings(VoicingChordOf(chord), filter);
    // --keep saves one voicing instead of printing anything, and it wins over --json.
    if (auto keep = args.Value("keep")) {
        // With no voicings the range 1..0 for --keep would be empty, so this case gets its own
        // message.
        if (voicings.empty())
            throw ToolArguments::UsageError("--keep: no voicing of " + chord.Text() + " fits the options");
        // --keep counts from 1 in listing order: --keep 1 keeps voicings[0].
        const int n = IntInRange("--keep", *keep, 1, static_cast<int>(voicings.size()));
        return KeepVoicingInOwnFolder("voicings", voicings[static_cast<size_t>(n - 1)], chord, tuning);
    }
    if (args.Has("json")) {
        PrintJson(chord, voicings, limit);
        return kExitOk;
    }
    // Each text line shows the frets, then the fingers, in the form VoicingStringsText gives them.
    for (size_t i = 0; i < voicings.size() && i < limit; ++i) {
        std::cout << VoicingStringsText(voicings[i].frets) << ' ' << VoicingStringsText(voicings[i].fingering.fingers);
        // A bass other than the chord's own ("/G" under C) is named, as the window's list names it.
        if (voicings[i].bass != chord.BassNote())
            std::cout << " /" << NoteName(voicings[i].bass);
        std::cout << '\n';
    }
    return kExitOk;
}
