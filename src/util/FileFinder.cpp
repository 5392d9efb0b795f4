#include "util/FileFinder.h"

#include "util/FileHelpers.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string_view>
#include <system_error>

#if !defined(_WIN32)
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace {

std::string LowerAscii(std::string text)
{
    for (char& ch : text) {
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch + ('a' - 'A'));
    }
    return text;
}

// lowered: the filter in lower case.
bool PassesFilter(const std::string& name, const std::string& lowered)
{
    if (lowered == "*")
        return true;
    const std::string extension = GetExtensionLower(name);
    if (extension.empty())
        return false;
    std::size_t start = 0;
    while (start <= lowered.size()) {
        std::size_t end = lowered.find(';', start);
        if (end == std::string::npos)
            end = lowered.size();
        if (lowered.compare(start, end - start, extension) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

#if !defined(_WIN32)
// Size (0 unless a regular file) and time in whole seconds from one status record.
void SizeAndTime(const struct stat& status, std::uint32_t& size, std::int64_t& time)
{
    size = 0;
    if (S_ISREG(status.st_mode)) {
        const auto bytes = static_cast<std::uintmax_t>(status.st_size);
        size = bytes > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<std::uint32_t>(bytes);
    }
    // Cut toward zero like GetFileTimeValue, so both give the same second for the same file.
    const std::chrono::nanoseconds modified =
        std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec);
    time = std::chrono::duration_cast<std::chrono::seconds>(modified).count();
}
#endif

} // namespace

void CFileFinder::SetOptions(const CFileFinderOptions& options)
{
    m_Options = options;
    m_strFilterLower = LowerAscii(options.m_strExtensionFilter);
    m_strCurrentFolder = options.m_strStartFolder;
    if (!m_strCurrentFolder.empty() && m_strCurrentFolder.back() != '/' && m_strCurrentFolder.back() != '\\')
        m_strCurrentFolder += '/';
    m_Entries.clear();
    m_nNext = 0;
    m_bOpen = false;
}

bool CFileFinder::FindFirst(std::string& path, std::uint32_t& size, std::int64_t& time)
{
    path.clear();
    size = 0;
    time = 0;
    m_Entries.clear();
    m_nNext = 0;
    m_bOpen = false;
    if (m_strCurrentFolder.empty())
        return false;
    if (!ListFolder())
        return false;
    std::sort(m_Entries.begin(), m_Entries.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
    m_bOpen = true;
    // An empty folder still answers true once, as a listing that holds only "." would.
    if (!m_Entries.empty())
        Report(m_Entries[m_nNext++], path, size, time);
    return true;
}

bool CFileFinder::FindNext(std::string& path, std::uint32_t& size, std::int64_t& time)
{
    path.clear();
    size = 0;
    time = 0;
    if (!m_bOpen || m_nNext >= m_Entries.size()) {
        m_bOpen = false;
        m_Entries.clear();
        return false;
    }
    Report(m_Entries[m_nNext++], path, size, time);
    return true;
}

// A folder of thousands of chord files is listed before every chord list, so the listing asks
// the system as little as it can: the folder is read through its own handle, the kind of each
// entry comes with its name where the file system gives it, and size and time come from one
// status query relative to that handle, only when the caller wants them.
bool CFileFinder::ListFolder(std::vector<std::string>* pNames)
{
    // The names of a large folder go straight to the caller's list, without an entry each.
    const auto keep = [this, pNames](Entry&& entry) {
        if (pNames == nullptr)
            m_Entries.push_back(std::move(entry));
        else if (IsReported(entry))
            pNames->push_back(std::move(entry.name));
    };
#if defined(_WIN32)
    std::error_code error;
    fs::directory_iterator it(PathFromUtf8(m_strCurrentFolder), error);
    if (error)
        return false;
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error)
            break;
        Entry entry;
        entry.name = PathToUtf8(it->path().filename());
        std::error_code entryError;
        entry.bFolder = it->is_directory(entryError);
        if (!entry.bFolder && m_Options.m_bFileStatus) {
            const std::uintmax_t bytes = fs::file_size(it->path(), entryError);
            if (!entryError)
                entry.nSize = bytes > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<std::uint32_t>(bytes);
            entry.nTime = GetFileTimeValue(it->path());
        }
        keep(std::move(entry));
    }
    return true;
#else
    DIR* folder = ::opendir(m_strCurrentFolder.c_str());
    if (folder == nullptr)
        return false;
    const int folderHandle = ::dirfd(folder);
    while (const dirent* item = ::readdir(folder)) {
        const std::string_view name(item->d_name);
        if (name == "." || name == "..")
            continue;
        Entry entry;
        entry.name = name;
        // A link counts as what it points to, as the chord folder scan opens what it points to.
        const bool kindKnown = item->d_type != DT_UNKNOWN && item->d_type != DT_LNK;
        entry.bFolder = item->d_type == DT_DIR;
        if (!kindKnown || (!entry.bFolder && m_Options.m_bFileStatus)) {
            struct stat status {};
            if (::fstatat(folderHandle, item->d_name, &status, 0) == 0) {
                entry.bFolder = S_ISDIR(status.st_mode);
                if (!entry.bFolder && m_Options.m_bFileStatus)
                    SizeAndTime(status, entry.nSize, entry.nTime);
            }
        }
        keep(std::move(entry));
    }
    ::closedir(folder);
    return true;
#endif
}

bool CFileFinder::ListNames(std::vector<std::string>& names)
{
    names.clear();
    m_Entries.clear();
    m_nNext = 0;
    m_bOpen = false;
    if (m_strCurrentFolder.empty() || !ListFolder(&names))
        return false;
    // Filtered before sorting: the sort then moves only the names that are kept.
    std::sort(names.begin(), names.end());
    return true;
}

bool CFileFinder::IsReported(const Entry& entry) const
{
    return !entry.bFolder && !entry.name.empty() && entry.name[0] != '.' && PassesFilter(entry.name, m_strFilterLower);
}

void CFileFinder::Report(const Entry& entry, std::string& path, std::uint32_t& size, std::int64_t& time) const
{
    if (!IsReported(entry))
        return;
    path = m_strCurrentFolder + entry.name;
    size = entry.nSize;
    time = entry.nTime;
}
