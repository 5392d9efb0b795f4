#include "util/FileHelpers.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <system_error>

#include <sys/stat.h>
#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

bool IsSeparator(char ch)
{
    return ch == '\\' || ch == '/';
}

} // namespace

fs::path PathFromUtf8(std::string_view path)
{
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(path.data()), path.size()));
}

std::string PathToUtf8(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

bool FileExists(const std::string& path)
{
    if (path.empty())
        return false;
    std::error_code error;
    const fs::file_status status = fs::status(PathFromUtf8(path), error);
    return !error && fs::exists(status) && !fs::is_directory(status);
}

bool FolderExists(const std::string& path)
{
    if (path.empty())
        return false;
    std::error_code error;
    return fs::is_directory(PathFromUtf8(path), error) && !error;
}

std::string GetFolderPart(const std::string& path)
{
    for (std::size_t i = path.size(); i > 1; --i) {
        if (IsSeparator(path[i - 1]))
            return path.substr(0, i);
    }
    return path;
}

std::string GetFileNamePart(const std::string& path)
{
    for (std::size_t i = path.size(); i > 1; --i) {
        if (IsSeparator(path[i - 1]) && i != path.size())
            return path.substr(i);
    }
    return path;
}

std::string GetExtension(const std::string& path)
{
    for (std::size_t i = path.size(); i > 1; --i) {
        if (path[i - 1] == '.')
            return path.substr(i - 1);
    }
    return {};
}

std::string GetExtensionLower(const std::string& path)
{
    std::string extension = GetExtension(path);
    for (char& ch : extension) {
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch + ('a' - 'A'));
    }
    return extension;
}

bool GetFileSizeValue(const std::string& path, std::uint32_t& size)
{
    size = 0;
    if (path.empty())
        return false;
    std::error_code error;
    const fs::path fsPath = PathFromUtf8(path);
    const fs::file_status status = fs::status(fsPath, error);
    if (error || !fs::exists(status))
        return false;
    if (fs::is_regular_file(status)) {
        const std::uintmax_t bytes = fs::file_size(fsPath, error);
        if (!error)
            size = bytes > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<std::uint32_t>(bytes);
    }
    return true;
}

std::int64_t GetFileTimeValue(const fs::path& path)
{
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(path, error);
    if (error)
        return 0;
    const auto system = std::chrono::file_clock::to_sys(written);
    return std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count();
}

std::string GetFileDateText(const std::string& path)
{
    if (path.empty())
        return {};
    const fs::path fsPath = PathFromUtf8(path);
    std::error_code error;
    if (!fs::exists(fsPath, error) || error)
        return {};
    const std::time_t seconds = static_cast<std::time_t>(GetFileTimeValue(fsPath));
    std::tm local{};
#if defined(_WIN32)
    if (localtime_s(&local, &seconds) != 0)
        return {};
#else
    if (!localtime_r(&seconds, &local))
        return {};
#endif
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::size_t maxBytes)
{
    bytes.clear();
    if (path.empty())
        return false;
    std::FILE* file = nullptr;
#if defined(_WIN32)
    if (_wfopen_s(&file, PathFromUtf8(path).c_str(), L"rb") != 0)
        file = nullptr;
#else
    file = std::fopen(path.c_str(), "rb");
#endif
    if (!file)
        return false;
    // One read straight into the result: no stdio buffer in between.
    std::setvbuf(file, nullptr, _IONBF, 0);
    // The size is only a first guess: the file may change meanwhile, and some files (pipes,
    // /proc) report none. Reading goes on until the end, whatever the guess said.
    std::size_t guess = 4096;
#if defined(_WIN32)
    struct _stat64 info;
    if (_fstat64(_fileno(file), &info) == 0 && info.st_size > 0)
        guess = static_cast<std::size_t>(info.st_size);
#else
    struct stat info;
    if (fstat(fileno(file), &info) == 0 && info.st_size > 0)
        guess = static_cast<std::size_t>(info.st_size);
#endif
    bool ok = true;
    std::size_t filled = 0;
    std::size_t capacity = std::min(guess, maxBytes) + 1;
    for (;;) {
        bytes.resize(capacity);
        const std::size_t got = std::fread(bytes.data() + filled, 1, capacity - filled, file);
        filled += got;
        if (filled < capacity) {
            // A folder opens but cannot be read: that is an error, not an empty file.
            ok = !std::ferror(file);
            break;
        }
        if (filled > maxBytes) {
            ok = false;
            break;
        }
        capacity = std::min(capacity * 2, maxBytes + 1);
    }
    std::fclose(file);
    if (ok)
        bytes.resize(filled);
    else
        bytes.clear();
    return ok;
}
