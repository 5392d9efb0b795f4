#pragma once

#include "midi/MIDIMsg.h"

#include <cstdint>

namespace midi {

// Command codes of the channel messages the player sends.
inline constexpr int kNoteOff = 0x80;
inline constexpr int kNoteOn = 0x90;
inline constexpr int kProgramChange = 0xC0;

// A channel message packed into one word: status in bits 0-7, data 1 in 8-15, data 2 in 16-23.
// The bytes are kept as given (not masked to 7 bits), so the caller is responsible for valid data.
class CShortMsg : public CMIDIMsg {
public:
    CShortMsg() = default;
    CShortMsg(int nCommand, int nChannel, int nData1, int nData2);

    void SetMessage(int nCommand, int nChannel, int nData1, int nData2);
    uint32_t GetMessage() const { return m_dwMessage; }

    void SendTo(CMIDIOutDevice& device) override;
    uint32_t GetLength() const override { return 3; }
    const unsigned char* GetBytes() const override;

private:
    uint32_t m_dwMessage = 0;
    // The same three bytes in wire order, so GetBytes does not depend on the machine's byte order.
    unsigned char m_bytes[4] = {};
};

} // namespace midi
