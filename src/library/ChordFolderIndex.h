#pragma once

#include "library/ChordFileFacts.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The chord folder's index on disk, kept like the font caches of desktop systems: the facts of
// every chord file of one folder, keyed by file name and stamp, so that a new process can build
// the chord list from the folder's metadata alone and read only the files that changed; and the
// sorted order of the list those facts give, so that it need not sort the names either.
//
// One file per folder and charset in the index folder ($XDG_CACHE_HOME/Vantory/Quorvel/). It is a
// cache, never a source of truth: a file that is damaged, truncated, written by another version,
// or made for another folder or charset is not used (Parse answers false), and the list is then
// built from the files themselves and the index written anew.
class CChordFolderIndex {
public:
    struct Record {
        std::string strName;    // file name inside the folder
        ChordFileFacts facts;
    };

    // The index folder of the user: $XDG_CACHE_HOME/Vantory/Quorvel/ ($HOME/.cache/... by
    // default); empty when no such folder can be named. Ends with "/".
    static std::string DefaultIndexDir();

    // The index file of a chord folder (named after the folder's absolute path) in strIndexDir.
    static std::string IndexFilePath(const std::string& strIndexDir, const std::string& strFolder);

    // The folder as the index records it: absolute, without "." or ".." parts or a trailing "/".
    static std::string NormalFolder(const std::string& strFolder);

    // What an index holds besides the folder and charset it was made for.
    struct Contents {
        // Records are in byte order of their names, each name once (the order of the folder
        // listing, which the chord library pairs them with in one pass).
        std::vector<Record> records;
        // The chord library's sorted order of the records' entries, kept so that a new process
        // need not sort them again; the index stores its numbers as they are.
        std::vector<std::uint32_t> order;
        // The folder's own stamp when the records name every file it held then, and it had
        // settled (so no later change can keep that stamp): while the folder still has it, its
        // names are the records' and need not be listed. All zero otherwise.
        FileStamp folderStamp;
    };

    static std::string Build(const std::string& strFolder, int nCharset, const Contents& contents);
    // False, with contents empty, for anything but a complete, undamaged index of strFolder and
    // nCharset in this version's layout, its records in that order.
    static bool Parse(std::string_view bytes, const std::string& strFolder, int nCharset, Contents& contents);

    static bool Load(const std::string& strIndexFile, const std::string& strFolder, int nCharset, Contents& contents);
    // Writes the whole index atomically (creating the index folder); false when it could not.
    static bool Save(const std::string& strIndexFile, const std::string& strFolder, int nCharset,
                     const Contents& contents);

    // The checksum that closes the file, over every byte before it.
    static std::uint64_t Checksum(std::string_view bytes);

    // Raised whenever the layout or the meaning of a field changes; older files are then ignored.
    // 3: each record names its instrument; 4: the folder's own stamp. An index written before is
    // rebuilt.
    static constexpr std::uint32_t kVersion = 4;
    // An index larger than this is not one this program wrote for any sensible folder.
    static constexpr std::size_t kMaxIndexBytes = 256u * 1024 * 1024;
};
