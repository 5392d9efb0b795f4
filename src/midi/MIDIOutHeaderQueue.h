#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

namespace midi {

class CMIDIOutPort;

// One long-message buffer handed to a port and not yet given back. It points at the sender's
// bytes without copying them: the sender keeps them alive until the record is released.
struct CMIDIOutHeader {
    CMIDIOutPort* m_pPort = nullptr;
    const unsigned char* m_pData = nullptr;
    uint32_t m_dwLength = 0;
};

// First-in first-out queue of the pending long-message buffers, shared between the sending
// threads, the device's buffer-release worker and Close; it has its own lock.
class CMIDIOutHeaderQueue {
public:
    CMIDIOutHeaderQueue() = default;
    CMIDIOutHeaderQueue(const CMIDIOutHeaderQueue&) = delete;
    CMIDIOutHeaderQueue& operator=(const CMIDIOutHeaderQueue&) = delete;
    ~CMIDIOutHeaderQueue();

    void AddHeader(std::unique_ptr<CMIDIOutHeader> header);
    // Takes the given record out without releasing it (a send that failed); nullptr if absent.
    std::unique_ptr<CMIDIOutHeader> Remove(const CMIDIOutHeader* header);
    // Releases the oldest record; does nothing on an empty queue.
    void RemoveHeader();
    // Releases every record, oldest first.
    void RemoveAll();
    size_t Size() const;

private:
    static void Release(std::unique_ptr<CMIDIOutHeader> header);

    mutable std::mutex m_mutex;
    std::deque<std::unique_ptr<CMIDIOutHeader>> m_headers;
};

} // namespace midi
