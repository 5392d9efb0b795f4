#include "tool/ToolSongs.h"

#include "model/DiagramWriter.h"
#include "model/Notes.h"
#include "model/ShapeView.h"
#include "model/SongFile.h"
#include "model/SongSheetText.h"
#include "model/SongTransposer.h"
#include "model/VoicingShape.h"
#include "render/Songbook.h"
#include "settings/ProgramSettings.h"
#include "tool/ToolCommands.h"
#include "tool/ToolShapeFiles.h"
#include "util/AtomicFileWriter.h"

#if defined(QUORVEL_HAVE_RENDER) && defined(QUORVEL_TOOL_RENDER_HELPER)
#include "render/OffscreenGuiSession.h"
#else
#include "tool/ToolRenderHelper.h"
#endif

#include <iostream>
#include <map>

namespace {

// Beyond an octave either way a transposition only repeats one within it.
constexpr int kMaxTranspose = 12;
// The frets a song's chord diagram shows.
constexpr int kDiagramFrets = 5;

} // namespace

std::vector<ToolArguments::OptionRule> SongOptionRules()
{
    return {{"transpose"}, {"capo"}, {"instrument"}, {"tuning"}, {"german", false}};
}

SongOptions SongOptionsFrom(const ToolArguments& args)
{
    SongOptions options;
    if (auto value = args.Value("transpose"))
        options.transpose = IntInRange("--transpose", *value, -kMaxTranspose, kMaxTranspose);
    options.capo = args.Value("capo");
    if (args.Has("german"))
        options.spelling = NoteSpelling::German;
    if (options.capo && *options.capo != "best")
        IntInRange("--capo", *options.capo, 0, kMaxCapo);
    ApplyInstrumentOptions(options.tuning, args);
    return options;
}

std::optional<PlayedSong> OpenPlayedSong(const std::string& command, const std::string& path, const SongOptions& options)
{
    SongFileRead read = ReadSongFile(path, options.spelling);
    if (!read.song) {
        std::cerr << "quorvel-tool " << command << ": " << path << " cannot be opened: " << read.error.message << '\n';
        return std::nullopt;
    }
    PlayedSong played;
    played.song = std::move(*read.song);
    const Song& song = played.song;
    played.capo = song.capo;
    played.transpose = song.transpose + options.transpose;
    played.warnings = song.warnings;
    SongVoicingFinder finder(options.tuning.GetInstrument(), options.tuning.TuningPitches());
    if (options.capo && *options.capo == "best") {
        played.capoTotals = SongCapoTotals(song, options.transpose, finder);
        played.capo = BestCapo(*played.capoTotals);
    } else if (options.capo) {
        played.capo = std::stoi(*options.capo);
    }
    played.chords = SongChordVoicings(song, {options.transpose, played.capo}, finder, played.warnings);
    // The song as it is played: the shapes fingered with the capo in use, its {transpose} counted
    // in (so that each {define} names a chord the song holds); without a capo or a transposition
    // to apply it stays as written.
    const bool moved = options.capo || options.transpose != 0 || song.transpose != 0;
    played.played = moved ? SongWithCapo(song, options.transpose, played.capo) : song;
    return played;
}

void PrintSongWarnings(const std::string& command, const std::string& path, const PlayedSong& song)
{
    for (const SongWarning& warning : song.warnings)
        std::cerr << "quorvel-tool " << command << ": " << path << ": " << warning.Text() << '\n';
}

std::string InstrumentOfDiagramsText(const CChordShape& tuning)
{
    const Instrument& instrument = tuning.GetInstrument();
    const StringPitches& pitches = tuning.TuningPitches();
    if (instrument.IsStandard(pitches))
        return instrument.Name();
    const TuningPreset* preset = instrument.TuningOf(pitches);
    return instrument.Name() + ", " + (preset != nullptr ? preset->name + " (" : "tuned ") +
           instrument.TuningText(pitches) + (preset != nullptr ? ")" : "");
}

SongbookSong SongbookSongOf(const PlayedSong& song, const SongOptions& options)
{
    SongbookSong page;
    page.title = song.played.title;
    page.byline = song.played.subtitle;
    if (!song.played.artist.empty())
        page.byline += (page.byline.empty() ? "" : " - ") + song.played.artist;
    if (!song.played.key.empty())
        page.facts = "Key: " + song.played.key;
    if (song.capo > 0)
        page.facts += (page.facts.empty() ? "" : "   ") + CapoLineText(song.capo);
    // A guitar in standard tuning goes without saying; any other instrument or tuning is named,
    // since the diagrams are of its strings.
    if (&options.tuning.GetInstrument() != &Instrument::Guitar() ||
        !Instrument::Guitar().IsStandard(options.tuning.TuningPitches()))
        page.facts += (page.facts.empty() ? "" : "   ") + InstrumentOfDiagramsText(options.tuning);
    for (const SongChordVoicing& chord : song.chords) {
        if (!chord.found)
            continue;
        const CChordShape shape = VoicingChordShape(chord.voicing, chord.fingered.name, options.tuning, kDiagramFrets);
        page.diagrams.push_back(CDiagramWriter::Write(ShapeView(shape), chord.fingered.text, DiagramOptions {}));
    }
    std::map<std::string, std::string> fingered;
    for (const SongChordVoicing& chord : song.chords)
        fingered[chord.symbol.text] = chord.fingered.text;
    page.blocks = SongSheetBlocks(song.song, [&](const SongChord& chord) {
        const auto found = fingered.find(chord.text);
        return found == fingered.end() ? chord.text : found->second;
    });
    return page;
}

bool LetterPageOption(const ToolArguments& args)
{
    const std::string page = args.Value("page").value_or("a4");
    if (page != "a4" && page != "letter")
        throw ToolArguments::UsageError("--page must be a4 or letter, not '" + page + "'");
    return page == "letter";
}

int WriteSongbookPdf(const std::string& command, const std::string& out, std::vector<SongbookSong> songs,
                     const std::string& title, bool letter)
{
#if defined(QUORVEL_HAVE_RENDER) && defined(QUORVEL_TOOL_RENDER_HELPER)
    const COffscreenGuiSession session;
    const std::string pdf = CSongbook(std::move(songs), title).RenderPdf(letter ? SheetPage::Letter : SheetPage::A4);
    if (pdf.empty()) {
        std::cerr << "quorvel-tool " << command << ": the songbook could not be made\n";
        return kExitFileError;
    }
    if (!WriteFileAtomically(out, pdf)) {
        std::cerr << "quorvel-tool " << command << ": " << out << " cannot be written\n";
        return kExitFileError;
    }
    return kExitOk;
#elif defined(QUORVEL_HAVE_RENDER)
    // The light program draws nothing: the helper beside it runs the whole command again.
    (void)command, (void)out, (void)songs, (void)title, (void)letter;
    return RunInRenderHelper();
#else
    (void)out, (void)songs, (void)title, (void)letter;
    throw ToolArguments::UsageError("this quorvel-tool is built without the rendering library, which " + command +
                                    " needs for a PDF");
#endif
}
