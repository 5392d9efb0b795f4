/*
 * Records in memory everything sent to its ports, so tests can read the messages back and control
 * failures and delays. Each CPort keeps the source alive through a shared pointer and passes its
 * sends to Record, which timestamps and stores them under the one mutex. A long send also counts a
 * buffer in use until ReleaseLong. Held opens and held long buffers let a test act like a slow
 * driver: Open blocks until ReleaseOpens, and buffers wait in m_heldBuffers until
 * CompleteLongBuffer. A std::shared_ptr must own the source, because Open calls shared_from_this.
 */
#include "midi/RecordingPortSource.h"

#include "midi/MIDIOutException.h"

#include <algorithm>

namespace midi {

class CRecordingPortSource::CPort : public CMIDIOutPort {
public:
    CPort(std::shared_ptr<CRecordingPortSource> source, int nPort) : m_pSource(std::move(source)), m_nPort(nPort) {}

    // Unregisters itself under the source's mutex, so OpenPorts drops by one and
    // CompleteLongBuffer never reaches a destroyed port through a held buffer.
    ~CPort() override
    {
        std::lock_guard lock(m_pSource->m_mutex);
        std::erase(m_pSource->m_openPorts, this);
        std::erase_if(m_pSource->m_heldBuffers, [this](const auto& held) { return held.first == this; });
    }

    void SendShort(uint32_t dwMessage) override { m_pSource->Record(m_nPort, dwMessage, nullptr, 0); }

    void SendLong(const unsigned char* pBytes, uint32_t dwLength) override
    {
        // Records before counting the buffer, so a send that SetFailSendsAfter makes fail throws
        // with BuffersInUse unchanged.
        m_pSource->Record(m_nPort, 0, pBytes, dwLength);
        bool bHold = false;
        {
            std::lock_guard lock(m_pSource->m_mutex);
            ++m_pSource->m_nBuffersInUse;
            bHold = m_pSource->m_bHoldLong;
            if (bHold)
                m_pSource->m_heldBuffers.emplace_back(this, pBytes);
        }
        // Completion is reported outside the lock, because ReleaseLong takes the same
        // non-recursive mutex if the completion releases the buffer on this thread.
        if (!bHold)
            BufferDone();
    }

    void ReleaseLong(const unsigned char* /*pBytes*/) override
    {
        std::lock_guard lock(m_pSource->m_mutex);
        --m_pSource->m_nBuffersInUse;
    }

    std::string Name() const override { return m_pSource->Name(m_nPort); }

    void Complete() { BufferDone(); }

private:
    std::shared_ptr<CRecordingPortSource> m_pSource;
    int m_nPort;
};

CRecordingPortSource::CRecordingPortSource(int nPorts) : m_nPorts(nPorts)
{
}

int CRecordingPortSource::Count()
{
    return m_nPorts;
}

std::string CRecordingPortSource::Name(int nPort)
{
    if (nPort < 0 || nPort >= m_nPorts)
        return {};
    return "Recording port " + std::to_string(nPort);
}

std::unique_ptr<CMIDIOutPort> CRecordingPortSource::Open(uint32_t nPort)
{
    std::unique_lock lock(m_mutex);
    if (m_bHoldOpens) {
        ++m_nOpensWaiting;
        // The condition variable releases the lock while it waits, so ReleaseOpens can take it.
        // After ten seconds the open goes on even if opens are still held.
        m_openReleased.wait_for(lock, std::chrono::seconds(10), [this] { return !m_bHoldOpens; });
        --m_nOpensWaiting;
    }
    // The port number and the failure switch are checked only after the wait, so a held open of a
    // bad port still waits first.
    if (nPort >= static_cast<uint32_t>(m_nPorts))
        throw CMIDIOutException(BadPortNumberText(nPort));
    if (m_bFailOpen)
        throw CMIDIOutException("The recording port refuses to open.");
    // shared_from_this raises std::bad_weak_ptr unless a std::shared_ptr owns this source.
    auto port = std::make_unique<CPort>(shared_from_this(), static_cast<int>(nPort));
    m_openPorts.push_back(port.get());
    ++m_nTimesOpened;
    return port;
}

void CRecordingPortSource::Record(int nPort, uint32_t dwShort, const unsigned char* pBytes, uint32_t dwLength)
{
    std::lock_guard lock(m_mutex);
    // The count goes down to zero and stays there. With SetFailSendsAfter(2), two sends are
    // recorded and the third and every later one throw. At -1 the count is never decremented, so
    // sends never throw.
    if (m_nFailAfter == 0)
        throw CMIDIOutException("The recording port failed to send.");
    if (m_nFailAfter > 0)
        --m_nFailAfter;
    Event event;
    event.nPort = nPort;
    event.dwShort = dwShort;
    if (pBytes != nullptr)
        event.longBytes.assign(pBytes, pBytes + dwLength);
    // Without a time source the event keeps time 0.
    if (m_now)
        event.time = m_now();
    m_events.push_back(std::move(event));
}

void CRecordingPortSource::SetTimeSource(std::function<std::chrono::nanoseconds()> now)
{
    std::lock_guard lock(m_mutex);
    m_now = std::move(now);
}

void CRecordingPortSource::SetFailOpen(bool bFail)
{
    std::lock_guard lock(m_mutex);
    m_bFailOpen = bFail;
}

void CRecordingPortSource::SetFailSendsAfter(int nSends)
{
    std::lock_guard lock(m_mutex);
    m_nFailAfter = nSends;
}

void CRecordingPortSource::SetHoldLongBuffers(bool bHold)
{
    std::lock_guard lock(m_mutex);
    m_bHoldLong = bHold;
}

void CRecordingPortSource::CompleteLongBuffer()
{
    CPort* port = nullptr;
    {
        std::lock_guard lock(m_mutex);
        if (m_heldBuffers.empty())
            return;
        port = m_heldBuffers.front().first;
        m_heldBuffers.erase(m_heldBuffers.begin());
    }
    // The port is called outside the lock for the same reason as in SendLong. The held entry is
    // already removed, so a second call moves on to the next buffer.
    port->Complete();
}

std::vector<CRecordingPortSource::Event> CRecordingPortSource::Events() const
{
    std::lock_guard lock(m_mutex);
    return m_events;
}

std::vector<uint32_t> CRecordingPortSource::ShortMessages() const
{
    std::lock_guard lock(m_mutex);
    std::vector<uint32_t> messages;
    for (const auto& event : m_events) {
        // Long messages are recognised by their bytes, so only events without long bytes count as
        // short.
        if (event.longBytes.empty())
            messages.push_back(event.dwShort);
    }
    return messages;
}

void CRecordingPortSource::ClearEvents()
{
    std::lock_guard lock(m_mutex);
    m_events.clear();
}

int CRecordingPortSource::OpenPorts() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_openPorts.size());
}

int CRecordingPortSource::TimesOpened() const
{
    std::lock_guard lock(m_mutex);
    return m_nTimesOpened;
}

int CRecordingPortSource::BuffersInUse() const
{
    std::lock_guard lock(m_mutex);
    return m_nBuffersInUse;
}

void CRecordingPortSource::SetHoldOpens(bool bHold)
{
    std::lock_guard lock(m_mutex);
    m_bHoldOpens = bHold;
}

void CRecordingPortSource::ReleaseOpens()
{
    {
        std::lock_guard lock(m_mutex);
        m_bHoldOpens = false;
    }
    // Notifies after unlocking, so the woken opens do not block at once on the mutex.
    m_openReleased.notify_all();
}

int CRecordingPortSource::OpensWaiting() const
{
    std::lock_guard lock(m_mutex);
    return m_nOpensWaiting;
}

} // namespace midi
