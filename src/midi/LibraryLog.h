#pragma once

#include <string>

namespace midi {

struct CFluidSynthApi;

// FluidSynth and ALSA write their complaints to the console; we catch them instead, so the
// program stays quiet and a failure can quote the library's own words.
class CLibraryLog {
public:
    // Installs ALSA's handler once for the whole process; later calls do nothing.
    static void Install();
    // Installs FluidSynth's handlers; called once, when the library is loaded.
    static void InstallFluidSynthHandlers(const CFluidSynthApi& api);
    // The latest error text a library reported on this thread ("" when none since Clear).
    static std::string LastError();
    static void Clear();

    // While it lives, GLib messages without a domain (libinstpatch's complaints about a damaged
    // sound font, which FluidSynth asks it to read) are taken as library errors too. Kept to the
    // loading of a sound font so that other libraries' messages stay as they are.
    class CGlibCapture {
    public:
        CGlibCapture();
        ~CGlibCapture();
        CGlibCapture(const CGlibCapture&) = delete;
        CGlibCapture& operator=(const CGlibCapture&) = delete;

    private:
        unsigned int m_nHandler = 0;
    };
};

} // namespace midi
