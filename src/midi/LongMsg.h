#pragma once

#include "midi/MIDIMsg.h"

#include <cstdint>
#include <memory>

namespace midi {

// A system-exclusive or other long message; owns a copy of its bytes.
class CLongMsg : public CMIDIMsg {
public:
    CLongMsg() = default;
    CLongMsg(const unsigned char* pBytes, uint32_t dwLength);
    CLongMsg(const CLongMsg& other);
    CLongMsg& operator=(const CLongMsg& other);

    void SetMessage(const unsigned char* pBytes, uint32_t dwLength);

    // Raises CLongMsgIndexOutOfBounds unless 0 <= nIndex < GetLength().
    unsigned char& ByteAt(int32_t nIndex);
    unsigned char ByteAt(int32_t nIndex) const;

    void SendTo(CMIDIOutDevice& device) override;
    uint32_t GetLength() const override { return m_dwLength; }
    const unsigned char* GetBytes() const override { return m_pBuffer.get(); }

private:
    std::unique_ptr<unsigned char[]> m_pBuffer;
    uint32_t m_dwLength = 0;
};

} // namespace midi
