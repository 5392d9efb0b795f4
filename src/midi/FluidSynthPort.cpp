/*
 * Turns the device's packed messages into calls on a FluidSynth instance that it shares through a
 * shared_ptr with whoever created it. SendShort splits the word into a status byte and two data
 * bytes, checks their ranges, then calls the FluidSynth function that matches the command.
 * SendLong strips the system-exclusive frame and signals the buffer done before it returns, so the
 * device's worker releases the queued record straight away.
 */
#include "midi/FluidSynthPort.h"

#include "midi/FluidSynthApi.h"
#include "midi/MIDIOutException.h"

namespace midi {

CFluidSynthPort::CFluidSynthPort(std::shared_ptr<CFluidSynth> synth) : m_pSynth(std::move(synth))
{
}

CFluidSynthPort::~CFluidSynthPort()
{
    // Runs on every close of the port, even when other owners keep the synthesizer alive.
    m_pSynth->Silence();
}

std::string CFluidSynthPort::DisplayName(bool bAudible)
{
    return bAudible ? "Built-in synthesizer" : "Built-in synthesizer (no audio output)";
}

std::string CFluidSynthPort::Name() const
{
    return DisplayName(m_pSynth->HasAudioOutput());
}

void CFluidSynthPort::SendShort(uint32_t dwMessage)
{
    // Example: 0x7F3C90 gives status 0x90 (note-on, channel 0), data1 0x3C (note 60) and data2
    // 0x7F (velocity 127).
    const int status = static_cast<int>(dwMessage & 0xFF);
    const int data1 = static_cast<int>((dwMessage >> 8) & 0xFF);
    const int data2 = static_cast<int>((dwMessage >> 16) & 0xFF);
    // A status below 0x80 would be a running-status data byte, which this port does not accept;
    // data bytes above 0x7F are not valid MIDI.
    if (status < 0x80 || data1 > 0x7F || data2 > 0x7F)
        throw CMIDIOutException("Invalid MIDI message: status or data byte out of range.");

    // FluidSynth's own answers are not errors worth reporting: a note-off for a note that has
    // already died away, for instance, is refused by it but is perfectly normal MIDI.
    fluid_synth_t* synth = m_pSynth->Synth();
    const CFluidSynthApi& api = m_pSynth->Api();
    const int channel = status & 0x0F;
    switch (status & 0xF0) {
    case 0x80:
        api.fluid_synth_noteoff(synth, channel, data1);
        break;
    case 0x90:
        // A note-on with velocity 0 is the usual MIDI shorthand for a note-off, so it neither
        // wakes the audio output nor starts a voice.
        if (data2 == 0) {
            api.fluid_synth_noteoff(synth, channel, data1);
        } else {
            m_pSynth->Wake();   // the audio output may have closed in a silence
            api.fluid_synth_noteon(synth, channel, data1, data2);
        }
        break;
    case 0xA0:
        api.fluid_synth_key_pressure(synth, channel, data1, data2);
        break;
    case 0xB0:
        api.fluid_synth_cc(synth, channel, data1, data2);
        break;
    case 0xC0:
        api.fluid_synth_program_change(synth, channel, data1);
        break;
    case 0xD0:
        api.fluid_synth_channel_pressure(synth, channel, data1);
        break;
    case 0xE0:
        // The 14-bit bend is rebuilt from two 7-bit halves, low first: data1 0x00 and data2 0x40
        // give 8192, the centre.
        api.fluid_synth_pitch_bend(synth, channel, data1 | (data2 << 7));
        break;
    default:
        // Of the system messages, only 0xFF (system reset) is acted on; every other one is
        // ignored.
        if (status == 0xFF)
            api.fluid_synth_system_reset(synth);
        break;
    }
}

void CFluidSynthPort::SendLong(const unsigned char* pBytes, uint32_t dwLength)
{
    // FluidSynth wants the system-exclusive body without the F0 ... F7 frame.
    const unsigned char* begin = pBytes;
    const unsigned char* end = pBytes + dwLength;
    // Each end is trimmed only when its marker is present, so both framed and bare bodies are
    // accepted.
    if (begin != end && *begin == 0xF0)
        ++begin;
    if (begin != end && *(end - 1) == 0xF7)
        --end;
    // Empty input, a lone F0 or a bare F0 F7 leaves nothing to send, but the buffer is still
    // reported done.
    if (begin < end)
        m_pSynth->Api().fluid_synth_sysex(m_pSynth->Synth(), reinterpret_cast<const char*>(begin),
                                          static_cast<int>(end - begin), nullptr, nullptr, nullptr, 0);
    BufferDone();
}

} // namespace midi
