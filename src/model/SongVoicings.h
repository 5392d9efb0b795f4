#pragma once

#include "model/BestCapo.h"
#include "model/Song.h"
#include "model/SongVoicingFinder.h"
#include "model/VoicingFinder.h"

#include <optional>
#include <vector>

class CChordShape;
class ShapeView;

// One distinct chord of a song as played: the symbol as written, what sounds, the shape fingered,
// and the voicing chosen for it.
struct SongChordVoicing {
    SongChord symbol;   // as the song writes it
    SongChord sounding; // raised by the song's capo and the transposition
    SongChord fingered; // `sounding` lowered by the capo in use
    int uses = 0;
    bool found = false;      // a voicing was chosen
    bool fromDefine = false; // the song's own {define} of the fingered chord
    Voicing voicing;         // frets and fingers by string row (0 = the highest string)
};

// How the song is played: moved by `transpose` semitones beyond its own {transpose}, with a capo on
// fret `capo`.
struct SongPlaying {
    int transpose = 0;
    int capo = 0;
};

// The song's chords in order of first use with their voicings: the song's {define} of a fingered
// chord when it has one (a define that does not sound its chord is still the writer's choice, and
// is reported), else the finder's best. The defines count only when the song's instrument and
// tuning are the finder's (a song without a meta line is for a guitar in standard tuning); else
// the finder voices every chord, and one warning says so. Warnings go to `warnings`.
std::vector<SongChordVoicing> SongChordVoicings(const Song& song, const SongPlaying& playing,
                                                SongVoicingFinder& finder, std::vector<SongWarning>& warnings);

// True when the song's {define} shapes are for this instrument in this tuning: its
// {meta: instrument} and {meta: tuning}, the guitar and the instrument's standard tuning when it
// names none. A song that names an instrument or a tuning this program does not know fits nothing.
bool SongDefinesFit(const Song& song, const Instrument& instrument, const StringPitches& pitches);

// The song noted as played on the instrument in that tuning, as it is saved with the shapes
// chosen on it: no meta line for a six-string guitar in standard tuning, else the instrument's
// id and, when the tuning is not the instrument's standard, its pitches with octaves from the
// lowest string up. The song's own {define} shapes for another instrument or tuning are left out.
Song SongOnInstrument(Song song, const Instrument& instrument, const StringPitches& pitches);

// The sounding chords of the song (its capo and transposition counted, and `transpose` more) with
// their uses, as the best capo weighs them.
std::vector<SoundingChordUse> SoundingChordUses(const Song& song, int transpose);

// The totals of capo frets 0..7 for the song on the finder's instrument: the effort of each
// fingered chord's best voicing (VoicingEffort, never below zero), weighted by its uses.
std::vector<CapoTotal> SongCapoTotals(const Song& song, int transpose, SongVoicingFinder& finder);

// A {define}'s frets as a voicing (fingers as it gives them, else as the finder would place them);
// nullopt when it is for another number of strings than `strings` (a six-string guitar's unless
// said otherwise).
std::optional<Voicing> VoicingOfDefine(const SongDefine& define, int strings = kStringCount);
// A chord shape as a voicing, so that it can be written as a {define}: every string with at most
// one mark, its finger the mark where that is a finger number 1..4; nullopt for a scale or a run
// (two marks on a string) or an empty shape.
std::optional<Voicing> VoicingOfShape(const ShapeView& view);

// A chord shape as a song's {define}: the marks of `view` (the shape as shown), named as the chord
// list names the shape, in one word ("C (E shape)" defines C), a moveable shape at its base note;
// nullopt where VoicingOfShape has no voicing.
std::optional<SongDefine> DefineOfShape(const CChordShape& shape, const ShapeView& view);

// A {define} line's shape for a voicing: frets from the lowest string up, counted from base-fret 1
// when the shape lies within the first four frets and from its lowest fret otherwise.
SongDefine DefineOfVoicing(const std::string& name, const Voicing& voicing);

// The song with a {define} for every chord of its lyrics, from the chosen voicings; a define of
// the same name the song had is replaced.
Song SongWithDefines(const Song& song, const std::vector<SongChordVoicing>& voicings);
