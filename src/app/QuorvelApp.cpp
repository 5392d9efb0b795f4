#include "QuorvelApp.h"

#include "AppCommandLine.h"
#include "ui/main/QuorvelDlg.h"

#include <cstdio>

CQuorvelApp::CQuorvelApp(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Quorvel"));
    setOrganizationName(QStringLiteral("Vantory"));
    setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    // Ties the window to its launcher: the Wayland app id, the taskbar icon and name.
    setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));
}

int CQuorvelApp::InitInstance()
{
    // Qt has taken out its own options by now; anything else with a dash is not ours.
    const CAppCommandLine commandLine(QCoreApplication::arguments());
    if (!commandLine.IsValid()) {
        const QString text = QStringLiteral("quorvel: ") + commandLine.ErrorText() + QLatin1Char('\n') +
                             CAppCommandLine::UsageText();
        std::fputs(text.toLocal8Bit().constData(), stderr);
        return kExitUsage;
    }
    CQuorvelDlg dialog(commandLine.Files());
    dialog.OnInitDialog();
    dialog.exec();
    return 0;
}
