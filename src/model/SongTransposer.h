#pragma once

#include "model/NoteSpelling.h"
#include "model/Song.h"

// Moving a song's chords: transposition and the capo.

// How a key writes its notes: flats for the keys written with flats (F, Bb, Eb, Ab, Db and Dm, Gm,
// Cm, Fm, Bbm, Ebm), sharps for the others.
NoteSpelling KeySpelling(int root, bool minor);

// The key of the song's chords: the {key} when it reads as one, else the first chord (a song most
// often begins on its tonic); root -1 when there is neither.
struct SongKey {
    int root = -1;
    bool minor = false;
};
SongKey KeyOfSong(const Song& song);

// The spelling of the song's chords moved by `semitones`: the spelling of the moved key, or German
// for a song read in German spelling.
NoteSpelling MovedSpelling(const Song& song, int semitones);

// Every chord and the key moved by `semitones`, spelled as the moved key writes notes. A {define}
// of a moved chord is moved along the neck when it is a moveable shape (no open string) and left
// out otherwise: an open shape of the old chord is no shape of the new one.
Song TransposedSong(const Song& song, int semitones);

// The song as played with a capo on fret `capo` after moving it by `transpose` semitones: the
// chords become the shapes fingered with that capo (what sounds, the song's own capo and
// {transpose} counted, lowered by the new capo), {capo} becomes `capo` and {transpose} 0.
Song SongWithCapo(const Song& song, int transpose, int capo);
