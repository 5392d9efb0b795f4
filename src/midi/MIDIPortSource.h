#pragma once

#include "midi/MIDIOutPort.h"

#include <cstdint>
#include <memory>
#include <string>

namespace midi {

// The numbered MIDI outputs a device can open: 0 .. Count() - 1.
class CMIDIPortSource {
public:
    virtual ~CMIDIPortSource() = default;
    virtual int Count() = 0;
    virtual std::string Name(int nPort) = 0;
    // Raises CMIDIOutException when the port does not exist or cannot be opened.
    virtual std::unique_ptr<CMIDIOutPort> Open(uint32_t nPort) = 0;
};

// The text of the failure to open a port number that does not exist.
std::string BadPortNumberText(uint32_t nPort);

} // namespace midi
