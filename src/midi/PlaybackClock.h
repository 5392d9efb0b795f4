#pragma once

#include <chrono>

namespace midi {

// The time base of playing. Notes are scheduled at absolute times on it, so that a late wake-up
// does not push every later note back. Real playing waits on the steady clock; rendering to a
// file waits on a virtual clock that advances by producing audio.
class CPlaybackClock {
public:
    using Duration = std::chrono::nanoseconds;

    virtual ~CPlaybackClock() = default;
    virtual Duration Now() = 0;
    // Returns once Now() >= t, or earlier after Interrupt.
    virtual void WaitUntil(Duration t) = 0;
    // Wakes a WaitUntil on another thread and makes later waits return at once, until
    // ClearInterrupt.
    virtual void Interrupt() {}
    virtual void ClearInterrupt() {}
};

} // namespace midi
