/*
 * Builds one song's songbook page from the song as read and the song as played. The title, byline
 * and facts come from the played song and the capo. The diagrams come from the chords whose
 * voicing was found, in the order of `chords`. The lyric blocks come from the song as read, with
 * each chord symbol swapped for its fingered text through a map built from the same list.
 */
#include "render/SongbookSongBuilder.h"

#include "model/DiagramWriter.h"
#include "model/Instrument.h"
#include "model/ShapeView.h"
#include "model/SongSheetText.h"
#include "model/VoicingShape.h"
#include "util/PlaceholderText.h"

#include <map>

namespace {

// The frets a song's chord diagram shows.
constexpr int kDiagramFrets = 5;

// Joins facts with three spaces and puts none before the first, so adding "A" and then "B" gives
// "A   B".
void AddFact(std::string& facts, const std::string& fact)
{
    facts += (facts.empty() ? "" : "   ") + fact;
}

} // namespace

SongbookSong CSongbookSongBuilder::Build(const Song& song, const Song& played, int capo,
                                         const std::vector<SongChordVoicing>& chords, const CChordShape& tuning,
                                         const SongbookTexts& texts)
{
    SongbookSong page;
    page.title = played.title;
    page.byline = played.subtitle;
    if (!played.artist.empty())
        page.byline += (page.byline.empty() ? "" : " - ") + played.artist;
    if (!played.key.empty())
        AddFact(page.facts, FillPlaceholder(texts.key, played.key));
    if (capo > 0)
        AddFact(page.facts, FillPlaceholder(texts.capo, std::to_string(capo)));
    // A guitar in standard tuning goes without saying; any other instrument or tuning is named,
    // since the diagrams are of its strings.
    if (&tuning.GetInstrument() != &Instrument::Guitar() || !Instrument::Guitar().IsStandard(tuning.TuningPitches()))
        AddFact(page.facts, texts.instrument);
    for (const SongChordVoicing& chord : chords) {
        // A chord with no found voicing gets no diagram, yet it still enters the fingered map
        // below.
        if (!chord.found)
            continue;
        const CChordShape shape = VoicingChordShape(chord.voicing, chord.fingered.name, tuning, kDiagramFrets);
        page.diagrams.push_back(CDiagramWriter::Write(ShapeView(shape), chord.fingered.text, DiagramOptions {}));
    }
    // Keyed by the symbol's text, so a symbol listed twice keeps the fingered text of its last
    // entry.
    std::map<std::string, std::string> fingered;
    for (const SongChordVoicing& chord : chords)
        fingered[chord.symbol.text] = chord.fingered.text;
    // A chord missing from the map prints its own text unchanged.
    page.blocks = SongSheetBlocks(song, [&](const SongChord& chord) {
        const auto found = fingered.find(chord.text);
        return found == fingered.end() ? chord.text : found->second;
    });
    return page;
}
