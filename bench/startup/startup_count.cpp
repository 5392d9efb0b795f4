// Prints how many widgets the main window holds once started, counted as
// findChildren<QWidget*>() counts them, so that the baseline dialog of bench/startup.sh gets as
// many and the comparison stays fair as the window grows. Run with QT_QPA_PLATFORM=offscreen.
#include "ui/main/QuorvelDlg.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CQuorvelDlg dialog;
    dialog.OnInitDialog();
    std::printf("%lld\n", static_cast<long long>(dialog.findChildren<QWidget*>().size()));
    return 0;
}
