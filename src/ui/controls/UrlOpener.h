#pragma once

#include <QUrl>

#include <functional>

// Hands web pages, mail addresses and documents to the desktop (browser, mail program, viewer).
// Everything the program opens outside itself goes through here, so that tests and other front
// ends can replace the desktop and see what would have been opened.
class CUrlOpener
{
public:
    using Opener = std::function<bool(const QUrl&)>;

    // Opens url with the current opener; false when the url is invalid or the desktop refused it.
    static bool Open(const QUrl& url);
    static bool OpenFile(const QString& path);

    // Replaces the opener; answers the previous one. An empty opener brings back the desktop's.
    static Opener SetOpener(Opener opener);
};
