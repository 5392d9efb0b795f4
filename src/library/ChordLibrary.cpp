#include "library/ChordLibrary.h"

#include "util/TextEncoding.h"
#include "model/ChordShape.h"
#include "model/Notes.h"
#include "table/ClassTable.h"
#include "util/FileFinder.h"
#include "util/FileHelpers.h"
#include "util/FileStamp.h"

#include <algorithm>
#include <numeric>

namespace {

// A file written less than this before it was read may still change within the same tick of a
// coarse file-system clock without its size or time changing, so its cached reading is not
// trusted.
constexpr std::int64_t kSettledAgeNs = 2'000'000'000;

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

} // namespace

const CChordLibrary::FileInfo* CChordLibrary::Examine(const std::string& strPath, std::uint32_t nSize,
                                                      std::int64_t nTime, int nCharset, CChordShape& shape)
{
    const std::int64_t now = FileStampNowNs();
    auto [cached, added] = m_Cache.try_emplace(strPath);
    FileInfo& info = cached->second;
    // The folder listing already carries size and time, so an unchanged file costs no more than
    // being listed. Seconds are fine enough: a reading is trusted only when the file was last
    // changed well before it was read, so any later change gives a later time.
    if (!added && info.bTrusted && info.nSize == nSize && info.nTime == nTime && info.nCharset == nCharset) {
        info.nBuild = m_nBuild;
        return &info;
    }

    info = FileInfo();
    info.nSize = nSize;
    info.nTime = nTime;
    info.nCharset = nCharset;
    info.nBuild = m_nBuild;
    FileStamp stamp;
    if (!ReadFileWithStamp(strPath, m_strBytes, stamp, kMaxChordFileBytes)) {
        // Gone, unreadable or far too large for a chord file: not listed, and looked at again
        // next time.
        m_Cache.erase(cached);
        return nullptr;
    }
    // Had the file changed between the listing and the reading, its time would no longer match
    // the listed one and it is read again next time.
    info.bTrusted = stamp.nModifiedNs < now - kSettledAgeNs;
    // The bytes are read as the window opens a chord file, from one reading of the file. Only
    // the attributes of row 0 are needed for the list.
    info.bValid = !m_strBytes.empty() && shape.ParseChordFile(m_strBytes) != ChordFileForm::None;
    if (info.bValid) {
        info.strChordName = shape.GetChordName();
        info.strStoredBaseNote = shape.GetStoredBaseNoteName();
        info.bMoveable = shape.IsMoveable();
        info.bScale = shape.IsScale();
        info.nDifficulty = shape.GetDifficulty();
    }
    return &info;
}

std::vector<ChordListEntry> CChordLibrary::BuildList(const std::string& strFolder, const ChordListFilter& filter)
{
    std::vector<ChordListEntry> entries;
    int nFrom = 0;
    int nTo = kNoteCount - 1;
    if (!filter.strBaseNote.empty()) {
        nFrom = nTo = NoteFromName(filter.strBaseNote);
        if (nFrom < 0)
            return entries;
    }
    if (strFolder != m_strCacheFolder) {
        m_Cache.clear();
        m_strCacheFolder = strFolder;
    }
    ++m_nBuild;

    CChordShape shape;
    const int nCharset = ResolveCharset(filter.nCharset);
    shape.Table().SetCharset(nCharset);

    CFileFinderOptions options;
    options.m_strStartFolder = strFolder;
    options.m_strExtensionFilter = ".vquor";
    CFileFinder finder;
    finder.SetOptions(options);

    // The names of the base notes listed, made once rather than once per file.
    std::vector<std::string> noteNames;
    for (int u = nFrom; u <= nTo; ++u)
        noteNames.push_back(NoteName(u));

    std::string strPath;
    std::uint32_t nSize = 0;
    std::int64_t nTime = 0;
    for (bool more = finder.FindFirst(strPath, nSize, nTime); more; more = finder.FindNext(strPath, nSize, nTime)) {
        if (strPath.empty())
            continue;
        const FileInfo* info = Examine(strPath, nSize, nTime, nCharset, shape);
        if (!info || !info->bValid)
            continue;
        const std::string strEntry = info->strChordName.empty() ? GetFileNamePart(strPath) : info->strChordName;
        // The filters look at the shape, not at the base note, so a rejected file is rejected for
        // every base note at once.
        if (!PassesFilters(filter, strEntry, info->bScale, info->nDifficulty))
            continue;
        for (const std::string& strNote : noteNames) {
            if (info->bMoveable)
                entries.push_back({strNote + strEntry, strPath, strNote});
            else if (strNote == info->strStoredBaseNote)
                entries.push_back({strEntry, strPath, std::string()});
        }
    }

    // Files that left the folder leave the cache too.
    std::erase_if(m_Cache, [this](const auto& item) { return item.second.nBuild != m_nBuild; });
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
