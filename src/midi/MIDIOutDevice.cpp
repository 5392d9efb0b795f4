/*
 * Manages a single opened port with a worker thread for each opening. Open gets the port from the
 * source, sets its buffer-done handler to SignalEvent and starts BufferReleaseWorker. That worker
 * frees the oldest queued long message for each signal it counts. SendLongMessage queues a header
 * before handing the bytes to the port. Close stops and joins the worker, releases any headers
 * left in the queue and then destroys the port. m_portMutex orders sends against Close, and the
 * queue has its own lock.
 */
#include "midi/MIDIOutDevice.h"

#include "midi/MIDIOutException.h"
#include "midi/SystemPortSource.h"

#include <new>
#include <system_error>

namespace midi {

CMIDIOutDevice::CMIDIOutDevice() : CMIDIOutDevice(std::make_shared<CSystemPortSource>())
{
}

CMIDIOutDevice::CMIDIOutDevice(std::shared_ptr<CMIDIPortSource> ports) : m_pPorts(std::move(ports))
{
}

CMIDIOutDevice::~CMIDIOutDevice()
{
    Close();
    // Releases headers the queue still holds even when the device was never opened, or was already
    // closed.
    m_queue.RemoveAll();
}

void CMIDIOutDevice::Open(uint32_t nDevice)
{
    Close();
    if (!m_pPorts)
        throw CMIDIOutException(BadPortNumberText(nDevice));

    // When the source fails to open the port, the exception propagates and the device stays
    // closed.
    std::unique_ptr<CMIDIOutPort> port = m_pPorts->Open(nDevice);
    port->SetBufferDoneHandler([this] { SignalEvent(); });
    {
        std::lock_guard lock(m_portMutex);
        m_pPort = std::move(port);
    }
    {
        std::lock_guard lock(m_eventMutex);
        // Close's final signal may be left unconsumed when its worker returns; without this reset,
        // the new worker would release a header the port had not finished.
        m_nSignals = 0;
    }
    // Set before the thread starts, otherwise the worker's loop would exit at once.
    m_nState.store(kOpened);
    try {
        m_worker = std::thread(&CMIDIOutDevice::BufferReleaseWorker, this);
    } catch (const std::system_error& error) {
        m_nState.store(kClosed);
        std::lock_guard lock(m_portMutex);
        m_pPort.reset();
        throw CMIDIOutException(std::string("The MIDI port's worker thread could not be started: ") + error.what());
    }
}

void CMIDIOutDevice::Close() noexcept
{
    if (m_nState.load() != kOpened)
        return;
    // The state changes before the signal, so the woken worker sees that the device is closed and
    // returns instead of releasing a header.
    m_nState.store(kClosed);
    SignalEvent();
    if (m_worker.joinable())
        m_worker.join();
    // The worker has ended, so nobody else touches the queue or the port from here on, except a
    // sender that still holds the port lock; taking the lock waits for it.
    std::unique_ptr<CMIDIOutPort> port;
    {
        std::lock_guard lock(m_portMutex);
        // Leftover headers are released through port->ReleaseLong, so the queue is drained while
        // the port still exists.
        m_queue.RemoveAll();
        port = std::move(m_pPort);
    }
    // The port is destroyed outside the port lock; for the built-in synthesizer this silences it.
    port.reset();
}

void CMIDIOutDevice::SignalEvent()
{
    {
        std::lock_guard lock(m_eventMutex);
        ++m_nSignals;
    }
    m_event.notify_one();
}

void CMIDIOutDevice::BufferReleaseWorker()
{
    while (m_nState.load() == kOpened) {
        {
            std::unique_lock lock(m_eventMutex);
            m_event.wait(lock, [this] { return m_nSignals > 0; });
            // One signal consumes one count, and so releases one header, even when several signals
            // arrived before the worker woke.
            --m_nSignals;
        }
        if (m_nState.load() != kOpened)
            return;
        m_queue.RemoveHeader();
    }
}

void CMIDIOutDevice::SendShortMessage(uint32_t dwMessage)
{
    // The lock is held for the whole send, so Close cannot destroy the port in the middle of it.
    std::lock_guard lock(m_portMutex);
    if (m_nState.load() != kOpened || !m_pPort)
        return;
    m_pPort->SendShort(dwMessage);
}

void CMIDIOutDevice::SendLongMessage(const unsigned char* pBytes, uint32_t dwLength)
{
    std::lock_guard lock(m_portMutex);
    if (m_nState.load() != kOpened || !m_pPort)
        return;

    std::unique_ptr<CMIDIOutHeader> header;
    try {
        header = std::make_unique<CMIDIOutHeader>();
    } catch (const std::bad_alloc&) {
        // Reported as this component's own allocation failure rather than a plain bad_alloc.
        throw CMIDIOutMemFailure();
    }
    header->m_pPort = m_pPort.get();
    header->m_pData = pBytes;
    header->m_dwLength = dwLength;
    const CMIDIOutHeader* pHeader = header.get();
    // Queued before it is sent: a port may report the buffer done before SendLong returns, and
    // the worker must then find it.
    m_queue.AddHeader(std::move(header));
    try {
        m_pPort->SendLong(pBytes, dwLength);
    } catch (...) {
        // Removes this send's own record, not the oldest one. If the port had already signalled it
        // done and the worker released it, Remove finds nothing, and the buffer is not released
        // twice.
        if (auto failed = m_queue.Remove(pHeader))
            m_pPort->ReleaseLong(failed->m_pData);
        throw;
    }
}

int CMIDIOutDevice::GetNumDevs() const
{
    // Without a port source there are no ports, so the count is 0.
    return m_pPorts ? m_pPorts->Count() : 0;
}

std::string CMIDIOutDevice::GetDevName(int nDevice) const
{
    return m_pPorts ? m_pPorts->Name(nDevice) : std::string();
}

std::string CMIDIOutDevice::GetOpenPortName() const
{
    std::lock_guard lock(m_portMutex);
    return m_pPort ? m_pPort->Name() : std::string();
}

} // namespace midi
