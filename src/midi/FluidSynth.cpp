#include "midi/FluidSynth.h"

#include "midi/FluidSynthApi.h"
#include "midi/LibraryLog.h"
#include "midi/MIDIOutException.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>

namespace midi {

namespace {

// PulseAudio first: it also serves PipeWire desktops. JACK last, as it is rarely running.
constexpr const char* kAudioDrivers[] = {"pulseaudio", "alsa", "jack"};

std::string FailureText(const std::string& strWhat)
{
    const std::string strLibrary = CLibraryLog::LastError();
    return strLibrary.empty() ? strWhat : strWhat + ": " + strLibrary;
}

// The silent sink renders in blocks of this many frames, as an audio output would.
constexpr int kSinkFrames = 512;

int SilentCallback(void* /*data*/, int len, int nfx, float* fx[], int nout, float* out[])
{
    for (int i = 0; i < nout; ++i)
        std::fill(out[i], out[i] + len, 0.0f);
    for (int i = 0; i < nfx; ++i)
        std::fill(fx[i], fx[i] + len, 0.0f);
    return FLUID_OK;
}

} // namespace

// Only a loaded library hands out these handles, so the deleters find it loaded.
void CFluidSynth::SettingsDeleter::operator()(fluid_settings_t* p) const
{
    CFluidSynthApi::Get().delete_fluid_settings(p);
}
void CFluidSynth::SynthDeleter::operator()(fluid_synth_t* p) const
{
    CFluidSynthApi::Get().delete_fluid_synth(p);
}
void CFluidSynth::DriverDeleter::operator()(fluid_audio_driver_t* p) const
{
    CFluidSynthApi::Get().delete_fluid_audio_driver(p);
}

const char* CFluidSynth::DefaultSoundFont()
{
    return "/usr/share/sounds/sf2/default-GM.sf2";
}

std::string CFluidSynth::FindSoundFont()
{
    // The Debian alternative first, then the General MIDI fonts other systems ship.
    static constexpr const char* kCandidates[] = {
        "/usr/share/sounds/sf2/default-GM.sf2",   "/usr/share/sounds/sf3/default-GM.sf3",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",   "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/soundfonts/default.sf2",      "/usr/share/soundfonts/FluidR3_GM.sf2",
        "/usr/share/sounds/sf3/MuseScore_General.sf3", "/usr/share/soundfonts/FluidR3_GM.sf3",
    };
    for (const char* candidate : kCandidates) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec))
            return candidate;
    }
    return {};
}

bool CFluidSynth::AudioOutputAvailable()
{
    static std::once_flag once;
    static bool bAvailable = false;
    std::call_once(once, [] {
        const CFluidSynthApi* api = nullptr;
        try {
            api = &CFluidSynthApi::Get();
        } catch (const CMIDIOutException&) {
            return;   // no library, no output: the synthesizer port says so when it is opened
        }
        std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(api->new_fluid_settings());
        if (!settings)
            return;
        for (const char* driver : kAudioDrivers) {
            api->fluid_settings_setstr(settings.get(), "audio.driver", driver);
            if (fluid_audio_driver_t* probe = api->new_fluid_audio_driver2(settings.get(), SilentCallback, nullptr)) {
                api->delete_fluid_audio_driver(probe);
                bAvailable = true;
                return;
            }
        }
    });
    CLibraryLog::Clear();
    return bAvailable;
}

CFluidSynth::CFluidSynth(EMode mode, const std::string& strSoundFont, std::chrono::milliseconds idleClose)
    : m_idleClose(idleClose)
{
    CLibraryLog::Clear();

    m_strSoundFont = strSoundFont.empty() ? FindSoundFont() : strSoundFont;
    std::error_code ec;
    if (m_strSoundFont.empty() || !std::filesystem::is_regular_file(m_strSoundFont, ec))
        throw CMIDIOutException("Sound font not found: " +
                                (strSoundFont.empty() ? std::string(DefaultSoundFont()) : strSoundFont));

    m_pApi = &CFluidSynthApi::Get();
    const CFluidSynthApi& api = *m_pApi;
    m_pSettings.reset(api.new_fluid_settings());
    if (!m_pSettings)
        throw CMIDIOutException(FailureText("FluidSynth settings could not be created"));
    fluid_settings_t* settings = m_pSettings.get();
    api.fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    api.fluid_settings_setint(settings, "synth.cpu-cores", 1);
    // FluidSynth's default gain of 0.2 leaves a single guitar note at a few percent of full scale;
    // 0.5 keeps a ten-note chord clear of clipping and single notes audible.
    api.fluid_settings_setnum(settings, "synth.gain", 0.5);
    // A General MIDI font holds 128 instruments and a chord needs one: its samples are read when
    // the instrument is chosen (measured with the bundled 6 MB font: the window 13 MB lighter,
    // Play as fast, since choosing the same instrument again is left out).
    api.fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);

    m_pSynth.reset(api.new_fluid_synth(settings));
    if (!m_pSynth)
        throw CMIDIOutException(FailureText("The FluidSynth synthesizer could not be created"));
    int nFont = FLUID_FAILED;
    {
        CLibraryLog::CGlibCapture capture;
        nFont = api.fluid_synth_sfload(m_pSynth.get(), m_strSoundFont.c_str(), 1);
    }
    if (nFont == FLUID_FAILED)
        throw CMIDIOutException(FailureText("Sound font could not be loaded: " + m_strSoundFont));

    if (mode == EMode::Offline)
        return;
    m_bRealTime = true;
    {
        std::lock_guard lock(m_audioMutex);
        OpenAudio();
        m_lastWake = std::chrono::steady_clock::now();
    }
    m_silenceWatcher = std::thread([this] { WatchSilence(); });
    CLibraryLog::Clear();
}

CFluidSynth::~CFluidSynth()
{
    {
        std::lock_guard lock(m_audioMutex);
        m_bEnding = true;
        CloseAudio();
    }
    m_audioChanged.notify_all();
    if (m_silenceWatcher.joinable())
        m_silenceWatcher.join();
}

void CFluidSynth::OpenAudio()
{
    if (m_bAudioOpen)
        return;
    const CFluidSynthApi& api = *m_pApi;
    fluid_settings_t* settings = m_pSettings.get();
    m_bAudioOpen = true;
    for (const char* driver : kAudioDrivers) {
        api.fluid_settings_setstr(settings, "audio.driver", driver);
        m_pDriver.reset(api.new_fluid_audio_driver2(settings, AudioCallback, this));
        if (m_pDriver) {
            m_bAudible = true;
            return;
        }
    }
    // No sound card or audio server: render into nothing at the real pace, so that notes still
    // start and end as they would be heard.
    m_bAudible = false;
    m_silentSink = std::jthread([this](std::stop_token stop) { RunSilentSink(stop); });
}

void CFluidSynth::CloseAudio()
{
    if (!m_bAudioOpen)
        return;
    m_pDriver.reset();   // waits for the output's thread
    if (m_silentSink.joinable()) {
        m_silentSink.request_stop();
        m_silentSink.join();
    }
    m_bAudioOpen = false;
}

int CFluidSynth::AudioCallback(void* data, int len, int nfx, float* fx[], int nout, float* out[])
{
    auto* self = static_cast<CFluidSynth*>(data);
    self->m_nRenderCalls.fetch_add(1, std::memory_order_relaxed);
    if (nfx == 0 && nout == 2) {
        // Only JACK gives buffers of their own to the effects; elsewhere reverb and chorus are
        // mixed into the dry sound (the outputs come zeroed).
        float* mixed[] = {out[0], out[1], out[0], out[1]};
        return self->m_pApi->fluid_synth_process(self->m_pSynth.get(), len, 4, mixed, nout, out);
    }
    return self->m_pApi->fluid_synth_process(self->m_pSynth.get(), len, nfx, fx, nout, out);
}

void CFluidSynth::RunSilentSink(std::stop_token stop)
{
    std::vector<float> left(kSinkFrames), right(kSinkFrames);
    const auto period = std::chrono::microseconds(1'000'000LL * kSinkFrames / kSampleRate);
    auto next = std::chrono::steady_clock::now();
    while (!stop.stop_requested()) {
        m_pApi->fluid_synth_write_float(m_pSynth.get(), kSinkFrames, left.data(), 0, 1, right.data(), 0, 1);
        m_nRenderCalls.fetch_add(1, std::memory_order_relaxed);
        next += period;
        std::this_thread::sleep_until(next);
    }
}

void CFluidSynth::Wake()
{
    if (!m_bRealTime)
        return;
    {
        std::lock_guard lock(m_audioMutex);
        OpenAudio();
        m_lastWake = std::chrono::steady_clock::now();
    }
    m_audioChanged.notify_all();
}

bool CFluidSynth::AudioOpen() const
{
    std::lock_guard lock(m_audioMutex);
    return m_bAudioOpen;
}

void CFluidSynth::WatchSilence()
{
    std::unique_lock lock(m_audioMutex);
    while (!m_bEnding) {
        if (!m_bAudioOpen) {
            m_audioChanged.wait(lock, [this] { return m_bEnding || m_bAudioOpen; });
            continue;
        }
        const auto deadline = m_lastWake + m_idleClose;
        if (m_audioChanged.wait_until(lock, deadline, [&] { return m_bEnding || m_lastWake + m_idleClose > deadline; }))
            continue;   // ending, or a note came
        // A voice still dying away (a long release) keeps the output open a while longer.
        if (ActiveVoices() > 0) {
            m_lastWake = std::chrono::steady_clock::now();
            continue;
        }
        CloseAudio();
    }
}

void CFluidSynth::Reset()
{
    m_pApi->fluid_synth_system_reset(m_pSynth.get());
}

void CFluidSynth::Silence()
{
    m_pApi->fluid_synth_all_sounds_off(m_pSynth.get(), -1);
}

int CFluidSynth::ActiveVoices() const
{
    return m_pApi->fluid_synth_get_active_voice_count(m_pSynth.get());
}

void CFluidSynth::Render(size_t nFrames, std::vector<int16_t>& samples)
{
    constexpr size_t kBlock = 4096;
    m_left.resize(kBlock);
    m_right.resize(kBlock);
    samples.reserve(samples.size() + 2 * nFrames);
    while (nFrames > 0) {
        const size_t n = std::min(nFrames, kBlock);
        std::fill_n(m_left.begin(), n, 0.0f);
        std::fill_n(m_right.begin(), n, 0.0f);
        m_pApi->fluid_synth_write_float(m_pSynth.get(), static_cast<int>(n), m_left.data(), 0, 1, m_right.data(), 0, 1);
        // Plain rounding rather than FluidSynth's dithered 16-bit output, so that the same input
        // always renders to the same bytes.
        for (size_t i = 0; i < n; ++i) {
            for (float value : {m_left[i], m_right[i]}) {
                const float clipped = std::clamp(value, -1.0f, 1.0f);
                samples.push_back(static_cast<int16_t>(std::lround(clipped * 32767.0f)));
            }
        }
        nFrames -= n;
    }
}

} // namespace midi
