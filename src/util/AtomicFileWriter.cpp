#include "util/AtomicFileWriter.h"

#include "util/FileHelpers.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#if defined(_WIN32)
#include <io.h>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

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

// ".NAME." + twelve hex digits + ".tmp": the hidden name a save of NAME writes to first, so that
// folder listings skip it and the rename stays within one file system.
constexpr std::size_t kSuffixDigits = 12;


// File systems take names of up to 255 bytes. A target whose name leaves no room for the
// temporary's 18 more bytes is named by its first bytes (cut where a character begins) and a
// hash of the whole name, so that a file the program can open it can also save.
constexpr std::size_t kMaxNameBytes = 255;
constexpr std::size_t kTemporaryExtraBytes = 2 + kSuffixDigits + 4;
constexpr std::size_t kHashDigits = 8;

std::string TemporaryPrefix(const fs::path& target)
{
    const std::string name = PathToUtf8(target.filename());
    if (name.size() + kTemporaryExtraBytes <= kMaxNameBytes)
        return "." + name + ".";
    std::uint32_t hash = 2166136261u;   // FNV-1a
    for (const unsigned char c : name)
        hash = (hash ^ c) * 16777619u;
    std::size_t keep = kMaxNameBytes - kTemporaryExtraBytes - kHashDigits - 1;
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%08x", hash);
    return "." + name.substr(0, keep) + "~" + digits + ".";
}

} // namespace

#if !defined(_WIN32)

namespace {

bool IsTemporaryOf(const std::string& name, const std::string& prefix)
{
    if (name.size() != prefix.size() + kSuffixDigits + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - 4, 4, ".tmp") != 0)
        return false;
    for (std::size_t i = prefix.size(); i < prefix.size() + kSuffixDigits; ++i) {
        const char ch = name[i];
        if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f')))
            return false;
    }
    return true;
}

// Exceeding the file-size limit (ulimit -f) sends SIGXFSZ, whose default action ends the program
// in the middle of a save. Ignored, the write answers EFBIG and the save fails like on a full disk.
// A handler someone else installed is left alone. Looked at before every save: one call, next to
// the flushes a save waits for.
void IgnoreFileSizeSignal()
{
    struct sigaction current {};
    if (sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        std::signal(SIGXFSZ, SIG_IGN);
}

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return m_fd; }
    void Reset(int fd)
    {
        Close();
        m_fd = fd;
    }
    int Release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    bool Close()
    {
        const bool ok = m_fd < 0 || ::close(m_fd) == 0;
        m_fd = -1;
        return ok;
    }

private:
    int m_fd;
};

bool WriteAll(int fd, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Writable for this user, and not marked read-only for everybody: a file without any write
// permission is read-only even for the administrator, whom the system would let write it.
bool MayWrite(const fs::path& path, const struct stat& status)
{
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return false;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

bool MayReplaceIn(const fs::path& folder)
{
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

void FlushFolder(const fs::path& folder)
{
    // The rename is only durable once the folder's entry is on disk as well. Some file systems
    // cannot flush a folder; the file itself is safe by then, so that is not a failure.
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0)
        ::fsync(fd.Get());
}

// A temporary file is in use while its writer holds a lock on it; the lock goes with the writer,
// however it ended. One nobody holds was left by a save that was killed, or that hit the file-size
// limit before it could clean up.
void RemoveStaleTemporaries(const fs::path& folder, const fs::path& target)
{
    const std::string prefix = TemporaryPrefix(target);
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const fs::path path = entries->path();
        if (!IsTemporaryOf(PathToUtf8(path.filename()), prefix))
            continue;
        FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY));
        struct stat opened {};
        if (fd.Get() < 0 || ::fstat(fd.Get(), &opened) != 0 || !S_ISREG(opened.st_mode))
            continue;
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        // Remove the file that was checked, not one that took its name meanwhile.
        struct stat named {};
        if (::lstat(path.c_str(), &named) == 0 && named.st_ino == opened.st_ino && named.st_dev == opened.st_dev)
            ::unlink(path.c_str());
    }
}

bool WriteInPlace(const fs::path& target, std::string_view bytes)
{
    FileDescriptor fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat status {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    // Room first: a full disk or the file-size limit then fails before the old content is touched.
    if (static_cast<std::uint64_t>(status.st_size) < bytes.size()) {
        const int reserved = ::posix_fallocate(fd.Get(), 0, static_cast<off_t>(bytes.size()));
        if (reserved == ENOSPC || reserved == EFBIG || reserved == EDQUOT)
            return false;
    }
    bool ok = WriteAll(fd.Get(), bytes);
    ok = ok && ::ftruncate(fd.Get(), static_cast<off_t>(bytes.size())) == 0;
    ok = ok && ::fsync(fd.Get()) == 0;
    return fd.Close() && ok;
}

// A new hidden temporary file in the folder, claimed by this writer's lock.
bool CreateTemporary(const fs::path& target, const fs::path& folder, mode_t mode, fs::path& temporary,
                     FileDescriptor& fd)
{
    for (int attempt = 0; attempt < 32 && fd.Get() < 0; ++attempt) {
        temporary = folder / PathFromUtf8(TemporaryPrefix(target) + UniqueSuffix() + ".tmp");
        // O_EXCL: a temporary file never replaces someone else's file.
        FileDescriptor created(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (created.Get() < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        // Claimed by the lock. Another save's cleaner that removed the file before the lock was
        // taken leaves it without a name, and then another one is made. Where the file system
        // has no locks the save goes on unclaimed.
        struct stat status {};
        if (::flock(created.Get(), LOCK_EX) == 0 && ::fstat(created.Get(), &status) == 0 && status.st_nlink == 0)
            continue;
        fd.Reset(created.Release());
    }
    return fd.Get() >= 0;
}

bool WriteAndRename(const fs::path& target, const fs::path& folder, std::string_view bytes, const struct stat* old)
{
    RemoveStaleTemporaries(folder, target);
    const mode_t mode = old ? (old->st_mode & 07777) : 0666;
    fs::path temporary;
    FileDescriptor fd;
    if (!CreateTemporary(target, folder, mode, temporary, fd))
        return false;
    // The creation mask may have taken away permissions the old file had, and a folder's group
    // is not always the file's.
    if (old) {
        ::fchmod(fd.Get(), mode);
        if (::fchown(fd.Get(), static_cast<uid_t>(-1), old->st_gid) != 0) {
            // Not a member of that group: the file keeps the user's own group.
        }
    }

    bool ok = WriteAll(fd.Get(), bytes) && ::fsync(fd.Get()) == 0;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok)
        ::unlink(temporary.c_str());
    else
        FlushFolder(folder);
    return fd.Close() && ok;
}

NewFileResult CreateDirectly(const fs::path& target, std::string_view bytes)
{
    FileDescriptor fd(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (fd.Get() < 0)
        return errno == EEXIST ? NewFileResult::Exists : NewFileResult::Failed;
    if (WriteAll(fd.Get(), bytes) && ::fsync(fd.Get()) == 0 && fd.Close())
        return NewFileResult::Created;
    ::unlink(target.c_str());
    return NewFileResult::Failed;
}

} // namespace

NewFileResult CreateNewFile(const std::string& path, std::string_view bytes)
{
    if (path.empty())
        return NewFileResult::Failed;
    IgnoreFileSizeSignal();
    const fs::path target = PathFromUtf8(path);
    if (target.filename().empty())
        return NewFileResult::Failed;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    struct stat existing {};
    if (::lstat(target.c_str(), &existing) == 0)
        return NewFileResult::Exists;
    fs::path temporary;
    FileDescriptor fd;
    if (!CreateTemporary(target, folder, 0666, temporary, fd))
        return NewFileResult::Failed;
    if (!WriteAll(fd.Get(), bytes) || ::fsync(fd.Get()) != 0) {
        ::unlink(temporary.c_str());
        return NewFileResult::Failed;
    }
    // link() gives the complete file its name only where that name is free.
    NewFileResult result = NewFileResult::Created;
    if (::link(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        if (error == EEXIST)
            result = NewFileResult::Exists;
        else if (error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == EMLINK)
            result = CreateDirectly(target, bytes);
        else
            result = NewFileResult::Failed;
    }
    ::unlink(temporary.c_str());
    if (result == NewFileResult::Created)
        FlushFolder(folder);
    return result;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    if (path.empty())
        return false;
    IgnoreFileSizeSignal();
    fs::path target = PathFromUtf8(path);
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(target, error))) {
        // The file the link points to is written and the link stays; a link to nowhere is not
        // followed into creating a file somewhere else.
        target = fs::canonical(target, error);
        if (error)
            return false;
    }
    if (target.filename().empty())
        return false;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");

    struct stat old {};
    if (::stat(target.c_str(), &old) != 0)
        return errno == ENOENT && WriteAndRename(target, folder, bytes, nullptr);
    if (!S_ISREG(old.st_mode) || !MayWrite(target, old))
        return false;
    // Renaming a new file over the old one would cut a second hard link off from the new content,
    // hand another user's file to this one, or simply be refused in a folder this user may not
    // change; a plain write keeps what the file is.
    if (old.st_nlink > 1 || old.st_uid != ::geteuid() || !MayReplaceIn(folder))
        return WriteInPlace(target, bytes);
    return WriteAndRename(target, folder, bytes, &old);
}

#else

NewFileResult CreateNewFile(const std::string& path, std::string_view bytes)
{
    const fs::path target = PathFromUtf8(path);
    std::FILE* file = nullptr;
    if (path.empty() || _wfopen_s(&file, target.c_str(), L"wbx") != 0)
        return FileExists(path) ? NewFileResult::Exists : NewFileResult::Failed;
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = ok && std::fflush(file) == 0 && _commit(_fileno(file)) == 0;
    ok = (std::fclose(file) == 0) && ok;
    if (!ok) {
        std::error_code removeError;
        fs::remove(target, removeError);
    }
    return ok ? NewFileResult::Created : NewFileResult::Failed;
}

namespace {

std::FILE* OpenNew(const fs::path& path)
{
    std::FILE* file = nullptr;
    if (_wfopen_s(&file, path.c_str(), L"wbx") != 0)
        return nullptr;
    return file;
}

} // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    if (path.empty())
        return false;
    fs::path target = PathFromUtf8(path);
    std::error_code error;
    if (fs::is_symlink(target, error)) {
        target = fs::canonical(target, error);
        if (error)
            return false;
    }
    const fs::file_status oldStatus = fs::status(target, error);
    const bool existed = !error && fs::exists(oldStatus);
    if (existed && !fs::is_regular_file(oldStatus))
        return false;
    if (existed && (oldStatus.permissions() & fs::perms::owner_write) == fs::perms::none)
        return false;
    if (target.filename().empty())
        return false;
    const fs::path folder = target.parent_path();
    fs::path temporary;
    std::FILE* file = nullptr;
    for (int attempt = 0; attempt < 32 && !file; ++attempt) {
        temporary = folder / fs::path(TemporaryPrefix(target) + UniqueSuffix() + ".tmp");
        file = OpenNew(temporary);
    }
    if (!file)
        return false;
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = ok && std::fflush(file) == 0 && _commit(_fileno(file)) == 0;
    ok = (std::fclose(file) == 0) && ok;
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

#endif
