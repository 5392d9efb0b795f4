/*
 * Decides whether a settings file has content that fails to load in the XML init-file form, and
 * keeps an exact copy of such a file under the first free ".damaged" name.
 */
#include "settings/DamagedSettingsFile.h"

#include "util/InitFile.h"
#include "util/AtomicFileWriter.h"
#include "util/FileHelpers.h"

bool IsDamagedSettingsFile(const std::string& strPath)
{
    std::string bytes;
    // A file that cannot be read at all counts as not damaged, just like an empty one.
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
    // A user who had not yet taken the values from the first copy would lose them with it.
    constexpr int kMaxKeptCopies = 999;
    for (int n = 1; n <= kMaxKeptCopies; ++n) {
        // The first copy has no number; n = 2 gives strPath + ".damaged.2".
        const std::string strKept = strPath + kDamagedFileSuffix + (n == 1 ? std::string() : "." + std::to_string(n));
        // A taken name answers Exists and the next number is tried; any other failure gives up.
        switch (CreateNewFile(strKept, bytes)) {
        case NewFileResult::Created:
            return strKept;
        case NewFileResult::Exists:
            continue;
        case NewFileResult::Failed:
            return {};
        }
    }
    return {};
}
