#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_audio_driver_t;

namespace midi {

struct CFluidSynthApi;

// The General MIDI synthesizer built into the program: a FluidSynth instance with a sound font.
// Real time: it plays through the first audio output that opens (PulseAudio, which also serves
// PipeWire desktops, then ALSA, then JACK); when none does, it plays into a silent sink so that
// playing still runs at its pace. Offline: no audio output; Render pulls samples on demand.
class CFluidSynth {
public:
    enum class EMode { RealTime, Offline };
    static constexpr int kSampleRate = 44100;

    // Raises CMIDIOutException (missing sound font, FluidSynth failures).
    CFluidSynth(EMode mode, const std::string& strSoundFont);
    CFluidSynth(const CFluidSynth&) = delete;
    CFluidSynth& operator=(const CFluidSynth&) = delete;
    ~CFluidSynth();

    _fluid_synth_t* Synth() const { return m_pSynth.get(); }
    // The library's functions, for callers that drive Synth() themselves.
    const CFluidSynthApi& Api() const { return *m_pApi; }
    bool HasAudioOutput() const { return m_bAudible; }
    const std::string& SoundFont() const { return m_strSoundFont; }

    // Back to the state after loading: every sound stopped, programs and controllers reset.
    void Reset();
    // Stops every sounding note at once, without waiting for its release.
    void Silence();
    int ActiveVoices() const;

    // Offline: appends nFrames stereo frames as 16-bit samples, left then right.
    void Render(size_t nFrames, std::vector<int16_t>& samples);

    // The first General MIDI sound font found in the usual places; "" when there is none.
    static std::string FindSoundFont();
    // The sound font the system is expected to have, named in the error when none is found.
    static const char* DefaultSoundFont();
    // Whether an audio output can be opened here (asked once, then remembered).
    static bool AudioOutputAvailable();

private:
    struct SettingsDeleter { void operator()(_fluid_hashtable_t* p) const; };
    struct SynthDeleter { void operator()(_fluid_synth_t* p) const; };
    struct DriverDeleter { void operator()(_fluid_audio_driver_t* p) const; };

    const CFluidSynthApi* m_pApi = nullptr;
    // Declared in creation order, so they are destroyed driver first, then synth, then settings.
    std::unique_ptr<_fluid_hashtable_t, SettingsDeleter> m_pSettings;
    std::unique_ptr<_fluid_synth_t, SynthDeleter> m_pSynth;
    std::unique_ptr<_fluid_audio_driver_t, DriverDeleter> m_pDriver;
    bool m_bAudible = false;
    std::string m_strSoundFont;
    std::vector<float> m_left, m_right;
};

} // namespace midi
