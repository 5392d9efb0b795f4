#pragma once

#include "util/FileStamp.h"

#include <string>

// What the chord list needs of one chord file, and the version of the file it was read from. The
// list's cache in memory and the folder's index on disk both keep these.
struct ChordFileFacts {
    FileStamp stamp;            // size, times and inode of the file that was read
    int nCharset = 0;           // the code page its texts were read with
    bool bValid = false;        // one of the chord file readers accepted it
    bool bTrusted = false;      // settled when read: may be taken again while the stamp matches
    bool bMoveable = false;
    bool bScale = false;
    int nDifficulty = 0;
    std::string strChordName;
    std::string strStoredBaseNote;
    std::string strInstrument = "guitar"; // the id of the instrument the shape is for

    bool operator==(const ChordFileFacts&) const = default;
};
