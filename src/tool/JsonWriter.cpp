/*
 * Builds JSON text incrementally into one string, two spaces of indent per open level and one
 * member per line. Every value call (String, Int, Bool, Null, BeginObject, BeginArray) and Key
 * first calls BeforeValue, which reads a stack of per-container flags to decide on a comma and a
 * new indented line. A flag set by Key keeps the following value on the key's line. Begin and End
 * calls must pair up, and Key must come before each value inside an object. Quote checks strings
 * as UTF-8 with WellFormedLength, so that invalid bytes come out as the replacement character.
 */
#include "tool/JsonWriter.h"

#include <cstdio>

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// Length of the well-formed UTF-8 sequence at the start of `text`, or 0 when it is not one.
// Overlong forms, surrogates and values above U+10FFFF are not well-formed.
size_t WellFormedLength(std::string_view text, size_t& validPrefix)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    validPrefix = 1;
    if (lead < 0x80)
        return 1;
    size_t length = 0;
    // Only the second byte's range is narrowed: from 0xA0 after 0xE0 and from 0x90 after 0xF0
    // (overlong forms), up to 0x9F after 0xED (surrogates), up to 0x8F after 0xF4 (above
    // U+10FFFF).
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        // Lead bytes 0x80 to 0xC1 and 0xF5 to 0xFF start no sequence; validPrefix stays 1, so
        // exactly one byte is replaced.
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        // A sequence cut off by the end of the text is invalid; validPrefix still counts the bytes
        // that were acceptable up to that point.
        if (i >= text.size())
            return 0;
        const unsigned char c = byte(i);
        const bool ok = i == 1 ? (c >= low && c <= high) : (c >= 0x80 && c <= 0xBF);
        if (!ok)
            return 0;
        validPrefix = i + 1;
    }
    return length;
}

} // namespace

std::string JsonWriter::Quote(std::string_view text)
{
    std::string out = "\"";
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // ASCII bytes go through the escape switch below; any byte from 0x80 upward is validated
        // as part of a multi-byte sequence.
        if (c >= 0x80) {
            size_t validPrefix = 1;
            const size_t length = WellFormedLength(text.substr(i), validPrefix);
            if (length == 0) {
                // One replacement for each maximal invalid part, as decoders commonly do.
                out += kReplacement;
                // validPrefix is at least 1, so the loop always advances. E2 82 'A' yields one
                // replacement for the two bytes and then 'A' itself.
                i += validPrefix;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += static_cast<char>(c);
            }
        }
        ++i;
    }
    out += '"';
    return out;
}

// The stack size is the nesting depth, so each open container adds two spaces to the new line.
void JsonWriter::Indent()
{
    m_text += '\n';
    m_text.append(m_hasMember.size() * 2, ' ');
}

// A value right after a key stays on the key's line. At top level nothing is added. Inside a
// container, every member but the first gets a comma, and each member starts on a new indented
// line.
void JsonWriter::BeforeValue()
{
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_hasMember.empty())
        return;
    if (m_hasMember.back())
        m_text += ',';
    // The container is marked as non-empty, so Close puts its bracket on a line of its own.
    m_hasMember.back() = true;
    Indent();
}

void JsonWriter::Key(std::string_view key)
{
    BeforeValue();
    m_text += Quote(key) + ": ";
    m_afterKey = true;
}

void JsonWriter::BeginObject()
{
    BeforeValue();
    m_text += '{';
    m_hasMember.push_back(false);
}

// The entry is popped before Indent, so the closing bracket lines up with the parent's level. An
// empty container closes on the same line as "{}" or "[]". Closing the outermost container adds
// the final line end.
void JsonWriter::Close(char bracket)
{
    const bool hadMembers = m_hasMember.back();
    m_hasMember.pop_back();
    if (hadMembers)
        Indent();
    m_text += bracket;
    if (m_hasMember.empty())
        m_text += '\n';
}

void JsonWriter::EndObject()
{
    Close('}');
}

void JsonWriter::BeginArray()
{
    BeforeValue();
    m_text += '[';
    m_hasMember.push_back(false);
}

void JsonWriter::EndArray()
{
    Close(']');
}

void JsonWriter::String(std::string_view text)
{
    BeforeValue();
    m_text += Quote(text);
}

void JsonWriter::Int(long long value)
{
    BeforeValue();
    m_text += std::to_string(value);
}

void JsonWriter::Bool(bool value)
{
    BeforeValue();
    m_text += value ? "true" : "false";
}

void JsonWriter::Null()
{
    BeforeValue();
    m_text += "null";
}
