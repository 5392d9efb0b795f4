// quorvel-tool song: a song's chords as played on the guitar (transposed, with a capo, the best capo
// found), its lyrics with the chords above them, and the song written back as ChordPro.
#include "model/BestCapo.h"
#include "model/ChordShape.h"
#include "model/ChordProWriter.h"
#include "model/Notes.h"
#include "model/SongFile.h"
#include "model/SongSheetText.h"
#include "model/SongTransposer.h"
#include "model/SongVoicings.h"
#include "settings/ProgramSettings.h"
#include "tool/JsonWriter.h"
#include "tool/ToolCommands.h"
#include "tool/ToolShapeFiles.h"
#include "tool/ToolKeep.h"
#include "tool/ToolSongs.h"

#include <iostream>
#include <map>
#include <optional>

namespace {

constexpr const char* kUsage = "quorvel-tool song FILE [--transpose N] [--capo N|best] [--instrument ID] [--tuning NOTES] [--german] [--json] "
                               "[--chordpro OUT] [--pdf OUT [--page a4|letter]] [--import-defines]";

// Strings from the lowest up, as chord diagrams and `voicings --json` list them.
void WriteStrings(JsonWriter& json, const StringValues& values)
{
    json.BeginArray();
    for (int s = StringCountOf(values) - 1; s >= 0; --s)
        json.Int(values[static_cast<size_t>(s)]);
    json.EndArray();
}

// Writes title, key, capo, transpose, instrument, tuning text, chords and warnings. "frets" and
// "fingers" are null for a chord without a found voicing.
void PrintJson(const PlayedSong& report, const CChordShape& tuning)
{
    JsonWriter json;
    json.BeginObject();
    json.Key("title");
    json.String(report.song.title);
    json.Key("key");
    json.String(report.played.key);
    json.Key("capo");
    json.Int(report.capo);
    json.Key("transpose");
    json.Int(report.transpose);
    json.Key("instrument");
    json.String(tuning.GetInstrument().Id());
    json.Key("tuning");
    json.String(tuning.GetInstrument().TuningText(tuning.TuningPitches()));
    json.Key("chords");
    json.BeginArray();
    for (const SongChordVoicing& chord : report.chords) {
        json.BeginObject();
        json.Key("symbol");
        json.String(chord.symbol.text);
        json.Key("sounding");
        json.String(chord.sounding.text);
        json.Key("fingered");
        json.String(chord.fingered.text);
        json.Key("frets");
        if (chord.found)
            WriteStrings(json, chord.voicing.frets);
        else
            json.Null();
        json.Key("fingers");
        if (chord.found)
            WriteStrings(json, chord.voicing.fingering.fingers);
        else
            json.Null();
        json.EndObject();
    }
    json.EndArray();
    json.Key("warnings");
    json.BeginArray();
    for (const SongWarning& warning : report.warnings)
        json.String(warning.Text());
    json.EndArray();
    // "capo_totals" appears only when report.capoTotals holds a value. Otherwise the key is left
    // out rather than written as null.
    if (report.capoTotals) {
        json.Key("capo_totals");
        json.BeginArray();
        for (const CapoTotal& total : *report.capoTotals) {
            json.BeginObject();
            json.Key("capo");
            json.Int(total.capo);
            json.Key("total");
            json.Int(total.total);
            json.Key("unplayable");
            json.Int(total.unplayable);
            json.EndObject();
        }
        json.EndArray();
    }
    json.EndObject();
    std::cout << json.Text();
}

// Pads text with spaces up to width, and text at or over width gets one space so columns never
// touch. For example, "C" at width 10 gets 9 spaces, while a 12-character name gets one.
std::string Padded(const std::string& text, size_t width)
{
    return text.size() >= width ? text + ' ' : text + std::string(width - text.size(), ' ');
}

void PrintPlain(const PlayedSong& report, const CChordShape& tuning)
{
    const Song& song = report.song;
    // Title, subtitle and artist each get a line only when not empty.
    for (const std::string* line : {&song.title, &song.subtitle, &song.artist})
        if (!line->empty())
            std::cout << *line << '\n';
    // An empty key prints as "-".
    std::cout << "Key: " << (report.played.key.empty() ? "-" : report.played.key) << "   Capo: " << report.capo
              << "   Transpose: " << report.transpose << '\n';
    // The best-capo line and its per-capo totals appear only when the totals were computed.
    if (report.capoTotals) {
        std::cout << "Best capo: " << report.capo << " (the cost of the easiest shapes by capo fret:";
        for (const CapoTotal& total : *report.capoTotals)
            std::cout << ' ' << total.capo << '=' << total.total;
        std::cout << ")\n";
    }
    std::cout << "Instrument: " << InstrumentOfDiagramsText(tuning) << '\n';
    std::cout << "\nChords (shape, what sounds, frets and fingers as a diagram shows the strings from the left):\n";
    for (const SongChordVoicing& chord : report.chords) {
        std::cout << "  " << Padded(chord.fingered.text, 10) << Padded(chord.sounding.text, 10);
        if (chord.found)
            std::cout << Padded(VoicingStringsText(chord.voicing.frets), 16)
                      << VoicingStringsText(chord.voicing.fingering.fingers);
        else
            std::cout << "no voicing";
        std::cout << '\n';
    }
    // Maps each written chord symbol to the shape that is fingered. A symbol seen twice keeps the
    // last entry's text.
    std::map<std::string, std::string> fingered;
    for (const SongChordVoicing& chord : report.chords)
        fingered[chord.symbol.text] = chord.fingered.text;
    std::cout << '\n'
              << SongSheetText(song, [&](const SongChord& chord) {
                     const auto found = fingered.find(chord.text);
                     // A lyric chord missing from the map is printed as written.
                     return found == fingered.end() ? chord.text : found->second;
                 });
}

} // namespace

int RunSongCommand(const std::vector<std::string>& arguments)
{
    std::vector<ToolArguments::OptionRule> rules = SongOptionRules();
    rules.push_back({"json", false});
    rules.push_back({"chordpro"});
    rules.push_back({"pdf"});
    rules.push_back({"page"});
    rules.push_back({"import-defines", false});
    const ToolArguments args(arguments, rules);
    args.RequirePositional(1, 1, kUsage);
    const std::string& path = args.Positional()[0];
    const SongOptions options = SongOptionsFrom(args);
    // Read even without --pdf, so a bad --page fails before the song is opened.
    const bool letter = LetterPageOption(args);
    // The bools add as 0 or 1, so any two of these three options together give the usage error.
    if (args.Has("chordpro") + args.Has("pdf") + args.Has("json") > 1)
        throw ToolArguments::UsageError("--json, --chordpro and --pdf each make another output; choose one");

    // An empty result ends the command with a file error, and no other output is made.
    const std::optional<PlayedSong> song = OpenPlayedSong("song", path, options);
    if (!song)
        return kExitFileError;
    // --import-defines stops here and its result is the exit code, so it makes no other output.
    if (args.Has("import-defines"))
        return KeepSongDefinesInOwnFolder("song", song->song, options.tuning);
    if (auto out = args.Value("chordpro")) {
        // The played song is set on the chosen instrument and tuning, then written with a define
        // for each chord from its voicing.
        const Song onInstrument =
            SongOnInstrument(song->played, options.tuning.GetInstrument(), options.tuning.TuningPitches());
        if (!WriteChordProFile(*out, SongWithDefines(onInstrument, song->chords))) {
            std::cerr << "quorvel-tool song: " << *out << " cannot be written\n";
            return kExitFileError;
        }
    } else if (auto pdf = args.Value("pdf")) {
        // A failed PDF returns its own exit code and skips the warnings below.
        const int written = WriteSongbookPdf("song", *pdf, {*song}, options, song->song.title, letter);
        if (written != kExitOk)
            return written;
    } else if (args.Has("json")) {
        PrintJson(*song, options.tuning);
        return kExitOk;
    } else {
        PrintPlain(*song, options.tuning);
    }
    // Warnings follow the ChordPro, PDF or plain output.
    PrintSongWarnings("song", path, *song);
    return kExitOk;
}
