#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct CFileFinderOptions
{
    // Folder to list; a missing trailing separator is added.
    std::string m_strStartFolder;
    // Extensions with their dots separated by ";" (".vquor;.xml"), or "*" for every file.
    std::string m_strExtensionFilter = "*";
    // false: report names only (size and time 0), for a caller that looks at the files itself and
    // would otherwise pay for a second status query per file.
    bool m_bFileStatus = true;
};

// Lists the files of one folder, filtered by extension. Use: SetOptions, FindFirst once, then
// FindNext while the previous call answered true. An answer of true with an empty path is an
// entry that did not pass the filters (a folder, a hidden file, another extension): skip it.
// Entries come in byte order of their names, so a listing is the same on every run.
class CFileFinder
{
public:
    void SetOptions(const CFileFinderOptions& options);
    bool FindFirst(std::string& path, std::uint32_t& size, std::int64_t& time);
    bool FindNext(std::string& path, std::uint32_t& size, std::int64_t& time);

    // The names (without the folder) of every file FindFirst and FindNext would report, in the
    // same order, in one call; false when the folder cannot be listed. For a caller that keeps
    // the names of a large folder rather than a full path per file.
    bool ListNames(std::vector<std::string>& names);

private:
    struct Entry
    {
        std::string name;
        bool bFolder = false;
        std::uint32_t nSize = 0;
        std::int64_t nTime = 0;
    };

    // Reads the folder into m_Entries, or, given pNames, adds only the names it reports there.
    bool ListFolder(std::vector<std::string>* pNames = nullptr);
    bool IsReported(const Entry& entry) const;
    void Report(const Entry& entry, std::string& path, std::uint32_t& size, std::int64_t& time) const;

    CFileFinderOptions m_Options;
    std::string m_strFilterLower;  // the extension filter in lower case, made once
    std::string m_strCurrentFolder;
    std::vector<Entry> m_Entries;
    std::size_t m_nNext = 0;
    bool m_bOpen = false;
};
