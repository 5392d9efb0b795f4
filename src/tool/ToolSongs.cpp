/*
 * Reads the song commands' options into SongOptions, opens a song and works out how it is played
 * into PlayedSong, and writes played songs as a PDF songbook. SongOptionsFrom checks the
 * --transpose and --capo texts first; this lets OpenPlayedSong convert a capo number without a
 * further check. The songbook writer depends on the build. The render helper draws it, the light
 * program hands the whole command line to that helper, and a build without rendering reports a
 * usage error.
 */
#include "tool/ToolSongs.h"

#include "model/Notes.h"
#include "model/SongFile.h"
#include "model/SongTransposer.h"
#include "settings/ProgramSettings.h"
#include "tool/ToolCommands.h"
#include "tool/ToolShapeFiles.h"
#include "util/AtomicFileWriter.h"

#if defined(QUORVEL_HAVE_RENDER) && defined(QUORVEL_TOOL_RENDER_HELPER)
#include "i18n/LanguageKeys.h"
#include "render/OffscreenGuiSession.h"
#include "render/Songbook.h"
#include "render/SongbookSongBuilder.h"
#else
#include "tool/ToolRenderHelper.h"
#endif

#include <iostream>

namespace {

// Beyond an octave either way a transposition only repeats one within it.
constexpr int kMaxTranspose = 12;

} // namespace

std::vector<ToolArguments::OptionRule> SongOptionRules()
{
    // The options SongOptionsFrom reads; --page is read separately, by LetterPageOption.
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
    // The check's result is discarded: only the text is kept. "best" skips it, and "13" stops here
    // with a usage error.
    if (options.capo && *options.capo != "best")
        IntInRange("--capo", *options.capo, 0, kMaxCapo);
    // options.tuning is a shape used only to carry the instrument and tuning that voicings are
    // found for.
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
    // The song's own capo stands unless --capo replaces it, either with a fret or with the best
    // one found.
    played.capo = song.capo;
    // For example, {transpose: 2} in the song and --transpose -1 give 1.
    played.transpose = song.transpose + options.transpose;
    played.warnings = song.warnings;
    SongVoicingFinder finder(options.tuning.GetInstrument(), options.tuning.TuningPitches());
    if (options.capo && *options.capo == "best") {
        // The totals stay in played.capoTotals after BestCapo has chosen from them.
        played.capoTotals = SongCapoTotals(song, options.transpose, finder);
        played.capo = BestCapo(*played.capoTotals);
    } else if (options.capo) {
        // stoi cannot fail here, because SongOptionsFrom has already checked that the text is a
        // whole number within 0..kMaxCapo.
        played.capo = std::stoi(*options.capo);
    }
    // Voicings are chosen for the capo in use, and their problems are added to the song's own
    // warnings.
    played.chords = SongChordVoicings(song, {options.transpose, played.capo}, finder, played.warnings);
    // The song as it is played: the shapes fingered with the capo in use, its {transpose} counted
    // in (so that each {define} names a chord the song holds); without a capo or a transposition
    // to apply it stays as written.
    const bool moved = options.capo || options.transpose != 0 || song.transpose != 0;
    // With no --capo and no transposition anywhere, the song is copied unchanged, even if it names
    // a capo of its own.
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
    // A standard tuning gives the name alone; a known preset gives "Name, Preset (notes)", and any
    // other tuning gives "Name, tuned notes".
    if (instrument.IsStandard(pitches))
        return instrument.Name();
    const TuningPreset* preset = instrument.TuningOf(pitches);
    return instrument.Name() + ", " + (preset != nullptr ? preset->name + " (" : "tuned ") +
           instrument.TuningText(pitches) + (preset != nullptr ? ")" : "");
}

bool LetterPageOption(const ToolArguments& args)
{
    // Defaults to a4; any text other than a4 or letter is a usage error.
    const std::string page = args.Value("page").value_or("a4");
    if (page != "a4" && page != "letter")
        throw ToolArguments::UsageError("--page must be a4 or letter, not '" + page + "'");
    return page == "letter";
}

int WriteSongbookPdf(const std::string& command, const std::string& out, const std::vector<PlayedSong>& songs,
                     const SongOptions& options, const std::string& title, bool letter)
{
#if defined(QUORVEL_HAVE_RENDER) && defined(QUORVEL_TOOL_RENDER_HELPER)
    // The command line's pages are in English, as all its output.
    const SongbookTexts texts {std::string(EnglishText(ELanguageText::FrmSong_m_sTKey)),
                               std::string(EnglishText(ELanguageText::FrmMain_m_sTCapoLine)),
                               InstrumentOfDiagramsText(options.tuning)};
    std::vector<SongbookSong> pages;
    // One page per song, in the order given.
    for (const PlayedSong& song : songs)
        pages.push_back(CSongbookSongBuilder::Build(song.song, song.played, song.capo, song.chords, options.tuning, texts));
    // The session lives until the function returns, so it covers the rendering below.
    const COffscreenGuiSession session;
    const std::string pdf = CSongbook(std::move(pages), title).RenderPdf(letter ? SheetPage::Letter : SheetPage::A4);
    // An empty result is the renderer's sign that the PDF could not be made.
    if (pdf.empty()) {
        std::cerr << "quorvel-tool " << command << ": the songbook could not be made\n";
        return kExitFileError;
    }
    // Written through WriteFileAtomically, so a failed write is reported and the command exits
    // with kExitFileError.
    if (!WriteFileAtomically(out, pdf)) {
        std::cerr << "quorvel-tool " << command << ": " << out << " cannot be written\n";
        return kExitFileError;
    }
    return kExitOk;
#elif defined(QUORVEL_HAVE_RENDER)
    // The light program draws nothing: the helper beside it runs the whole command again.
    (void)command, (void)out, (void)songs, (void)options, (void)title, (void)letter;
    // The helper receives the original command line and runs the command from its start; on
    // success, control does not return here.
    return RunInRenderHelper();
#else
    (void)out, (void)songs, (void)options, (void)title, (void)letter;
    // The command's name is used only in this message; the other parameters are unused in this
    // build.
    throw ToolArguments::UsageError("this quorvel-tool is built without the rendering library, which " + command +
                                    " needs for a PDF");
#endif
}
