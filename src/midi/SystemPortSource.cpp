/*
 * Lists and opens this computer's MIDI outputs: index 0 is the built-in synthesizer and each later
 * index is an ALSA port. The name list is built once under the mutex and cached. Opening port 0
 * reuses one synthesizer, reset, across openings.
 */
#include "midi/SystemPortSource.h"

#include "midi/AlsaPort.h"
#include "midi/FluidSynthPort.h"
#include "midi/MIDIOutException.h"

namespace midi {

std::string BadPortNumberText(uint32_t nPort)
{
    return "The MIDI port number " + std::to_string(nPort) + " is out of range.";
}

const std::vector<std::string>& CSystemPortSource::Names()
{
    std::lock_guard lock(m_mutex);
    if (!m_names) {
        // The synthesizer's name goes first, so that its index is 0 as Open expects.
        std::vector<std::string> names{CFluidSynthPort::DisplayName(CFluidSynth::AudioOutputAvailable())};
        for (auto& name : CAlsaPort::ListPorts())
            names.push_back(std::move(name));
        m_names = std::move(names);
    }
    return *m_names;
}

int CSystemPortSource::Count()
{
    return static_cast<int>(Names().size());
}

std::string CSystemPortSource::Name(int nPort)
{
    const auto& names = Names();
    if (nPort < 0 || static_cast<size_t>(nPort) >= names.size())
        return {};
    return names[static_cast<size_t>(nPort)];
}

std::unique_ptr<CMIDIOutPort> CSystemPortSource::Open(uint32_t nPort)
{
    if (nPort == 0) {
        std::lock_guard lock(m_mutex);
        if (m_pSynth)
            m_pSynth->Reset();
        else
            m_pSynth = std::make_shared<CFluidSynth>(CFluidSynth::EMode::RealTime, std::string());
        // The port shares the synthesizer with the source, which keeps it loaded after this port
        // is closed.
        return std::make_unique<CFluidSynthPort>(m_pSynth);
    }
    if (nPort >= static_cast<uint32_t>(Count()))
        throw CMIDIOutException(BadPortNumberText(nPort));
    // Shifted by one, because index 0 is the synthesizer: port 1 is ALSA port 0.
    return std::make_unique<CAlsaPort>(nPort - 1);
}

} // namespace midi
