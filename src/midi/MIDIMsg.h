#pragma once

#include <cstdint>

namespace midi {

class CMIDIOutDevice;

// A MIDI message that knows how to send itself through a device.
class CMIDIMsg {
public:
    virtual ~CMIDIMsg() = default;
    virtual void SendTo(CMIDIOutDevice& device) = 0;
    virtual uint32_t GetLength() const = 0;
    virtual const unsigned char* GetBytes() const = 0;
};

} // namespace midi
