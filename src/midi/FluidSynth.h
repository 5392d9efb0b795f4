#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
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
//
// An audio output asks for sound all the time, silence included (hundreds of wake-ups a second),
// so in real time it is closed after a few seconds without a sounding voice and opened again by
// the next note (Wake); an idle program renders nothing. The sound font's samples are loaded when
// an instrument is first chosen, not all at once.
class CFluidSynth {
public:
    enum class EMode { RealTime, Offline };
    static constexpr int kSampleRate = 44100;

    // How long the audio output stays open after the last voice fell silent.
    static constexpr std::chrono::milliseconds kIdleClose{3000};

    // Raises CMIDIOutException (missing sound font, FluidSynth failures).
    CFluidSynth(EMode mode, const std::string& strSoundFont, std::chrono::milliseconds idleClose = kIdleClose);
    CFluidSynth(const CFluidSynth&) = delete;
    CFluidSynth& operator=(const CFluidSynth&) = delete;
    ~CFluidSynth();

    _fluid_synth_t* Synth() const { return m_pSynth.get(); }
    // The library's functions, for callers that drive Synth() themselves.
    const CFluidSynthApi& Api() const { return *m_pApi; }
    bool HasAudioOutput() const { return m_bAudible.load(); }
    const std::string& SoundFont() const { return m_strSoundFont; }

    // Back to the state after loading: every sound stopped, programs and controllers reset.
    void Reset();
    // Stops every sounding note at once, without waiting for its release.
    void Silence();
    int ActiveVoices() const;

    // Real time: before a note, opens the audio output if silence closed it, and keeps it open.
    // An output that no longer opens is replaced by the next that does, or the silent sink.
    void Wake();
    bool AudioOpen() const;
    // How many blocks of sound the audio output has asked for since the start.
    uint64_t RenderCalls() const { return m_nRenderCalls.load(); }

    // Offline: appends nFrames stereo frames as 16-bit samples, left then right.
    void Render(size_t nFrames, std::vector<int16_t>& samples);

    // The first General MIDI sound font found in the usual places; "" when there is none.
    static std::string FindSoundFont();
    // The sound font the system is expected to have, named in the error when none is found.
    static const char* DefaultSoundFont();
    // Whether an audio output can be opened here (asked once, then remembered).
    static bool AudioOutputAvailable();

private:
    // Under m_audioMutex.
    void OpenAudio();
    void CloseAudio();
    void WatchSilence();
    void RunSilentSink(std::stop_token stop);
    static int AudioCallback(void* data, int len, int nfx, float* fx[], int nout, float* out[]);

    struct SettingsDeleter { void operator()(_fluid_hashtable_t* p) const; };
    struct SynthDeleter { void operator()(_fluid_synth_t* p) const; };
    struct DriverDeleter { void operator()(_fluid_audio_driver_t* p) const; };

    const CFluidSynthApi* m_pApi = nullptr;
    // Declared in creation order, so they are destroyed driver first, then synth, then settings.
    std::unique_ptr<_fluid_hashtable_t, SettingsDeleter> m_pSettings;
    std::unique_ptr<_fluid_synth_t, SynthDeleter> m_pSynth;
    std::unique_ptr<_fluid_audio_driver_t, DriverDeleter> m_pDriver;
    std::atomic<bool> m_bAudible{false};
    std::string m_strSoundFont;
    std::vector<float> m_left, m_right;

    // Real time only.
    bool m_bRealTime = false;
    std::chrono::milliseconds m_idleClose;
    std::atomic<uint64_t> m_nRenderCalls{0};
    mutable std::mutex m_audioMutex;
    std::condition_variable m_audioChanged;
    bool m_bAudioOpen = false;
    bool m_bEnding = false;
    std::chrono::steady_clock::time_point m_lastWake;
    std::jthread m_silentSink;      // when no audio output opens: renders at the real pace
    std::thread m_silenceWatcher;   // closes the audio output after a silence
};

} // namespace midi
