/*
 * Works out the folders the program reads from and writes to. FindProgramDir gives the program
 * folder, and InitStorage looks beside it for the redirection file. Without a usable redirection,
 * InitStorage names and creates the per-user configuration folder and refreshes the all-users
 * installation record. Each folder returned ends with "/" or is empty. Failures to create a folder
 * are swallowed, so callers learn of them only by checking the folder afterwards.
 */
#include "settings/StorageFolders.h"

#include "util/InitFile.h"
#include "settings/ProgramSettings.h"
#include "util/FileHelpers.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string WithSeparator(std::string strFolder)
{
    // Empty stays empty rather than becoming "/", so a missing folder is never turned into the
    // root; "/home/a" becomes "/home/a/".
    if (!strFolder.empty() && strFolder.back() != '/')
        strFolder += '/';
    return strFolder;
}

// Everything up to and including the last separator; empty when there is none (a bare program
// name found through PATH says nothing about its folder).
std::string FolderPart(const std::string& strPath)
{
    const size_t nSeparator = strPath.find_last_of('/');
    if (nSeparator == std::string::npos)
        return {};
    // For "/usr/bin/prog" the last separator is at index 8, giving "/usr/bin/".
    return strPath.substr(0, nSeparator + 1);
}

void CreateFolder(const std::string& strFolder)
{
    std::error_code ignored;
    fs::create_directories(strFolder, ignored);
}

std::string LocalTimeText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's struct instead of a shared one; tm_year counts from 1900 and
    // tm_mon from 0, hence the corrections below.
    localtime_r(&now, &local);
    char szText[64];
    std::snprintf(szText, sizeof szText, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return szText;
}

} // namespace

std::string CStorageFolders::SettingsFilePath() const
{
    return m_strStorageDir.empty() ? std::string() : m_strStorageDir + kSettingsFileName;
}

std::string FindProgramDir(const char* szArgv0)
{
    std::error_code error;
    // On Linux this link names the running executable even when it was started through PATH or a
    // relative path; any failure leaves strDir empty.
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    std::string strDir = error ? std::string() : FolderPart(exe.string());
    if (strDir.empty() || !FolderExists(strDir))
        strDir = szArgv0 ? FolderPart(szArgv0) : std::string();
    return strDir;
}

namespace {

// $VARIABLE when it is an absolute path, else the home folder followed by strFallback.
std::string PerUserDir(const char* szVariable, const char* szFallback)
{
    const char* szXdg = std::getenv(szVariable);
    // Relative values are to be ignored: they would move the files with the current folder.
    if (szXdg && szXdg[0] == '/')
        return WithSeparator(szXdg);
    std::string strHome;
    if (const char* szHome = std::getenv("HOME"); szHome && szHome[0] == '/') {
        strHome = szHome;
    } else {
        passwd entry{};
        passwd* pResult = nullptr;
        char buffer[4096];
        // Without a usable HOME, the password database entry for the real user id is asked; a
        // failed lookup or a record too large for the buffer leaves strHome empty.
        if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &pResult) == 0 && pResult && pResult->pw_dir)
            strHome = pResult->pw_dir;
    }
    if (strHome.empty())
        return {};
    return WithSeparator(strHome) + szFallback;
}

} // namespace

std::string PerUserConfigDir()
{
    return PerUserDir("XDG_CONFIG_HOME", ".config/");
}

std::string PerUserCacheDir()
{
    return PerUserDir("XDG_CACHE_HOME", ".cache/");
}

CStorageFolders InitStorage(const std::string& strProgramDir, const std::string& strAllUsersDir)
{
    CStorageFolders folders;
    folders.m_strProgramDir = strProgramDir;

    CInitFile redirection(false);
    // A missing or unreadable redirection file leaves m_bCustomStorage false, so the per-user
    // folder below is used.
    if (redirection.Load(strProgramDir + kRedirectionFileName)) {
        // Only the exact text "1" selects the program folder, and ApplicationStorage is then not
        // looked at.
        if (redirection.GetString("UseExeFilePath", "") == "1") {
            folders.m_strStorageDir = strProgramDir;
            folders.m_bCustomStorage = true;
        } else {
            const std::string strWanted = redirection.GetString("ApplicationStorage", "");
            // A relative folder is taken relative to the program folder. It is resolved here
            // rather than by changing the process's current folder, which would also move any
            // relative path given on the command line.
            const std::string strFolder =
                strWanted.empty() || fs::path(strWanted).is_absolute() ? strWanted : strProgramDir + strWanted;
            // A named folder that does not exist is not created; storage then falls back to the
            // per-user folder.
            if (FolderExists(strFolder)) {
                folders.m_strStorageDir = strFolder + "/";
                folders.m_bCustomStorage = true;
            }
        }
    }

    if (!folders.m_bCustomStorage) {
        const std::string strConfig = PerUserConfigDir();
        if (!strConfig.empty()) {
            CreateFolder(strConfig + "Vantory/");
            folders.m_strStorageDir = strConfig + "Vantory/Quorvel/";
            CreateFolder(folders.m_strStorageDir);
        }
        WriteInstallationRecord(strProgramDir, strAllUsersDir);
    }
    return folders;
}

bool WriteInstallationRecord(const std::string& strProgramDir, const std::string& strAllUsersDir)
{
    const std::string strInstallDate = LocalTimeText();
    CreateFolder(strAllUsersDir);
    const std::string strPath = WithSeparator(strAllUsersDir) + kInstallationFileName;

    CInitFile record(false);
    std::error_code error;
    // A readable record of the current version is left as it is, so its install date keeps the
    // time of the first write.
    if (fs::is_regular_file(strPath, error) && record.Load(strPath) &&
        record.GetString("Version", "") == kInstallationVersion)
        return true;

    // Clearing drops whatever a record of another version held, so only the keys written below end
    // up in the file.
    record.Clear();
    record.WriteString("InstallationDirectory", strProgramDir);
    record.WriteString("LanguageFile", kLanguageCatalogFileName);
    record.WriteString("IniFile", kSettingsFileName);
    record.WriteString("Version", kInstallationVersion);
    record.WriteString("InstallDate", strInstallDate);
    return record.Save(strPath);
}

std::string UserChordDir()
{
    const std::string strData = PerUserDir("XDG_DATA_HOME", ".local/share/");
    return strData.empty() ? std::string() : strData + "Vantory/Quorvel/Chords/";
}

bool CreateUserChordDir()
{
    const std::string strFolder = UserChordDir();
    if (strFolder.empty())
        return false;
    CreateFolder(strFolder);
    // CreateFolder reports nothing, so the answer comes from checking the folder, which also
    // covers one that already existed.
    return FolderExists(strFolder);
}
