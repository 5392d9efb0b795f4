#include "midi/AlsaPort.h"

#include "midi/LibraryLog.h"
#include "midi/MIDIOutException.h"

#include <rtmidi/RtMidi.h>

#include <filesystem>

namespace midi {

namespace {

constexpr const char* kClientName = "Quorvel";

// RtMidi prints its errors unless a callback takes them; we keep the text for the exception.
void StoreError(RtMidiError::Type type, const std::string& text, void* data)
{
    if (type == RtMidiError::WARNING || type == RtMidiError::DEBUG_WARNING)
        return;
    *static_cast<std::string*>(data) = text;
}

bool SequencerPresent()
{
    std::error_code ec;
    return std::filesystem::exists("/dev/snd/seq", ec);
}

// Payload length of a channel message by its status byte (1 or 2 data bytes).
uint32_t ShortMessageLength(unsigned char status)
{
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
    if (!SequencerPresent())
        return names;
    CLibraryLog::Install();
    try {
        RtMidiOut out(RtMidi::LINUX_ALSA, kClientName);
        std::string strError;
        out.setErrorCallback(StoreError, &strError);
        const unsigned int count = out.getPortCount();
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
    if (!SequencerPresent())
        throw CMIDIOutException("The ALSA sequencer is not available (/dev/snd/seq is missing).");
    try {
        m_pOut = std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, kClientName);
    } catch (const RtMidiError& error) {
        throw CMIDIOutException(error.getMessage());
    }
    m_pOut->setErrorCallback(StoreError, &m_strError);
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
    text.swap(m_strError);
    throw CMIDIOutException(text);
}

void CAlsaPort::SendShort(uint32_t dwMessage)
{
    const unsigned char bytes[3] = {static_cast<unsigned char>(dwMessage & 0xFF),
                                    static_cast<unsigned char>((dwMessage >> 8) & 0xFF),
                                    static_cast<unsigned char>((dwMessage >> 16) & 0xFF)};
    m_pOut->sendMessage(bytes, ShortMessageLength(bytes[0]));
    ThrowOnError();
}

void CAlsaPort::SendLong(const unsigned char* pBytes, uint32_t dwLength)
{
    m_pOut->sendMessage(pBytes, dwLength);
    BufferDone();
    ThrowOnError();
}

} // namespace midi
