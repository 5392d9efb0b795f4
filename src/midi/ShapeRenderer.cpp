/*
 * Renders the playing of a shape to audio offline. A CMIDIPlayer plays through a device whose only
 * port is an offline synthesizer, on a clock whose waits render that synthesizer's output into the
 * result's samples. Time therefore advances only as fast as frames are produced, not by the wall
 * clock.
 */
#include "midi/ShapeRenderer.h"

#include "midi/FluidSynth.h"
#include "midi/FluidSynthPort.h"
#include "midi/MIDIOutException.h"
#include "midi/MIDIPlayer.h"
#include "midi/VirtualPlaybackClock.h"

#include <chrono>

namespace midi {

namespace {

// Time passes by rendering the synthesizer's output up to the requested moment.
class CRenderClock : public CVirtualPlaybackClock {
public:
    CRenderClock(CFluidSynth& synth, std::vector<int16_t>& samples) : m_synth(synth), m_samples(samples) {}

protected:
    void Advance(Duration /*from*/, Duration to) override
    {
        // Frames are counted from the start, so rounding never accumulates.
        const int64_t target = to.count() * CFluidSynth::kSampleRate / 1000000000;
        // When to is 1.5 s, the target is 1.5 × kSampleRate frames. Only the frames beyond those
        // already rendered are produced, and a moment at or before them renders nothing.
        if (target > m_nFrames) {
            m_synth.Render(static_cast<size_t>(target - m_nFrames), m_samples);
            m_nFrames = target;
        }
    }

private:
    CFluidSynth& m_synth;
    std::vector<int16_t>& m_samples;
    int64_t m_nFrames = 0;
};

// The one port of an offline rendering: the synthesizer that is being recorded.
class COfflinePortSource : public CMIDIPortSource {
public:
    explicit COfflinePortSource(std::shared_ptr<CFluidSynth> synth) : m_pSynth(std::move(synth)) {}
    int Count() override { return 1; }
    std::string Name(int nPort) override { return nPort == 0 ? "Built-in synthesizer (offline)" : ""; }
    std::unique_ptr<CMIDIOutPort> Open(uint32_t nPort) override
    {
        if (nPort != 0)
            throw CMIDIOutException(BadPortNumberText(nPort));
        return std::make_unique<CFluidSynthPort>(m_pSynth);
    }

private:
    std::shared_ptr<CFluidSynth> m_pSynth;
};

} // namespace

CWavAudio CShapeRenderer::Render(const CPlaySnapshot& snapshot, const Options& options)
{
    auto synth = std::make_shared<CFluidSynth>(CFluidSynth::EMode::Offline, options.strSoundFont);
    CWavAudio audio;
    audio.nSampleRate = CFluidSynth::kSampleRate;
    audio.nChannels = 2;
    auto clock = std::make_shared<CRenderClock>(*synth, audio.samples);

    CMIDIOutDevice device(std::make_shared<COfflinePortSource>(synth));
    // The port is opened before the player exists, so SendProgramChange and PlayShape find it
    // open.
    device.Open(0);
    bool bFailed = false;
    CMIDIPlayer::Callbacks callbacks;
    // PlayShape runs on this thread, so the callback sets the local flag before PlayShape returns.
    // Any message counts as a failure.
    callbacks.Message = [&bFailed](CMIDIPlayer::EMessage) { bFailed = true; };
    CMIDIPlayer player(device, callbacks, clock);
    if (!player.SendProgramChange(options.nInstrument))
        throw CMIDIOutException("The instrument could not be selected.");
    // Single notes are played unless the options ask for the chord only.
    player.PlayShape(snapshot, !options.bChordOnly);
    if (bFailed)
        throw CMIDIOutException("MIDI playback failed!");
    // Renders nTailMs more of output after the last scheduled event, so sound still ringing after
    // the last message is kept.
    clock->WaitUntil(clock->Now() + std::chrono::milliseconds(options.nTailMs));
    return audio;
}

} // namespace midi
