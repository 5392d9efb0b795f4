#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CChordShape;
class CClassTable;

// One entry of the chord list: what the "Available chords" box shows and what choosing it opens.
struct ChordListEntry {
    std::string strDisplay;   // display name, e.g. "Dm7 (E shape)"
    std::string strPath;      // the chord file
    std::string strBaseNote;  // the base note the entry moves its shape to; "" for its own
};

// What the list is built from: the base-note button and the filters of the settings.
struct ChordListFilter {
    std::string strBaseNote;        // "" for all twelve base notes, else one note name
    int nFilterType = -1;           // -1 all, 0 chords only, 1 scales only, other values: all
    int nFilterDifficulty = -1;     // -1 all, 0..2 exactly that difficulty, other values: all
    std::string strFilterString;    // when not empty the chord name must contain it (case-sensitive)
    int nCharset = 65001;           // code page of the texts in the files; -1 the system's
};

// The chord library engine: scans a chord folder, expands every moveable shape to the listed
// base notes, filters, and orders the entries the way the sorted chord box shows them. The
// window's chord list, the command line and the benchmark all build their lists here.
//
// Parsed files are cached by path, size and modification time, so switching base notes does not
// read every file again; a file added, changed or removed since the last build is seen at the
// next one (files changed moments before they were read are always read again, since a second
// change within the same clock tick would leave size and time as they were).
class CChordLibrary {
public:
    // The entries in scan order (file name order, then base notes C..B). A missing folder lists
    // nothing; files neither chord file reader accepts are skipped.
    std::vector<ChordListEntry> BuildList(const std::string& strFolder, const ChordListFilter& filter);

    // Row numbers of the entries in the order the sorted chord box shows them: display names
    // compared with ASCII letters folded and other bytes as they are, equal names in scan order.
    static std::vector<int> ComboOrder(const std::vector<ChordListEntry>& entries);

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

    void ClearCache() { m_Cache.clear(); }
    size_t CachedFileCount() const { return m_Cache.size(); }

private:
    // What the list needs of one chord file.
    struct FileInfo {
        std::uint32_t nSize = 0;  // as the folder listing gives them
        std::int64_t nTime = 0;
        int nCharset = 0;
        bool bValid = false;      // one of the readers accepted it
        bool bTrusted = false;    // old enough to be taken from the cache next time
        std::string strChordName;
        std::string strStoredBaseNote;
        bool bMoveable = false;
        bool bScale = false;
        int nDifficulty = 0;
        unsigned nBuild = 0;      // the last list build that found the file
    };

    // The file's reading, from the cache when it is still valid; nullptr when the file is gone.
    const FileInfo* Examine(const std::string& strPath, std::uint32_t nSize, std::int64_t nTime, int nCharset,
                            CChordShape& shape);

    std::unordered_map<std::string, FileInfo> m_Cache;
    std::string m_strCacheFolder;
    std::string m_strBytes;   // the file being read, kept to reuse its memory
    unsigned m_nBuild = 0;
};
