/*
 * Tests chord browsing and edit mode through the command objects wired as the main window wires
 * them, over a temporary folder set, English texts and a scripted prompt that answers each
 * question. The constructor connects a ready list to browsing and file events to edit mode. Three
 * events, a replaced shape, a save and a newly shown list, each make edit mode forget the entry it
 * remembered. Tests write chord files, pick a base note or row, and check which entry the browser
 * shows and what the document holds.
 */
#include "ui/commands/ChordBrowsing.h"

#include "ScriptedPrompt.h"
#include "WindowTestFolders.h"

#include "i18n/LanguageText.h"
#include "model/Notes.h"
#include "resources/MainTemplate.h"
#include "ui/commands/EditMode.h"
#include "ui/commands/FileCommands.h"
#include "ui/commands/InstrumentChoice.h"
#include "ui/controllers/ChordListController.h"
#include "ui/controls/DialogUnits.h"
#include "ui/document/SettingsRecord.h"
#include "ui/document/ShapeDocument.h"
#include "ui/document/ViewState.h"
#include "ui/views/ChordBrowserView.h"
#include "ui/views/ShapeAttributesView.h"
#include "util/InitFile.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Chord browsing and edit mode over the browser and attributes views, a document and a chord
// folder of their own, connected as the window connects them, without the window.
class ChordBrowsingTest : public ::testing::Test {
protected:
    ChordBrowsingTest()
    {
        // The own chord folder is created up front so WriteChord can place a file in it.
        std::filesystem::create_directories(m_Folders.OwnChordDir());
        CInitFile english = OpenLanguageStore(std::string());
        // The same text lookup feeds both command objects, so their prompts and labels carry
        // English wording.
        const auto text = [&english](ELanguageText id) { return QString::fromStdU16String(GetLanguageText(english, id)); };
        m_Files.ApplyTexts(text);
        m_Browsing.ApplyTexts(text);
        m_Files.SetPrompt(m_pPrompt);
        m_Browsing.SetInstalledFolder(m_Folders.ChordDir());
        QObject::connect(&m_List, &CChordListController::listReady, &m_Browsing, &CChordBrowsing::ShowList);
        QObject::connect(&m_Files, &CFileCommands::editModeWanted, &m_EditMode, &CEditMode::OnEditMode);
        // A replaced shape shows no entry in the box and drops the entry edit mode had remembered.
        QObject::connect(&m_Files, &CFileCommands::shapeReplaced, &m_EditMode, [this] {
            m_Browser.ShowEntry(-1);
            m_EditMode.ForgetEntryBeforeEditing();
        });
        QObject::connect(&m_Files, &CFileCommands::saved, &m_EditMode, &CEditMode::ForgetEntryBeforeEditing);
        QObject::connect(&m_Browsing, &CChordBrowsing::listShown, &m_EditMode, &CEditMode::ForgetEntryBeforeEditing);
    }

    CWindowTestFolders m_Folders;
    QWidget m_Client;
    CShapeDocument m_Document;
    CViewState m_ViewState;
    CSettingsRecord m_Settings;
    CChordListController m_List;
    // The browser's ids are ignored here; its controls only need a size.
    CChordBrowserView m_Browser{&m_Client, [this](QWidget* control, const DluRect& rect, int) {
                                    control->setGeometry(CDialogUnits(m_Client.font()).Rect(rect.x, rect.y, rect.cx, rect.cy));
                                }};
    CShapeAttributesView m_Attributes{&m_Client, [](QWidget*, const DluRect&, int) {}, m_Document, m_ViewState};
    // Each command object takes references to members declared above it, so this order is the
    // construction order they need.
    CInstrumentChoice m_Instrument{nullptr, m_Settings, m_Document};
    CFileCommands m_Files{nullptr, m_Document, m_Settings, m_ViewState, m_Instrument};
    CChordBrowsing m_Browsing{m_List, m_Browser, m_Attributes, m_Settings, m_Document, m_Files, m_Instrument};
    CEditMode m_EditMode{m_Document, m_ViewState, m_Files, m_Browsing, m_Browser};
    // Declared last, yet handed to m_Files safely, since the constructor body runs only after
    // every member is built.
    std::shared_ptr<CScriptedPrompt> m_pPrompt = std::make_shared<CScriptedPrompt>();
};

TEST_F(ChordBrowsingTest, EachEntryOpensItsOwnFileAndACancelledPromptKeepsTheBoxOnWhatIsShown)
{
    // The same name in the library and own folders gives two rows with different paths.
    const std::string library = m_Folders.WriteChord("Am.vquor", "Am", "A", false, {{1, 1, "1"}});
    const std::string own = m_Folders.WriteChord(m_Folders.OwnChordDir() + "Am.vquor", "Am", "A", false, {{2, 2, "2"}});
    // In this set of files the last base note button lists both Am files.
    m_Browsing.OnBaseNoteButton(kBaseNoteButtonCount - 1);
    ASSERT_EQ(m_Browser.Count(), 2);
    for (int row : {0, 1}) {
        m_Browsing.OpenEntry(row);
        EXPECT_EQ(m_Browser.ShownEntry(), row);
        EXPECT_EQ(m_Document.FilePath().toStdString(), m_List.EntryAt(row)->Path());
    }
    EXPECT_NE(m_List.EntryAt(0)->Path(), m_List.EntryAt(1)->Path());

    // Unsaved edits and a cancelled prompt: the shape and the box's entry stay as they were.
    m_Document.SetMark(0, 5, "x");
    // Cancel at the unsaved-changes question must leave the document and the box on row 1.
    m_pPrompt->m_Answers = {CWindowPrompt::Answer::Cancel};
    m_Browsing.OpenEntry(0);
    EXPECT_EQ(m_Browser.ShownEntry(), 1);
    EXPECT_EQ(m_Document.FilePath().toStdString(), m_List.EntryAt(1)->Path());
    EXPECT_TRUE(m_Document.IsModified());
}

TEST_F(ChordBrowsingTest, LeavingEditModeUnchangedShowsTheEntryAsItWasShown)
{
    m_Folders.WriteChord("A shape.vquor", "(A shape)", "A", true, {{3, 2, "1"}, {2, 2, "2"}});
    // Choosing C lists the movable shape stored at A and shows it moved three frets up, so the
    // mark at fret 2 appears at fret 5.
    m_Browsing.OnBaseNoteButton(NoteFromName("C"));
    ASSERT_EQ(m_Browser.Count(), 1);
    ASSERT_EQ(m_Browser.ShownEntry(), 0);
    ASSERT_EQ(m_Document.View().BaseNote(), NoteFromName("C"));

    // Editing starts from the stored shape (at A); leaving it unchanged shows C again.
    m_EditMode.OnEditMode();
    ASSERT_TRUE(m_Document.IsEditing());
    EXPECT_EQ(m_Document.View().Mark(3, 2), "1");
    m_EditMode.OnEditMode();
    EXPECT_FALSE(m_Document.IsEditing());
    EXPECT_EQ(m_Browser.ShownEntry(), 0);
    EXPECT_EQ(m_Document.View().BaseNote(), NoteFromName("C"));
    EXPECT_EQ(m_Document.View().Mark(3, 5), "1");

    // Changed and saved: the saved shape stays on view as stored, not the entry shown before.
    m_EditMode.OnEditMode();
    m_Document.SetMark(0, 7, "4");
    // Yes to the save question stores the change, so the document ends unmodified and at A, as
    // saved.
    m_pPrompt->m_Answers = {CWindowPrompt::Answer::Yes};
    m_EditMode.OnEditMode();
    EXPECT_FALSE(m_Document.IsEditing());
    EXPECT_FALSE(m_Document.IsModified());
    EXPECT_EQ(m_Document.View().BaseNote(), NoteFromName("A"));
    EXPECT_EQ(m_Document.View().Mark(0, 7), "4");
}

} // namespace
