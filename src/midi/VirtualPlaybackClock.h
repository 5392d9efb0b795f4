#pragma once

#include "midi/PlaybackClock.h"

namespace midi {

// A clock that jumps instead of waiting: playing runs as fast as the work allows. Subclasses
// produce the time in between (rendering audio); on its own it makes tests of timing instant.
class CVirtualPlaybackClock : public CPlaybackClock {
public:
    Duration Now() override { return m_now; }
    void WaitUntil(Duration t) override
    {
        if (t <= m_now)
            return;
        Advance(m_now, t);
        m_now = t;
    }

protected:
    virtual void Advance(Duration /*from*/, Duration /*to*/) {}

private:
    Duration m_now{0};
};

} // namespace midi
