#pragma once

#include <QApplication>

// The application object: runs the main window until it is closed; the program ends with it.
class CQuorvelApp : public QApplication {
public:
    // Exit code of a command line the program does not understand.
    static constexpr int kExitUsage = 2;

    CQuorvelApp(int& argc, char** argv);

    // Shows the main window with the chord file named on the command line, if any; answers the
    // program's exit code.
    int InitInstance();
};
