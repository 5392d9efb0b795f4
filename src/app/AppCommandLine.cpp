/*
 * Reads the window program's command line with QCommandLineParser and also supplies the texts the
 * program prints about it. The parser knows only -h/--help and -v/--version and keeps every other
 * word as a file. The constructor fills the flags, the error text and the file list that the
 * header's getters return. NoDisplayText works before any QApplication exists: it finds the
 * platform Qt would pick from -platform or QT_QPA_PLATFORM, then checks whether DISPLAY or
 * WAYLAND_DISPLAY offers it a screen.
 */
#include "AppCommandLine.h"

#include <QCommandLineParser>

CAppCommandLine::CAppCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // "-style" is one option of Qt's, not -s -t -y -l -e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    // parse() neither prints nor exits, unlike process(); a failure is only kept as text, so
    // IsValid and ErrorText report it and the caller decides what to print.
    if (!parser.parse(arguments))
        m_strError = parser.errorText();
    m_bHelp = parser.isSet(help);
    m_bVersion = parser.isSet(version);
    // The first argument is taken as the program's name, so only the words after it land here.
    m_Files = parser.positionalArguments();
}

QStringList CAppCommandLine::FromArgv(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

QString CAppCommandLine::HelpText()
{
    return QStringLiteral(
        "Usage: quorvel [OPTION]... [FILE]\n"
        "Vantory Quorvel - chord and scale shapes on a guitar fretboard.\n"
        "\n"
        "Opens FILE, a chord file (.vquor), in the window; without FILE the window\n"
        "shows the chord library.\n"
        "\n"
        "Options:\n"
        "  -h, --help     show this help and exit\n"
        "  -v, --version  show the version and exit\n"
        "\n"
        "Qt's own options, such as -platform NAME or -style NAME, are accepted too.\n"
        "Exit codes: 0 the window was closed, 1 no display was found, 2 a usage error.\n"
        "See also quorvel(1) and quorvel-tool(1).\n");
}

QString CAppCommandLine::VersionText()
{
    return QStringLiteral("quorvel " QUORVEL_VERSION "\n");
}

QString CAppCommandLine::UsageText()
{
    return QStringLiteral("Usage: quorvel [OPTION]... [FILE]\nTry 'quorvel --help' for more information.\n");
}

QString CAppCommandLine::NoDisplayText(const QStringList& arguments)
{
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // Index 0 is the program's name. Every match overrides the one before, so the last -platform
    // wins, and a trailing "-platform" with no value is ignored.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if ((argument == QLatin1String("-platform") || argument == QLatin1String("--platform")) &&
            i + 1 < arguments.size())
            platform = arguments[i + 1];
        else if (argument.startsWith(QLatin1String("-platform=")) || argument.startsWith(QLatin1String("--platform=")))
            platform = argument.section(QLatin1Char('='), 1);
    }
    // "xcb:other" names fallbacks; the first one decides what is needed.
    platform = platform.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 0, 0);
    // Worked case: "-platform=wayland;xcb" yields "wayland;xcb", then "wayland"; with only DISPLAY
    // set, wayland is false and the message below is returned.
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    // A platform that is neither xcb nor wayland, such as "offscreen", never needs either
    // variable, so found stays true.
    bool found = true;
    if (platform.isEmpty())
        found = x11 || wayland;
    else if (platform.startsWith(QLatin1String("xcb")))
        found = x11;
    else if (platform.startsWith(QLatin1String("wayland")))
        found = wayland;
    // An empty string tells main there is nothing to report.
    if (found)
        return {};
    return QStringLiteral("quorvel: no display was found (DISPLAY and WAYLAND_DISPLAY are not set); "
                          "start it on a desktop, or without a screen with: xvfb-run -a quorvel\n");
}
