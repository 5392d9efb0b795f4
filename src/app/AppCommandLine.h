#pragma once

#include <QString>
#include <QStringList>

// The window program's command line: a chord file to open, and the options that answer without a
// window (--help, --version). Qt's own options (-platform, -style, ...) are taken out by
// QApplication; before it exists they are passed over here, so --help works without a display.
class CAppCommandLine {
public:
    // arguments: the whole command line, the program's name first.
    explicit CAppCommandLine(const QStringList& arguments);

    static QStringList FromArgv(int argc, char** argv);

    bool WantsHelp() const { return m_bHelp; }
    bool WantsVersion() const { return m_bVersion; }
    // False for an option the program does not know; ErrorText() then says which.
    bool IsValid() const { return m_strError.isEmpty(); }
    QString ErrorText() const { return m_strError; }
    // The chord files named on the command line; the window opens the first.
    QStringList Files() const { return m_Files; }

    static QString HelpText();
    static QString VersionText();
    // The short reminder printed after a usage error.
    static QString UsageText();
    // Empty when the window has somewhere to appear; else the one line that says no display was
    // found and how to start the program without one. Qt itself would end the program with an
    // abort. The platform is the one Qt would choose: -platform NAME, else QT_QPA_PLATFORM, else
    // X11 or Wayland, which need DISPLAY or WAYLAND_DISPLAY.
    static QString NoDisplayText(const QStringList& arguments);

private:
    bool m_bHelp = false;
    bool m_bVersion = false;
    QString m_strError;
    QStringList m_Files;
};
