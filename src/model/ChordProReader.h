#pragma once

#include "model/Song.h"

#include <string_view>

// Reads a ChordPro song (UTF-8): the song's facts ({title}/{t}, {subtitle}/{st}, {artist}, {key},
// {capo}, {tempo}, {time}, {transpose}), comments ({comment}/{c}, {comment_italic}/{ci},
// {comment_box}/{cb}), sections ({start_of_chorus}/{soc} ... {end_of_chorus}/{eoc}, the same for
// verse, bridge and tab, a tab's lines kept exactly), {chorus}, {define}, and lyrics with chords in
// brackets ("[Am]Hello"). Whatever the program does not use ({chord}, {meta}, a "#" remark, any
// other directive) is kept in its place and written back unchanged. Nothing is dropped: a symbol
// that is no chord stays as text and is listed in the warnings.
// With German spelling the chord symbols are read as German charts write them ("H7", "B").
Song ReadChordPro(std::string_view text, NoteSpelling spelling = NoteSpelling::Sharps);
