/*
 * Sends MIDI to a writable ALSA sequencer port through RtMidi. Before any RtMidi object is made,
 * SequencerPresent checks the device node, that RtMidi was built with ALSA, and that the sequencer
 * opens. RtMidi's errors go through StoreError into a string instead of the console. After each
 * call that can fail, ThrowOnError turns a stored error into CMIDIOutException.
 */
#include "midi/AlsaPort.h"

#include "midi/LibraryLog.h"
#include "midi/MIDIOutException.h"

#include <alsa/asoundlib.h>
#include <rtmidi/RtMidi.h>

#include <algorithm>

#include <filesystem>

namespace midi {

namespace {

constexpr const char* kClientName = "Quorvel";

// RtMidi prints its errors unless a callback takes them; we keep the text for the exception.
void StoreError(RtMidiError::Type type, const std::string& text, void* data)
{
    // Warnings are dropped. A later error overwrites an earlier one.
    if (type == RtMidiError::WARNING || type == RtMidiError::DEBUG_WARNING)
        return;
    *static_cast<std::string*>(data) = text;
}

// Asked of ALSA itself before RtMidi is involved: RtMidi prints to the console when it cannot
// open the sequencer, and falls back to other back ends (JACK) when ALSA is not compiled in.
bool SequencerPresent()
{
    std::error_code ec;
    // The device node is checked first; an error while checking counts as absent.
    if (!std::filesystem::exists("/dev/snd/seq", ec))
        return false;
    std::vector<RtMidi::Api> apis;
    RtMidi::getCompiledApi(apis);
    if (std::find(apis.begin(), apis.end(), RtMidi::LINUX_ALSA) == apis.end())
        return false;
    snd_seq_t* seq = nullptr;
    if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_OUTPUT, 0) < 0)
        return false;
    snd_seq_close(seq);
    return true;
}

// Payload length of a channel message by its status byte (1 or 2 data bytes).
uint32_t ShortMessageLength(unsigned char status)
{
    // Examples: note on 0x90 gives 3 bytes, program change 0xC0 gives 2, song position 0xF2 gives
    // 3, clock 0xF8 gives 1.
    switch (status & 0xF0) {
    case 0xC0:
    case 0xD0:
        return 2;
    case 0xF0:
        return status == 0xF1 || status == 0xF3 ? 2 : status == 0xF2 ? 3 : 1;
    default:
        return 3;
    }
}

} // namespace

std::vector<std::string> CAlsaPort::ListPorts()
{
    std::vector<std::string> names;
    CLibraryLog::Install();
    if (!SequencerPresent())
        return names;
    try {
        RtMidiOut out(RtMidi::LINUX_ALSA, kClientName);
        std::string strError;
        out.setErrorCallback(StoreError, &strError);
        const unsigned int count = out.getPortCount();
        // Listing stops at the first error, and any error empties the list, so a partial list is
        // never answered.
        for (unsigned int i = 0; i < count && strError.empty(); ++i)
            names.push_back(out.getPortName(i));
        if (!strError.empty())
            names.clear();
    } catch (const RtMidiError&) {
        names.clear();
    }
    return names;
}

CAlsaPort::CAlsaPort(unsigned int nIndex)
{
    CLibraryLog::Install();
    // Cleared so that LastError below reports only what failed during this check.
    CLibraryLog::Clear();
    if (!SequencerPresent()) {
        const std::string strAlsa = CLibraryLog::LastError();
        throw CMIDIOutException(strAlsa.empty() ? "The ALSA sequencer is not available." : strAlsa);
    }
    try {
        m_pOut = std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, kClientName);
    } catch (const RtMidiError& error) {
        throw CMIDIOutException(error.getMessage());
    }
    // The callback writes into m_strError, a member that lives as long as m_pOut.
    m_pOut->setErrorCallback(StoreError, &m_strError);
    // The message counts from 1: index 2 with two ports reads "The MIDI port 3 does not exist."
    if (nIndex >= m_pOut->getPortCount())
        throw CMIDIOutException("The MIDI port " + std::to_string(nIndex + 1) + " does not exist.");
    m_strName = m_pOut->getPortName(nIndex);
    ThrowOnError();
    m_pOut->openPort(nIndex, "Quorvel output");
    ThrowOnError();
}

CAlsaPort::~CAlsaPort() = default;

void CAlsaPort::ThrowOnError()
{
    if (m_strError.empty())
        return;
    std::string text;
    // The swap empties the stored error before throwing, so a later call does not raise it again.
    text.swap(m_strError);
    throw CMIDIOutException(text);
}

void CAlsaPort::SendShort(uint32_t dwMessage)
{
    // The status is the lowest byte: 0x007F3C90 sends 0x90 0x3C 0x7F, a note on of length 3.
    const unsigned char bytes[3] = {static_cast<unsigned char>(dwMessage & 0xFF),
                                    static_cast<unsigned char>((dwMessage >> 8) & 0xFF),
                                    static_cast<unsigned char>((dwMessage >> 16) & 0xFF)};
    m_pOut->sendMessage(bytes, ShortMessageLength(bytes[0]));
    ThrowOnError();
}

void CAlsaPort::SendLong(const unsigned char* pBytes, uint32_t dwLength)
{
    m_pOut->sendMessage(pBytes, dwLength);
    // BufferDone runs before the error check, so it is called even when sending failed.
    BufferDone();
    ThrowOnError();
}

} // namespace midi
