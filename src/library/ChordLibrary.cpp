#include "library/ChordLibrary.h"

#include "library/ChordFolderIndex.h"
#include "model/ChordShape.h"
#include "model/Notes.h"
#include "table/ClassTable.h"
#include "util/FileFinder.h"
#include "util/TextEncoding.h"
#include "util/FileHelpers.h"
#include "util/FileStamp.h"
#include "util/FolderHandle.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

// Files are handed to the reading threads in runs of this many, taken in turn, so that a thread
// slowed by a busy core does not hold up the others.
constexpr std::size_t kFilesPerTurn = 64;
// Below this many files to read, starting threads costs more than it saves.
constexpr std::size_t kFilesPerThread = 128;
constexpr unsigned kMaxThreads = 16;

// Hands out the positions 0 .. nCount-1 in runs of kFilesPerTurn to whichever thread asks next,
// and calls each(i) for every position of the runs this thread takes.
template <typename Each>
void TakeTurns(std::atomic<std::size_t>& next, std::size_t nCount, Each&& each)
{
    for (;;) {
        const std::size_t from = next.fetch_add(kFilesPerTurn);
        if (from >= nCount)
            return;
        const std::size_t to = std::min(nCount, from + kFilesPerTurn);
        for (std::size_t i = from; i < to; ++i)
            each(i);
    }
}

bool PassesFilters(const ChordListFilter& filter, const std::string& strEntry, const ChordFileFacts& facts)
{
    const bool bScale = facts.bScale;
    const int nDifficulty = facts.nDifficulty;
    if (!filter.strInstrument.empty() && facts.strInstrument != filter.strInstrument)
        return false;
    if (!filter.strFilterString.empty() && strEntry.find(filter.strFilterString) == std::string::npos)
        return false;
    if ((filter.nFilterType == 0 && bScale) || (filter.nFilterType == 1 && !bScale))
        return false;
    if (filter.nFilterDifficulty >= 0 && filter.nFilterDifficulty <= 2 && nDifficulty != filter.nFilterDifficulty)
        return false;
    return true;
}

// Whether the instrument filter lets every shape through: only then is a list the folder's full
// list, whose order the lists of the other filters are taken from.
template <typename Records>
bool OfOneInstrument(const Records& records, const ChordListFilter& filter)
{
    if (filter.strInstrument.empty())
        return true;
    return std::all_of(records.begin(), records.end(), [&filter](const auto& record) {
        return !record.facts.bValid || record.facts.strInstrument == filter.strInstrument;
    });
}

// The folder as the folder listing writes it in front of every file name.
std::string FolderPrefix(const std::string& strFolder)
{
    if (strFolder.empty() || strFolder.back() == '/' || strFolder.back() == '\\')
        return strFolder;
    return strFolder + '/';
}

// Reads one chord file's facts from its bytes as the window opens a chord file. Only the
// attributes of row 0 are needed for the list.
void ParseFacts(std::string_view bytes, CChordShape& shape, ChordFileFacts& facts)
{
    facts.bValid = !bytes.empty() && shape.ParseChordFile(bytes) != ChordFileForm::None;
    if (facts.bValid) {
        facts.strChordName = shape.GetChordName();
        facts.strStoredBaseNote = shape.GetStoredBaseNoteName();
        facts.bMoveable = shape.IsMoveable();
        facts.bScale = shape.IsScale();
        facts.nDifficulty = shape.GetDifficulty();
        facts.strInstrument = shape.GetInstrument().Id();
    }
}

// A folder's index, loaded and checked against the files while the folder is listed: the thread
// that loads it goes on to look at the status of every file it names, and the building thread
// joins in once its listing is done (or at once, when the folder has not changed since the index
// was written and need not be listed). Checking needs only the names the index holds, and a
// status query costs as much as listing a name, so a new process's first list takes the time of
// the larger of the two rather than of both.
class IndexCheck {
public:
    // Loads the index and checks the stamps of its files (on the loading thread).
    void LoadAndCheck(const std::string& strIndexFile, const std::string& strFolder, int nCharset,
                      const CFolderHandle& folder)
    {
        m_bLoaded = CChordFolderIndex::Load(strIndexFile, strFolder, nCharset, m_Contents);
        m_Unchanged.assign(m_Contents.records.size(), 0);
        m_bReady.store(true);
        m_bReady.notify_all();
        CheckStamps(folder);
    }
    // Waits until the index is loaded (or found missing or unusable).
    void WaitLoaded() const { m_bReady.wait(false); }
    // Takes a share of the checking once the index is loaded (on the building thread).
    void HelpCheck(const CFolderHandle& folder)
    {
        WaitLoaded();
        CheckStamps(folder);
    }

    bool Loaded() const { return m_bLoaded; }
    CChordFolderIndex::Contents& Contents() { return m_Contents; }
    // Per record: its file had the recorded stamp when it was checked (bytes, not bits: two
    // threads write them).
    std::vector<std::uint8_t>& Unchanged() { return m_Unchanged; }

private:
    void CheckStamps(const CFolderHandle& folder)
    {
        TakeTurns(m_nNext, m_Contents.records.size(), [&](std::size_t i) {
            FileStamp stamp;
            m_Unchanged[i] =
                folder.GetStamp(m_Contents.records[i].strName, stamp) && stamp == m_Contents.records[i].facts.stamp;
        });
    }

    CChordFolderIndex::Contents m_Contents;
    std::vector<std::uint8_t> m_Unchanged;
    bool m_bLoaded = false;
    std::atomic<bool> m_bReady{false};
    std::atomic<std::size_t> m_nNext{0};
};

} // namespace

bool CChordLibrary::IsFullList(const ChordListFilter& filter, int nFrom, int nTo)
{
    // The filters PassesFilters applies let everything through.
    return nFrom == 0 && nTo == kNoteCount - 1 && filter.strFilterString.empty() && filter.nFilterType != 0 &&
           filter.nFilterType != 1 && (filter.nFilterDifficulty < 0 || filter.nFilterDifficulty > 2);
}

std::string ChordListEntry::BaseNote() const
{
    return nBaseNote == kOwnBaseNote ? std::string() : NoteName(nBaseNote);
}

void CChordLibrary::ClearCache()
{
    m_Cache.clear();
    m_FullOrder.clear();
    m_bSkipIndex = true;
}

void CChordLibrary::ExamineFiles(const CFolderHandle& folder, const std::vector<std::string>& names,
                                 const std::vector<std::size_t>& candidates, const std::vector<std::uint8_t>& unchanged,
                                 int nCharset, std::vector<Examined>& results) const
{
    // A reading is kept only when the file had settled before the build began: any later change
    // then gives it a later time.
    const std::int64_t nSettledBefore = FileStampNowNs() - m_nSettleNs;
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        CChordShape shape;
        shape.Table().SetCharset(nCharset);
        std::string bytes;  // the file being read, kept to reuse its memory
        TakeTurns(next, names.size(), [&](std::size_t i) {
            Examined& result = results[i];
            if (candidates[i] != kNotCached) {
                const std::size_t c = candidates[i];
                const ChordFileFacts& cached = m_Cache[c].facts;
                // Known and unchanged: only the file's status is looked at, it is not opened.
                // The files of a freshly loaded index were looked at while the folder was listed.
                FileStamp stamp;
                if (cached.bTrusted && cached.nCharset == nCharset &&
                    (c < unchanged.size() ? unchanged[c] != 0
                                          : folder.GetStamp(names[i], stamp) && stamp == cached.stamp)) {
                    result.bKept = true;
                    return;
                }
            }
            // Gone, unreadable or far too large for a chord file: not listed, and looked at
            // again next time. The stamp comes from the open file, so it is the stamp of the
            // bytes read.
            auto facts = std::make_unique<ChordFileFacts>();
            if (!folder.ReadWithStamp(names[i], bytes, facts->stamp, kMaxChordFileBytes))
                return;
            facts->nCharset = nCharset;
            facts->bTrusted = facts->stamp.LastChangeNs() < nSettledBefore;
            ParseFacts(bytes, shape, *facts);
            result.pRead = std::move(facts);
        });
    };

    unsigned nThreads = m_nThreads != 0 ? m_nThreads : std::max(1u, std::thread::hardware_concurrency());
    nThreads = std::min({nThreads, kMaxThreads, static_cast<unsigned>(names.size() / kFilesPerThread + 1)});
    {
        std::vector<std::jthread> helpers;
        for (unsigned t = 1; t < nThreads; ++t)
            helpers.emplace_back(work);
        work();
    }
}

void CChordLibrary::UseIndex(bool bLoaded, CChordFolderIndex::Contents&& contents, int nCharset)
{
    if (!bLoaded || !IsFullOrderOf(contents.order, contents.records)) {
        // Missing, damaged, foreign or old: built anew from the files.
        m_bIndexStale = true;
        return;
    }
    // The index is looked at only for a folder new to this object, whose cache is still empty.
    m_Cache = std::move(contents.records);
    m_FullOrder = std::move(contents.order);
    m_FolderStampOnDisk = contents.folderStamp;
    m_nIndexCharset = nCharset;
    m_LastBuild.bIndexUsed = true;
}

std::size_t CChordLibrary::TrustedCount(int nCharset) const
{
    return static_cast<std::size_t>(std::count_if(m_Cache.begin(), m_Cache.end(), [nCharset](const auto& record) {
        return record.facts.bTrusted && record.facts.nCharset == nCharset;
    }));
}

void CChordLibrary::SaveIndex(int nCharset, std::size_t nListed)
{
    // Readings of another charset or of files that had not settled are left to the next run. The
    // cache is in name order already, so the same folder always gives the same index.
    CChordFolderIndex::Contents contents;
    Records& records = contents.records;
    records.reserve(m_Cache.size());
    for (const auto& record : m_Cache) {
        if (record.facts.bTrusted && record.facts.nCharset == nCharset)
            records.push_back(record);
    }
    // The order goes with the records it numbers: the cache's own when every reading is saved.
    const bool bWholeCache = records.size() == m_Cache.size();
    if (bWholeCache && m_FullOrder.empty())
        m_FullOrder = SortFullList(m_Cache, m_strCacheFolder);
    contents.order = bWholeCache ? m_FullOrder : SortFullList(records, m_strCacheFolder);
    // Only an index that names every file listed may stand in for the listing.
    if (records.size() == nListed)
        contents.folderStamp = m_ListedFolderStamp;
    m_LastBuild.bIndexWritten = CChordFolderIndex::Save(CChordFolderIndex::IndexFilePath(m_strIndexDir, m_strCacheFolder),
                                                        m_strCacheFolder, nCharset, contents);
    if (m_LastBuild.bIndexWritten) {
        m_nIndexCharset = nCharset;
        m_FolderStampOnDisk = contents.folderStamp;
    }
    // An index that could not be written is tried again after the next build.
    m_bIndexStale = !m_LastBuild.bIndexWritten;
}

std::vector<ChordListEntry> CChordLibrary::BuildList(const std::string& strFolder, const ChordListFilter& filter,
                                                     std::vector<int>* pOrder)
{
    m_LastBuild = BuildCounts();
    int nFrom = 0;
    int nTo = kNoteCount - 1;
    if (!filter.strBaseNote.empty()) {
        nFrom = nTo = NoteFromName(filter.strBaseNote);
        if (nFrom < 0)
            return {};
    }
    const int nCharset = ResolveCharset(filter.nCharset);
    if (strFolder != m_strCacheFolder) {
        m_Cache.clear();
        m_FullOrder.clear();
        m_strCacheFolder = strFolder;
        m_bIndexChecked = false;
        m_bIndexStale = false;
    }
    bool bLoadIndex = false;
    if (!m_bIndexChecked && !m_strIndexDir.empty()) {
        m_bIndexChecked = true;
        bLoadIndex = !m_bSkipIndex;
        if (m_bSkipIndex)
            m_bIndexStale = true;
    }
    m_bSkipIndex = false;
    const CFolderHandle folder(FolderPrefix(strFolder));
    // The folder's own stamp, taken before it is listed, so that a name added or removed after
    // this moment gives it another. A folder changed within the settling time may yet change
    // again within the same clock tick and keep its stamp: its stamp is not kept.
    FileStamp folderStamp;
    if (!folder.GetOwnStamp(folderStamp) || folderStamp.LastChangeNs() >= FileStampNowNs() - m_nSettleNs)
        folderStamp = FileStamp();
    m_ListedFolderStamp = folderStamp;
    // On a folder's first build its index is read, and its files checked, while the folder is
    // listed: neither needs the other.
    IndexCheck index;
    std::jthread indexReader;
    if (bLoadIndex) {
        auto load = [&index, &folder, &strFolder, nCharset,
                     strIndexFile = CChordFolderIndex::IndexFilePath(m_strIndexDir, strFolder)] {
            index.LoadAndCheck(strIndexFile, strFolder, nCharset, folder);
        };
        if (m_nThreads == 1)
            load();
        else
            indexReader = std::jthread(load);
    }

    // Names only, in byte order: the status of each file is looked at by the threads that read
    // them, through the folder's own handle. A folder that still has the stamp its index recorded
    // holds the index's names: no name was added, removed or renamed since.
    std::vector<std::string> names;
    bool bListed = false;
    if (bLoadIndex && folderStamp != FileStamp()) {
        index.WaitLoaded();
        const CChordFolderIndex::Contents& contents = index.Contents();
        if (index.Loaded() && contents.folderStamp == folderStamp) {
            names.reserve(contents.records.size());
            for (const auto& record : contents.records)
                names.push_back(record.strName);
            bListed = true;
        }
    }
    if (!bListed) {
        CFileFinderOptions options;
        options.m_strStartFolder = strFolder;
        options.m_strExtensionFilter = ".vquor";
        options.m_bFileStatus = false;
        CFileFinder finder;
        finder.SetOptions(options);
        bListed = finder.ListNames(names);
        m_LastBuild.bFolderListed = true;
    }
    m_LastBuild.nFiles = names.size();
    std::vector<std::uint8_t> unchanged;
    if (bLoadIndex) {
        if (indexReader.joinable()) {
            index.HelpCheck(folder);
            indexReader.join();
        }
        const bool bLoaded = index.Loaded();
        UseIndex(bLoaded, std::move(index.Contents()), nCharset);
        if (bLoaded)
            unchanged = std::move(index.Unchanged());
    }

    // The cache and the listing are both in name order: one pass pairs them.
    std::vector<std::size_t> candidates(names.size(), kNotCached);
    for (std::size_t i = 0, c = 0; i < names.size() && c < m_Cache.size(); ++i) {
        while (c < m_Cache.size() && m_Cache[c].strName < names[i])
            ++c;
        if (c < m_Cache.size() && m_Cache[c].strName == names[i])
            candidates[i] = c++;
    }
    std::vector<Examined> results(names.size());
    if (!names.empty())
        ExamineFiles(folder, names, candidates, unchanged, nCharset, results);

    // The cache becomes the files found now, in listing order; files that left the folder, or
    // can no longer be read, leave it.
    const bool bAnyRead = std::any_of(results.begin(), results.end(), [](const Examined& r) { return r.pRead != nullptr; });
    std::size_t nKept = 0;
    const std::size_t nWasCached = m_Cache.size();
    if (!bAnyRead) {
        // Readings that still hold keep their order, so the cache shrinks where it is.
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (!results[i].bKept)
                continue;
            if (candidates[i] != nKept)
                m_Cache[nKept] = std::move(m_Cache[candidates[i]]);
            ++nKept;
        }
        m_Cache.erase(m_Cache.begin() + static_cast<std::ptrdiff_t>(nKept), m_Cache.end());
    } else {
        std::vector<CChordFolderIndex::Record> found;
        found.reserve(names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            Examined& result = results[i];
            if (result.bKept) {
                found.push_back(std::move(m_Cache[candidates[i]]));
                ++nKept;
            } else if (result.pRead) {
                found.push_back({std::move(names[i]), std::move(*result.pRead)});
                ++m_LastBuild.nRead;
            }
        }
        m_Cache = std::move(found);
    }
    const bool bChanged = m_LastBuild.nRead > 0 || nKept != nWasCached;
    if (bChanged)
        m_FullOrder.clear();
    results = std::vector<Examined>();

    std::vector<int> firstRows;
    std::vector<ChordListEntry> entries = ListEntries(m_Cache, strFolder, filter, nFrom, nTo, firstRows);
    if (pOrder != nullptr) {
        const bool bFullList = IsFullList(filter, nFrom, nTo);
        const bool bOneInstrument = OfOneInstrument(m_Cache, filter);
        // A folder of several instruments: the full list's order, sorted once, serves this list, the
        // lists of every other filter and the index.
        if (bFullList && !bOneInstrument && m_FullOrder.empty())
            m_FullOrder = SortFullList(m_Cache, strFolder);
        *pOrder = ListOrder(entries, firstRows, bFullList && bOneInstrument, nFrom, nTo);
    }

    // An index without the folder's present stamp is written again once it can name every file,
    // so that the next process need not list the folder.
    if (folderStamp != FileStamp() && m_FolderStampOnDisk != folderStamp && TrustedCount(nCharset) == names.size())
        m_bIndexStale = true;
    // A folder that cannot be listed gets no index.
    if (bListed && !m_strIndexDir.empty() && (bChanged || m_bIndexStale || m_nIndexCharset != nCharset))
        SaveIndex(nCharset, names.size());
    return entries;
}

std::vector<ChordListEntry> CChordLibrary::ListEntries(const Records& records, const std::string& strFolder,
                                                      const ChordListFilter& filter, int nFrom, int nTo,
                                                      std::vector<int>& firstRows)
{
    // The names of the base notes listed, made once rather than once per file.
    std::vector<std::string> noteNames;
    for (int u = nFrom; u <= nTo; ++u)
        noteNames.push_back(NoteName(u));

    // A shape without a name is listed under its file's name.
    const std::string strPrefix = FolderPrefix(strFolder);
    std::string strUnnamed;
    auto entryName = [&](const CChordFolderIndex::Record& record) -> const std::string& {
        if (!record.facts.strChordName.empty())
            return record.facts.strChordName;
        strUnnamed = GetFileNamePart(strPrefix + record.strName);
        return strUnnamed;
    };
    // How many entries each file gives, so that the list is made in one allocation.
    firstRows.assign(records.size(), -1);
    std::size_t nEntries = 0;
    for (std::size_t k = 0; k < records.size(); ++k) {
        const ChordFileFacts& facts = records[k].facts;
        if (!facts.bValid)
            continue;
        const std::string& strEntry = entryName(records[k]);
        // The filters look at the shape, not at the base note, so a rejected file is rejected for
        // every base note at once.
        if (!PassesFilters(filter, strEntry, facts))
            continue;
        const std::size_t nCount =
            facts.bMoveable ? noteNames.size()
                            : static_cast<std::size_t>(std::count(noteNames.begin(), noteNames.end(), facts.strStoredBaseNote));
        if (nCount != 0)
            firstRows[k] = static_cast<int>(nEntries);
        nEntries += nCount;
    }
    std::vector<ChordListEntry> entries;
    entries.reserve(nEntries);
    for (std::size_t k = 0; k < records.size(); ++k) {
        if (firstRows[k] < 0)
            continue;
        const CChordFolderIndex::Record& record = records[k];
        const ChordFileFacts& facts = record.facts;
        const std::string& strEntry = entryName(record);
        const auto pFilePath = std::make_shared<const std::string>(strPrefix + record.strName);
        const Instrument* pInstrument = Instrument::Find(facts.strInstrument);
        if (pInstrument == nullptr)
            pInstrument = &Instrument::Guitar();
        for (int u = nFrom; u <= nTo; ++u) {
            const std::string& strNote = noteNames[static_cast<std::size_t>(u - nFrom)];
            if (facts.bMoveable)
                entries.push_back({strNote + strEntry, pFilePath, static_cast<std::int8_t>(u), pInstrument});
            else if (strNote == facts.strStoredBaseNote)
                entries.push_back({strEntry, pFilePath, ChordListEntry::kOwnBaseNote, pInstrument});
        }
    }
    return entries;
}

void CChordLibrary::FillChordListTable(const std::vector<ChordListEntry>& entries, CClassTable& table)
{
    table.Clear();
    table.Create(3, static_cast<int>(entries.size()) + 1);
    // The last column first: storing it makes the row with room for all three cells at once.
    for (size_t i = 0; i < entries.size(); ++i) {
        const int row = static_cast<int>(i);
        table.SetText(2, row, entries[i].BaseNote());
        table.SetText(1, row, entries[i].Path());
        table.SetText(0, row, entries[i].strDisplay);
    }
}

std::string CChordLibrary::ChooseFolder(bool bSpecifyChordDir, const std::string& strChordDir,
                                        const std::string& strDefaultChordDir)
{
    return bSpecifyChordDir && FolderExists(strChordDir) ? strChordDir : strDefaultChordDir;
}
