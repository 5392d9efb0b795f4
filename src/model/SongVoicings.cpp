/*
 * Chooses a fingering for each chord of a song on a given instrument and turns fingerings back
 * into {define} entries. SongChordVoicings takes each chord in order of use and moves it to the
 * fingered pitch, counting capo and transposes. It prefers the song's own define when the defines
 * fit the instrument and tuning, otherwise it asks the SongVoicingFinder for its best voicing,
 * collecting warnings on the way. SongCapoTotals rates capos through the same finder cache, and
 * SongWithDefines writes the chosen voicings back through DefineOfVoicing. Define frets and
 * Voicing rows index the strings in opposite orders, so each conversion reverses the index.
 */
#include "model/SongVoicings.h"

#include "model/ChordShape.h"
#include "model/Notes.h"
#include "model/ShapeView.h"
#include "model/SongTransposer.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace {

// True when the frets sound every required note of the chord and nothing outside it.
bool SoundsChord(const Voicing& voicing, const ChordName& chord, const VoicingFilter& filter)
{
    // One bit per sounding pitch, from each string's open pitch plus its fret; muted strings and
    // strings without an open pitch add nothing.
    IntervalSet sounding = 0;
    for (int row = 0; row < filter.StringCount(); ++row) {
        const int fret = voicing.frets[static_cast<size_t>(row)];
        const int open = filter.OpenPitch(row);
        if (fret >= 0 && open >= 0)
            sounding |= IntervalBit(open + fret);
    }
    const IntervalSet required = chord.RequiredNotes();
    // Every required note must sound, and no note outside the chord's notes may.
    return (sounding & required) == required && (sounding & static_cast<IntervalSet>(~chord.Notes())) == 0;
}

ChordName Moved(ChordName name, int semitones)
{
    // Adding kNoteCount after % makes a negative shift positive before the final wrap; a bass of
    // -1 is left alone.
    name.root = (name.root + semitones % kNoteCount + kNoteCount) % kNoteCount;
    if (name.bass >= 0)
        name.bass = (name.bass + semitones % kNoteCount + kNoteCount) % kNoteCount;
    return name;
}

} // namespace

namespace {

void CountOpenStringsAndPosition(Voicing& voicing)
{
    voicing.openStrings = 0;
    voicing.position = 0;
    for (const int fret : voicing.frets) {
        if (fret == 0)
            ++voicing.openStrings;
        // position is the lowest fretted fret, or 0 when every string is open or muted.
        if (fret > 0)
            voicing.position = voicing.position == 0 ? fret : std::min(voicing.position, fret);
    }
}

} // namespace

std::optional<Voicing> VoicingOfDefine(const SongDefine& define, int strings)
{
    const std::vector<int> frets = define.AbsoluteFrets();
    // A define must give exactly one fret per string of this instrument, or it is not used.
    if (frets.size() != static_cast<size_t>(strings) || strings > kMaxStringCount)
        return std::nullopt;
    Voicing voicing;
    // The define's i-th fret goes to row strings-1-i, the opposite end of the rows.
    for (int i = 0; i < strings; ++i)
        voicing.frets[static_cast<size_t>(strings - 1 - i)] = frets[static_cast<size_t>(i)];
    voicing.fingering.fingers = StringsOf(strings, -1);
    // Fingers from the define are used only when there is one per string; open and muted strings
    // keep their fret value in place of a finger.
    if (define.fingers.size() == frets.size()) {
        for (int i = 0; i < strings; ++i) {
            const size_t row = static_cast<size_t>(strings - 1 - i);
            voicing.fingering.fingers[row] =
                voicing.frets[row] <= 0 ? voicing.frets[row] : define.fingers[static_cast<size_t>(i)];
        }
    } else if (const auto fingering = FingerVoicing(voicing.frets)) {
        // Without fingers for every string, FingerVoicing works them out.
        voicing.fingering = *fingering;
    } else {
        // If that fails, fretted strings get finger 0, while open and muted strings get their fret
        // value.
        for (int row = 0; row < strings; ++row)
            voicing.fingering.fingers[static_cast<size_t>(row)] = std::min(voicing.frets[static_cast<size_t>(row)], 0);
    }
    CountOpenStringsAndPosition(voicing);
    return voicing;
}


std::optional<Voicing> VoicingOfShape(const ShapeView& view)
{
    Voicing voicing;
    for (int row = 0; row < view.StringCount(); ++row) {
        int marked = -1;
        // A string with no mark stays -1 (muted), and a second mark on any string refuses the
        // whole shape.
        for (int fret = 0; fret < kFretCount; ++fret) {
            if (!view.At(row, fret).IsMarked())
                continue;
            // Two marks on one string are a scale or a run, no chord a define can name.
            if (marked >= 0)
                return std::nullopt;
            marked = fret;
        }
        voicing.frets[static_cast<size_t>(row)] = marked;
        const std::string& mark = view.Mark(row, std::max(marked, 0));
        // A fretted string takes its finger from a one-character mark '1' to '4', and 0 otherwise.
        const bool finger = marked > 0 && mark.size() == 1 && mark[0] >= '1' && mark[0] <= '4';
        voicing.fingering.fingers[static_cast<size_t>(row)] = marked <= 0 ? marked : finger ? mark[0] - '0' : 0;
    }
    // A view with no mark on any string gives no voicing.
    if (std::all_of(voicing.frets.begin(), voicing.frets.end(), [](int fret) { return fret < 0; }))
        return std::nullopt;
    CountOpenStringsAndPosition(voicing);
    return voicing;
}

std::optional<SongDefine> DefineOfShape(const CChordShape& shape, const ShapeView& view)
{
    const std::optional<Voicing> voicing = VoicingOfShape(view);
    if (!voicing)
        return std::nullopt;
    // A moveable shape is named with its base note before the chord name, and anything from " ("
    // on is cut, so "Am7 (barre)" becomes "Am7".
    const std::string name = shape.IsMoveable() ? NoteName(shape.GetBaseNote()) + shape.GetChordName() : shape.GetChordName();
    return DefineOfVoicing(name.substr(0, name.find(" (")), *voicing);
}

std::vector<SongChordVoicing> SongChordVoicings(const Song& song, const SongPlaying& playing,
                                                SongVoicingFinder& finder, std::vector<SongWarning>& warnings)
{
    // The total shift from written to sounding; the fingered chords are that shift less the new
    // capo.
    const int toSounding = song.capo + song.transpose + playing.transpose;
    const NoteSpelling soundingSpelling = MovedSpelling(song, toSounding);
    const NoteSpelling fingeredSpelling = MovedSpelling(song, toSounding - playing.capo);
    // The song's shapes by name (the first of a name counts, as it comes first in the file).
    std::unordered_map<std::string_view, const SongDefine*> defines;
    // The string_view keys point into song.defines, which outlives the map; defines that name no
    // frets give no shape.
    for (const SongDefine& define : song.defines)
        if (!define.frets.empty())
            defines.try_emplace(define.name, &define);
    // Shapes written for another instrument or tuning would finger wrong notes here, so all of
    // them are dropped after one warning.
    if (!defines.empty() && !SongDefinesFit(song, finder.GetInstrument(), finder.Pitches())) {
        // An empty instrument means guitar, as in SongDefinesFit.
        const Instrument* written = Instrument::Find(song.instrument.empty() ? "guitar" : song.instrument);
        const std::string writtenFor = written == nullptr ? "an instrument named '" + song.instrument + "'"
                                                          : "the " + written->Id();
        warnings.push_back({0, "the song's chord shapes are for " + writtenFor +
                                   (song.tuning.empty() ? " in standard tuning" : " in " + song.tuning) +
                                   "; each chord is voiced for the " + finder.GetInstrument().Id() + " in " +
                                   finder.GetInstrument().TuningText(finder.Pitches()) + " instead"});
        defines.clear();
    }
    std::vector<SongChordVoicing> result;
    for (const SongChordUse& use : ChordsInOrderOfUse(song)) {
        SongChordVoicing chord;
        chord.symbol = use.chord;
        chord.uses = use.count;
        chord.sounding = TransposedSongChord(use.chord, toSounding, soundingSpelling);
        chord.fingered = TransposedSongChord(use.chord, toSounding - playing.capo, fingeredSpelling);
        // Defines are looked up by the fingered name, the chord actually shaped under the capo.
        if (const auto define = defines.find(chord.fingered.text); define != defines.end()) {
            if (auto voicing = VoicingOfDefine(*define->second, finder.Filter().StringCount())) {
                chord.found = true;
                chord.fromDefine = true;
                chord.voicing = *voicing;
                // A shape that does not sound its chord is still used, with a warning.
                if (!SoundsChord(chord.voicing, chord.fingered.name, finder.Filter()))
                    warnings.push_back({0, "the song's shape of " + chord.fingered.text + " (" +
                                               VoicingStringsText(chord.voicing.frets) + ") does not sound " +
                                               chord.fingered.text});
            }
        }
        // Also reached when a define's string count does not match the filter.
        if (!chord.found) {
            const std::vector<Voicing>& voicings = finder.VoicingsOf(chord.fingered.name);
            if (!voicings.empty()) {
                chord.found = true;
                // front() is the best voicing.
                chord.voicing = voicings.front();
            } else {
                warnings.push_back({0, "no voicing of " + chord.fingered.text + " lies within reach"});
            }
        }
        result.push_back(std::move(chord));
    }
    return result;
}

bool SongDefinesFit(const Song& song, const Instrument& instrument, const StringPitches& pitches)
{
    const Instrument* written = Instrument::Find(song.instrument.empty() ? "guitar" : song.instrument);
    // Compared by address, so Find must answer the same Instrument object the caller holds.
    if (written != &instrument)
        return false;
    if (song.tuning.empty())
        return instrument.IsStandard(pitches);
    StringPitches tuning {};
    std::string error;
    // A tuning that does not parse, or that parses to other pitches, does not fit.
    return instrument.ParseTuning(song.tuning, tuning, error) && tuning == pitches;
}

Song SongOnInstrument(Song song, const Instrument& instrument, const StringPitches& pitches)
{
    // Shapes for another instrument or tuning would be read as this one's once the meta lines
    // name it; the shapes chosen on this instrument take their place.
    if (!SongDefinesFit(song, instrument, pitches))
        std::erase_if(song.defines, [](const SongDefine& define) { return !define.frets.empty(); });
    // Only defines with frets were dropped above; name-only defines stay.
    const bool standard = instrument.IsStandard(pitches);
    // The instrument is left empty only for a guitar in standard tuning, and the tuning is left
    // empty for any standard tuning.
    song.instrument = &instrument == &Instrument::Guitar() && standard ? "" : instrument.Id();
    song.tuning = standard ? "" : instrument.TuningText(pitches);
    return song;
}

std::vector<SoundingChordUse> SoundingChordUses(const Song& song, int transpose)
{
    std::vector<SoundingChordUse> uses;
    // Moves the chord names only, to the pitch that sounds; CapoTotals compares capos from these.
    for (const SongChordUse& use : ChordsInOrderOfUse(song))
        uses.push_back({Moved(use.chord.name, song.capo + song.transpose + transpose), use.count});
    return uses;
}

std::vector<CapoTotal> SongCapoTotals(const Song& song, int transpose, SongVoicingFinder& finder)
{
    // Through the finder's cache, a fingered chord asked for at several capos is searched only
    // once; a chord with no voicing gives nullopt.
    return CapoTotals(SoundingChordUses(song, transpose), [&finder](const ChordName& fingered) -> std::optional<int> {
        const std::vector<Voicing>& voicings = finder.VoicingsOf(fingered);
        if (voicings.empty())
            return std::nullopt;
        return VoicingEffort(voicings.front());
    });
}

SongDefine DefineOfVoicing(const std::string& name, const Voicing& voicing)
{
    int lowest = 0;
    int highest = 0;
    for (const int fret : voicing.frets) {
        if (fret > 0) {
            lowest = lowest == 0 ? fret : std::min(lowest, fret);
            highest = std::max(highest, fret);
        }
    }
    SongDefine define;
    define.name = name;
    // Shapes reaching no higher than fret 4 stay at base 1, and others start at their lowest
    // fretted fret. For example, frets 5,7,7,6,5,5 reach 7, so the base is 5 and fret 7 is written
    // as 3.
    define.baseFret = highest <= 4 ? 1 : lowest;
    const int strings = StringCountOf(voicing.frets);
    for (int i = 0; i < strings; ++i) {
        const size_t row = static_cast<size_t>(strings - 1 - i);
        const int fret = voicing.frets[row];
        // Open and muted strings keep 0 or their negative value, and fingers below 0 are written
        // as 0.
        define.frets.push_back(fret > 0 ? fret - define.baseFret + 1 : fret);
        define.fingers.push_back(std::max(voicing.fingering.fingers[row], 0));
    }
    return define;
}

Song SongWithDefines(const Song& song, const std::vector<SongChordVoicing>& voicings)
{
    Song defined = song;
    std::unordered_map<std::string, size_t> indexOf; // the first define of each name
    for (size_t i = 0; i < defined.defines.size(); ++i)
        indexOf.try_emplace(defined.defines[i].name, i);
    for (const SongChordVoicing& chord : voicings) {
        // Chords with no voicing get no define.
        if (!chord.found)
            continue;
        SongDefine define = DefineOfVoicing(chord.fingered.text, chord.voicing);
        // A define of the same name is replaced in place and keeps its `rest`; new names are
        // appended at the end.
        if (const auto same = indexOf.find(define.name); same != indexOf.end()) {
            SongDefine& old = defined.defines[same->second];
            define.rest = old.rest;
            old = std::move(define);
        } else {
            defined.defines.push_back(std::move(define));
        }
    }
    return defined;
}
