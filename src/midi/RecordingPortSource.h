#pragma once

#include "midi/MIDIPortSource.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace midi {

// Ports that record what they receive instead of sounding: for tests of the device, the player
// and the window. Its ports can be told to fail, and to hold long-message buffers until the test
// completes them, as a slow driver would.
class CRecordingPortSource : public CMIDIPortSource, public std::enable_shared_from_this<CRecordingPortSource> {
public:
    struct Event {
        int nPort = -1;
        uint32_t dwShort = 0;                // packed short message, 0 for a long one
        std::vector<unsigned char> longBytes;
        std::chrono::nanoseconds time{0};    // by the time source, 0 without one
    };

    explicit CRecordingPortSource(int nPorts = 2);

    int Count() override;
    std::string Name(int nPort) override;
    std::unique_ptr<CMIDIOutPort> Open(uint32_t nPort) override;

    // Test controls.
    void SetTimeSource(std::function<std::chrono::nanoseconds()> now);
    void SetFailOpen(bool bFail);
    // The n-th send from now on (0 = the next) and all after it raise; -1 never.
    void SetFailSendsAfter(int nSends);
    void SetHoldLongBuffers(bool bHold);
    // Opens wait until ReleaseOpens (or ten seconds), as a synthesizer loading a large sound font
    // would; OpensWaiting says how many are waiting.
    void SetHoldOpens(bool bHold);
    void ReleaseOpens();
    int OpensWaiting() const;
    // The oldest held buffer is reported done to the device.
    void CompleteLongBuffer();

    // What happened.
    std::vector<Event> Events() const;
    std::vector<uint32_t> ShortMessages() const;
    void ClearEvents();
    int OpenPorts() const;        // ports opened and not yet closed
    int TimesOpened() const;
    int BuffersInUse() const;     // long buffers sent and not yet released by the device

private:
    class CPort;
    friend class CPort;

    void Record(int nPort, uint32_t dwShort, const unsigned char* pBytes, uint32_t dwLength);

    const int m_nPorts;
    mutable std::mutex m_mutex;
    std::function<std::chrono::nanoseconds()> m_now;
    bool m_bFailOpen = false;
    int m_nFailAfter = -1;
    bool m_bHoldLong = false;
    bool m_bHoldOpens = false;
    int m_nOpensWaiting = 0;
    std::condition_variable m_openReleased;
    std::vector<Event> m_events;
    std::vector<CPort*> m_openPorts;
    std::vector<std::pair<CPort*, const unsigned char*>> m_heldBuffers;
    int m_nTimesOpened = 0;
    int m_nBuffersInUse = 0;
};

} // namespace midi
