#include "MainWindowFixture.h"

#include "model/FingeringText.h"
#include "model/ShapeView.h"
#include "resources/CommandIds.h"
#include "ui/controls/UrlOpener.h"
#include "ui/dialogs/HelpCommands.h"

#include <QAction>
#include <QClipboard>
#include <QUrl>

TEST_F(MainWindowTest, CopyCommandsFollowTheViewMenu)
{
    CChordShape cMajor;
    cMajor.SetChordName("C major");
    cMajor.SetMark(1, 1, "1");
    cMajor.SetMark(3, 2, "2");
    cMajor.SetMark(4, 3, "3");
    OpenShape(cMajor);
    const CChordShape& shape = Dlg().Document().Shape();
    QClipboard* clipboard = QGuiApplication::clipboard();

    Dlg().OnCommand(ID_MEN_COPY);
    EXPECT_EQ(clipboard->text().toStdString(), HorizontalFingeringText(ShapeView(shape), false, false));
    Dlg().OnCommand(ID_MEN_NOTES);
    Dlg().OnCommand(ID_MEN_NOTESSTRIPED);
    Dlg().OnCommand(ID_MEN_COPYVERT);
    const std::string vertical = VerticalFingeringText(ShapeView(shape), true, true);
    EXPECT_EQ(clipboard->text().toStdString(), vertical);
    EXPECT_NE(vertical.find("E'"), std::string::npos) << "the copy names the notes with octave marks";

    Dlg().OnCommand(ID_MEN_COPYTABCHORD);
    EXPECT_EQ(clipboard->text().toStdString(), TabChordText(ShapeView(shape)).value());
    // A scale has no tab chord: the clipboard keeps its text.
    cMajor.SetIsScale(true);
    OpenShape(cMajor, "scale.vquor");
    clipboard->setText("kept");
    Dlg().OnCommand(ID_MEN_COPYTABCHORD);
    EXPECT_EQ(clipboard->text(), "kept");
}

TEST_F(MainWindowTest, HelpCommandsHandTheirDocumentsToTheDesktop)
{
    QList<QUrl> opened;
    bool desktopOpens = true;
    const auto previous = CUrlOpener::SetOpener([&](const QUrl& url) {
        opened.push_back(url);
        return desktopOpens;
    });
    Dlg().OnCommand(ID_MEN_USAGE);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].toLocalFile().endsWith("Quorvel_English.html")) << opened[0].toString().toStdString();
    EXPECT_TRUE(m_pPrompt->m_Errors.isEmpty());

    // No program to open it: the user is told, with the document's path.
    desktopOpens = false;
    Dlg().OnCommand(ID_MEN_USAGE);
    CUrlOpener::SetOpener(previous);
    ASSERT_EQ(m_pPrompt->m_Errors.size(), 1);
    EXPECT_TRUE(m_pPrompt->m_Errors[0].contains(opened[1].toLocalFile())) << m_pPrompt->m_Errors[0].toStdString();
}

// A build that names no real site (the tests' build names the placeholder one) has no release
// page to check, and the menu does not offer it.
TEST_F(MainWindowTest, UpdateCheckNeedsARealWebSite)
{
    QList<QUrl> opened;
    const auto previous = CUrlOpener::SetOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    Dlg().OnCommand(ID_MEN_CHECKUPDATE);
    CUrlOpener::SetOpener(previous);
    ASSERT_NE(Dlg().GetCommand(ID_MEN_CHECKUPDATE), nullptr);
    EXPECT_EQ(Dlg().GetCommand(ID_MEN_CHECKUPDATE)->isVisible(), CHelpCommands::HasUpdatePage());
    EXPECT_EQ(opened.isEmpty(), !CHelpCommands::HasUpdatePage());
    EXPECT_EQ(CHelpCommands::HasUpdatePage(), !QStringLiteral(QUORVEL_HOMEPAGE).contains(QStringLiteral("example.org")));
}

TEST_F(MainWindowTest, MissingLicenceAndChangeListLeaveTheMenu)
{
    // The test program's folder holds neither document.
    EXPECT_EQ(Dlg().GetCommand(ID_MEN_LICENSE), nullptr);
    EXPECT_EQ(Dlg().GetCommand(ID_MEN_README), nullptr);
    // Texts are still applied to the rest of the menu.
    Dlg().ApplyLanguageTexts(QString());
    EXPECT_EQ(Dlg().GetCommand(ID_MEN_INFO)->text(), "Info");
}
