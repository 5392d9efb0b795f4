// Speed of playing: offline rendering as a multiple of real time, and in real time the lateness
// of each note-on against its scheduled moment through the built-in synthesizer (silent where
// there is no audio output).
#include "midi/FluidSynth.h"
#include "midi/FluidSynthPort.h"
#include "midi/MIDIOutDevice.h"
#include "midi/MIDIPlayer.h"
#include "midi/ShapeRenderer.h"
#include "midi/SteadyPlaybackClock.h"
#include "midi/ShortMsg.h"
#include "midi/SystemPortSource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

using namespace midi;

namespace {

midi::CPlaySnapshot OpenEMajor(int interval)
{
    CPlaySnapshot snapshot;
    for (auto [pitch, row, fret] : {std::tuple{4, 5, 0}, {11, 4, 2}, {16, 3, 2}, {20, 2, 1}, {23, 1, 0}, {28, 0, 0}})
        snapshot.m_List.Set(pitch, row, fret);
    snapshot.m_nMIDIInterval = interval;
    return snapshot;
}

void BM_RenderPlayOfOpenEMajor(benchmark::State& state)
{
    CShapeRenderer::Options options;
    double audioSeconds = 0.0;
    for (auto _ : state) {
        const CWavAudio audio = CShapeRenderer::Render(OpenEMajor(500), options);
        audioSeconds += static_cast<double>(audio.samples.size() / 2) / audio.nSampleRate;
        benchmark::DoNotOptimize(audio.samples.data());
    }
    // Seconds of sound per second of work: the multiple of real time (goal: 100 or more). Each
    // rendering includes loading the sound font. On CPU time this is the work itself; on wall
    // time it also counts waiting for a core on a busy machine.
    state.counters["x_realtime"] = benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderPlayOfOpenEMajor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderPlayOfOpenEMajor)->Unit(benchmark::kMillisecond)->UseRealTime();

// The steady clock, remembering the moment the next note is due.
class CScheduleClock : public CSteadyPlaybackClock {
public:
    Duration Now() override
    {
        const Duration now = CSteadyPlaybackClock::Now();
        m_due.store(now);   // the player asks once, when it starts: the first note is due then
        return now;
    }
    void WaitUntil(Duration t) override
    {
        m_due.store(t);
        CSteadyPlaybackClock::WaitUntil(t);
    }
    Duration Due() const { return m_due.load(); }
    Duration RealNow() { return CSteadyPlaybackClock::Now(); }

private:
    std::atomic<Duration> m_due{Duration{0}};
};

// Passes everything to the system's port and notes how late each note-on leaves.
class CLatenessPortSource : public CMIDIPortSource {
public:
    explicit CLatenessPortSource(std::shared_ptr<CScheduleClock> clock) : m_pClock(std::move(clock)) {}
    int Count() override { return m_system.Count(); }
    std::string Name(int nPort) override { return m_system.Name(nPort); }
    std::unique_ptr<CMIDIOutPort> Open(uint32_t nPort) override
    {
        return std::make_unique<CPort>(m_system.Open(nPort), *this);
    }
    std::vector<double> LatenessMs()
    {
        std::lock_guard lock(m_mutex);
        return m_lateness;
    }

private:
    class CPort : public CMIDIOutPort {
    public:
        CPort(std::unique_ptr<CMIDIOutPort> inner, CLatenessPortSource& source) : m_pInner(std::move(inner)), m_source(source) {}
        void SendShort(uint32_t dwMessage) override
        {
            if ((dwMessage & 0xF0) == 0x90) {
                const auto late = m_source.m_pClock->RealNow() - m_source.m_pClock->Due();
                std::lock_guard lock(m_source.m_mutex);
                m_source.m_lateness.push_back(std::chrono::duration<double, std::milli>(late).count());
            }
            m_pInner->SendShort(dwMessage);
        }
        void SendLong(const unsigned char* pBytes, uint32_t dwLength) override { m_pInner->SendLong(pBytes, dwLength); }
        std::string Name() const override { return m_pInner->Name(); }

    private:
        std::unique_ptr<CMIDIOutPort> m_pInner;
        CLatenessPortSource& m_source;
    };

    std::shared_ptr<CScheduleClock> m_pClock;
    CSystemPortSource m_system;
    std::mutex m_mutex;
    std::vector<double> m_lateness;
};

void BM_RealTimeNoteOnLateness(benchmark::State& state)
{
    auto clock = std::make_shared<CScheduleClock>();
    auto ports = std::make_shared<CLatenessPortSource>(clock);
    CMIDIOutDevice device(ports);
    CMIDIPlayer player(device, {}, clock);
    if (!player.OpenMIDIDevice(0)) {
        state.SkipWithError("the built-in synthesizer could not be opened");
        return;
    }
    player.SendProgramChange(25);
    for (auto _ : state)
        player.PlayShape(OpenEMajor(100), true);   // 18 note-ons in about 1 s
    std::vector<double> lateness = ports->LatenessMs();
    std::sort(lateness.begin(), lateness.end());
    if (lateness.empty())
        return;
    state.counters["median_late_ms"] = lateness[lateness.size() / 2];   // goal <= 1 ms
    state.counters["max_late_ms"] = lateness.back();                    // goal <= 5 ms
    state.counters["note_ons"] = static_cast<double>(lateness.size());
}
BENCHMARK(BM_RealTimeNoteOnLateness)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// From a note-on until the audio output first renders after it: with the output closed by a
// silence (it opens again for the note), and with it open. Goal: under 30 ms after a silence.
void BM_FirstNoteRendered(benchmark::State& state)
{
    const bool bAfterSilence = state.range(0) != 0;
    std::shared_ptr<CFluidSynth> synth;
    try {
        synth = std::make_shared<CFluidSynth>(CFluidSynth::EMode::RealTime, std::string(), std::chrono::milliseconds(100));
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    CFluidSynthPort port(synth);
    port.SendShort(CShortMsg(kProgramChange, 0, 25, 0).GetMessage());
    std::vector<double> latency;
    for (auto _ : state) {
        state.PauseTiming();
        // Closed by the silence, or open by a quiet note just before.
        while (bAfterSilence && synth->AudioOpen())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (!bAfterSilence)
            synth->Wake();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const uint64_t calls = synth->RenderCalls();
        port.SendShort(CShortMsg(kNoteOn, 0, 52, 100).GetMessage());
        while (synth->RenderCalls() == calls)
            std::this_thread::yield();
        latency.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        port.SendShort(CShortMsg(kNoteOff, 0, 52, 0).GetMessage());
    }
    std::sort(latency.begin(), latency.end());
    state.counters["median_ms"] = latency[latency.size() / 2];
    state.counters["max_ms"] = latency.back();
    state.counters["audible"] = synth->HasAudioOutput() ? 1 : 0;
}
BENCHMARK(BM_FirstNoteRendered)->Arg(1)->Arg(0)->ArgNames({"after_silence"})->Unit(benchmark::kMillisecond)
    ->UseRealTime()->Iterations(10);

} // namespace

BENCHMARK_MAIN();
