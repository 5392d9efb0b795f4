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
    if (!parser.parse(arguments))
        m_strError = parser.errorText();
    m_bHelp = parser.isSet(help);
    m_bVersion = parser.isSet(version);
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
        "Exit codes: 0 the window was closed, 2 a usage error.\n"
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
