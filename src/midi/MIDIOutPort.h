#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace midi {

// One opened MIDI output: the built-in synthesizer, an ALSA sequencer port or a test recorder.
// Every failure is raised as CMIDIOutException with the text of the layer that failed.
class CMIDIOutPort {
public:
    virtual ~CMIDIOutPort() = default;

    // A packed channel message: status in bits 0-7, data 1 in 8-15, data 2 in 16-23.
    virtual void SendShort(uint32_t dwMessage) = 0;
    // A long (system-exclusive) message. The bytes stay valid until ReleaseLong is called for
    // them; the port calls the buffer-done handler once it no longer needs them.
    virtual void SendLong(const unsigned char* pBytes, uint32_t dwLength) = 0;
    // The device no longer keeps the buffer; ports that hold on to buffers drop them here.
    virtual void ReleaseLong(const unsigned char* /*pBytes*/) {}

    // The name shown to the user; may say more than the port list did (e.g. "no audio output").
    virtual std::string Name() const = 0;

    // Set by the device when it opens the port; called (from any thread) for each finished
    // long message.
    void SetBufferDoneHandler(std::function<void()> handler) { m_bufferDone = std::move(handler); }

protected:
    void BufferDone()
    {
        if (m_bufferDone)
            m_bufferDone();
    }

private:
    std::function<void()> m_bufferDone;
};

} // namespace midi
