#pragma once

#include <string>
#include <string_view>
#include <vector>

// Builds one JSON document for quorvel-tool's machine-readable output. Texts from chord files are
// arbitrary bytes, so every string is checked as UTF-8 and each invalid sequence is written as
// U+FFFD: the output is always valid JSON whatever a file holds.
class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // Inside an object each value is preceded by its key.
    void Key(std::string_view key);
    void String(std::string_view text);
    void Int(long long value);
    void Bool(bool value);
    void Null();

    // The document so far, with a final line end once the outermost value is closed.
    const std::string& Text() const { return m_text; }

    // A JSON string literal of the text: quotes, escapes, U+FFFD for invalid UTF-8.
    static std::string Quote(std::string_view text);

private:
    void BeforeValue();
    void Close(char bracket);
    void Indent();

    std::string m_text;
    // One entry per open object or array: whether it already holds a member.
    std::vector<bool> m_hasMember;
    bool m_afterKey = false;
};
