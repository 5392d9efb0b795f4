#pragma once

#include <string>

// A language text with its "%1" filled in, as Qt's QString::arg fills the window's texts, for the
// layers without Qt. Only the first "%1" is filled; a text without one is kept as it is.
inline std::string FillPlaceholder(std::string text, const std::string& value)
{
    if (const size_t at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}
