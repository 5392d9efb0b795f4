#include "ui/commands/FileCommands.h"

#include "ScriptedPrompt.h"
#include "ShapeFixtures.h"

#include "i18n/LanguageText.h"
#include "resources/CommandIds.h"
#include "ui/commands/InstrumentChoice.h"
#include "ui/controls/CommandBindings.h"
#include "ui/document/SettingsRecord.h"
#include "ui/document/ShapeDocument.h"
#include "ui/document/ViewState.h"
#include "util/InitFile.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The file commands over a document, a settings record and an instrument choice of their own,
// without the window: the prompt and the file dialog answer from the test.
class FileCommandsOnTheirOwnTest : public ::testing::Test {
protected:
    FileCommandsOnTheirOwnTest()
    {
        CInitFile english = OpenLanguageStore(std::string());
        m_Files.ApplyTexts([&english](ELanguageText id) { return QString::fromStdU16String(GetLanguageText(english, id)); });
        m_Files.SetPrompt(m_pPrompt);
        m_Files.SetFileNameAsker([this](bool save) {
            m_Asked.push_back(save);
            return m_strAnswer;
        });
        m_Files.SetSongOpener([this](const QString& path) {
            m_Songs.push_back(path);
            return true;
        });
    }

    QString Write(const CChordShape& shape, const QString& name) { return WriteShapeFile(m_Folder, shape, name); }

    QTemporaryDir m_Folder;
    CSettingsRecord m_Settings;
    CShapeDocument m_Document;
    CViewState m_ViewState;
    CInstrumentChoice m_Instrument{nullptr, m_Settings, m_Document};
    CFileCommands m_Files{nullptr, m_Document, m_Settings, m_ViewState, m_Instrument};
    std::shared_ptr<CScriptedPrompt> m_pPrompt = std::make_shared<CScriptedPrompt>();
    QString m_strAnswer;
    std::vector<bool> m_Asked;
    QStringList m_Songs;
};

TEST_F(FileCommandsOnTheirOwnTest, SavePromptKeepsOrDropsTheChangesAsAnswered)
{
    using Answer = CWindowPrompt::Answer;
    struct Case {
        const char* name;
        bool modified;
        std::deque<Answer> answers;
        bool fileNamed;        // the file dialog answers a name
        bool goesOn;           // QuerySave's answer
        bool stillModified;
        bool written;
    };
    const Case cases[] = {
        {"nothing to save", false, {}, false, true, false, false},
        {"cancelled", true, {Answer::Cancel}, false, false, true, false},
        {"not saved", true, {Answer::No}, false, true, false, false},
        {"saved", true, {Answer::Yes}, true, true, false, true},
        // A save whose file dialog was cancelled must not let the caller discard the changes.
        {"save cancelled", true, {Answer::Yes}, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Document.New();
        m_Document.SetEditing(true);
        if (c.modified)
            m_Document.SetMark(2, 3, "1");
        const QString path = m_Folder.filePath(QStringLiteral("%1.vquor").arg(c.name));
        m_strAnswer = c.fileNamed ? path : QString();
        m_pPrompt->m_Answers = c.answers;
        m_pPrompt->m_Asked.clear();

        EXPECT_EQ(m_Files.QuerySave(), c.goesOn);
        EXPECT_EQ(m_pPrompt->m_Asked.size(), c.modified ? 1 : 0);
        EXPECT_EQ(m_Document.IsModified(), c.stillModified);
        EXPECT_EQ(QFileInfo::exists(path), c.written);
        if (c.written) {
            EXPECT_EQ(m_Document.FilePath(), path);
        }
    }
}

TEST_F(FileCommandsOnTheirOwnTest, OpenTakesChordFilesHandsSongsOnAndSaysWhatItCannotRead)
{
    const QString good = Write(MoveableAShape(), "a.vquor");
    const QString damaged = m_Folder.filePath("damaged.vquor");
    std::ofstream(damaged.toStdString()) << "not a chord file";
    QSignalSpy replaced(&m_Files, &CFileCommands::shapeReplaced);

    EXPECT_FALSE(m_Files.OpenFile(damaged));
    ASSERT_EQ(m_pPrompt->m_Errors.size(), 1);
    EXPECT_TRUE(m_pPrompt->m_Errors.front().startsWith(damaged));
    EXPECT_TRUE(m_Files.RecentFiles().isEmpty());
    EXPECT_EQ(replaced.count(), 0);

    ASSERT_TRUE(m_Files.OpenFile(good));
    EXPECT_EQ(m_Document.FilePath(), good);
    EXPECT_EQ(m_Files.RecentFiles(), QStringList{good});
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_EQ(m_Files.Caption(), "Vantory Quorvel - a.vquor");

    // A song opens beside the window: the shape on view stays, even with unsaved edits.
    m_Document.SetMark(0, 5, "x");
    const QString song = m_Folder.filePath("song.cho");
    std::ofstream(song.toStdString()) << "{title: A song}\n";
    EXPECT_TRUE(m_Files.OpenFile(song));
    EXPECT_EQ(m_Songs, QStringList{song});
    EXPECT_TRUE(m_pPrompt->m_Asked.isEmpty());
    EXPECT_EQ(m_Document.FilePath(), good);

    // Of dropped files only the first counts, and only a chord file or a song.
    m_Songs.clear();
    m_Files.OpenDropped({QUrl::fromLocalFile(m_Folder.filePath("notes.pdf")), QUrl::fromLocalFile(song)});
    m_Files.OpenDropped({QUrl(QStringLiteral("https://example.org/a.vquor"))});
    EXPECT_TRUE(m_Songs.isEmpty());
    EXPECT_EQ(m_Document.FilePath(), good);
}

TEST_F(FileCommandsOnTheirOwnTest, EditCommandsOutsideEditModeAskForItFirst)
{
    CCommandBindings commands;
    m_Files.BindCommands(commands);
    QSignalSpy wanted(&m_Files, &CFileCommands::editModeWanted);
    m_strAnswer = m_Folder.filePath("never.vquor");
    for (int id : {ID_MEN_SAVE, ID_MEN_SAVEAS}) {
        SCOPED_TRACE(id);
        wanted.clear();
        ASSERT_TRUE(commands.Run(id));
        EXPECT_EQ(wanted.count(), 1);
    }
    // Save and Save As only asked for edit mode: no file name was asked, nothing written.
    EXPECT_TRUE(m_Asked.empty());
    EXPECT_FALSE(QFileInfo::exists(m_strAnswer));

    wanted.clear();
    ASSERT_TRUE(commands.Run(ID_MEN_NEW));
    EXPECT_EQ(wanted.count(), 1);
}

TEST_F(FileCommandsOnTheirOwnTest, RecentMenuListsTheRecordsFilesAboveItsCommands)
{
    const QString first = Write(MoveableAShape(), "R&B.vquor");
    const QString second = Write(MoveableAShape(), "b.vquor");
    m_Files.AddRecentFile(first, true);
    m_Files.AddRecentFile(second, true);
    // A file that is gone does not enter; a deactivated list takes no new entries.
    m_Files.AddRecentFile(m_Folder.filePath("gone.vquor"), true);
    m_Settings.Change([](CProgramSettings& settings) { settings.m_bDeactivate = true; });
    m_Files.AddRecentFile(Write(MoveableAShape(), "c.vquor"), true);
    ASSERT_EQ(m_Files.RecentFiles(), (QStringList{second, first}));

    QMenu menu;
    QAction* clear = menu.addAction(QStringLiteral("Clear"));
    m_Files.ShowRecentFiles(&menu);
    // Shown again, the entries are replaced, not added to.
    m_Files.ShowRecentFiles(&menu);
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[2], clear);
    EXPECT_EQ(actions[0]->toolTip(), second);
    EXPECT_EQ(actions[1]->data().toInt(), ID_FILE_MRU_FIRST + 1);
    // "&" is shown, not taken for a mnemonic.
    EXPECT_TRUE(actions[1]->text().endsWith(QStringLiteral("R&&B.vquor")));

    actions[1]->trigger();
    EXPECT_EQ(m_Document.FilePath(), first);
}

} // namespace
