#pragma once

#include <QString>

#include <string>
#include <string_view>

// The layers below the window keep text as UTF-8 bytes in std::string; Qt keeps QString. These
// two are the one way the window converts between them (QString::toStdString and
// fromStdString do the same, but the names here say which encoding is meant).
inline std::string ToUtf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

inline QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
