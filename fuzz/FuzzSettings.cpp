// The settings file in both forms of the keyed store, and the program settings read from it.
#include "util/InitFile.h"
#include "settings/ProgramSettings.h"

#include "FuzzInputFile.h"

#include <cstdint>

// Any bytes become one settings file, read by both forms of the keyed store and then as program
// settings.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Static, so the path is built once per process and the file is removed when the process ends.
    static const CFuzzInputFile file("Quorvel.ini");
    const std::string& path = file.Write(data, size);
    for (bool xml : {true, false}) {
        CInitFile store(xml);
        store.Load(path);
        (void)store.GetString("BaseNote", "x");
        (void)store.GetInt("VisibleTabs", 6);
        (void)store.GetBool("SaveBinary", false);
        // The loop body is empty because the reads themselves are the work. The walk stops at the
        // first empty Recent value.
        for (std::string recent = store.GetString("Recent", ""); !recent.empty(); recent = store.GetNextString("Recent")) {
        }
        // A write into a store filled from arbitrary bytes, followed by reading its content back.
        store.WriteString("Key", "Value");
        (void)store.GetContent();
    }
    CProgramSettings settings;
    LoadProgramSettings(path, settings);
    (void)ParseWinPos(settings.m_strWinPos);
    return 0;
}
