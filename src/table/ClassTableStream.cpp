#include "table/ClassTable.h"

#include <string_view>

namespace {

constexpr std::string_view kStreamTag = "<CT_STREAM>";

// The value of the hex digits at the start of text, stopping at the first other character.
int LeadingHexValue(std::string_view text)
{
    int value = 0;
    for (char ch : text) {
        int digit = 0;
        if (ch >= '0' && ch <= '9')
            digit = ch - '0';
        else if (ch >= 'a' && ch <= 'f')
            digit = ch - 'a' + 10;
        else if (ch >= 'A' && ch <= 'F')
            digit = ch - 'A' + 10;
        else
            break;
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

bool CClassTable::SetStream(int column, int row, const std::uint8_t* bytes, int count)
{
    if (column < 0 || row < 0 || count < 0 || (count > 0 && !bytes))
        return false;
    if (!BeginWriting())
        return false;
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(kStreamTag);
    text.reserve(kStreamTag.size() + 2 * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
    StoreText(column, row, text);
    EndAccess();
    return true;
}

bool CClassTable::GetStream(int column, int row, std::uint8_t* buffer, int& capacity) const
{
    if (GetLength(column, row) == -1)
        return false;
    const std::string text = GetText(column, row);
    if (text.compare(0, kStreamTag.size(), kStreamTag) != 0)
        return false;
    const std::size_t digits = text.size() - kStreamTag.size();
    const int count = static_cast<int>(digits / 2);
    if (buffer && capacity > count) {
        const std::string_view hex = std::string_view(text).substr(kStreamTag.size());
        for (int i = 0; i < count; ++i)
            buffer[i] = static_cast<std::uint8_t>(LeadingHexValue(hex.substr(2 * static_cast<std::size_t>(i), 2)));
        // An odd digit left over at the end is a last, half-written byte.
        buffer[count] = digits % 2 == 1 ? static_cast<std::uint8_t>(LeadingHexValue(hex.substr(digits - 1))) : 0;
        capacity = count;
        return true;
    }
    // Too small: tell the caller the size it needs. Only a buffer that has room is touched.
    if (buffer && capacity > 0)
        buffer[0] = 0;
    capacity = count;
    return true;
}
