#include "midi/FluidSynthApi.h"

#include "midi/LibraryLog.h"
#include "midi/MIDIOutException.h"
#include "util/SharedLibrary.h"

namespace midi {

namespace {

CFluidSynthApi Load()
{
    // The name the build found the library under; its handle is never closed (see CSharedLibrary).
    CSharedLibrary library(QUORVEL_FLUIDSYNTH_LIBRARY);
    CFluidSynthApi api;
#define QUORVEL_RESOLVE(name) library.Resolve(api.name, #name)
    const bool bComplete =
        QUORVEL_RESOLVE(fluid_set_log_function) && QUORVEL_RESOLVE(new_fluid_settings) &&
        QUORVEL_RESOLVE(delete_fluid_settings) && QUORVEL_RESOLVE(fluid_settings_setstr) &&
        QUORVEL_RESOLVE(fluid_settings_setnum) && QUORVEL_RESOLVE(fluid_settings_setint) &&
        QUORVEL_RESOLVE(new_fluid_synth) && QUORVEL_RESOLVE(delete_fluid_synth) &&
        QUORVEL_RESOLVE(fluid_synth_sfload) && QUORVEL_RESOLVE(new_fluid_audio_driver) &&
        QUORVEL_RESOLVE(new_fluid_audio_driver2) && QUORVEL_RESOLVE(delete_fluid_audio_driver) &&
        QUORVEL_RESOLVE(fluid_synth_system_reset) && QUORVEL_RESOLVE(fluid_synth_all_sounds_off) &&
        QUORVEL_RESOLVE(fluid_synth_get_active_voice_count) && QUORVEL_RESOLVE(fluid_synth_write_float) &&
        QUORVEL_RESOLVE(fluid_synth_process) &&
        QUORVEL_RESOLVE(fluid_synth_noteon) && QUORVEL_RESOLVE(fluid_synth_noteoff) &&
        QUORVEL_RESOLVE(fluid_synth_key_pressure) && QUORVEL_RESOLVE(fluid_synth_cc) &&
        QUORVEL_RESOLVE(fluid_synth_program_change) && QUORVEL_RESOLVE(fluid_synth_channel_pressure) &&
        QUORVEL_RESOLVE(fluid_synth_pitch_bend) && QUORVEL_RESOLVE(fluid_synth_sysex);
#undef QUORVEL_RESOLVE
    if (!bComplete)
        throw CMIDIOutException("FluidSynth could not be loaded: " + library.Error());
    // FluidSynth's ALSA driver complains through ALSA's handler.
    CLibraryLog::Install();
    CLibraryLog::InstallFluidSynthHandlers(api);
    return api;
}

} // namespace

const CFluidSynthApi& CFluidSynthApi::Get()
{
    // A throwing initialiser leaves the static uninitialised, so a failed load is tried again.
    static const CFluidSynthApi api = Load();
    return api;
}

} // namespace midi
