#include "midi/AlsaPort.h"
#include "midi/FluidSynth.h"
#include "midi/FluidSynthPort.h"
#include "midi/MIDIOutDevice.h"
#include "midi/MIDIOutException.h"
#include "midi/MIDIPlayer.h"
#include "midi/ShortMsg.h"
#include "midi/SystemPortSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

using namespace midi;

TEST(SystemPorts, BuiltInSynthesizerIsPortZeroAndOpensQuietly)
{
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    {
        CMIDIOutDevice device;
        ASSERT_GE(device.GetNumDevs(), 1);
        EXPECT_EQ(device.GetDevName(0).rfind("Built-in synthesizer", 0), 0u) << device.GetDevName(0);
        EXPECT_EQ(device.GetDevName(device.GetNumDevs()), "");

        device.Open(0);
        EXPECT_TRUE(device.IsOpen());
        // Without any audio output (a build machine) the name says that nothing can be heard.
        const bool bAudible = CFluidSynth::AudioOutputAvailable();
        EXPECT_EQ(device.GetOpenPortName(),
                  bAudible ? "Built-in synthesizer" : "Built-in synthesizer (no audio output)");
        CShortMsg(kProgramChange, 0, 25, 0).SendTo(device);
        CShortMsg(kNoteOn, 0, 64, 127).SendTo(device);
        CShortMsg(kNoteOff, 0, 64, 0).SendTo(device);
        CShortMsg(kNoteOff, 0, 64, 0).SendTo(device);   // a second note-off is no error
        const unsigned char gmReset[] = {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7};
        device.SendLongMessage(gmReset, sizeof gmReset);
        // A data byte above 127 is not MIDI; the synthesizer refuses it as a send failure.
        EXPECT_THROW(device.SendShortMessage(CShortMsg(kNoteOn, 0, 200, 127).GetMessage()), CMIDIOutException);

        // Play reopens the port on every press; the reopened synthesizer plays as before.
        device.Open(0);
        CShortMsg(kNoteOn, 0, 64, 127).SendTo(device);
        device.Close();

        EXPECT_THROW(device.Open(static_cast<uint32_t>(device.GetNumDevs())), CMIDIOutException);
        EXPECT_FALSE(device.IsOpen());
    }
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "");
}

TEST(SystemPorts, MissingSoundFontNamesTheFile)
{
    try {
        CFluidSynth synth(CFluidSynth::EMode::Offline, "/nonexistent/folder/General.sf2");
        FAIL() << "a missing sound font must not open";
    } catch (const CMIDIOutException& error) {
        EXPECT_EQ(std::string(error.what()), "Sound font not found: /nonexistent/folder/General.sf2");
    }
}

TEST(SystemPorts, DamagedSoundFontIsAFailureNotACrash)
{
    const std::string path = ::testing::TempDir() + "quorvel-damaged.sf2";
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("RIFF\x10\0\0\0sfbkLIST garbage", file);
    std::fclose(file);
    ::testing::internal::CaptureStderr();
    try {
        CFluidSynth synth(CFluidSynth::EMode::Offline, path);
        FAIL() << "a damaged sound font must not open";
    } catch (const CMIDIOutException& error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    std::remove(path.c_str());
}

TEST(SystemPorts, ClosingTheSynthesizerPortSilencesIt)
{
    auto synth = std::make_shared<CFluidSynth>(CFluidSynth::EMode::Offline, std::string());
    std::vector<int16_t> samples;
    {
        CFluidSynthPort port(synth);
        port.SendShort(CShortMsg(kNoteOn, 0, 52, 127).GetMessage());
        port.SendShort(CShortMsg(kNoteOn, 1, 59, 127).GetMessage());
        synth->Render(512, samples);
        EXPECT_GT(synth->ActiveVoices(), 0);
    }
    synth->Render(512, samples);
    EXPECT_EQ(synth->ActiveVoices(), 0);
}

namespace {

// Waits up to ten seconds for a condition another thread makes true.
template <class Condition>
bool WaitFor(Condition condition)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace

TEST(SystemPorts, AnIdleSynthesizerRendersNothing)
{
    // Real time, through whatever output this machine has (the silent sink on a build machine).
    auto synth = std::make_shared<CFluidSynth>(CFluidSynth::EMode::RealTime, std::string(),
                                               std::chrono::milliseconds(150));
    CFluidSynthPort port(synth);
    EXPECT_TRUE(synth->AudioOpen());
    ASSERT_TRUE(WaitFor([&] { return synth->RenderCalls() > 0; }));
    // Silence closes the output, and then nothing more is rendered.
    ASSERT_TRUE(WaitFor([&] { return !synth->AudioOpen(); }));
    const uint64_t idle = synth->RenderCalls();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(synth->RenderCalls(), idle);

    // A note opens it again at once; the note sounds out, and the silence after it closes it.
    port.SendShort(CShortMsg(kNoteOn, 0, 52, 127).GetMessage());
    EXPECT_TRUE(synth->AudioOpen());
    EXPECT_TRUE(WaitFor([&] { return synth->RenderCalls() > idle; }));
    port.SendShort(CShortMsg(kNoteOff, 0, 52, 0).GetMessage());
    EXPECT_TRUE(WaitFor([&] { return !synth->AudioOpen(); }));
    EXPECT_EQ(synth->ActiveVoices(), 0);
}

TEST(SystemPorts, AMissingAlsaPortIsAQuietFailure)
{
    // Without a sequencer (build machines) or with one: port 100000 is not there either way.
    ::testing::internal::CaptureStderr();
    EXPECT_THROW(CAlsaPort(100000), CMIDIOutException);
    for (const std::string& name : CAlsaPort::ListPorts())
        EXPECT_FALSE(name.empty());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(SystemPorts, PlayerPlaysThroughTheBuiltInSynthesizer)
{
    CMIDIOutDevice device;
    std::vector<int> messages;
    std::vector<bool> buttons;
    CMIDIPlayer::Callbacks callbacks;
    callbacks.Message = [&messages](CMIDIPlayer::EMessage m) { messages.push_back(static_cast<int>(m)); };
    callbacks.ReadyChanged = [&buttons](bool on) { buttons.push_back(on); };
    CMIDIPlayer player(device, callbacks);
    ASSERT_TRUE(player.OpenMIDIDevice(0));
    EXPECT_TRUE(player.SendProgramChange(25));
    CPlaySnapshot snapshot;
    for (auto [pitch, row] : {std::pair{40, 5}, {45, 4}, {50, 3}})
        snapshot.m_List.Set(pitch, row, 0);
    snapshot.m_nMIDIInterval = 20;
    ASSERT_TRUE(player.StartPlayNotes(snapshot));
    player.Join();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(buttons, (std::vector<bool>{true, false, true}));
}
