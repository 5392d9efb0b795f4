#include "settings/DamagedSettingsFile.h"

#include "util/InitFile.h"
#include "util/AtomicFileWriter.h"
#include "util/FileHelpers.h"

bool IsDamagedSettingsFile(const std::string& strPath)
{
    std::string bytes;
    if (!ReadWholeFile(strPath, bytes) || bytes.empty())
        return false;
    CInitFile file(true);
    return !file.Load(strPath);
}

std::string KeepDamagedSettingsFile(const std::string& strPath)
{
    std::string bytes;
    if (!ReadWholeFile(strPath, bytes))
        return {};
    const std::string strKept = strPath + kDamagedFileSuffix;
    return WriteFileAtomically(strKept, bytes) ? strKept : std::string();
}
