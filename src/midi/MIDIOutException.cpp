/*
 * Supplies the text of each exception in the MIDI output component: CMIDIOutException returns the
 * text it was built with, and the other classes return fixed strings.
 */
#include "midi/MIDIOutException.h"

#include <utility>

namespace midi {

CMIDIOutException::CMIDIOutException(std::string strText) : m_strText(std::move(strText))
{
}

const char* CMIDIOutException::what() const noexcept
{
    // The pointer stays valid only as long as the exception object lives.
    return m_strText.c_str();
}

const char* CMIDIOutMemFailure::what() const noexcept
{
    return "Memory allocation within a CMIDIOutDevice object failed.";
}

const char* CMIDIOutEventFailure::what() const noexcept
{
    return "Unable to create a signalling event for CMIDIOutDevice object.";
}

const char* CLongMsgIndexOutOfBounds::what() const noexcept
{
    return "Index to CLongMsg object is out of bounds.";
}

} // namespace midi
