/*
 * Measures playback time on the steady clock and sleeps on a condition variable, so that Interrupt
 * from another thread ends a wait early.
 */
#include "midi/SteadyPlaybackClock.h"

namespace midi {

CPlaybackClock::Duration CSteadyPlaybackClock::Now()
{
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

void CSteadyPlaybackClock::WaitUntil(Duration t)
{
    const std::chrono::steady_clock::time_point deadline(std::chrono::duration_cast<std::chrono::steady_clock::duration>(t));
    std::unique_lock lock(m_mutex);
    // The predicate absorbs spurious wakeups, and it makes a wait that starts after Interrupt,
    // before ClearInterrupt, return at once.
    m_wake.wait_until(lock, deadline, [this] { return m_bInterrupted; });
}

void CSteadyPlaybackClock::Interrupt()
{
    {
        std::lock_guard lock(m_mutex);
        m_bInterrupted = true;
    }
    m_wake.notify_all();
}

void CSteadyPlaybackClock::ClearInterrupt()
{
    std::lock_guard lock(m_mutex);
    m_bInterrupted = false;
}

} // namespace midi
