#include "util/AtomicFileWriter.h"

#include "util/FileHelpers.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

std::FILE* OpenNew(const fs::path& path)
{
#if defined(_WIN32)
    std::FILE* file = nullptr;
    if (_wfopen_s(&file, path.c_str(), L"wbx") != 0)
        return nullptr;
    return file;
#else
    // "x": fail when the name exists, so a temporary file never replaces someone else's file.
    return std::fopen(path.c_str(), "wbx");
#endif
}

bool FlushToDisk(std::FILE* file)
{
    if (std::fflush(file) != 0)
        return false;
#if defined(_WIN32)
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

std::string UniqueSuffix()
{
    static std::atomic<unsigned> counter{0};
    std::random_device device;
    const unsigned long long value =
        (static_cast<unsigned long long>(device()) << 20) ^ counter.fetch_add(1) ^
        static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    char text[32];
    std::snprintf(text, sizeof text, "%012llx", value & 0xFFFFFFFFFFFFull);
    return text;
}

} // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    if (path.empty())
        return false;
    fs::path target = PathFromUtf8(path);
    std::error_code error;
    if (fs::is_symlink(target, error)) {
        const fs::path resolved = fs::canonical(target, error);
        if (!error)
            target = resolved;
    }
    error.clear();
    const fs::file_status oldStatus = fs::status(target, error);
    const bool existed = !error && fs::exists(oldStatus);
    if (existed && fs::is_directory(oldStatus))
        return false;
    if (target.filename().empty())
        return false;

    // A hidden name in the same folder: the rename stays within one file system, and folder
    // listings skip the file while it is being written.
    const fs::path folder = target.parent_path();
    fs::path temporary;
    std::FILE* file = nullptr;
    for (int attempt = 0; attempt < 32 && !file; ++attempt) {
        temporary = folder / fs::path("." + PathToUtf8(target.filename()) + "." + UniqueSuffix() + ".tmp");
        file = OpenNew(temporary);
    }
    if (!file)
        return false;

    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = ok && FlushToDisk(file);
    ok = (std::fclose(file) == 0) && ok;
    if (ok && existed) {
        std::error_code permissionError;
        fs::permissions(temporary, oldStatus.permissions(), fs::perm_options::replace, permissionError);
    }
    if (ok) {
        std::error_code renameError;
        fs::rename(temporary, target, renameError);
        ok = !renameError;
    }
    if (!ok) {
        std::error_code removeError;
        fs::remove(temporary, removeError);
    }
    return ok;
}
