#include "library/ChordLibrary.h"

#include "i18n/TextEncoding.h"
#include "model/ChordShape.h"
#include "model/Notes.h"
#include "table/ClassTable.h"
#include "util/FileFinder.h"
#include "util/FileHelpers.h"

#include <algorithm>
#include <chrono>
#include <numeric>

namespace {

// A file written less than this before it was read may still change within the same tick of a
// coarse file-system clock without its size or time changing, so its cached reading is not
// trusted.
constexpr auto kSettledAge = std::chrono::seconds(2);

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

const CChordLibrary::FileInfo* CChordLibrary::Examine(const std::string& strPath, int nCharset, CChordShape& shape)
{
    const auto now = std::filesystem::file_time_type::clock::now();
    const std::filesystem::path path = PathFromUtf8(strPath);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return nullptr;
    const auto time = std::filesystem::last_write_time(path, error);
    if (error)
        return nullptr;

    auto cached = m_Cache.find(strPath);
    if (cached != m_Cache.end() && cached->second.bTrusted && cached->second.nSize == size
        && cached->second.time == time && cached->second.nCharset == nCharset) {
        cached->second.nBuild = m_nBuild;
        return &cached->second;
    }

    FileInfo info;
    info.nSize = size;
    info.time = time;
    info.nCharset = nCharset;
    info.nBuild = m_nBuild;
    info.bTrusted = time < now - kSettledAge;
    if (size > 0 && size <= kMaxChordFileBytes) {
        // The XML form first: a chord file in either form is read alike whichever reader goes first.
        info.bValid = shape.LoadXmlFile(strPath) || shape.LoadBinaryFile(strPath);
        if (info.bValid) {
            info.strChordName = shape.GetChordName();
            info.strStoredBaseNote = shape.GetStoredBaseNoteName();
            info.bMoveable = shape.IsMoveable();
            info.bScale = shape.IsScale();
            info.nDifficulty = shape.GetDifficulty();
        }
    }
    FileInfo& stored = m_Cache[strPath];
    stored = std::move(info);
    return &stored;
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

    std::string strPath;
    std::uint32_t nSize = 0;
    std::int64_t nTime = 0;
    for (bool more = finder.FindFirst(strPath, nSize, nTime); more; more = finder.FindNext(strPath, nSize, nTime)) {
        if (strPath.empty())
            continue;
        const FileInfo* info = Examine(strPath, nCharset, shape);
        if (!info || !info->bValid)
            continue;
        const std::string strEntry = info->strChordName.empty() ? GetFileNamePart(strPath) : info->strChordName;
        // The filters look at the shape, not at the base note, so a rejected file is rejected for
        // every base note at once.
        if (!PassesFilters(filter, strEntry, info->bScale, info->nDifficulty))
            continue;
        for (int u = nFrom; u <= nTo; ++u) {
            std::string strNote = NoteName(u);
            if (info->bMoveable)
                entries.push_back({strNote + strEntry, strPath, std::move(strNote)});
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
    std::vector<int> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&entries](int a, int b) {
        return CompareDisplayNames(entries[static_cast<size_t>(a)].strDisplay,
                                   entries[static_cast<size_t>(b)].strDisplay) < 0;
    });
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
