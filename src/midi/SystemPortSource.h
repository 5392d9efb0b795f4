#pragma once

#include "midi/FluidSynth.h"
#include "midi/MIDIPortSource.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace midi {

// The ports of this computer: 0 = the built-in synthesizer, 1.. = the ALSA sequencer's writable
// ports as they were listed when the source was first asked. No sequencer means no further ports.
//
// The synthesizer is loaded once and kept for the next opening of port 0 (choosing another port
// and coming back): loading a large General MIDI sound font each time would take up to seconds.
// A reopened synthesizer starts from a General MIDI reset.
class CSystemPortSource : public CMIDIPortSource {
public:
    int Count() override;
    std::string Name(int nPort) override;
    std::unique_ptr<CMIDIOutPort> Open(uint32_t nPort) override;

private:
    const std::vector<std::string>& Names();

    std::mutex m_mutex;
    std::optional<std::vector<std::string>> m_names;
    std::shared_ptr<CFluidSynth> m_pSynth;
};

} // namespace midi
