#pragma once

#include "model/ChordName.h"
#include "model/NoteSpelling.h"
#include "model/ScaleFormula.h"

#include <string>
#include <string_view>
#include <vector>

// What sounds on the fretboard, as the namer reads it: the pitch of every marked cell (pitch
// indices as in Notes.h; a doubled note appears once per cell), whether the shape is a scale,
// and for a scale the note it is meant from (its base note; -1 when unknown).
struct SoundingNotes {
    std::vector<int> pitches;
    bool scale = false;
    int tonic = -1;
    // The lowest pitch is no bass: on a re-entrant instrument (a ukulele's high G string) the
    // strings do not rise in pitch, and chord books name its shapes without slash basses.
    bool anyBass = false;
};

// One way of reading the sounding notes as a chord.
struct ChordReading {
    ChordName name;               // root, chord type and the slash bass (-1 with the root in the bass)
    IntervalSet omitted = 0;      // tones of the chord type that do not sound, relative to the root
    IntervalSet unexplained = 0;  // sounding notes (bit 0 = C) the name does not account for
    bool rootless = false;        // the root does not sound (a jazz voicing over an absent bass)
    bool overForeignBass = false; // the upper notes form the chord, the bass is no tone of it

    // The name as a chord book writes it. A rootless reading names the chord alone, since the
    // bass it leaves to someone else is its root.
    std::string Text(NoteSpelling spelling = NoteSpelling::Sharps) const;
    // The name with every note it leaves unexplained after it, "C (+D#)": a name is never
    // shown as if it accounted for a note it does not.
    std::string Label(NoteSpelling spelling = NoteSpelling::Sharps) const;
};

// A scale shape read as a scale from its tonic.
struct ScaleReading {
    int tonic = -1;
    const ScaleFormula* scale = nullptr;

    std::string Text(NoteSpelling spelling = NoteSpelling::Sharps) const; // "A minor pentatonic"
};

// Everything the namer found, best reading first.
struct SoundingNames {
    std::vector<ChordReading> chords; // best first; empty for a scale and for what no chord explains
    ScaleReading scale;               // scale.scale is nullptr unless a scale shape was named
    IntervalSet notes = 0;            // the sounding notes, bit 0 = C
    int bass = -1;                    // the note of the lowest sounding pitch, -1 when nothing sounds

    bool IsScale() const { return scale.scale != nullptr; }
    // The note the best reading counts from: the scale's tonic or the best chord's root; -1 when
    // nothing was named.
    int Root() const;
    // The names, best first, as the window lists them.
    std::vector<std::string> Names(NoteSpelling spelling = NoteSpelling::Sharps) const;
    // The sounding notes from the root upwards (from the bass when nothing was named).
    std::vector<int> NotesFromRoot() const;
    // How a sounding note is called from the best reading's root: the chord's own label ("b3",
    // "#9", "13"), or the plain interval for a note the chord does not hold; "" when nothing was
    // named or the note does not sound.
    std::string_view IntervalLabel(int note) const;
};

// Names the sounding notes. Chords are ranked by these rules, each deciding only where the
// rules before it tie:
//  1. a name that explains every sounding note beats one that leaves a note unexplained (that
//     note is then shown after the name, see ChordReading::Label);
//  2. a reading that sounds its root beats a rootless one;
//  3. a reading that needs its 3rd or 7th left out ranks after one that needs neither ("C11"
//     without its E after "C9sus4");
//  4. the bass: root in the bass first; then the chord with a third that the upper notes form
//     over a bass note that sounds only in the bass and is neither a tone of it nor its fifth, nor a
//     third unless the chord has the other third ("Am/G", "C/Bb", "D/C", and "A/C" rather than
//     an A minor that also has C#, as chord books write a chord over a walking bass); then
//     complete inversions ("C/E", "G7/F", and "Am7/G" when the G also sounds above); then
//     inversions that leave a tone out. When the note just above the bass is a fourth up, the
//     ear hears that note as the root and the bass as its fifth: a root-position reading that
//     leaves a tone out then ranks after the complete inversions ("Csus4/G" for G C F, not a
//     "G7sus4" without its D; "C7sus4/G" for G C F Bb, not "Gm11");
//  5. fewer tones left out, not counting the ninth and eleventh of a larger chord, which chord
//     books leave out freely ("Cm11" for C Eb Bb F); 6. fewer alterations; 7. a common chord
//     type before a rare one; 8. the root nearest above the bass (a diminished seventh is
//     named from its bass); 9. the order of the formula table.
// A type of last resort ("7alt") is offered only when no other type explains every note.
// Doubled notes and octaves do not change a name, and the order of the notes above the bass
// matters only where rule 4 says. Fewer than two different notes name nothing.
SoundingNames NameSounding(const SoundingNotes& sounding);
