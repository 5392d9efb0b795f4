#include "library/ChordLibrary.h"
#include "library/SongDefineKeeper.h"
#include "model/ChordShape.h"
#include "model/SongFile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

// Keeping a song's {define} chords lists the whole chord folder to tell new shapes from listed
// ones. Listing reads every file, so it is asked once per keep, and again only after a define
// was saved: each define is still measured against the ones kept a moment before.
TEST(SongDefineKeeper, ListsTheFolderOnceAndAgainOnlyAfterASave)
{
    CTempFolder folder;
    const Song song = ReadSongText("{title: Three}\n"
                                   "{define: A base-fret 1 frets x 0 2 2 2 0}\n"
                                   "{define: Zz9 base-fret 1 frets x 0 2 2 1 0}\n"
                                   "{define: D base-fret 1 frets x x 0 2 3 2}\n"
                                   "{define: E base-fret 1 frets 0 2 2 1 0 0}\n"
                                   "[A]One [D]two [E]three\n");
    const CChordShape guitar;
    const ChordKeeping keeping {folder.Dir(), 12, 65001, false};
    int listings = 0;
    const auto listEverything = [&] {
        ++listings;
        ChordListFilter everything;
        everything.strInstrument.clear();
        return CChordLibrary().BuildList(folder.Dir(), everything);
    };

    struct Keep {
        const char* name;
        int listings;
        KeptChord::Outcome outcome;
    };
    // The first keep saves each of the three chords, so each next one is listed anew; the second
    // finds them all listed from a single listing and writes nothing.
    const Keep keeps[] = {{"first keep", 3, KeptChord::Outcome::Kept},
                          {"second keep", 1, KeptChord::Outcome::AlreadyListed}};
    for (const Keep& keep : keeps) {
        SCOPED_TRACE(keep.name);
        listings = 0;
        const std::vector<KeptSongDefine> done = KeepSongDefines(song, guitar, keeping, listEverything);
        ASSERT_EQ(done.size(), 4u);
        EXPECT_EQ(listings, keep.listings);
        for (const KeptSongDefine& define : done) {
            if (define.define.strName == "Zz9")
                EXPECT_EQ(define.define.problem, SongDefineChord::Problem::NoChordName);
            else
                EXPECT_EQ(define.kept.outcome, keep.outcome) << define.define.strName;
        }
    }
}
