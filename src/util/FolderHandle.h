#pragma once

#include "util/FileStamp.h"

#include <cstddef>
#include <string>

// An open folder, for looking at many files inside it by name. Each query then walks only the
// name, not the folder's whole path again, which counts when thousands of files are looked at
// before every chord list. Where the system offers no such handle the folder's path serves.
class CFolderHandle {
public:
    explicit CFolderHandle(const std::string& strFolder);
    ~CFolderHandle();
    CFolderHandle(const CFolderHandle&) = delete;
    CFolderHandle& operator=(const CFolderHandle&) = delete;

    // False when the folder could not be opened; the queries then answer false too.
    bool IsOpen() const;

    // The stamp of the folder itself. Its times move whenever a name inside it is added, removed
    // or renamed (not when a file inside is rewritten in place); false when there is none.
    bool GetOwnStamp(FileStamp& stamp) const;
    // GetFileStamp and ReadFileWithStamp for the file strName inside the folder.
    bool GetStamp(const std::string& strName, FileStamp& stamp) const;
    bool ReadWithStamp(const std::string& strName, std::string& bytes, FileStamp& stamp, std::size_t nMaxBytes) const;

private:
#if defined(_WIN32)
    std::string m_strPrefix;  // the folder with its separator, put in front of every name
#else
    int m_nHandle = -1;
#endif
};
