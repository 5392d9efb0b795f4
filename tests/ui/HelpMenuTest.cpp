/*
 * Runs the help menu's three document commands with a program folder that is set only after the
 * commands are bound. It checks that each command opens the matching file in that folder, or names
 * it in an error box when opening fails. The fixture base records each URL handed to the desktop
 * in m_opened, and its opener can be swapped for one that fails.
 */
#include "ui/commands/HelpMenu.h"

#include "resources/CommandIds.h"
#include "ui/controls/CommandBindings.h"
#include "ui/document/ShapeDocument.h"
#include "ui/controls/WindowPrompt.h"

#include "UrlRecordingTest.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

namespace {

class RecordingPrompt : public CWindowPrompt {
public:
    Answer AskYesNoCancel(QWidget*, const QString&, const QString&) override { return Answer::Cancel; }
    void ShowError(QWidget*, const QString& caption, const QString& text) override
    {
        // Caption and text are joined by a bar, so one string checks both parts of the box.
        m_Errors.push_back(caption + QLatin1Char('|') + text);
    }
    QStringList m_Errors;
};

class HelpMenuTest : public UrlRecordingTest {};

} // namespace

// The "?" menu's documents are those of the program folder the window has at the moment the
// command runs (it is known only once the window has started); a document the desktop cannot
// open is named in an error box in the language's words.
TEST_F(HelpMenuTest, OpensTheProgramFoldersDocumentsAndNamesTheOnesNotOpened)
{
    QTemporaryDir folder;
    QString programDir;
    RecordingPrompt prompt;
    CShapeDocument document;
    CHelpMenu help(CommandHost {.owner = nullptr,
                                .prompt = [&prompt]() -> CWindowPrompt& { return prompt; },
                                .fontSettings = [] { return nullptr; },
                                .languageFile = [] { return QString(); },
                                .programDir = [&programDir] { return programDir; }},
                   document);
    // Only the two texts the error box uses are given; every other text is empty.
    help.ApplyTexts([](ELanguageText id) {
        return id == ELanguageText::FrmMain_m_sTError      ? QStringLiteral("Fehler")
               : id == ELanguageText::FrmMain_m_sTNotOpened ? QStringLiteral("Nicht geöffnet:")
                                                            : QString();
    });
    CCommandBindings commands;
    help.BindCommands(commands);
    // Set after binding, so passing proves the folder is read each time a command runs.
    programDir = folder.path() + QLatin1Char('/');

    struct Case {
        int command;
        const char* file;
    };
    const Case cases[] = {{ID_MEN_USAGE, "Quorvel_English.html"},
                          {ID_MEN_LICENSE, "Quorvel_License.txt"},
                          {ID_MEN_README, "Quorvel_Readme.txt"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        m_opened.clear();
        ASSERT_TRUE(commands.Run(c.command));
        ASSERT_EQ(m_opened.size(), 1);
        EXPECT_TRUE(m_opened[0].toLocalFile().startsWith(programDir)) << m_opened[0].toString().toStdString();
        EXPECT_TRUE(m_opened[0].toLocalFile().endsWith(QString::fromLatin1(c.file)));
    }
    EXPECT_TRUE(prompt.m_Errors.isEmpty());
    EXPECT_EQ(help.LicenseFile(), programDir + QStringLiteral("Quorvel_License.txt"));

    // Every open now fails, so each command must give exactly one error: caption Fehler, the
    // not-opened text, a blank line, then a path ending in the file's name.
    CUrlOpener::SetOpener([](const QUrl&) { return false; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        prompt.m_Errors.clear();
        ASSERT_TRUE(commands.Run(c.command));
        ASSERT_EQ(prompt.m_Errors.size(), 1);
        EXPECT_TRUE(prompt.m_Errors[0].startsWith(QStringLiteral("Fehler|Nicht geöffnet:\n\n")));
        EXPECT_TRUE(prompt.m_Errors[0].endsWith(QString::fromLatin1(c.file))) << prompt.m_Errors[0].toStdString();
    }
}
