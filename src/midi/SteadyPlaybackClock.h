#pragma once

#include "midi/PlaybackClock.h"

#include <condition_variable>
#include <mutex>

namespace midi {

// Real time: the steady clock, waited on with a condition variable so that Stop takes effect at
// once instead of after the current note.
class CSteadyPlaybackClock : public CPlaybackClock {
public:
    Duration Now() override;
    void WaitUntil(Duration t) override;
    void Interrupt() override;
    void ClearInterrupt() override;

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_bInterrupted = false;
};

} // namespace midi
