/*
 * Packs one channel message two ways that SetMessage fills together: a word for
 * CMIDIOutDevice::SendShortMessage, and bytes in wire order for callers of GetBytes.
 */
#include "midi/ShortMsg.h"

#include "midi/MIDIOutDevice.h"

namespace midi {

CShortMsg::CShortMsg(int nCommand, int nChannel, int nData1, int nData2)
{
    SetMessage(nCommand, nChannel, nData1, nData2);
}

void CShortMsg::SetMessage(int nCommand, int nChannel, int nData1, int nData2)
{
    // Command and channel are ORed, not added: kNoteOn with channel 3 gives status 0x93, so the
    // channel has to fit the low four bits.
    const uint32_t status = (static_cast<uint32_t>(nCommand) & 0xFF) | (static_cast<uint32_t>(nChannel) & 0xFF);
    const uint32_t data1 = static_cast<uint32_t>(nData1) & 0xFF;
    const uint32_t data2 = static_cast<uint32_t>(nData2) & 0xFF;
    m_dwMessage = status | (data1 << 8) | (data2 << 16);
    m_bytes[0] = static_cast<unsigned char>(status);
    m_bytes[1] = static_cast<unsigned char>(data1);
    m_bytes[2] = static_cast<unsigned char>(data2);
    m_bytes[3] = 0;
}

void CShortMsg::SendTo(CMIDIOutDevice& device)
{
    device.SendShortMessage(m_dwMessage);
}

const unsigned char* CShortMsg::GetBytes() const
{
    return m_bytes;
}

} // namespace midi
