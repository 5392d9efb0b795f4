#pragma once

#include <memory>

class QGuiApplication;

// Rendering text and pictures with Qt needs a GUI application object. A command-line program
// holds one of these while it renders: it makes an application on the "offscreen" platform, so
// no display is needed, unless the program already has one (the window), which is then used.
class COffscreenGuiSession {
public:
    COffscreenGuiSession();
    ~COffscreenGuiSession();
    COffscreenGuiSession(const COffscreenGuiSession&) = delete;
    COffscreenGuiSession& operator=(const COffscreenGuiSession&) = delete;

private:
    std::unique_ptr<QGuiApplication> m_pApplication;
};
