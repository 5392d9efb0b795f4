#include "MainWindowFixture.h"
#include "ui/views/FretboardView.h"

#include "model/FingeringText.h"
#include "model/ShapeView.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QRegularExpression>
#include <QGuiApplication>
#include <QUrl>

#include <filesystem>
#include <fstream>

namespace {

std::string ReadAll(const std::string& path)
{
    return CTempFolder::Read(path);
}

} // namespace

// Starts on an empty chord folder, so the window is editing a new shape.
class FileCommandsTest : public WiredWindowTest {
protected:
    void SetUp() override
    {
        WiredWindowTest::SetUp();
        Start();
        ASSERT_TRUE(Dlg().Document().IsEditing());
    }

    // Types a mark as the user does, which marks the shape modified.
    void Type(int string, int column, const QString& text) { Dlg().Fretboard().Grid().CellEdit(string, column)->setText(text); }

    std::string Path(const std::string& name) const { return m_Folders.Files().Path(name); }
    QString QPath(const std::string& name) const { return QString::fromStdString(Path(name)); }
};

TEST_F(FileCommandsTest, NewSaveOpenRoundTrip)
{
    Type(1, 1, "1");
    TypeInto(ChordNameEdit(), "C major");
    EXPECT_TRUE(Dlg().Document().IsModified());

    // A shape without a file asks for a name.
    m_strNextFileName = QPath("c.vquor");
    Dlg().OnCommand(ID_MEN_SAVE);
    EXPECT_EQ(m_FileDialogs, std::vector<bool>{true});
    EXPECT_TRUE(std::filesystem::exists(Path("c.vquor")));
    EXPECT_FALSE(Dlg().Document().IsModified());
    EXPECT_EQ(Dlg().windowTitle(), "Vantory Quorvel - c.vquor");
    // It did not exist when it was added, so it enters the list at its next save or open.
    EXPECT_TRUE(Dlg().Files().RecentFiles().isEmpty());

    Dlg().OnCommand(ID_MEN_NEW);
    EXPECT_TRUE(m_pPrompt->m_Asked.isEmpty());
    EXPECT_EQ(Dlg().windowTitle(), "Vantory Quorvel");
    EXPECT_EQ(Dlg().Document().Shape().GetMark(1, 1), "");
    EXPECT_EQ(ChordNameEdit()->text(), "");

    Dlg().OnCommand(ID_MEN_OPEN);
    EXPECT_EQ(Dlg().Document().Shape().GetMark(1, 1), "1");
    EXPECT_EQ(ChordNameEdit()->text(), "C major");
    EXPECT_EQ(Dlg().Document().FilePath(), QPath("c.vquor"));
    EXPECT_EQ(Dlg().Files().RecentFiles(), QStringList{QPath("c.vquor")});

    // Save again writes to the current file without asking.
    Type(2, 2, "2");
    Dlg().OnCommand(ID_MEN_SAVE);
    EXPECT_EQ(m_FileDialogs.size(), 2u);
    CChordShape reread;
    ASSERT_TRUE(reread.LoadXmlFile(Path("c.vquor")));
    EXPECT_EQ(reread.GetMark(2, 2), "2");
}

TEST_F(FileCommandsTest, SavePromptAnswers)
{
    using A = CWindowPrompt::Answer;
    struct Case {
        A answer;
        bool saved;      // the file holds the change afterwards
        bool cleared;    // New went on and emptied the grid
    };
    for (const Case& c : {Case{A::Yes, true, true}, Case{A::No, false, true}, Case{A::Cancel, false, false}}) {
        SCOPED_TRACE(int(c.answer));
        m_strNextFileName = QPath("prompt.vquor");
        Dlg().Files().SaveAs();
        Type(3, 3, "3");
        m_pPrompt->m_Answers = {c.answer};
        m_pPrompt->m_Asked.clear();
        Dlg().OnCommand(ID_MEN_NEW);
        EXPECT_EQ(m_pPrompt->m_Asked, QStringList{"You made changes! Do you want to save them?"});
        CChordShape reread;
        ASSERT_TRUE(reread.LoadXmlFile(Path("prompt.vquor")));
        EXPECT_EQ(reread.GetMark(3, 3), c.saved ? "3" : "");
        EXPECT_EQ(Dlg().Document().Shape().GetMark(3, 3), c.cleared ? "" : "3");
        EXPECT_EQ(Dlg().Document().IsModified(), !c.cleared);
        // Start the next case from a saved file.
        m_pPrompt->m_Answers = {A::No};
        Dlg().OnCommand(ID_MEN_NEW);
    }
}

TEST_F(FileCommandsTest, FailedSaveSaysSoAndKeepsTheChanges)
{
    Type(1, 1, "1");
    m_strNextFileName = QPath("no-such-folder/c.vquor");
    Dlg().OnCommand(ID_MEN_SAVEAS);
    ASSERT_EQ(m_pPrompt->m_Errors.size(), 1);
    EXPECT_TRUE(m_pPrompt->m_Errors.front().contains("could not be saved"));
    EXPECT_TRUE(Dlg().Document().IsModified());

    // Answering Yes to the prompt with a save that fails does not discard the changes either.
    m_pPrompt->m_Answers = {CWindowPrompt::Answer::Yes};
    Dlg().OnCommand(ID_MEN_NEW);
    EXPECT_EQ(Dlg().Document().Shape().GetMark(1, 1), "1");
    EXPECT_TRUE(Dlg().Document().IsModified());
}

TEST_F(FileCommandsTest, UnreadableFileKeepsTheCurrentShapeAndFile)
{
    Type(1, 1, "1");
    m_strNextFileName = QPath("good.vquor");
    Dlg().OnCommand(ID_MEN_SAVE);
    const std::string good = ReadAll(Path("good.vquor"));
    std::ofstream(Path("bad.vquor"), std::ios::binary) << "not a chord file";

    EXPECT_FALSE(Dlg().Files().OpenFile(QPath("bad.vquor")));
    ASSERT_EQ(m_pPrompt->m_Errors.size(), 1);
    EXPECT_TRUE(m_pPrompt->m_Errors.front().contains("bad.vquor"));
    EXPECT_EQ(Dlg().Document().FilePath(), QPath("good.vquor"));
    EXPECT_EQ(Dlg().Document().Shape().GetMark(1, 1), "1");
    EXPECT_FALSE(Dlg().Files().RecentFiles().contains(QPath("bad.vquor")));
    // The next save still goes to the good file, and the bad one is left as it was.
    Dlg().OnCommand(ID_MEN_SAVE);
    EXPECT_EQ(ReadAll(Path("bad.vquor")), "not a chord file");
}

TEST_F(FileCommandsTest, RecentListKeepsFifteenNewestFirst)
{
    std::vector<QString> files;
    for (int i = 0; i < 16; ++i) {
        files.push_back(QString::fromStdString(
            m_Folders.WriteChord(Path("f" + std::to_string(i) + ".vquor"), "F" + std::to_string(i), "C", false)));
        ASSERT_TRUE(Dlg().Files().OpenFile(files.back()));
    }
    // Opening a listed file again moves it to the top instead of adding it twice.
    ASSERT_TRUE(Dlg().Files().OpenFile(files[10]));

    QStringList expected{files[10]};
    for (int i = 15; i >= 1; --i) {
        if (i != 10)
            expected.push_back(files[size_t(i)]);
    }
    EXPECT_EQ(Dlg().Files().RecentFiles(), expected);

    // Entries carry 57617 + i; choosing the fifteenth opens its file.
    QMenu* recent = nullptr;
    for (QMenu* menu : Dlg().MenuBar()->findChildren<QMenu*>()) {
        if (menu->actions().contains(Dlg().GetCommand(ID_MEN_DEACTIVATE)))
            recent = menu;
    }
    ASSERT_NE(recent, nullptr);
    // The menu is the list: the entries, then a separator, "Clear" and "Deactivate".
    ASSERT_EQ(recent->actions().size(), 15 + 3);
    EXPECT_TRUE(recent->actions()[15]->isSeparator());
    EXPECT_EQ(recent->actions()[16], Dlg().GetCommand(ID_MEN_CLEAR));
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(recent->actions()[i]->data().toInt(), ID_FILE_MRU_FIRST + i);
    recent->actions()[14]->trigger();
    EXPECT_EQ(Dlg().Document().FilePath(), files[1]);

    // A deleted file's entry does nothing and stays.
    std::filesystem::remove(files[15].toStdString());
    const QList<QAction*> actions = recent->actions();
    const auto deleted = std::find_if(actions.begin(), actions.end(), [&](QAction* a) { return a->text() == files[15]; });
    ASSERT_NE(deleted, actions.end());
    (*deleted)->trigger();
    EXPECT_EQ(Dlg().Document().FilePath(), files[1]);
    EXPECT_TRUE(Dlg().Files().RecentFiles().contains(files[15]));

    // Deactivated, the list stops growing; Clear empties it.
    Dlg().OnCommand(ID_MEN_DEACTIVATE);
    EXPECT_TRUE(Dlg().IsCommandChecked(ID_MEN_DEACTIVATE));
    const QStringList before = Dlg().Files().RecentFiles();
    ASSERT_TRUE(Dlg().Files().OpenFile(files[0]));
    EXPECT_EQ(Dlg().Files().RecentFiles(), before);
    Dlg().OnCommand(ID_MEN_CLEAR);
    EXPECT_TRUE(Dlg().Files().RecentFiles().isEmpty());
    EXPECT_EQ(recent->actions().size(), 3);
}

TEST_F(FileCommandsTest, DroppedChordFileOpensOnlyTheFirst)
{
    const QString upper = QString::fromStdString(m_Folders.WriteChord(Path("X.VQUOR"), "X", "C", false));
    const QString other = QString::fromStdString(m_Folders.WriteChord(Path("y.vquor"), "Y", "C", false));
    const QString text = QString::fromStdString(m_Folders.WriteChord(Path("z.txt"), "Z", "C", false));
    struct Case {
        QList<QUrl> urls;
        QString opened;
    };
    for (const Case& c : {Case{{QUrl::fromLocalFile(text)}, QString()},
                          Case{{QUrl::fromLocalFile(upper), QUrl::fromLocalFile(other)}, upper}}) {
        Dlg().Files().OpenDropped(c.urls);
        EXPECT_EQ(Dlg().Document().FilePath(), c.opened);
    }
}

TEST_F(FileCommandsTest, CopyCommandsPutTheFingeringOnTheClipboard)
{
    Type(1, 1, "1");
    Type(3, 2, "2");
    QClipboard* clipboard = QGuiApplication::clipboard();
    Dlg().OnCommand(ID_MEN_COPY);
    EXPECT_EQ(clipboard->text().toStdString(), HorizontalFingeringText(ShapeView(Dlg().Document().Shape()), false, false));
    Dlg().OnCommand(ID_MEN_COPYVERT);
    EXPECT_EQ(clipboard->text().toStdString(), VerticalFingeringText(ShapeView(Dlg().Document().Shape()), false, false));
    Dlg().OnCommand(ID_MEN_COPYTABCHORD);
    EXPECT_EQ(clipboard->text().toStdString(), *TabChordText(ShapeView(Dlg().Document().Shape())));
    EXPECT_TRUE(clipboard->text().contains("B |01|"));

    // A scale has no tab chord: the clipboard keeps what it held.
    Item<QCheckBox>(Dlg(), IDC_CHKIsScale)->click();
    SaveShown();
    ASSERT_TRUE(Dlg().Document().Shape().IsScale());
    clipboard->setText("kept");
    Dlg().OnCommand(ID_MEN_COPYTABCHORD);
    EXPECT_EQ(clipboard->text(), "kept");
}

// Files keep absolute paths wherever the program was started from; Save As proposes the shape's
// name; a long path in the recent menu is shortened in its middle, the whole path in its tips.
TEST_F(FileCommandsTest, FileNamesAreAbsoluteProposedAndShortened)
{
    const QString file = QString::fromStdString(m_Folders.WriteChord(Path("rel.vquor"), "Rel", "C", false));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(m_Folders.Files().Dir())));
    const bool opened = Dlg().Files().OpenFile(QStringLiteral("rel.vquor"));
    QDir::setCurrent(before);
    ASSERT_TRUE(opened);
    EXPECT_EQ(Dlg().Document().FilePath(), file);
    EXPECT_EQ(Dlg().Files().RecentFiles(), QStringList{file});

    Dlg().OnCommand(ID_MEN_NEW);
    EXPECT_EQ(Dlg().Files().ProposedFileName(), QString());
    TypeInto(ChordNameEdit(), "G/B");
    EXPECT_EQ(Dlg().Files().ProposedFileName(), "G-B.vquor");
    TypeInto(Item<QLineEdit>(Dlg(), IDC_EDTBaseNote), "D");
    Item<QCheckBox>(Dlg(), IDC_CHKMoveable)->click();
    TypeInto(ChordNameEdit(), "m7 (E shape)");
    EXPECT_EQ(Dlg().Files().ProposedFileName(), "Dm7 (E shape).vquor");

    const std::string deep = m_Folders.Files().Path(std::string(120, 'd') + "/" + std::string(120, 'e') + ".vquor");
    std::filesystem::create_directories(std::filesystem::path(deep).parent_path());
    const QString longPath = QString::fromStdString(m_Folders.WriteChord(deep, "Long", "C", false));
    // The name typed above is an edit: it is let go at the save prompt.
    m_pPrompt->m_Answers.push_back(CWindowPrompt::Answer::No);
    ASSERT_TRUE(Dlg().Files().OpenFile(longPath));
    const QAction* entry = nullptr;
    for (QMenu* menu : Dlg().MenuBar()->findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            if (action->statusTip() == longPath)
                entry = action;
        }
    }
    ASSERT_NE(entry, nullptr);
    EXPECT_LT(entry->text().size(), longPath.size());
    EXPECT_TRUE(entry->text().contains(QChar(0x2026))) << entry->text().toStdString();
    EXPECT_TRUE(entry->text().endsWith(".vquor"));
    EXPECT_EQ(entry->toolTip(), longPath);
}

// An error box names a long path whole but can wrap it: no run longer than the box allows.
TEST(WindowPrompt, LongPathsCanWrap)
{
    const QString path = QStringLiteral("/home/player/") + QString(255, QLatin1Char('a')) + QStringLiteral(".vquor");
    const QString text = CMessageBoxPrompt::Wrappable(path + QStringLiteral("\n\nThe chord file could not be saved."));
    QString withoutBreaks = text;
    withoutBreaks.remove(QChar(0x200B));
    EXPECT_EQ(withoutBreaks, path + QStringLiteral("\n\nThe chord file could not be saved."));
    for (const QString& run : text.split(QRegularExpression(QStringLiteral("[\\s\\x{200B}]"))))
        EXPECT_LE(run.size(), CMessageBoxPrompt::kLongestRun) << run.toStdString();
}
