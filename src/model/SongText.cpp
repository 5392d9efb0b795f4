/*
 * Small UTF-8 text helpers: trimming, line splitting, and counting or locating characters by
 * skipping continuation bytes. This is what lets the sheet and the readers do their column
 * arithmetic in code points rather than bytes.
 */
#include "model/SongText.h"

namespace {

bool IsContinuationByte(char c)
{
    // Bytes of the form 10xxxxxx continue a code point; every other byte starts one, so invalid
    // text is counted byte by byte.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string_view TrimmedSongText(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> SongTextLines(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Handles CRLF files; a lone "\r" elsewhere stays in the line.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

size_t CharacterCount(std::string_view text)
{
    size_t count = 0;
    for (const char c : text)
        count += IsContinuationByte(c) ? 0 : 1;
    return count;
}

size_t ByteOffsetOfColumn(std::string_view text, size_t column)
{
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i]))
            continue;
        // A column at or past the character count falls through to the text's size.
        if (seen == column)
            return i;
        ++seen;
    }
    return text.size();
}

std::string ExpandTabs(std::string_view line)
{
    if (line.find('\t') == std::string_view::npos)
        return std::string(line);
    std::string expanded;
    size_t column = 0;
    for (const char c : line) {
        if (c == '\t') {
            // For example, at column 3 a tab adds five spaces to reach column 8, and at column 8
            // it adds eight.
            const size_t spaces = 8 - column % 8;
            expanded.append(spaces, ' ');
            column += spaces;
            continue;
        }
        expanded += c;
        if (!IsContinuationByte(c))
            ++column;
    }
    return expanded;
}
