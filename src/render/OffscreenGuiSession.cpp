#include "render/OffscreenGuiSession.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

// Qt's notes about the session itself ("XDG_RUNTIME_DIR not set") mean nothing to someone running
// a command; only real errors are passed on.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// QGuiApplication keeps references to argc and argv for its whole life.
int g_argc = 1;
char g_programName[] = "quorvel-tool";
char* g_argv[] = {g_programName, nullptr};

} // namespace

COffscreenGuiSession::COffscreenGuiSession()
{
    if (QCoreApplication::instance())
        return;
    // Always offscreen: a command run from a terminal must not depend on (or flash up on) a
    // display, and gives the same pictures with or without one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietMessages);
    m_pApplication = std::make_unique<QGuiApplication>(g_argc, g_argv);
}

COffscreenGuiSession::~COffscreenGuiSession() = default;
