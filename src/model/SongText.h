#pragma once

#include <string>
#include <string_view>
#include <vector>

// Small text helpers the song readers and writers share.

// The text without spaces and tabs at either end.
std::string_view TrimmedSongText(std::string_view text);

// The lines of a text: split at "\n", a "\r" before it dropped, a byte-order mark at the start
// dropped. A final line end does not start another line.
std::vector<std::string_view> SongTextLines(std::string_view text);

// The number of characters (UTF-8 code points) in the text.
size_t CharacterCount(std::string_view text);

// The byte offset of character `column` in the text; the text's size when it is shorter.
size_t ByteOffsetOfColumn(std::string_view text, size_t column);

// Tabs replaced by spaces up to the next multiple of eight characters, as a text editor shows them.
std::string ExpandTabs(std::string_view line);
