#include "i18n/LanguageCatalog.h"
#include "i18n/LanguageText.h"
#include "library/ChordSourceTable.h"
#include "model/ChordShape.h"
#include "settings/DamagedSettingsFile.h"
#include "util/InitFile.h"
#include "settings/ProgramSettings.h"
#include "table/ClassTable.h"
#include "util/FileHelpers.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

// A named pipe with the name of a settings, language or chord file waits for a writer when it is
// opened, and a device never ends. Every reader refuses both at once instead of hanging; should
// one block after all, the alarm ends the test instead of letting it hang.

namespace {

class AlarmGuard {
public:
    AlarmGuard() { alarm(60); }
    ~AlarmGuard() { alarm(0); }
};

// Each reader of the program, answering whether it took anything from the file.
std::vector<std::pair<std::string, bool (*)(const std::string&)>> Readers()
{
    return {
        {"ReadWholeFile", [](const std::string& p) { std::string b; return ReadWholeFile(p, b); }},
        {"FileExists", [](const std::string& p) { return FileExists(p); }},
        {"InitFile xml", [](const std::string& p) { return CInitFile(true).Load(p); }},
        {"InitFile ini", [](const std::string& p) { return CInitFile(false).Load(p); }},
        {"settings", [](const std::string& p) { CProgramSettings s; return LoadProgramSettings(p, s); }},
        {"damaged settings", [](const std::string& p) { return IsDamagedSettingsFile(p); }},
        {"catalogue", [](const std::string& p) { return ReadLanguageCatalog(p).has_value(); }},
        {"language", [](const std::string& p) {
             CInitFile store = OpenLanguageStore(p);
             return !store.GetString("FrmMain.Caption", "").empty();
         }},
        {"table binary", [](const std::string& p) { return CClassTable().ReadBinary(p); }},
        {"table xml", [](const std::string& p) { return CClassTable().ReadXml(p); }},
        {"table xml2", [](const std::string& p) { return CClassTable().ReadXml2(p); }},
        {"chord file", [](const std::string& p) {
             CChordShape shape;
             return shape.LoadBinaryFile(p) || shape.LoadXmlFile(p);
         }},
        {"chord source", [](const std::string& p) { return CChordSourceTable().Load(p); }},
    };
}

} // namespace

TEST(NonRegularFiles, PipesAndDevicesAreRefusedWithoutWaiting)
{
    AlarmGuard guard;
    CTempFolder folder;
    const std::string pipe = folder.Path("Quorvel.ini");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    fs::create_symlink(pipe, folder.Path("pipe-link.vquor"));
    fs::create_symlink("/dev/zero", folder.Path("device-link.vquor"));
    for (const std::string& path : {pipe, folder.Path("pipe-link.vquor"), folder.Path("device-link.vquor")}) {
        for (const auto& [name, read] : Readers())
            EXPECT_FALSE(read(path)) << name << " on " << path;
    }
    // A regular file behind a link is read as usual.
    const std::string real = folder.Write("real.ini", "Key=\"value\"\r\n");
    fs::create_symlink(real, folder.Path("real-link.ini"));
    CInitFile file(false);
    ASSERT_TRUE(file.Load(folder.Path("real-link.ini")));
    EXPECT_EQ(file.GetString("Key", ""), "value");
}
