#pragma once

#include <new>
#include <stdexcept>
#include <string>

namespace midi {

// A port call failed (opening, sending): carries the text of the layer that failed (FluidSynth,
// ALSA, RtMidi or our own port layer), ready for a message or a log.
class CMIDIOutException : public std::exception {
public:
    explicit CMIDIOutException(std::string strText);
    const char* what() const noexcept override;

private:
    std::string m_strText;
};

class CMIDIOutMemFailure : public std::bad_alloc {
public:
    const char* what() const noexcept override;
};

// The device's signalling event is a mutex and a condition variable, which cannot fail to be
// created here; the class stays so that callers can name every failure of the component.
class CMIDIOutEventFailure : public std::exception {
public:
    const char* what() const noexcept override;
};

class CLongMsgIndexOutOfBounds : public std::exception {
public:
    const char* what() const noexcept override;
};

} // namespace midi
