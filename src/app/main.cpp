#include "AppCommandLine.h"
#include "QuorvelApp.h"

#include <cstdio>

int main(int argc, char** argv)
{
    // --help and --version answer before Qt looks for a display, so they work in any terminal.
    const CAppCommandLine early(CAppCommandLine::FromArgv(argc, argv));
    if (early.WantsHelp() || early.WantsVersion()) {
        const QString text = early.WantsHelp() ? CAppCommandLine::HelpText() : CAppCommandLine::VersionText();
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    const QString noDisplay = CAppCommandLine::NoDisplayText(CAppCommandLine::FromArgv(argc, argv));
    if (!noDisplay.isEmpty()) {
        std::fputs(noDisplay.toLocal8Bit().constData(), stderr);
        return 1;
    }
    CQuorvelApp app(argc, argv);
    return app.InitInstance();
}
