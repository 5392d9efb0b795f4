/*
 * Holds a long MIDI message as a private heap copy of its bytes. Copying the object copies the
 * bytes, and SetMessage drops the old copy before taking a new one. SendTo lends the buffer to the
 * device, which uses it until the port is done or the device closes, so the message must stay
 * alive and unchanged until then.
 */
#include "midi/LongMsg.h"

#include "midi/MIDIOutDevice.h"
#include "midi/MIDIOutException.h"

#include <algorithm>

namespace midi {

CLongMsg::CLongMsg(const unsigned char* pBytes, uint32_t dwLength)
{
    SetMessage(pBytes, dwLength);
}

CLongMsg::CLongMsg(const CLongMsg& other)
{
    SetMessage(other.GetBytes(), other.GetLength());
}

CLongMsg& CLongMsg::operator=(const CLongMsg& other)
{
    // Without this check, SetMessage would free the buffer it is about to copy from.
    if (this != &other)
        SetMessage(other.GetBytes(), other.GetLength());
    return *this;
}

void CLongMsg::SetMessage(const unsigned char* pBytes, uint32_t dwLength)
{
    m_pBuffer.reset();
    m_dwLength = 0;
    // A null pointer or a zero length leaves the message empty, and GetBytes then returns nullptr.
    if (pBytes == nullptr || dwLength == 0)
        return;
    m_pBuffer = std::make_unique<unsigned char[]>(dwLength);
    std::copy(pBytes, pBytes + dwLength, m_pBuffer.get());
    m_dwLength = dwLength;
}

unsigned char& CLongMsg::ByteAt(int32_t nIndex)
{
    // The negative check comes before the cast: -1 cast to unsigned would become 4294967295.
    if (!m_pBuffer || nIndex < 0 || static_cast<uint32_t>(nIndex) >= m_dwLength)
        throw CLongMsgIndexOutOfBounds();
    return m_pBuffer[static_cast<size_t>(nIndex)];
}

unsigned char CLongMsg::ByteAt(int32_t nIndex) const
{
    return const_cast<CLongMsg*>(this)->ByteAt(nIndex);
}

void CLongMsg::SendTo(CMIDIOutDevice& device)
{
    device.SendLongMessage(m_pBuffer.get(), m_dwLength);
}

} // namespace midi
