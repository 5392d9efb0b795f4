#pragma once

#include "library/ChordFileFacts.h"
#include "library/ChordFolderIndex.h"
#include "model/Instrument.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CChordShape;
class CClassTable;
class CFolderHandle;

// One entry of the chord list: what the "Available chords" box shows and what choosing it opens.
struct ChordListEntry {
    std::string strDisplay;   // display name, e.g. "Dm7 (E shape)"
    // The chord file. The entries of one file share it: a moveable shape gives twelve entries,
    // and a list of tens of thousands would otherwise hold as many copies of its paths.
    std::shared_ptr<const std::string> pPath;
    // The base note the entry moves its shape to (0 = C .. 11 = B), kOwnBaseNote for its own.
    std::int8_t nBaseNote = kOwnBaseNote;
    // The instrument the shape is for: a list holds one instrument's shapes (ChordListFilter).
    const Instrument* pInstrument = &Instrument::Guitar();

    static constexpr std::int8_t kOwnBaseNote = -1;

    const std::string& Path() const { return *pPath; }
    // The name of the base note the entry moves its shape to, "" for its own.
    std::string BaseNote() const;
    // An entry with a path of its own.
    static ChordListEntry Of(std::string strDisplay, std::string strPath, int nBaseNote = kOwnBaseNote)
    {
        return {std::move(strDisplay), std::make_shared<const std::string>(std::move(strPath)),
                static_cast<std::int8_t>(nBaseNote)};
    }
};

// What the list is built from: the base-note button and the filters of the settings.
struct ChordListFilter {
    std::string strBaseNote;        // "" for all twelve base notes, else one note name
    int nFilterType = -1;           // -1 all, 0 chords only, 1 scales only, other values: all
    int nFilterDifficulty = -1;     // -1 all, 0..2 exactly that difficulty, other values: all
    std::string strFilterString;    // when not empty the chord name must contain it (case-sensitive)
    int nCharset = 65001;           // code page of the texts in the files; -1 the system's
    std::string strInstrument = "guitar"; // the instrument whose shapes are listed; "" for every one
};

// The chord library engine: scans a chord folder, expands every moveable shape to the listed
// base notes, filters, and orders the entries the way the sorted chord box shows them. The
// window's chord list, the command line and the benchmark all build their lists here.
//
// Parsed files are cached by path and file stamp (size, modification and change time in
// nanoseconds, inode), so switching base notes does not read every file again; a file added,
// changed, replaced or removed since the last build is seen at the next one (files changed moments
// before they were read are always read again, since a second change within the same clock tick
// would leave the stamp as it was). With an index folder set, the cache of a folder also lives on
// disk between runs (CChordFolderIndex), so that a new process reads only the files that changed.
//
// Files that must be read are read and parsed on all cores; the results are merged in scan order
// by the calling thread, which alone owns the cache. One object serves one thread at a time.
class CChordLibrary {
public:
    // The entries in scan order (file name order, then base notes C..B). A missing folder lists
    // nothing; files neither chord file reader accepts are skipped. Given pOrder, also the order
    // the sorted chord box shows them in, as ComboOrder(entries) gives it, but taken from the
    // folder's kept order where there is one rather than sorted again: from a valid index, or from
    // an earlier full list (every base note, no filter) of files unchanged since.
    std::vector<ChordListEntry> BuildList(const std::string& strFolder, const ChordListFilter& filter,
                                          std::vector<int>* pOrder = nullptr);

    // Row numbers of the entries in the order the sorted chord box shows them: display names
    // compared with ASCII letters folded and other bytes as they are, equal names in scan order.
    static std::vector<int> ComboOrder(const std::vector<ChordListEntry>& entries);

    // The chord box order of two lists one after the other in entries, from the order of each
    // (the second's rows counted from its own first entry, entries[first.size()]).
    static std::vector<int> MergeOrders(const std::vector<ChordListEntry>& entries, const std::vector<int>& first,
                                        const std::vector<int>& second);

    // <0, 0, >0 like strcmp, with ASCII letters compared case-insensitively.
    static int CompareDisplayNames(std::string_view a, std::string_view b);

    // Position in ComboOrder of the first entry whose display name equals strName
    // case-insensitively; -1 when there is none.
    static int FindDisplayName(const std::vector<ChordListEntry>& entries, const std::vector<int>& order,
                               std::string_view strName);

    // The window's three-column chord list table: one row per entry in scan order plus an empty
    // last row.
    static void FillChordListTable(const std::vector<ChordListEntry>& entries, CClassTable& table);

    // The folder the list is built from: the chosen folder when one is chosen and exists,
    // otherwise the default chord folder.
    static std::string ChooseFolder(bool bSpecifyChordDir, const std::string& strChordDir,
                                    const std::string& strDefaultChordDir);

    // Files larger than this are not chord files and are skipped without being read.
    static constexpr std::size_t kMaxChordFileBytes = 16u * 1024 * 1024;

    // Where folder indexes are read and written (CChordFolderIndex::DefaultIndexDir() for the
    // user's); empty, the default, keeps no index.
    void SetIndexFolder(const std::string& strIndexDir) { m_strIndexDir = strIndexDir; }
    // How many threads read files; 0, the default, uses every core.
    void SetThreadCount(unsigned nThreads) { m_nThreads = nThreads; }
    // How long after its last change a file counts as settled, so that its reading is kept. A
    // coarse file-system clock can give a file rewritten within one tick the same stamp.
    void SetSettleTime(std::int64_t nNanoseconds) { m_nSettleNs = nNanoseconds; }
    static constexpr std::int64_t kDefaultSettleNs = 2'000'000'000;

    // Forgets every file read, the folder's index included: the next build reads every file again
    // (and writes the index anew).
    void ClearCache();
    size_t CachedFileCount() const { return m_Cache.size(); }

    // What the last build did, for the curious (tests, benchmarks, the command line).
    struct BuildCounts {
        size_t nFiles = 0;        // chord files listed in the folder
        size_t nRead = 0;         // opened and read; the others were known from the cache
        bool bIndexUsed = false;  // the folder's index was loaded for this build
        bool bIndexWritten = false;
        bool bFolderListed = false;  // the folder was listed; false when its index named its files
    };
    const BuildCounts& LastBuild() const { return m_LastBuild; }

private:
    // What a worker found out about one listed file.
    struct Examined {
        bool bKept = false;                        // the cached reading still holds: nothing was read
        std::unique_ptr<ChordFileFacts> pRead;     // read now; null when gone or unreadable
    };

    // Fills results[i] for names[i] of the folder; candidates[i] is the position in m_Cache of
    // the file's cached reading, kNotCached when there is none. unchanged[c], where given, tells
    // whether the file of m_Cache[c] was found with its recorded stamp a moment ago.
    void ExamineFiles(const CFolderHandle& folder, const std::vector<std::string>& names,
                      const std::vector<std::size_t>& candidates, const std::vector<std::uint8_t>& unchanged,
                      int nCharset, std::vector<Examined>& results) const;
    using Records = std::vector<CChordFolderIndex::Record>;
    // The entries of the files of records that pass the filter, for base notes nFrom..nTo, in scan
    // order; firstRows[k] becomes the row of the first entry of records[k], -1 when it has none.
    static std::vector<ChordListEntry> ListEntries(const Records& records, const std::string& strFolder,
                                                   const ChordListFilter& filter, int nFrom, int nTo,
                                                   std::vector<int>& firstRows);
    // Takes over the records of the folder's index, and the order it keeps, when it could be
    // loaded and the order is the order of its records.
    void UseIndex(bool bLoaded, CChordFolderIndex::Contents&& contents, int nCharset);
    // How many readings of m_Cache are settled readings in nCharset, the ones an index keeps.
    std::size_t TrustedCount(int nCharset) const;
    // Writes the index of the folder, of which nListed files were found in this build.
    void SaveIndex(int nCharset, std::size_t nListed);
    static constexpr std::size_t kNotCached = static_cast<std::size_t>(-1);

    // The full list of a folder holds every entry of its valid files, at every base note, with no
    // filter. Its chord box order is kept as codes of its entries: the record's position times 16
    // plus the base note a moveable shape is moved to (0..11), or kOwnNoteCode for a shape listed
    // at its own base note. Any list of the same records follows that order.
    static constexpr std::uint32_t kOwnNoteCode = 15;
    static bool IsFullList(const ChordListFilter& filter, int nFrom, int nTo);
    // The codes of the full list ListEntries made, row by row.
    static std::vector<std::uint32_t> FullListCodes(const Records& records, const std::vector<int>& firstRows,
                                                    std::size_t nRows);
    // The full list's order, sorted.
    static std::vector<std::uint32_t> SortFullList(const Records& records, const std::string& strFolder);
    // True when order holds every entry of the full list of records, and nothing else, once.
    static bool IsFullOrderOf(const std::vector<std::uint32_t>& order, const Records& records);
    // The chord box order of the entries ListEntries made from m_Cache for base notes nFrom..nTo:
    // from the full list's order when it is known, else sorted (and then kept if bFullList).
    std::vector<int> ListOrder(const std::vector<ChordListEntry>& entries, const std::vector<int>& firstRows,
                               bool bFullList, int nFrom, int nTo);
    // The order of a list ListEntries made for base notes nFrom..nTo, from the full list's.
    static std::vector<int> OrderFromFull(const std::vector<std::uint32_t>& full, const std::vector<int>& firstRows,
                                          int nFrom, int nTo);

    // The readings of the files of m_strCacheFolder, by file name in the order of the folder
    // listing (byte order), which is also the order of the index on disk: a build matches them
    // to the sorted listing in one pass and keeps exactly the files it found.
    Records m_Cache;
    // The order of m_Cache's full list while the cache is as it was when it was sorted or loaded;
    // empty when not known.
    std::vector<std::uint32_t> m_FullOrder;
    std::string m_strCacheFolder;
    std::string m_strIndexDir;
    int m_nIndexCharset = 0;       // the charset of the facts the index on disk holds
    FileStamp m_FolderStampOnDisk;  // the folder stamp the index on disk holds
    FileStamp m_ListedFolderStamp;  // the folder's settled stamp before this build listed it
    bool m_bIndexChecked = false;  // the index of the current folder was looked at
    bool m_bIndexStale = false;    // the cache holds something the index on disk lacks
    bool m_bSkipIndex = false;     // the next build reads every file, whatever the index holds
    std::int64_t m_nSettleNs = kDefaultSettleNs;
    unsigned m_nThreads = 0;
    BuildCounts m_LastBuild;
};
