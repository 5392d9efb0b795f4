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

#include <iostream>
#include <map>
#include <optional>

namespace {

constexpr const char* kUsage =
    "quorvel-tool song FILE [--transpose N] [--capo N|best] [--tuning N0,..,N5] [--json] [--chordpro OUT]";
// Beyond an octave either way a transposition only repeats one within it.
constexpr int kMaxTranspose = 12;
constexpr const char* kInstrument = "guitar";

// Strings from the lowest up, as chord diagrams and `voicings --json` list them.
void WriteStrings(JsonWriter& json, const std::array<int, VoicingFingering::kStringCount>& values)
{
    json.BeginArray();
    for (int s = VoicingFingering::kStringCount - 1; s >= 0; --s)
        json.Int(values[static_cast<size_t>(s)]);
    json.EndArray();
}

struct SongReport {
    const Song& song;
    std::string key; // the key of the shapes fingered
    int capo = 0;
    int transpose = 0; // the song's {transpose} and --transpose together
    std::vector<SongChordVoicing> chords;
    std::vector<SongWarning> warnings;
    std::optional<std::vector<CapoTotal>> capoTotals; // with --capo best
};

void PrintJson(const SongReport& report)
{
    JsonWriter json;
    json.BeginObject();
    json.Key("title");
    json.String(report.song.title);
    json.Key("key");
    json.String(report.key);
    json.Key("capo");
    json.Int(report.capo);
    json.Key("transpose");
    json.Int(report.transpose);
    json.Key("instrument");
    json.String(kInstrument);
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

std::string Padded(const std::string& text, size_t width)
{
    return text.size() >= width ? text + ' ' : text + std::string(width - text.size(), ' ');
}

void PrintPlain(const SongReport& report)
{
    const Song& song = report.song;
    for (const std::string* line : {&song.title, &song.subtitle, &song.artist})
        if (!line->empty())
            std::cout << *line << '\n';
    std::cout << "Key: " << (report.key.empty() ? "-" : report.key) << "   Capo: " << report.capo
              << "   Transpose: " << report.transpose << '\n';
    if (report.capoTotals) {
        std::cout << "Best capo: " << report.capo << " (the cost of the easiest shapes by capo fret:";
        for (const CapoTotal& total : *report.capoTotals)
            std::cout << ' ' << total.capo << '=' << total.total;
        std::cout << ")\n";
    }
    std::cout << "\nChords (shape, what sounds, frets and fingers from the lowest string):\n";
    for (const SongChordVoicing& chord : report.chords) {
        std::cout << "  " << Padded(chord.fingered.text, 10) << Padded(chord.sounding.text, 10);
        if (chord.found)
            std::cout << Padded(VoicingStringsText(chord.voicing.frets), 16)
                      << VoicingStringsText(chord.voicing.fingering.fingers);
        else
            std::cout << "no voicing";
        std::cout << '\n';
    }
    std::map<std::string, std::string> fingered;
    for (const SongChordVoicing& chord : report.chords)
        fingered[chord.symbol.text] = chord.fingered.text;
    std::cout << '\n'
              << SongSheetText(song, [&](const SongChord& chord) {
                     const auto found = fingered.find(chord.text);
                     return found == fingered.end() ? chord.text : found->second;
                 });
}

} // namespace

int RunSongCommand(const std::vector<std::string>& arguments)
{
    const ToolArguments args(arguments, {{"transpose"}, {"capo"}, {"tuning"}, {"json", false}, {"chordpro"}});
    args.RequirePositional(1, 1, kUsage);
    const std::string& path = args.Positional()[0];

    int transpose = 0;
    if (auto value = args.Value("transpose"))
        transpose = IntInRange("--transpose", *value, -kMaxTranspose, kMaxTranspose);
    const std::optional<std::string> capoText = args.Value("capo");
    const bool bestCapo = capoText && *capoText == "best";
    VoicingFilter filter;
    CChordShape tuning;
    ApplyTuningOption(tuning, args);
    for (int s = 0; s < CChordShape::kStringCount; ++s)
        filter.tuning[static_cast<size_t>(s)] = NoteFromName(tuning.TuningName(s));

    const SongFileRead read = ReadSongFile(path);
    if (!read.song) {
        std::cerr << "quorvel-tool song: " << path << " cannot be opened: " << read.error.message << '\n';
        return kExitFileError;
    }
    const Song& song = *read.song;
    SongVoicingFinder finder(filter);
    SongReport report {song, {}, song.capo, song.transpose + transpose, {}, song.warnings, std::nullopt};
    if (bestCapo) {
        report.capoTotals = SongCapoTotals(song, transpose, finder);
        report.capo = BestCapo(*report.capoTotals);
    } else if (capoText) {
        report.capo = IntInRange("--capo", *capoText, 0, kMaxCapo);
    }
    report.chords = SongChordVoicings(song, {transpose, report.capo}, finder, report.warnings);
    // The song as it is played: the shapes fingered with the capo in use, its {transpose} counted
    // in (so that each {define} names a chord the file holds); without a capo or a transposition
    // to apply it stays as written.
    const bool moved = capoText || transpose != 0 || song.transpose != 0;
    const Song played = moved ? SongWithCapo(song, transpose, report.capo) : song;
    report.key = played.key;

    if (auto out = args.Value("chordpro")) {
        if (!WriteChordProFile(*out, SongWithDefines(played, report.chords))) {
            std::cerr << "quorvel-tool song: " << *out << " cannot be written\n";
            return kExitFileError;
        }
    } else if (args.Has("json")) {
        PrintJson(report);
    } else {
        PrintPlain(report);
    }
    if (!args.Has("json"))
        for (const SongWarning& warning : report.warnings)
            std::cerr << "quorvel-tool song: " << path << ": " << warning.Text() << '\n';
    return kExitOk;
}
