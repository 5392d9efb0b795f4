/*
 * Checks how short MIDI messages pack their status and data bytes, how long messages guard and
 * copy their byte buffer, and the texts the MIDI output exceptions carry.
 */
#include "midi/LongMsg.h"
#include "midi/MIDIOutException.h"
#include "midi/ShortMsg.h"

#include <gtest/gtest.h>

#include <string>

using namespace midi;

TEST(MIDIMessages, ShortMessagesPackStatusAndDataBytes)
{
    struct Case { int command, channel, data1, data2; uint32_t packed; };
    // For the first case the status 0x90 with channel 0 is the low byte, data1 64 (0x40) the next
    // and data2 127 (0x7F) the third, giving 0x007F4090; in the last, channel 1 makes 0x91, 200 is
    // 0xC8 and 0x17F keeps 0x7F.
    for (auto c : {Case{0x90, 0, 64, 127, 0x007F4090u}, Case{0x80, 0, 64, 0, 0x00004080u},
                   Case{0xC0, 15, 25, 0, 0x000019CFu},
                   // Data bytes are stored as given; only the low 8 bits of each argument count.
                   Case{0x90, 1, 200, 0x17F, 0x007FC891u}}) {
        CShortMsg msg(c.command, c.channel, c.data1, c.data2);
        EXPECT_EQ(msg.GetMessage(), c.packed) << std::hex << c.packed;
    }
    // A default-built message packs to zero until SetMessage fills it.
    CShortMsg noteOn;
    EXPECT_EQ(noteOn.GetMessage(), 0u);
    noteOn.SetMessage(0x90, 0, 64, 127);
    ASSERT_EQ(noteOn.GetLength(), 3u);
    // The bytes come out in wire order, status first, matching the low-to-high bytes of the packed
    // word.
    const unsigned char* bytes = noteOn.GetBytes();
    EXPECT_EQ(bytes[0], 0x90);
    EXPECT_EQ(bytes[1], 0x40);
    EXPECT_EQ(bytes[2], 0x7F);
}

TEST(MIDIMessages, LongMessageByteAtChecksBounds)
{
    CLongMsg empty;
    EXPECT_EQ(empty.GetLength(), 0u);
    // Any negative index or one at or past the length throws, even on an empty message.
    EXPECT_THROW(empty.ByteAt(0), CLongMsgIndexOutOfBounds);
    EXPECT_THROW(empty.ByteAt(-1), CLongMsgIndexOutOfBounds);

    const unsigned char sysex[] = {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7};
    CLongMsg msg(sysex, sizeof sysex);
    EXPECT_THROW(msg.ByteAt(-1), CLongMsgIndexOutOfBounds);
    EXPECT_THROW(msg.ByteAt(6), CLongMsgIndexOutOfBounds);
    EXPECT_EQ(msg.ByteAt(0), 0xF0);
    EXPECT_EQ(msg.ByteAt(5), 0xF7);
    // ByteAt returns a writable reference into the message's own buffer.
    msg.ByteAt(3) = 0x0A;
    EXPECT_EQ(msg.GetBytes()[3], 0x0A);
}

TEST(MIDIMessages, LongMessagesCopyTheirBytes)
{
    unsigned char bytes[] = {0xF0, 0x01, 0xF7};
    CLongMsg original(bytes, sizeof bytes);
    bytes[1] = 0x55;   // the message keeps its own copy
    EXPECT_EQ(original.ByteAt(1), 0x01);

    CLongMsg copy(original);
    copy.ByteAt(1) = 0x02;
    EXPECT_EQ(original.ByteAt(1), 0x01);

    CLongMsg assigned;
    assigned = original;
    EXPECT_EQ(assigned.GetLength(), 3u);
    // Assignment gives the target its own buffer rather than sharing the source's pointer.
    EXPECT_NE(assigned.GetBytes(), original.GetBytes());
    auto& self = assigned;
    // Assigning a message to itself must leave its bytes intact.
    assigned = self;
    EXPECT_EQ(assigned.ByteAt(2), 0xF7);

    // A null, zero-length message empties the buffer, so GetBytes returns null.
    assigned.SetMessage(nullptr, 0);
    EXPECT_EQ(assigned.GetLength(), 0u);
    EXPECT_EQ(assigned.GetBytes(), nullptr);
}

TEST(MIDIMessages, ExceptionTexts)
{
    EXPECT_STREQ(CMIDIOutMemFailure().what(), "Memory allocation within a CMIDIOutDevice object failed.");
    EXPECT_STREQ(CMIDIOutEventFailure().what(), "Unable to create a signalling event for CMIDIOutDevice object.");
    EXPECT_STREQ(CLongMsgIndexOutOfBounds().what(), "Index to CLongMsg object is out of bounds.");
    // A message built from a string returns that text from what().
    CMIDIOutException copy = CMIDIOutException(std::string("Port gone"));
    EXPECT_STREQ(copy.what(), "Port gone");
}
