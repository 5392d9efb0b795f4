/*
 * Drives the export, print and song-opening commands of a fixture that wires them to a document
 * showing A minor, with no window. Commands run by id through CCommandBindings. The export file
 * dialog is replaced by a lambda that records the filters and the suggested name in m_Asked and
 * returns m_Answer; the print dialog is replaced by a runner each test sets. Every error box lands
 * in RecordingPrompt::m_Errors, and every yes/no/cancel question is answered Cancel.
 */
#include "ui/commands/ExportCommands.h"

#include "ui/commands/CopyCommands.h"
#include "ui/commands/SongCommands.h"
#include "ui/commands/VoicingCommands.h"
#include "ui/controllers/ChordListController.h"
#include "ui/controllers/PlaybackController.h"
#include "ui/document/SettingsRecord.h"
#include "ui/document/ShapeDocument.h"
#include "ui/document/ViewState.h"
#include "ui/controls/WindowPrompt.h"
#include "ui/views/ShapeAttributesView.h"

#include "ShapeFixtures.h"

#include "i18n/LanguageText.h"
#include "resources/CommandIds.h"
#include "ui/controls/CommandBindings.h"
#include "util/InitFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Answers every question with Cancel and keeps only the text of each error box, so a test can
// count errors and check their wording.
class RecordingPrompt : public CWindowPrompt {
public:
    Answer AskYesNoCancel(QWidget*, const QString&, const QString&) override { return Answer::Cancel; }
    void ShowError(QWidget*, const QString&, const QString& text) override { m_Errors.push_back(text); }
    QStringList m_Errors;
};

// The export and song parts on a document, a view state and an attributes view of their own, in
// the built-in English, with no window: the questions they ask are answered by the test.
class ExportCommandsTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so each part handed by reference to m_Exports,
    // m_Voicings and m_Songs already exists. m_Commands is bound only in the body, after every
    // member is built.
    ExportCommandsTest()
        : m_Attributes(&m_Client, [](QWidget*, const DluRect&, int) {}, m_Document, m_ViewState),
          m_Copies(m_Document, m_ViewState),
          m_Exports(Host(), CExportCommands::Sources {.document = m_Document,
                                                      .viewState = m_ViewState,
                                                      .settings = m_Settings,
                                                      .chordList = m_ChordList,
                                                      .attributes = m_Attributes,
                                                      .copies = m_Copies,
                                                      .chordFolder = [] { return std::string(); }}),
          m_Voicings(Host(), m_Document, m_ViewState, m_Settings, m_Playback,
                     CVoicingCommands::Hooks {.querySave = [] { return true; },
                                              .shownUnsaved = [] {},
                                              .listEverything = [] { return std::vector<ChordListEntry>(); },
                                              .rebuildList = [](const QString&) {}}),
          m_Songs(Host(), m_Document, m_ViewState, m_Settings, m_Exports, m_Voicings,
                  CSongCommands::Hooks {.runCommand = [](int) {},
                                        .listEverything = [] { return std::vector<ChordListEntry>(); },
                                        .rebuildList = [] {}})
    {
        // The texts every part shows come from this language store, and each part takes them
        // before any command runs.
        CInitFile english = OpenLanguageStore(std::string());
        const auto text = [&english](ELanguageText id) { return QString::fromStdU16String(GetLanguageText(english, id)); };
        m_Attributes.ApplyTexts(text);
        m_Copies.ApplyTexts(text);
        m_Exports.ApplyTexts(text);
        m_Songs.ApplyTexts(text);
        m_Exports.BindCommands(m_Commands);
        // Stands in for the save dialog. It adds two entries per question, the joined filter list
        // and then the suggested name, and answers with m_Answer.
        m_Exports.SetExportFileAsker([this](const QStringList& filters, const QString& suggested) {
            m_Asked << filters.join(QLatin1Char(';')) << suggested;
            return m_Answer;
        });
        // A minor is on view, which gives the suggested name Am.svg and the >Am< text the first
        // test looks for.
        m_Document.ShowUnsaved(AMinor());
    }

    // Each part gets its own CommandHost. The prompt is reached through this fixture at each call,
    // so every question and error goes to m_Prompt.
    CommandHost Host()
    {
        return CommandHost {.owner = &m_Client,
                            .prompt = [this]() -> CWindowPrompt& { return m_Prompt; },
                            .fontSettings = [] { return nullptr; },
                            .languageFile = [] { return QString(); },
                            .programDir = [] { return QString(); }};
    }
    // Returns the whole file, or an empty array when the file cannot be opened, so a missing file
    // simply fails the prefix check.
    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_Folder;
    RecordingPrompt m_Prompt;
    QWidget m_Client;
    CShapeDocument m_Document;
    CViewState m_ViewState;
    CSettingsRecord m_Settings;
    CChordListController m_ChordList;
    CPlaybackController m_Playback;
    CShapeAttributesView m_Attributes;
    CCopyCommands m_Copies;
    CExportCommands m_Exports;
    CVoicingCommands m_Voicings;
    CSongCommands m_Songs;
    CCommandBindings m_Commands;
    QStringList m_Asked;
    QString m_Answer;
};

} // namespace

// Export diagram offers SVG and PNG under the found name; the file's suffix decides its form, a
// cancel writes nothing, and a file that cannot be written is named in an error box.
TEST_F(ExportCommandsTest, ExportDiagramWritesTheFormItsNameAsksFor)
{
    struct Case {
        const char* file;
        const char* starts;
    };
    // The suffix picks the form regardless of case: am.PNG gets PNG bytes. A suffix neither form
    // knows, as in am.txt, still gets SVG.
    const Case cases[] = {{"am.svg", "<?xml"}, {"am.PNG", "\x89PNG"}, {"am.txt", "<?xml"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        m_Asked.clear();
        m_Answer = m_Folder.filePath(QString::fromLatin1(c.file));
        ASSERT_TRUE(m_Commands.Run(ID_MEN_EXPORTDIAGRAM));
        ASSERT_EQ(m_Asked.size(), 2);
        EXPECT_TRUE(m_Asked[0].contains(QStringLiteral("*.svg")) && m_Asked[0].contains(QStringLiteral("*.png")));
        // The suggestion comes from the shape's name on every run, not from the previous answer.
        EXPECT_EQ(m_Asked[1], QStringLiteral("Am.svg"));
        EXPECT_TRUE(Bytes(m_Answer).startsWith(c.starts)) << Bytes(m_Answer).left(40).toStdString();
    }
    EXPECT_TRUE(m_Prompt.m_Errors.isEmpty());
    EXPECT_NE(m_Exports.DiagramOfShape().find(">Am<"), std::string::npos);

    // An empty answer is a cancelled dialog: the command still reports that it ran, and no error
    // box follows.
    m_Answer.clear();
    ASSERT_TRUE(m_Commands.Run(ID_MEN_EXPORTDIAGRAM));
    EXPECT_TRUE(m_Prompt.m_Errors.isEmpty());

    // The folder does not exist, so the write fails. The error text starts with the full path and
    // a blank line, and no file is left behind.
    m_Answer = m_Folder.filePath(QStringLiteral("missing-folder/am.svg"));
    ASSERT_TRUE(m_Commands.Run(ID_MEN_EXPORTDIAGRAM));
    ASSERT_EQ(m_Prompt.m_Errors.size(), 1);
    EXPECT_TRUE(m_Prompt.m_Errors[0].startsWith(m_Answer + QStringLiteral("\n\n"))) << m_Prompt.m_Errors[0].toStdString();
    EXPECT_FALSE(QFile::exists(m_Answer));
}

// Printing asks the print dialog the test answers: a cancel prints nothing and says nothing.
TEST_F(ExportCommandsTest, ACancelledPrintDialogPrintsNothing)
{
    int asked = 0;
    // Returning false is the dialog's cancel; the counter proves the print dialog was reached
    // exactly once.
    m_Exports.SetPrintDialogRunner([&asked](QPrinter&) {
        ++asked;
        return false;
    });
    ASSERT_TRUE(m_Commands.Run(ID_MEN_PRINTSHEET));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(m_Prompt.m_Errors.isEmpty());
}

// A file that is no song opens no song view and says why, naming the file.
TEST_F(ExportCommandsTest, ASongThatCannotBeReadOpensNothing)
{
    const QString missing = m_Folder.filePath(QStringLiteral("missing.cho"));
    // The missing file cannot be read as a song, so no song dialog is kept and the single error
    // names the path.
    EXPECT_FALSE(m_Songs.OpenSong(missing));
    EXPECT_EQ(m_Songs.Dialog(), nullptr);
    ASSERT_EQ(m_Prompt.m_Errors.size(), 1);
    EXPECT_TRUE(m_Prompt.m_Errors[0].contains(missing)) << m_Prompt.m_Errors[0].toStdString();
}
