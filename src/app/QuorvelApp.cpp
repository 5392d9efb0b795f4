#include "QuorvelApp.h"

#include "ui/main/QuorvelDlg.h"

CQuorvelApp::CQuorvelApp(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Quorvel"));
    setOrganizationName(QStringLiteral("Vantory"));
}

int CQuorvelApp::InitInstance()
{
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    CQuorvelDlg dialog(arguments);
    dialog.OnInitDialog();
    dialog.exec();
    return 0;
}
