// quorvel-tool instruments: the instrument presets and their tunings, as --instrument and --tuning
// take them.
#include "model/Instrument.h"
#include "tool/JsonWriter.h"
#include "tool/ToolArguments.h"
#include "tool/ToolCommands.h"

#include <iostream>

namespace {

constexpr const char* kUsage = "quorvel-tool instruments [--json]";

// Builds one JSON array with an object per preset instrument holding its id, name and string
// count, plus a nested "tunings" array with an object per tuning, then prints the whole text to
// standard output at once.
void PrintJson()
{
    JsonWriter json;
    json.BeginArray();
    for (const Instrument& instrument : Instrument::Presets()) {
        json.BeginObject();
        json.Key("id");
        json.String(instrument.Id());
        json.Key("name");
        json.String(instrument.Name());
        json.Key("strings");
        json.Int(instrument.StringCount());
        json.Key("tunings");
        json.BeginArray();
        for (const TuningPreset& tuning : instrument.Tunings()) {
            json.BeginObject();
            json.Key("id");
            json.String(tuning.id);
            json.Key("name");
            json.String(tuning.name);
            // Strings as a diagram shows them, lowest first.
            json.Key("pitches");
            json.BeginArray();
            // Runs from index StringCount()-1 down to 0, so index 0 is written last.
            for (int s = instrument.StringCount() - 1; s >= 0; --s)
                json.String(ScientificPitchName(tuning.pitches[static_cast<size_t>(s)]));
            json.EndArray();
            // Same reversed walk as "pitches", so both arrays line up entry for entry: element 0
            // of each is the string at index StringCount()-1.
            json.Key("midi");
            json.BeginArray();
            for (int s = instrument.StringCount() - 1; s >= 0; --s)
                json.Int(tuning.pitches[static_cast<size_t>(s)]);
            json.EndArray();
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    std::cout << json.Text();
}

} // namespace

int RunInstrumentsCommand(const std::vector<std::string>& arguments)
{
    // "json" is a flag without a value, and RequirePositional(0, 0, ...) rejects any positional
    // argument with the usage text.
    const ToolArguments args(arguments, {{"json", false}});
    args.RequirePositional(0, 0, kUsage);
    if (args.Has("json")) {
        PrintJson();
        return kExitOk;
    }
    // Plain output gives a line per instrument and an indented line per tuning, with the
    // instrument's TuningText of its pitches and the tuning name in parentheses.
    for (const Instrument& instrument : Instrument::Presets()) {
        std::cout << instrument.Id() << "  " << instrument.Name() << ", " << instrument.StringCount() << " strings\n";
        for (const TuningPreset& tuning : instrument.Tunings())
            std::cout << "  " << tuning.id << "  " << instrument.TuningText(tuning.pitches) << "  (" << tuning.name
                      << ")\n";
    }
    return kExitOk;
}
