/*
 * Tests how the storage folder is chosen: `InitStorage` uses the per-user configuration folder
 * unless a `SavePath.ini` in the program folder redirects it, and `WriteInstallationRecord` writes
 * `Installation.ini` into the all-users folder. The fixture builds a temporary root holding the
 * program folder and the all-users folder, and points `XDG_CONFIG_HOME` into that root for the
 * length of each test. Each test then checks the returned `CStorageFolders` and which folders and
 * files exist on disk afterwards. `CEnvironmentValue` restores each environment variable it
 * changed when it goes out of scope.
 */
#include "settings/StorageFolders.h"

#include "util/InitFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the length of a test and puts the old value back afterwards.
class CEnvironmentValue {
public:
    CEnvironmentValue(const char* szName, const std::optional<std::string>& value)
        : m_strName(szName)
    {
        // The old value is copied before `Set` runs, because the pointer from `getenv` need not
        // stay valid after `setenv`. An unset variable leaves `m_old` empty, so the destructor
        // unsets it again.
        if (const char* szOld = std::getenv(szName))
            m_old = szOld;
        Set(value);
    }
    ~CEnvironmentValue() { Set(m_old); }

private:
    // An empty optional unsets the variable rather than setting it to "". This lets cases tell an
    // unset variable from an empty one.
    void Set(const std::optional<std::string>& value)
    {
        if (value)
            setenv(m_strName.c_str(), value->c_str(), 1);
        else
            unsetenv(m_strName.c_str());
    }
    std::string m_strName;
    std::optional<std::string> m_old;
};

// A program folder, a per-user configuration home and an all-users folder, all temporary.
struct StorageFolders : ::testing::Test {
    // Members are initialised in the order they are declared, so `root` must come first for the
    // paths and `xdg` to use `root.Dir()`. They are destroyed in reverse order, so the environment
    // is restored before the folder is removed.
    CTempFolder root;
    std::string programDir = root.Dir() + "prog/";
    std::string allUsers = root.Dir() + "all/Vantory/Quorvel/";
    // Keeps `InitStorage` from creating or reading anything in the real user's configuration home.
    CEnvironmentValue xdg{"XDG_CONFIG_HOME", root.Dir() + "config"};

    // Only the program folder is made here. The per-user and all-users folders are left for the
    // code under test to create, which the tests check.
    StorageFolders() { fs::create_directories(programDir); }
    std::string PerUser() const { return root.Dir() + "config/Vantory/Quorvel/"; }
    std::string Record() const { return allUsers + "Installation.ini"; }
    // `InitStorage` looks for the redirection file in the program folder.
    void Redirect(const std::string& lines) const { root.Write("prog/SavePath.ini", lines); }
};

} // namespace

TEST_F(StorageFolders, DefaultIsThePerUserFolderWithAnInstallationRecord)
{
    const CStorageFolders folders = InitStorage(programDir, allUsers);
    EXPECT_EQ(folders.m_strProgramDir, programDir);
    EXPECT_EQ(folders.m_strStorageDir, PerUser());
    EXPECT_FALSE(folders.m_bCustomStorage);
    EXPECT_TRUE(fs::is_directory(PerUser()));
    EXPECT_EQ(folders.SettingsFilePath(), PerUser() + "Quorvel.ini");

    // The record is read as raw bytes, so the CRLF line ends and quoting are compared exactly.
    const std::string record = CTempFolder::Read(Record());
    const std::string expectedStart = "InstallationDirectory=\"" + programDir + "\"\r\nLanguageFile=\"Quorvel_Languages.ini\"\r\n"
                                      "IniFile=\"Quorvel.ini\"\r\nVersion=\"Version 2.000 (2025-04-12)\"\r\nInstallDate=\"";
    // The install date at the end changes with the time of the run, so only the fixed start is
    // compared.
    ASSERT_EQ(record.substr(0, expectedStart.size()), expectedStart);
    // "YYYY-MM-DD hh:mm:ss" and the closing quote and line end.
    EXPECT_EQ(record.size(), expectedStart.size() + 19 + 3);
}

TEST_F(StorageFolders, RedirectionChoosesTheStorageFolder)
{
    fs::create_directories(programDir + "Data");
    fs::create_directories(root.Dir() + "elsewhere");
    struct Case { std::string lines; std::string expected; bool custom; };
    // Only "1" turns `UseExeFilePath` on; "true" and "01" fall back to the per-user folder. An
    // `ApplicationStorage` folder must already exist, and empty or unreadable files also fall
    // back.
    const Case cases[] = {
        // The program folder wins over any other folder named with it.
        {"UseExeFilePath=\"1\"\r\nApplicationStorage=\"" + root.Dir() + "elsewhere\"\r\n", programDir, true},
        {"ApplicationStorage=\"" + root.Dir() + "elsewhere\"\r\n", root.Dir() + "elsewhere/", true},
        // A bare name is a folder beside the program; a trailing separator stays and doubles.
        {"ApplicationStorage=\"Data\"\r\n", programDir + "Data/", true},
        {"ApplicationStorage=\"Data/\"\r\n", programDir + "Data//", true},
        {"UseExeFilePath=\"true\"\r\n", PerUser(), false},
        {"UseExeFilePath=\"01\"\r\n", PerUser(), false},
        {"ApplicationStorage=\"NotThere\"\r\n", PerUser(), false},
        {"ApplicationStorage=\"\"\r\n", PerUser(), false},
        {"", PerUser(), false},
        {"\xFF\xFE\x00\x01 junk", PerUser(), false},
    };
    for (const Case& c : cases) {
        // Both folders are cleared per case, so the existence checks below reflect only this
        // case's redirection.
        fs::remove_all(root.Dir() + "config");
        fs::remove_all(root.Dir() + "all");
        Redirect(c.lines);
        const CStorageFolders folders = InitStorage(programDir, allUsers);
        EXPECT_EQ(folders.m_strStorageDir, c.expected) << c.lines;
        EXPECT_EQ(folders.m_bCustomStorage, c.custom) << c.lines;
        // Redirected storage neither creates the per-user folders nor touches the record.
        EXPECT_EQ(fs::exists(PerUser()), !c.custom) << c.lines;
        EXPECT_EQ(fs::exists(Record()), !c.custom) << c.lines;
    }
    EXPECT_FALSE(fs::exists(programDir + "NotThere"));
}

TEST_F(StorageFolders, CurrentInstallationRecordIsLeftAlone)
{
    const std::string current = "Version=\"Version 2.000 (2025-04-12)\"\r\nInstallDate=\"2025-05-01 10:00:00\"\r\n";
    root.Write("all/Vantory/Quorvel/Installation.ini", current);
    EXPECT_TRUE(WriteInstallationRecord(programDir, allUsers));
    EXPECT_EQ(CTempFolder::Read(Record()), current);

    // "no version" has no key at all, so an unreadable record is rewritten like an old one.
    for (const char* old : {"Version=\"Version 1.900 (2019-01-01)\"\r\n", "no version"}) {
        root.Write("all/Vantory/Quorvel/Installation.ini", old);
        EXPECT_TRUE(WriteInstallationRecord(programDir, allUsers));
        CInitFile record(false);
        ASSERT_TRUE(record.Load(Record()));
        EXPECT_EQ(record.GetString("Version", ""), "Version 2.000 (2025-04-12)");
        EXPECT_EQ(record.GetString("InstallationDirectory", ""), programDir);
        // Checks that the old text is replaced and not just followed by new keys.
        EXPECT_EQ(record.GetBuffer().find("1.900"), std::string::npos);
    }
}

TEST_F(StorageFolders, UnwritableFoldersOnlyMeanNothingIsWritten)
{
    // Files in the way of both folders: nothing can be created, and nothing breaks.
    root.Write("config", "a file, not a folder");
    // Plain files where the folders belong make every `create_directories` below them fail.
    root.Write("all", "a file, not a folder");
    const CStorageFolders folders = InitStorage(programDir, allUsers);
    EXPECT_EQ(folders.m_strStorageDir, PerUser());
    EXPECT_FALSE(folders.m_bCustomStorage);
    EXPECT_FALSE(WriteInstallationRecord(programDir, allUsers));
}

// `XDG_CONFIG_HOME` is used only when it is absolute and non-empty, with one trailing separator.
// Otherwise `HOME` plus ".config/" is used. No program subfolder is added here.
TEST(StorageFolderNames, PerUserFolderFollowsTheDesktopConvention)
{
    CEnvironmentValue home("HOME", std::string("/home/ana"));
    struct Case { std::optional<std::string> xdg; std::string expected; };
    const Case cases[] = {
        {std::string("/tmp/cfg"), "/tmp/cfg/"},
        {std::string("/tmp/cfg/"), "/tmp/cfg/"},
        {std::string("relative/cfg"), "/home/ana/.config/"},
        {std::string(""), "/home/ana/.config/"},
        {std::nullopt, "/home/ana/.config/"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so each case's value is undone before the next case sets its
        // own.
        CEnvironmentValue xdg("XDG_CONFIG_HOME", c.xdg);
        EXPECT_EQ(PerUserConfigDir(), c.expected) << c.xdg.value_or("(unset)");
    }
}

TEST(StorageFolderNames, ProgramFolderIsTheExecutablesFolder)
{
    // Resolves the running test binary through the Linux proc filesystem, following symlinks. Both
    // calls below expect this folder whatever argument is passed, including null.
    const std::string expected = fs::canonical("/proc/self/exe").parent_path().string() + "/";
    EXPECT_EQ(FindProgramDir("/somewhere/else/quorvel"), expected);
    EXPECT_EQ(FindProgramDir(nullptr), expected);
}
