/*
 * Keeps the pending long-message records in a deque guarded by a single mutex. Remove takes a
 * record out without releasing it; every other removal goes through Release, which passes the
 * record's data pointer to its port's ReleaseLong. Release runs while the lock is held, so a
 * port's ReleaseLong must not call back into this queue. The destructor releases whatever records
 * are still queued.
 */
#include "midi/MIDIOutHeaderQueue.h"

#include "midi/MIDIOutPort.h"

#include <algorithm>

namespace midi {

CMIDIOutHeaderQueue::~CMIDIOutHeaderQueue()
{
    RemoveAll();
}

void CMIDIOutHeaderQueue::Release(std::unique_ptr<CMIDIOutHeader> header)
{
    // A record without a port is simply discarded.
    if (header && header->m_pPort)
        header->m_pPort->ReleaseLong(header->m_pData);
}

void CMIDIOutHeaderQueue::AddHeader(std::unique_ptr<CMIDIOutHeader> header)
{
    std::lock_guard lock(m_mutex);
    m_headers.push_back(std::move(header));
}

std::unique_ptr<CMIDIOutHeader> CMIDIOutHeaderQueue::Remove(const CMIDIOutHeader* header)
{
    std::lock_guard lock(m_mutex);
    // Search by identity, not by content: two sends of the same bytes each have their own record.
    auto it = std::find_if(m_headers.begin(), m_headers.end(),
                           [header](const auto& entry) { return entry.get() == header; });
    if (it == m_headers.end())
        return nullptr;
    // Ownership moves out before the erase, so the caller receives the record intact.
    auto taken = std::move(*it);
    m_headers.erase(it);
    return taken;
}

void CMIDIOutHeaderQueue::RemoveHeader()
{
    // The lock is held while the port lets go of the buffer, so Close never sees a half-released one.
    std::lock_guard lock(m_mutex);
    if (m_headers.empty())
        return;
    auto header = std::move(m_headers.front());
    m_headers.pop_front();
    Release(std::move(header));
}

void CMIDIOutHeaderQueue::RemoveAll()
{
    std::lock_guard lock(m_mutex);
    // Records are released oldest first, the same order in which RemoveHeader would free them.
    while (!m_headers.empty()) {
        auto header = std::move(m_headers.front());
        m_headers.pop_front();
        Release(std::move(header));
    }
}

size_t CMIDIOutHeaderQueue::Size() const
{
    std::lock_guard lock(m_mutex);
    return m_headers.size();
}

} // namespace midi
