#pragma once

#include "midi/MIDIOutHeaderQueue.h"
#include "midi/MIDIOutPort.h"
#include "midi/MIDIPortSource.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace midi {

// Owns at most one opened MIDI output port, numbered as its port source counts them (by default
// the system's: 0 = built-in synthesizer, 1.. = ALSA sequencer ports). Failures of the port layer
// are raised as CMIDIOutException; sending while closed does nothing.
//
// Long messages are handed to the port and kept in a queue until the port reports them done;
// a worker thread of each opening releases them, and Close releases whatever is left.
//
// Open and Close belong to one thread (the window's); sending may happen on any thread. A send
// that races with Close either goes out before the port is closed or is dropped as a send to a
// closed device.
class CMIDIOutDevice {
public:
    // The system's ports.
    CMIDIOutDevice();
    // The ports of the given source (tests, offline rendering).
    explicit CMIDIOutDevice(std::shared_ptr<CMIDIPortSource> ports);
    CMIDIOutDevice(const CMIDIOutDevice&) = delete;
    CMIDIOutDevice& operator=(const CMIDIOutDevice&) = delete;
    ~CMIDIOutDevice();

    void Open(uint32_t nDevice);
    void Close() noexcept;
    bool IsOpen() const { return m_nState.load() == kOpened; }

    void SendShortMessage(uint32_t dwMessage);
    // The bytes must stay valid until the port is done with them or the device is closed.
    void SendLongMessage(const unsigned char* pBytes, uint32_t dwLength);

    // Number of ports and their display names (the port list of the options dialog).
    int GetNumDevs() const;
    std::string GetDevName(int nDevice) const;
    // Name of the opened port as it describes itself now; "" when closed.
    std::string GetOpenPortName() const;
    // Long messages handed out and not yet released.
    size_t PendingBuffers() const { return m_queue.Size(); }

private:
    static constexpr int32_t kClosed = 0;
    static constexpr int32_t kOpened = 1;

    void SignalEvent();
    void BufferReleaseWorker();

    std::shared_ptr<CMIDIPortSource> m_pPorts;
    mutable std::mutex m_portMutex;           // guards m_pPort against a send during Close
    std::unique_ptr<CMIDIOutPort> m_pPort;
    // Counts the signals, so that two buffers finished in quick succession wake the worker
    // twice instead of leaving one of them in the queue until Close.
    std::mutex m_eventMutex;
    std::condition_variable m_event;
    int m_nSignals = 0;
    std::thread m_worker;
    CMIDIOutHeaderQueue m_queue;
    std::atomic<int32_t> m_nState{kClosed};
};

} // namespace midi
