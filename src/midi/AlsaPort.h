#pragma once

#include "midi/MIDIOutPort.h"

#include <memory>
#include <string>
#include <vector>

class RtMidiOut;

namespace midi {

// A writable port of the ALSA sequencer (a hardware synthesizer, a software synth), reached
// through RtMidi with its ALSA back end named explicitly: RtMidi's JACK back end crashes when no
// JACK server runs.
class CAlsaPort : public CMIDIOutPort {
public:
    // nIndex counts the sequencer's writable ports from 0. Raises CMIDIOutException.
    explicit CAlsaPort(unsigned int nIndex);
    ~CAlsaPort() override;

    void SendShort(uint32_t dwMessage) override;
    void SendLong(const unsigned char* pBytes, uint32_t dwLength) override;
    std::string Name() const override { return m_strName; }

    // Names of the sequencer's writable ports; empty when there is no sequencer.
    static std::vector<std::string> ListPorts();

private:
    void ThrowOnError();

    std::unique_ptr<RtMidiOut> m_pOut;
    std::string m_strName;
    std::string m_strError;
};

} // namespace midi
