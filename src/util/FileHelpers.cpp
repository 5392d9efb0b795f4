/*
 * Answers file-system questions for UTF-8 path strings without throwing: existence checks,
 * splitting paths at either separator, extensions lowered by Unicode rules, size and time lookups,
 * and reading a whole regular file under a byte limit. Queries turn their string into a path
 * through PathFromUtf8 and use the error_code overloads of std::filesystem, so failures become
 * false, empty text or 0. GetExtensionLower decodes the extension with DecodeUtf8, lowers each
 * code point through LowerCharacter and encodes it again with AppendUtf8. ReadWholeFile has a
 * POSIX form, which checks the file type both before and after a non-blocking open, and a Windows
 * form built on _wfopen_s.
 */
#include "util/FileHelpers.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <cwctype>
#include <fstream>
#include <system_error>

#include <sys/stat.h>
#if !defined(_WIN32)
#include <clocale>
#include <locale.h>
#include <wctype.h>
#include <cerrno>
#include <fcntl.h>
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
    // The bytes are reinterpreted as char8_t so that std::filesystem takes them as UTF-8 rather
    // than in the narrow locale encoding.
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
    // Only a regular file (or a link to one) is a file the program can open: a named pipe or a
    // device with a chord file's or a settings file's name would block or never end.
    return fs::is_regular_file(PathFromUtf8(path), error) && !error;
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
    // The loop stops at i == 2, so index 0 is never checked: "a/b/c" finds the separator at index
    // 3 and gives "a/b/", while "/x" finds none and comes back whole.
    for (std::size_t i = path.size(); i > 1; --i) {
        if (IsSeparator(path[i - 1]))
            return path.substr(0, i);
    }
    return path;
}

std::string GetFileNamePart(const std::string& path)
{
    for (std::size_t i = path.size(); i > 1; --i) {
        // A separator in the last position is passed over: for "a\b\" the one at index 3 is
        // skipped, the one at index 1 is found, and "b\" is returned.
        if (IsSeparator(path[i - 1]) && i != path.size())
            return path.substr(i);
    }
    return path;
}

std::string GetExtension(const std::string& path)
{
    // The dot may lie in a folder name: "a.d/file" finds the dot at index 1 and gives ".d/file".
    for (std::size_t i = path.size(); i > 1; --i) {
        if (path[i - 1] == '.')
            return path.substr(i - 1);
    }
    return {};
}

namespace {

// The lower-case form of one character by the Unicode rules, whatever locale the program runs in.
wint_t LowerCharacter(wint_t ch)
{
#if defined(_WIN32)
    return std::towlower(ch);
#else
    // Created once, on the first call; when no C.UTF-8 locale exists newlocale returns null and
    // the process locale's towlower is used instead.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return unicode ? towlower_l(ch, unicode) : std::towlower(ch);
#endif
}

// Decodes the UTF-8 sequence at text[i]; 0 when it is not well formed (that byte is then kept).
std::size_t DecodeUtf8(const std::string& text, std::size_t i, char32_t& ch)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    // Continuation bytes, the overlong two-byte leads 0xC0 and 0xC1, and leads from 0xF5 up get
    // length 0, so the caller keeps them as single bytes.
    const std::size_t length = lead < 0x80 ? 1 : (lead >= 0xC2 && lead < 0xE0) ? 2 : (lead >= 0xE0 && lead < 0xF0) ? 3
                               : (lead >= 0xF0 && lead < 0xF5) ? 4 : 0;
    // A sequence cut off by the end of the string counts as malformed.
    if (length == 0 || i + length > text.size())
        return 0;
    ch = length == 1 ? lead : length == 2 ? (lead & 0x1Fu) : length == 3 ? (lead & 0x0Fu) : (lead & 0x07u);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        ch = (ch << 6) | (next & 0x3Fu);
    }
    // Rejects overlong forms, surrogates and values past U+10FFFF: E0 80 80 decodes to 0, below
    // the three-byte minimum of 0x800, so it answers 0.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (ch < kSmallest[length] || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF))
        return 0;
    return length;
}

void AppendUtf8(std::string& text, char32_t ch)
{
    // For example U+00C4 becomes 0xC0 | (0xC4 >> 6) = 0xC3 followed by 0x80 | (0xC4 & 0x3F) =
    // 0x84.
    if (ch < 0x80) {
        text += static_cast<char>(ch);
    } else if (ch < 0x800) {
        text += static_cast<char>(0xC0 | (ch >> 6));
        text += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        text += static_cast<char>(0xE0 | (ch >> 12));
        text += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (ch >> 18));
        text += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

} // namespace

std::string GetExtensionLower(const std::string& path)
{
    const std::string extension = GetExtension(path);
    std::string lower;
    lower.reserve(extension.size());
    for (std::size_t i = 0; i < extension.size();) {
        char32_t ch = 0;
        const std::size_t length = DecodeUtf8(extension, i, ch);
        if (length == 0) {
            // Not UTF-8: the byte stays as it is.
            lower += extension[i];
            ++i;
            continue;
        }
        // Where wchar_t is 16 bits, a code point above U+FFFF does not fit in one wide character,
        // so it is kept unchanged rather than passed to towlower.
        const wint_t lowered = (sizeof(wchar_t) < 4 && ch > 0xFFFF) ? static_cast<wint_t>(ch)
                                                                    : LowerCharacter(static_cast<wint_t>(ch));
        AppendUtf8(lower, static_cast<char32_t>(lowered));
        i += length;
    }
    return lower;
}

bool GetFileSizeValue(const std::string& path, std::uint32_t& size)
{
    // Reset first so that every false answer leaves 0 in size.
    size = 0;
    if (path.empty())
        return false;
    std::error_code error;
    const fs::path fsPath = PathFromUtf8(path);
    const fs::file_status status = fs::status(fsPath, error);
    if (error || !fs::exists(status))
        return false;
    // An existing folder or other non-regular entry answers true with size 0.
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
    // file_clock::to_sys converts to system_clock, whose epoch is 1970-01-01 UTC, so the count is
    // Unix seconds.
    const auto system = std::chrono::file_clock::to_sys(written);
    return std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count();
}

std::string GetFileDateText(const std::string& path)
{
    if (path.empty())
        return {};
    const fs::path fsPath = PathFromUtf8(path);
    std::error_code error;
    // Without this check a missing file would print as the local time of the epoch, because
    // GetFileTimeValue answers 0 on failure.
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
    // tm_year counts from 1900 and tm_mon from 0, hence the corrections; the 19 characters fit
    // well within 64 bytes.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

#if !defined(_WIN32)

bool ReadWholeFile(const std::string& path, std::string& bytes, std::size_t maxBytes)
{
    bytes.clear();
    if (path.empty())
        return false;
    // Only regular files are read, a link to one included. A named pipe would keep open() and
    // read() waiting for a writer forever, and a device may never end; both are refused before
    // they are opened, and the open itself does not wait, in case the name changed meanwhile.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    // Type and size are checked again on the open descriptor, since the name may have been
    // replaced between stat and open; a file already over maxBytes is refused without reading.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
              static_cast<std::uint64_t>(info.st_size) <= maxBytes;
    if (ok) {
        // The size is only a first guess: the file may grow while it is read, so reading goes on
        // to its end, but never past the limit.
        bytes.resize(std::min(static_cast<std::size_t>(info.st_size), maxBytes) + 1);
        std::size_t filled = 0;
        for (;;) {
            // A full buffer means more may follow: it grows by doubling up to maxBytes + 1, and
            // filling that proves the file is over the limit. With maxBytes 10 and st_size 4 the
            // buffer is 5, then 10, then 11 bytes, and filling all 11 fails.
            if (filled == bytes.size()) {
                if (filled > maxBytes) {
                    ok = false;
                    break;
                }
                bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
            }
            const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
            if (got < 0) {
                // An interrupted read is retried instead of ending the read as a failure.
                if (errno == EINTR)
                    continue;
                ok = false;
                break;
            }
            if (got == 0)
                break;
            filled += static_cast<std::size_t>(got);
        }
        ok = ok && filled <= maxBytes;
        // On failure bytes is left empty, not partly filled.
        bytes.resize(ok ? filled : 0);
    }
    ::close(fd);
    return ok;
}

#else

bool ReadWholeFile(const std::string& path, std::string& bytes, std::size_t maxBytes)
{
    bytes.clear();
    if (path.empty())
        return false;
    std::error_code error;
    const fs::path fsPath = PathFromUtf8(path);
    if (!fs::is_regular_file(fsPath, error))
        return false;
    std::FILE* file = nullptr;
    if (_wfopen_s(&file, fsPath.c_str(), L"rb") != 0 || !file)
        return false;
    std::setvbuf(file, nullptr, _IONBF, 0);
    bool ok = true;
    std::size_t filled = 0;
    std::size_t capacity = 4096;
    for (;;) {
        bytes.resize(capacity);
        filled += std::fread(bytes.data() + filled, 1, capacity - filled, file);
        // A short fread means end of file or an error, and ferror tells them apart; a full buffer
        // grows by doubling from 4096, capped at maxBytes + 1.
        if (filled < capacity) {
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
    bytes.resize(ok ? filled : 0);
    return ok;
}

#endif
