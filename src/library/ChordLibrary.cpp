#include "library/ChordLibrary.h"

#include "library/ChordFolderIndex.h"
#include "model/ChordShape.h"
#include "model/Notes.h"
#include "table/ClassTable.h"
#include "util/FileFinder.h"
#include "util/TextEncoding.h"
#include "util/FileHelpers.h"
#include "util/FileStamp.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <thread>

namespace {

// Files are handed to the reading threads in runs of this many, taken in turn, so that a thread
// slowed by a busy core does not hold up the others.
constexpr std::size_t kFilesPerTurn = 64;
// Below this many files to read, starting threads costs more than it saves.
constexpr std::size_t kFilesPerThread = 128;
constexpr unsigned kMaxThreads = 16;

unsigned char FoldAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

bool PassesFilters(const ChordListFilter& filter, const std::string& strEntry, bool bScale, int nDifficulty)
{
    if (!filter.strFilterString.empty() && strEntry.find(filter.strFilterString) == std::string::npos)
        return false;
    if ((filter.nFilterType == 0 && bScale) || (filter.nFilterType == 1 && !bScale))
        return false;
    if (filter.nFilterDifficulty >= 0 && filter.nFilterDifficulty <= 2 && nDifficulty != filter.nFilterDifficulty)
        return false;
    return true;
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
    }
}

} // namespace

void CChordLibrary::ClearCache()
{
    m_Cache.clear();
    m_bSkipIndex = true;
}

void CChordLibrary::ExamineFiles(const std::vector<std::string>& paths, const std::vector<CachedFile*>& candidates,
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
        for (;;) {
            const std::size_t from = next.fetch_add(kFilesPerTurn);
            if (from >= paths.size())
                return;
            const std::size_t to = std::min(paths.size(), from + kFilesPerTurn);
            for (std::size_t i = from; i < to; ++i) {
                Examined& result = results[i];
                CachedFile* cached = candidates[i];
                if (cached && cached->facts.bTrusted && cached->facts.nCharset == nCharset) {
                    // Known and unchanged: only the file's status is looked at, it is not opened.
                    FileStamp stamp;
                    if (GetFileStamp(paths[i], stamp) && stamp == cached->facts.stamp) {
                        result.pCached = cached;
                        continue;
                    }
                }
                ChordFileFacts& facts = result.facts;
                // Gone, unreadable or far too large for a chord file: not listed, and looked at
                // again next time. The stamp comes from the open file, so it is the stamp of the
                // bytes read.
                if (!ReadFileWithStamp(paths[i], bytes, facts.stamp, kMaxChordFileBytes))
                    continue;
                result.bRead = true;
                facts.nCharset = nCharset;
                facts.bTrusted = facts.stamp.LastChangeNs() < nSettledBefore;
                ParseFacts(bytes, shape, facts);
            }
        }
    };

    unsigned nThreads = m_nThreads != 0 ? m_nThreads : std::max(1u, std::thread::hardware_concurrency());
    nThreads = std::min({nThreads, kMaxThreads, static_cast<unsigned>(paths.size() / kFilesPerThread + 1)});
    {
        std::vector<std::jthread> helpers;
        for (unsigned t = 1; t < nThreads; ++t)
            helpers.emplace_back(work);
        work();
    }
}

void CChordLibrary::LoadIndex(const std::string& strFolder, int nCharset)
{
    std::vector<CChordFolderIndex::Record> records;
    if (!CChordFolderIndex::Load(CChordFolderIndex::IndexFilePath(m_strIndexDir, strFolder), strFolder, nCharset,
                                 records)) {
        // Missing, damaged, foreign or old: built anew from the files.
        m_bIndexStale = true;
        return;
    }
    const std::string strPrefix = FolderPrefix(strFolder);
    m_Cache.reserve(records.size());
    for (auto& record : records)
        m_Cache[strPrefix + record.strName].facts = std::move(record.facts);
    m_nIndexCharset = nCharset;
    m_LastBuild.bIndexUsed = true;
}

void CChordLibrary::SaveIndex(int nCharset)
{
    const std::string strPrefix = FolderPrefix(m_strCacheFolder);
    std::vector<CChordFolderIndex::Record> records;
    records.reserve(m_Cache.size());
    for (const auto& [strPath, cached] : m_Cache) {
        // Readings of another charset or of files that had not settled are left to the next run.
        if (!cached.facts.bTrusted || cached.facts.nCharset != nCharset || strPath.size() <= strPrefix.size())
            continue;
        records.push_back({strPath.substr(strPrefix.size()), cached.facts});
    }
    // A stable order, so that the same folder always gives the same index.
    std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a.strName < b.strName; });
    m_LastBuild.bIndexWritten =
        CChordFolderIndex::Save(CChordFolderIndex::IndexFilePath(m_strIndexDir, m_strCacheFolder), m_strCacheFolder,
                                nCharset, records);
    m_nIndexCharset = nCharset;
    // An index that could not be written is tried again after the next build that reads files.
    m_bIndexStale = !m_LastBuild.bIndexWritten;
}

std::vector<ChordListEntry> CChordLibrary::BuildList(const std::string& strFolder, const ChordListFilter& filter)
{
    std::vector<ChordListEntry> entries;
    m_LastBuild = BuildCounts();
    int nFrom = 0;
    int nTo = kNoteCount - 1;
    if (!filter.strBaseNote.empty()) {
        nFrom = nTo = NoteFromName(filter.strBaseNote);
        if (nFrom < 0)
            return entries;
    }
    const int nCharset = ResolveCharset(filter.nCharset);
    if (strFolder != m_strCacheFolder) {
        m_Cache.clear();
        m_strCacheFolder = strFolder;
        m_bIndexChecked = false;
        m_bIndexStale = false;
    }
    if (!m_bIndexChecked && !m_strIndexDir.empty()) {
        m_bIndexChecked = true;
        if (m_bSkipIndex)
            m_bIndexStale = true;
        else
            LoadIndex(strFolder, nCharset);
    }
    m_bSkipIndex = false;
    ++m_nBuild;

    // Names only: the status of each file is looked at by the threads that read them.
    CFileFinderOptions options;
    options.m_strStartFolder = strFolder;
    options.m_strExtensionFilter = ".vquor";
    options.m_bFileStatus = false;
    CFileFinder finder;
    finder.SetOptions(options);
    std::vector<std::string> paths;
    std::string strPath;
    std::uint32_t nSize = 0;
    std::int64_t nTime = 0;
    const bool bListed = finder.FindFirst(strPath, nSize, nTime);
    for (bool more = bListed; more; more = finder.FindNext(strPath, nSize, nTime)) {
        if (!strPath.empty())
            paths.push_back(std::move(strPath));
    }
    m_LastBuild.nFiles = paths.size();

    std::vector<CachedFile*> candidates(paths.size(), nullptr);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        auto found = m_Cache.find(paths[i]);
        if (found != m_Cache.end())
            candidates[i] = &found->second;
    }
    std::vector<Examined> results(paths.size());
    ExamineFiles(paths, candidates, nCharset, results);

    // The names of the base notes listed, made once rather than once per file.
    std::vector<std::string> noteNames;
    for (int u = nFrom; u <= nTo; ++u)
        noteNames.push_back(NoteName(u));

    bool bChanged = false;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        Examined& result = results[i];
        CachedFile* cached = result.pCached;
        if (!cached && result.bRead) {
            cached = candidates[i] ? candidates[i] : &m_Cache[paths[i]];
            cached->facts = std::move(result.facts);
            ++m_LastBuild.nRead;
            bChanged = true;
        }
        if (!cached)
            continue;  // gone since it was listed, or unreadable; a cached reading leaves below
        cached->nBuild = m_nBuild;
        const ChordFileFacts& facts = cached->facts;
        if (!facts.bValid)
            continue;
        const std::string& strFilePath = paths[i];
        const std::string strEntry = facts.strChordName.empty() ? GetFileNamePart(strFilePath) : facts.strChordName;
        // The filters look at the shape, not at the base note, so a rejected file is rejected for
        // every base note at once.
        if (!PassesFilters(filter, strEntry, facts.bScale, facts.nDifficulty))
            continue;
        for (const std::string& strNote : noteNames) {
            if (facts.bMoveable)
                entries.push_back({strNote + strEntry, strFilePath, strNote});
            else if (strNote == facts.strStoredBaseNote)
                entries.push_back({strEntry, strFilePath, std::string()});
        }
    }

    // Files that left the folder leave the cache too.
    bChanged |= std::erase_if(m_Cache, [this](const auto& item) { return item.second.nBuild != m_nBuild; }) > 0;
    // A folder that cannot be listed gets no index.
    if (bListed && !m_strIndexDir.empty() && (bChanged || m_bIndexStale || m_nIndexCharset != nCharset))
        SaveIndex(nCharset);
    return entries;
}

int CChordLibrary::CompareDisplayNames(std::string_view a, std::string_view b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char ca = FoldAscii(static_cast<unsigned char>(a[i]));
        const unsigned char cb = FoldAscii(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::vector<int> CChordLibrary::ComboOrder(const std::vector<ChordListEntry>& entries)
{
    // Folding every name once into one buffer lets the sort compare plain bytes.
    std::string folded;
    std::vector<std::pair<size_t, size_t>> keys;
    keys.reserve(entries.size());
    for (const auto& entry : entries) {
        keys.emplace_back(folded.size(), entry.strDisplay.size());
        for (char c : entry.strDisplay)
            folded += static_cast<char>(FoldAscii(static_cast<unsigned char>(c)));
    }
    auto key = [&](int row) {
        const auto& [offset, length] = keys[static_cast<size_t>(row)];
        return std::string_view(folded).substr(offset, length);
    };
    std::vector<int> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    // string_view compares bytes as unsigned char, as CompareDisplayNames does.
    std::stable_sort(order.begin(), order.end(), [&key](int a, int b) { return key(a) < key(b); });
    return order;
}

int CChordLibrary::FindDisplayName(const std::vector<ChordListEntry>& entries, const std::vector<int>& order,
                                   std::string_view strName)
{
    for (size_t i = 0; i < order.size(); ++i) {
        if (CompareDisplayNames(entries[static_cast<size_t>(order[i])].strDisplay, strName) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

void CChordLibrary::FillChordListTable(const std::vector<ChordListEntry>& entries, CClassTable& table)
{
    table.Clear();
    table.Create(3, static_cast<int>(entries.size()) + 1);
    for (size_t i = 0; i < entries.size(); ++i) {
        const int row = static_cast<int>(i);
        table.SetText(0, row, entries[i].strDisplay);
        table.SetText(1, row, entries[i].strPath);
        table.SetText(2, row, entries[i].strBaseNote);
    }
}

std::string CChordLibrary::ChooseFolder(bool bSpecifyChordDir, const std::string& strChordDir,
                                        const std::string& strDefaultChordDir)
{
    return bSpecifyChordDir && FolderExists(strChordDir) ? strChordDir : strDefaultChordDir;
}
