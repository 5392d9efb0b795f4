/*
 * Drives the MIDI output device against a recording port source with two fake ports that logs
 * opens, sent events and long buffers still in use, and can be told to fail opens or sends or to
 * hold long buffers until released. Each fixture test starts from a fresh source and a closed
 * device sharing it. Long messages are handed to the port and a worker thread frees finished
 * buffers later, so buffer counts that depend on it are polled with Eventually, while counts after
 * a close are checked at once.
 */
#include "midi/LongMsg.h"
#include "midi/MIDIOutDevice.h"
#include "midi/MIDIOutException.h"
#include "midi/RecordingPortSource.h"
#include "midi/ShortMsg.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

using namespace midi;

namespace {

// Waits (bounded) for the device's worker to catch up; the test then checks the state itself.
template <typename Pred>
bool Eventually(Pred pred)
{
    // Polls about every millisecond for up to roughly two seconds, then checks once more so a late
    // success still counts.
    for (int i = 0; i < 2000 && !pred(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return pred();
}

struct DeviceFixture : ::testing::Test {
    // Ports 0 and 1; the device holds the same source, so the test can inspect what it did.
    std::shared_ptr<CRecordingPortSource> ports = std::make_shared<CRecordingPortSource>(2);
    CMIDIOutDevice device{ports};
};

} // namespace

TEST_F(DeviceFixture, OpenCloseAndReopen)
{
    EXPECT_FALSE(device.IsOpen());
    device.Close();   // closing a closed device is harmless
    EXPECT_EQ(device.GetNumDevs(), 2);
    EXPECT_EQ(device.GetDevName(1), "Recording port 1");

    device.Open(0);
    EXPECT_TRUE(device.IsOpen());
    EXPECT_EQ(device.GetOpenPortName(), "Recording port 0");
    // Opening port 1 raised the open count to 2 while only one port stays open, showing port 0 was
    // closed.
    device.Open(1);   // closes port 0 first
    EXPECT_TRUE(device.IsOpen());
    EXPECT_EQ(ports->TimesOpened(), 2);
    EXPECT_EQ(ports->OpenPorts(), 1);
    // The recorded event carries the port it went out on, here 1.
    CShortMsg(kNoteOn, 0, 64, 127).SendTo(device);
    ASSERT_EQ(ports->Events().size(), 1u);
    EXPECT_EQ(ports->Events()[0].nPort, 1);

    device.Close();
    EXPECT_FALSE(device.IsOpen());
    EXPECT_EQ(ports->OpenPorts(), 0);
    EXPECT_EQ(device.GetOpenPortName(), "");
}

TEST_F(DeviceFixture, FailedOpenLeavesTheDeviceClosed)
{
    device.Open(0);
    try {
        // A bad port number still closes the port already open before throwing, so the device ends
        // closed.
        device.Open(2);
        FAIL() << "port 2 does not exist";
    } catch (const CMIDIOutException& error) {
        EXPECT_EQ(std::string(error.what()), "The MIDI port number 2 is out of range.");
    }
    EXPECT_FALSE(device.IsOpen());
    EXPECT_EQ(ports->OpenPorts(), 0);

    // A failure inside the source while opening is raised as the same exception type.
    ports->SetFailOpen(true);
    EXPECT_THROW(device.Open(1), CMIDIOutException);
    EXPECT_FALSE(device.IsOpen());
}

TEST_F(DeviceFixture, SendingWhileClosedDoesNothing)
{
    // Both sends are dropped without throwing while no port is open.
    device.SendShortMessage(0x007F4090);
    const unsigned char sysex[] = {0xF0, 0x01, 0xF7};
    device.SendLongMessage(sysex, sizeof sysex);
    EXPECT_TRUE(ports->Events().empty());
}

TEST_F(DeviceFixture, FailedSendsRaiseAndKeepThePortOpen)
{
    device.Open(0);
    // From the first send on, every send fails; the failed long send leaves no buffer pending.
    ports->SetFailSendsAfter(0);
    EXPECT_THROW(device.SendShortMessage(0x007F4090), CMIDIOutException);
    const unsigned char sysex[] = {0xF0, 0x01, 0xF7};
    EXPECT_THROW(device.SendLongMessage(sysex, sizeof sysex), CMIDIOutException);
    EXPECT_TRUE(device.IsOpen());
    EXPECT_EQ(device.PendingBuffers(), 0u);
}

TEST_F(DeviceFixture, FinishedLongBuffersAreReleasedByTheWorker)
{
    device.Open(0);
    CLongMsg msg;
    const unsigned char sysex[] = {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7};
    msg.SetMessage(sysex, sizeof sysex);
    msg.SendTo(device);
    msg.SendTo(device);
    ASSERT_EQ(ports->Events().size(), 2u);
    EXPECT_EQ(ports->Events()[1].longBytes, std::vector<unsigned char>(sysex, sysex + sizeof sysex));
    // The source frees buffers only when the worker releases them, so this waits for it.
    EXPECT_TRUE(Eventually([&] { return ports->BuffersInUse() == 0; }));
    EXPECT_EQ(device.PendingBuffers(), 0u);
}

TEST_F(DeviceFixture, CloseReleasesBuffersThePortStillHolds)
{
    ports->SetHoldLongBuffers(true);
    device.Open(0);
    const unsigned char sysex[] = {0xF0, 0x01, 0xF7};
    for (int i = 0; i < 3; ++i)
        device.SendLongMessage(sysex, sizeof sysex);
    EXPECT_EQ(device.PendingBuffers(), 3u);

    // With buffers held, all three stay pending until the port completes one; the worker then
    // drops only that one.
    ports->CompleteLongBuffer();   // the driver is done with the oldest one
    EXPECT_TRUE(Eventually([&] { return device.PendingBuffers() == 2u; }));
    EXPECT_EQ(ports->BuffersInUse(), 2);

    // Closing releases the held buffers at once, so no waiting is needed here.
    device.Open(1);   // reopening closes first, releasing the rest
    EXPECT_EQ(device.PendingBuffers(), 0u);
    EXPECT_EQ(ports->BuffersInUse(), 0);
}

TEST(MIDIOutDevice, DestroyingAnOpenDeviceReleasesEverything)
{
    auto ports = std::make_shared<CRecordingPortSource>(1);
    ports->SetHoldLongBuffers(true);
    {
        // Leaving this scope destroys the device, which must close the port and release the held
        // buffer.
        CMIDIOutDevice device(ports);
        device.Open(0);
        const unsigned char sysex[] = {0xF0, 0x01, 0xF7};
        device.SendLongMessage(sysex, sizeof sysex);
        EXPECT_EQ(ports->BuffersInUse(), 1);
    }
    EXPECT_EQ(ports->OpenPorts(), 0);
    EXPECT_EQ(ports->BuffersInUse(), 0);
}
