/*
 * Gives per-name stat and read access to the files inside one folder. On POSIX the constructor
 * opens the folder as a descriptor, each query resolves the name relative to it with fstatat or
 * openat, stamps come from FillFileStamp and reads from ReadOpenFileWithStamp, and the destructor
 * closes the descriptor. On Windows the folder path with a trailing separator is kept as a prefix,
 * and each query builds the full path for GetFileStamp or ReadFileWithStamp.
 */
#include "util/FolderHandle.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#if !defined(_WIN32)

CFolderHandle::CFolderHandle(const std::string& strFolder)
    : m_nHandle(strFolder.empty() ? -1 : ::open(strFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
}

CFolderHandle::~CFolderHandle()
{
    if (m_nHandle >= 0)
        ::close(m_nHandle);
}

bool CFolderHandle::IsOpen() const
{
    return m_nHandle >= 0;
}

bool CFolderHandle::GetOwnStamp(FileStamp& stamp) const
{
    struct stat status {};
    if (m_nHandle < 0 || ::fstat(m_nHandle, &status) != 0)
        return false;
    FillFileStamp(status, stamp);
    return true;
}

bool CFolderHandle::GetStamp(const std::string& strName, FileStamp& stamp) const
{
    struct stat status {};
    // Flag 0 makes fstatat follow symbolic links; anything but a regular file answers false.
    if (m_nHandle < 0 || ::fstatat(m_nHandle, strName.c_str(), &status, 0) != 0 || !S_ISREG(status.st_mode))
        return false;
    FillFileStamp(status, stamp);
    return true;
}

bool CFolderHandle::ReadWithStamp(const std::string& strName, std::string& bytes, FileStamp& stamp,
                                  std::size_t nMaxBytes) const
{
    // Not blocking, as ReadFileWithStamp: a named pipe must not stall whoever lists the folder.
    const int fd = m_nHandle < 0 ? -1 : ::openat(m_nHandle, strName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    return ReadOpenFileWithStamp(fd, bytes, stamp, nMaxBytes);
}

#else

CFolderHandle::CFolderHandle(const std::string& strFolder) : m_strPrefix(strFolder)
{
    // A separator is added only when missing, so "C:\Data" and "C:\Data\" give the same prefix; an
    // empty folder stays empty and IsOpen then answers false.
    if (!m_strPrefix.empty() && m_strPrefix.back() != '/' && m_strPrefix.back() != '\\')
        m_strPrefix += '/';
}

CFolderHandle::~CFolderHandle() = default;

bool CFolderHandle::IsOpen() const
{
    return !m_strPrefix.empty();
}

bool CFolderHandle::GetOwnStamp(FileStamp& /*stamp*/) const
{
    // A folder path gives no stamp here that changes with the names inside it.
    return false;
}

bool CFolderHandle::GetStamp(const std::string& strName, FileStamp& stamp) const
{
    return IsOpen() && GetFileStamp(m_strPrefix + strName, stamp);
}

bool CFolderHandle::ReadWithStamp(const std::string& strName, std::string& bytes, FileStamp& stamp,
                                  std::size_t nMaxBytes) const
{
    if (!IsOpen()) {
        bytes.clear();
        return false;
    }
    return ReadFileWithStamp(m_strPrefix + strName, bytes, stamp, nMaxBytes);
}

#endif
