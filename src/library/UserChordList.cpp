#include "library/UserChordList.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

bool SameFolder(const std::string& a, const std::string& b)
{
    std::error_code error;
    const bool same = fs::equivalent(a, b, error);
    return !error && same;
}

} // namespace

std::vector<ChordListEntry> BuildChordListWithUserFolder(CChordLibrary& chosenLibrary, const std::string& strChosenFolder,
                                                         CChordLibrary& userLibrary, const std::string& strUserFolder,
                                                         const ChordListFilter& filter)
{
    std::vector<ChordListEntry> entries = chosenLibrary.BuildList(strChosenFolder, filter);
    std::error_code error;
    if (strUserFolder.empty() || !fs::is_directory(strUserFolder, error) || SameFolder(strChosenFolder, strUserFolder))
        return entries;
    std::vector<ChordListEntry> own = userLibrary.BuildList(strUserFolder, filter);
    entries.insert(entries.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
    return entries;
}

bool IsEntryInFolder(const ChordListEntry& entry, const std::string& strFolder)
{
    if (strFolder.empty())
        return false;
    const fs::path folder = fs::path(strFolder).lexically_normal();
    const fs::path parent = fs::path(entry.strPath).lexically_normal().parent_path();
    // "a/b/" normalizes to "a/b/" with an empty last part; compare without it.
    return parent == (folder.has_filename() ? folder : folder.parent_path());
}
