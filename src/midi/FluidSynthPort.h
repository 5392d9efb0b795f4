#pragma once

#include "midi/FluidSynth.h"
#include "midi/MIDIOutPort.h"

#include <memory>
#include <string>

namespace midi {

// Port 0: the built-in synthesizer. Channel messages go straight to FluidSynth; long messages
// are handed over as system-exclusive data.
class CFluidSynthPort : public CMIDIOutPort {
public:
    explicit CFluidSynthPort(std::shared_ptr<CFluidSynth> synth);
    // A closed port falls silent, even if its synthesizer is kept for the next opening.
    ~CFluidSynthPort() override;

    void SendShort(uint32_t dwMessage) override;
    void SendLong(const unsigned char* pBytes, uint32_t dwLength) override;
    std::string Name() const override;

    // The port's name as the port list shows it.
    static std::string DisplayName(bool bAudible);

private:
    std::shared_ptr<CFluidSynth> m_pSynth;
};

} // namespace midi
