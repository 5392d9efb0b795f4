#pragma once

#include <string>

namespace midi {

// FluidSynth and ALSA write their complaints to the console; we catch them instead, so the
// program stays quiet and a failure can quote the library's own words.
class CLibraryLog {
public:
    // Installs the handlers once for the whole process; later calls do nothing.
    static void Install();
    // The latest error text a library reported on this thread ("" when none since Clear).
    static std::string LastError();
    static void Clear();
};

} // namespace midi
