/*
 * Reads a song's {define} lines as chords of one instrument in one tuning, then saves each
 * readable one as a chord file in the user's folder. ReadSongDefineChords first checks that the
 * song's shapes fit the tuning. It then reads each define either as a chord name with a voicing or
 * as a problem, and Keepable counts the readable ones. KeepSongDefines builds on that reading: it
 * passes each readable define to KeepChordShape together with a cached chord list that it lists
 * again only after a save.
 */
#include "library/SongDefineKeeper.h"

#include "model/ChordShape.h"
#include "model/SongVoicings.h"
#include "model/VoicingShape.h"
#include "util/TextEncoding.h"

#include <algorithm>
#include <optional>

int SongDefineChords::Keepable() const
{
    // A song that does not fit counts as having nothing keepable, whatever the chords hold.
    if (!bFits)
        return 0;
    return static_cast<int>(std::count_if(chords.begin(), chords.end(), [](const SongDefineChord& define) {
        return define.problem == SongDefineChord::Problem::None;
    }));
}

SongDefineChords ReadSongDefineChords(const Song& song, const CChordShape& tuning)
{
    SongDefineChords read;
    // The fit check is skipped for a song without defines, so such a song reads as fitting with an
    // empty list.
    if (!song.defines.empty() && !SongDefinesFit(song, tuning.GetInstrument(), tuning.TuningPitches())) {
        read.bFits = false;
        return read;
    }
    for (const SongDefine& define : song.defines) {
        SongDefineChord chord;
        chord.strName = define.name;
        const auto name = ParseChordName(define.name, song.spelling);
        // A voicing that does not match the string count is reported before an unreadable name.
        // Chord and voicing are filled only when both succeed.
        const std::optional<Voicing> voicing = VoicingOfDefine(define, tuning.StringCount());
        if (!voicing) {
            chord.problem = SongDefineChord::Problem::WrongStringCount;
        } else if (!std::holds_alternative<ChordName>(name)) {
            chord.problem = SongDefineChord::Problem::NoChordName;
        } else {
            chord.chord = std::get<ChordName>(name);
            chord.voicing = *voicing;
        }
        // Defines with problems are kept too, so the answer lists the defines in the song's order.
        read.chords.push_back(std::move(chord));
    }
    return read;
}

std::vector<KeptSongDefine> KeepSongDefines(const Song& song, const CChordShape& tuning, const ChordKeeping& keeping,
                                            const std::function<std::vector<ChordListEntry>()>& listEverything)
{
    std::vector<KeptSongDefine> result;
    SongDefineChords read = ReadSongDefineChords(song, tuning);
    if (!read.bFits)
        return result;
    // Listing every entry reads the whole chord folder: it is listed once, and again only after a
    // chord was saved into it, so that each name still differs from those kept a moment before.
    std::optional<std::vector<ChordListEntry>> listed;
    for (SongDefineChord& define : read.chords) {
        KeptSongDefine done;
        if (define.problem == SongDefineChord::Problem::None) {
            CChordShape shape = VoicingChordShape(define.voicing, define.chord, tuning, keeping.nVisibleTabs);
            shape.Table().SetCharset(ResolveCharset(keeping.nCharset));
            // The list is asked for lazily: a song whose defines all have problems never lists the
            // folder.
            if (!listed)
                listed = listEverything();
            done.kept = KeepChordShape(keeping.strFolder, define.chord.Text(), define.chord.root, shape, *listed,
                                       keeping.bBinary);
            // Only a Kept outcome drops the cached list, so the next keepable define lists again
            // and sees the file just saved.
            if (done.kept.outcome == KeptChord::Outcome::Kept)
                listed.reset();
        }
        done.define = std::move(define);
        result.push_back(std::move(done));
    }
    return result;
}
