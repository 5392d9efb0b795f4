/*
 * Tests the main window's commands. It covers the switch between browsing and edit mode with the
 * controls each mode shows or enables, the save prompt on leaving edit mode, language switching,
 * the menu and its shortcuts, keys on the shown window, reopening a moved shape in edit mode and
 * an unreadable file. Tests drive the window through OnCommand, key presses and controls fetched
 * by id. They read state back through IsCommandChecked and GetCommand. m_pPrompt is given its
 * answers ahead of time and records the questions and errors it receives.
 */
#include "MainWindowFixture.h"
#include "ui/views/FretboardView.h"

#include "resources/CommandIds.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>

namespace {

// True only when the chord combo, both step buttons, every base-note button and the All button are
// enabled. Any single disabled control makes it false.
bool BrowsingEnabled(CQuorvelDlg& dlg)
{
    bool enabled = Item<QComboBox>(dlg, IDC_CBBAvailableChord)->isEnabled() &&
                   Item<CShadeButtonST>(dlg, IDC_BTNChordBack)->isEnabled() &&
                   Item<CShadeButtonST>(dlg, IDC_BTNChordForward)->isEnabled();
    // Base-note button ids run contiguously from First to Last, inclusive.
    for (int id = IDC_BTNBaseNoteFirst; id <= IDC_BTNBaseNoteLast; ++id)
        enabled = enabled && Item<CShadeButtonST>(dlg, id)->isEnabled();
    enabled = enabled && Item<CShadeButtonST>(dlg, IDC_BTNNone)->isEnabled();
    return enabled;
}

} // namespace

TEST_F(MainWindowTest, StartsBrowsingWithReadOnlyLabels)
{
    EXPECT_FALSE(Dlg().Document().IsEditing());
    EXPECT_FALSE(Dlg().IsCommandChecked(ID_MEN_EDITMODE));
    EXPECT_TRUE(BrowsingEnabled(Dlg()));
    // While browsing, the grid shows read-only labels: the edit cells and tuning edits are hidden
    // and the string labels are visible.
    EXPECT_TRUE(Cell(0, 0)->isHidden());
    EXPECT_TRUE(Dlg().Fretboard().Grid().TuningEdit(0)->isHidden());
    EXPECT_FALSE(Dlg().Fretboard().Grid().StringLabel(0)->isHidden());
    // The window opens on the first chord of the library, the fixture's blank shape.
    EXPECT_EQ(Dlg().windowTitle(), "Vantory Quorvel - Blank.vquor");
    EXPECT_EQ(Item<QLineEdit>(Dlg(), IDC_EDTTabPos)->text(), "0");
}

TEST_F(MainWindowTest, EditModeSwitchesControlsBackAndForth)
{
    // Two rounds show the switch works again from the state it left, not only from the starting
    // state.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Dlg().OnCommand(ID_MEN_EDITMODE);
        EXPECT_TRUE(Dlg().Document().IsEditing());
        EXPECT_TRUE(Dlg().IsCommandChecked(ID_MEN_EDITMODE));
        // The clearing commands are enabled only while editing.
        EXPECT_TRUE(Dlg().GetCommand(ID_MEN_CLEARROW)->isEnabled());
        EXPECT_TRUE(Dlg().GetCommand(ID_MEN_CLEARTAB)->isEnabled());
        EXPECT_FALSE(Cell(2, 5)->isHidden());
        EXPECT_TRUE(CellLabel(2, 5)->isHidden());
        EXPECT_FALSE(Dlg().Fretboard().Grid().TuningEdit(2)->isHidden());
        EXPECT_TRUE(Dlg().Fretboard().Grid().StringLabel(2)->isHidden());
        EXPECT_FALSE(Item<QComboBox>(Dlg(), IDC_CBBDifficulty)->isHidden());
        EXPECT_FALSE(Item<QCheckBox>(Dlg(), IDC_CHKMoveable)->isHidden());
        EXPECT_FALSE(ChordNameEdit()->isHidden());
        EXPECT_TRUE(Item<QLabel>(Dlg(), IDC_LBLChordNameView)->isHidden());
        // While editing, the base-note buttons and the chord box are disabled, so browsing cannot
        // replace the shape being edited.
        EXPECT_FALSE(Item<CShadeButtonST>(Dlg(), IDC_BTNNone)->isEnabled());
        EXPECT_FALSE(ChordBox()->isEnabled());

        Dlg().OnCommand(ID_MEN_EDITMODE);
        EXPECT_FALSE(Dlg().Document().IsEditing());
        EXPECT_FALSE(Dlg().IsCommandChecked(ID_MEN_EDITMODE));
        EXPECT_FALSE(Dlg().GetCommand(ID_MEN_CLEARROW)->isEnabled());
        EXPECT_TRUE(Cell(2, 5)->isHidden());
        EXPECT_TRUE(Dlg().Fretboard().Grid().TuningEdit(2)->isHidden());
        EXPECT_FALSE(Dlg().Fretboard().Grid().StringLabel(2)->isHidden());
        EXPECT_TRUE(Item<QComboBox>(Dlg(), IDC_CBBDifficulty)->isHidden());
        EXPECT_TRUE(Item<QCheckBox>(Dlg(), IDC_CHKIsScale)->isHidden());
        EXPECT_FALSE(Item<QLabel>(Dlg(), IDC_LBLChordNameView)->isHidden());
        EXPECT_TRUE(BrowsingEnabled(Dlg()));
    }
}

TEST_F(MainWindowTest, EditModeSwitchesShowNotesOff)
{
    // Notes are switched on first so the check below shows that entering edit mode switches them
    // off.
    Dlg().OnCommand(ID_MEN_NOTES);
    ASSERT_TRUE(Dlg().IsCommandChecked(ID_MEN_NOTES));
    Dlg().OnCommand(ID_MEN_EDITMODE);
    EXPECT_FALSE(Dlg().IsCommandChecked(ID_MEN_NOTES));
    EXPECT_FALSE(Dlg().IsCommandChecked(ID_MEN_NOTES));
}

TEST_F(MainWindowTest, CancelledSavePromptKeepsTheMode)
{
    EnterEditMode();
    // Typing into a cell modifies the document, so leaving edit mode has to ask about saving.
    QTest::keyClicks(Cell(0, 0), "1");
    // Cancel on the save prompt aborts the switch: the window stays in edit mode and keeps the
    // change.
    m_pPrompt->m_Answers = {CWindowPrompt::Answer::Cancel};
    Dlg().OnCommand(ID_MEN_EDITMODE);
    EXPECT_TRUE(Dlg().Document().IsEditing());
    EXPECT_TRUE(Dlg().IsCommandChecked(ID_MEN_EDITMODE));
    EXPECT_TRUE(Dlg().Document().IsModified());
    ASSERT_EQ(m_pPrompt->m_Asked.size(), 1);
    EXPECT_EQ(m_pPrompt->m_Asked.front(), "You made changes! Do you want to save them?");

    // No discards the change and leaves edit mode.
    m_pPrompt->m_Answers = {CWindowPrompt::Answer::No};
    Dlg().OnCommand(ID_MEN_EDITMODE);
    EXPECT_FALSE(Dlg().Document().IsEditing());
    EXPECT_FALSE(Dlg().Document().IsModified());
}

TEST_F(MainWindowTest, LanguageChangeReplacesTextsAndKeepsCheckMarks)
{
    // Built-in texts first.
    EXPECT_EQ(Dlg().GetCommand(ID_MEN_SAVE)->text(), "Save\tCtrl+S");
    EXPECT_EQ(Dlg().GetCommand(ID_MEN_SAVEAS)->text(), "Save as...");
    EXPECT_EQ(Item<QLabel>(Dlg(), IDC_LBLTabPos)->text(), "Tab.pos.:");
    EXPECT_EQ(Item<CShadeButtonST>(Dlg(), IDC_BTNNone)->toolTip(), "Base note: All");
    EXPECT_EQ(Item<CShadeButtonST>(Dlg(), IDC_BTNBaseNoteFirst + 1)->toolTip(), "Base note: C#");

    // These checked states, set before the language change, must survive it.
    Dlg().OnCommand(ID_MEN_NOTESSTRIPED);
    Dlg().OnCommand(ID_MEN_EDITMODE);

    QTemporaryDir folder;
    const QString path = folder.filePath("Deutsch.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file holds five keys and every other text keeps its English default. The m_LBLBaseNote
    // key feeds both the filter label and the prefix of the All button's tooltip.
    file.write("FrmMain.m_LBLBaseNote=\"Grundton:\"\r\n"
               "FrmMain.m_BTNNone=\"Alle\"\r\n"
               "FrmMain.ID_MEN_EDIT=\"Bearbeiten\"\r\n"
               "FrmMain.ID_MEN_NOTESSTRIPED=\"Noten gestreift\tCtrl+D\"\r\n"
               "FrmMain.m_CBBDifficulty0=\"Leicht\"\r\n");
    file.close();

    // An item is selected beforehand to show that refilling the difficulty box drops the
    // selection: it ends with three items and index -1.
    Item<QComboBox>(Dlg(), IDC_CBBDifficulty)->setCurrentIndex(2);
    Dlg().ApplyLanguageTexts(path);
    EXPECT_EQ(Dlg().LanguageFile(), path);
    EXPECT_EQ(Item<CShadeButtonST>(Dlg(), IDC_BTNNone)->toolTip(), "Grundton: Alle");
    EXPECT_EQ(Item<QLabel>(Dlg(), IDC_LBLBaseNoteFilter)->text(), "Grundton:");
    // Menu-bar entry 1 is the menu named by the ID_MEN_EDIT key.
    EXPECT_EQ(Dlg().MenuBar()->actions().at(1)->text(), "Bearbeiten");
    EXPECT_EQ(Dlg().GetCommand(ID_MEN_NOTESSTRIPED)->text(), "Noten gestreift\tCtrl+D");
    EXPECT_EQ(Dlg().GetCommand(ID_MEN_SAVE)->text(), "Save\tCtrl+S") << "missing keys fall back to English";
    EXPECT_TRUE(Dlg().IsCommandChecked(ID_MEN_NOTESSTRIPED));
    EXPECT_TRUE(Dlg().IsCommandChecked(ID_MEN_EDITMODE));
    ASSERT_EQ(Item<QComboBox>(Dlg(), IDC_CBBDifficulty)->count(), 3);
    EXPECT_EQ(Item<QComboBox>(Dlg(), IDC_CBBDifficulty)->itemText(0), "Leicht");
    EXPECT_EQ(Item<QComboBox>(Dlg(), IDC_CBBDifficulty)->currentIndex(), -1);

    // Back to the built-in texts.
    Dlg().ApplyLanguageTexts(QString());
    EXPECT_TRUE(Dlg().LanguageFile().isEmpty());
    // An empty path restores the built-in texts while the check marks stay.
    EXPECT_EQ(Item<CShadeButtonST>(Dlg(), IDC_BTNNone)->text(), "All");
    EXPECT_TRUE(Dlg().IsCommandChecked(ID_MEN_NOTESSTRIPED));
}

TEST_F(MainWindowTest, MenuHasEveryCommandWithItsShortcut)
{
    struct Case {
        int command;
        const char* keys;
    };
    // An empty key string expects no shortcut, because QKeySequence built from an empty string is
    // empty.
    for (const Case& test : {Case{ID_MEN_NEW, "Ctrl+N"}, Case{ID_MEN_CLEARROW, "Ctrl+Del"},
                             Case{ID_MEN_CLEARTAB, "Ctrl+Ins"}, Case{ID_MEN_COPY, "Ctrl+Shift+C"},
                             Case{ID_MEN_COPYVERT, "Alt+C"}, Case{ID_MEN_REFRESHCHORDS, "Ctrl+F5"},
                             Case{ID_MEN_OPTIONS, "F12"}, Case{ID_MEN_USAGE, "F1"},
                             Case{IDC_BTNPlayNotes, "Ctrl+P"}, Case{IDC_BTNPlayChord, "Alt+P"},
                             Case{ID_MEN_SAVEAS, ""}, Case{ID_MEN_INFO, ""}}) {
        SCOPED_TRACE(test.command);
        QAction* action = Dlg().GetCommand(test.command);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(test.keys)));
        // Each command's action carries its own id in its data.
        EXPECT_EQ(action->data().toInt(), test.command);
    }
    // The bar holds four menus; the last is titled "?".
    const QList<QAction*> bar = Dlg().MenuBar()->actions();
    ASSERT_EQ(bar.size(), 4);
    EXPECT_EQ(bar.at(3)->text(), "?");
    // The recent-file popup stands at position 6 of the File menu.
    EXPECT_EQ(bar.at(0)->menu()->actions().at(6)->text(), "Recent");
}

// The keys, pressed on the shown window with the focus in the grid.
class MainWindowKeysTest : public MainWindowTest {
protected:
    // Shortcuts fire only on a shown, active window, so setup shows it and waits for activation
    // before any test presses a key.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Dlg().show();
        QApplication::setActiveWindow(&Dlg());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Dlg()));
    }
    // Ctrl is the default modifier because most keys tested here are Ctrl chords.
    void Press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(target, key, modifiers);
    }
};

TEST_F(MainWindowKeysTest, ViewKeys)
{
    Press(&Dlg(), Qt::Key_E);
    EXPECT_TRUE(Dlg().Document().IsEditing());
    // Ctrl+W goes to the focused widget when there is one, so the shortcut has to work from inside
    // the grid as well.
    Press(Dlg().focusWidget() ? Dlg().focusWidget() : &Dlg(), Qt::Key_W);
    EXPECT_TRUE(Dlg().IsCommandChecked(ID_MEN_NOTES));
    Press(&Dlg(), Qt::Key_D);
    EXPECT_TRUE(Dlg().IsCommandChecked(ID_MEN_NOTESSTRIPED));

    // F5 fills the grid from the shape again, whatever a cell shows.
    Cell(0, 0)->setText("5");
    {
        // The first setText went through the cell's signal and set the mark in the shape. This one
        // is silenced, so only the cell is emptied and grid and shape disagree.
        const QSignalBlocker quiet(Cell(0, 0));
        Cell(0, 0)->setText("");
    }
    ASSERT_EQ(Dlg().Document().Shape().GetMark(0, 0), "5");
    // F5 refills the cell from the shape; the cell shows the mark followed by its note.
    Press(&Dlg(), Qt::Key_F5, Qt::NoModifier);
    EXPECT_EQ(Cell(0, 0)->text(), "5 E''");
    // Leaving edit mode after the edit asks to save, and No discards the change.
    m_pPrompt->m_Answers = {CWindowPrompt::Answer::No};
    Press(&Dlg(), Qt::Key_E);
    EXPECT_FALSE(Dlg().Document().IsEditing());
}

TEST_F(MainWindowKeysTest, GridKeysWinOverTheCellsOwnKeys)
{
    Press(&Dlg(), Qt::Key_E);
    ASSERT_TRUE(Dlg().Document().IsEditing());
    Cell(1, 2)->setText("x");
    Cell(1, 3)->setText("y");
    Cell(2, 2)->setText("z");
    Cell(1, 2)->setFocus();
    Cell(1, 2)->setCursorPosition(0);
    // A QLineEdit handles Ctrl+Del itself. The window's clear-row command must take the key and
    // empty the whole of string 1 while string 2 keeps its mark.
    Press(Cell(1, 2), Qt::Key_Delete);
    EXPECT_EQ(Dlg().Document().Shape().GetMark(1, 3), "") << "Ctrl+Del empties the whole string";
    EXPECT_EQ(Dlg().Document().Shape().GetMark(2, 2), "z");
    Cell(2, 2)->setFocus();
    Press(Cell(2, 2), Qt::Key_Insert);
    EXPECT_EQ(Dlg().Document().Shape().GetMark(2, 2), "") << "Ctrl+Ins empties the column";

    // Enter and Escape do not close the window.
    Press(Cell(2, 2), Qt::Key_Escape, Qt::NoModifier);
    Press(Cell(2, 2), Qt::Key_Return, Qt::NoModifier);
    EXPECT_TRUE(Dlg().isVisible());
}

TEST_F(MainWindowKeysTest, GreyedCommandsIgnoreTheirKeys)
{
    // One mark at (0,0), so switching notes on would change that label's bare text "1".
    CChordShape one;
    one.SetMark(0, 0, "1");
    OpenShape(one);
    // With Show notes disabled, Ctrl+W must do nothing: the command stays unchecked and the label
    // keeps the bare mark.
    Dlg().SetCommandEnabled(ID_MEN_NOTES, false);
    Press(&Dlg(), Qt::Key_W);
    EXPECT_FALSE(Dlg().IsCommandChecked(ID_MEN_NOTES));
    EXPECT_EQ(CellLabel(0, 0)->text(), "1");
}

TEST_F(MainWindowTest, EditModeReopensAMovedShapeAtItsStoredFrets)
{
    // An E-shape barre stored at A (frets 5..7) and shown moved to C.
    CChordShape barre;
    // Stored at A from tab position 5: the barre on fret 5 of strings 0, 1 and 5, then frets 6 and
    // 7.
    barre.SetMoveable(true);
    barre.SetStoredBaseNoteName("A");
    barre.SetTabPosStart(5);
    for (int s : {0, 1, 5})
        barre.SetMark(s, 5, "1");
    barre.SetMark(2, 6, "2");
    barre.SetMark(3, 7, "4");
    barre.SetMark(4, 7, "3");
    barre.SetChordName("Barre");
    ASSERT_TRUE(barre.SaveXmlFile(m_Folders.ChordDir() + "barre.vquor"));

    // Chosen from the chord list of C.
    Dlg().ChordBrowsing().OnBaseNoteButton(0);
    QComboBox* chords = ChordBox();
    // MatchEndsWith finds the entry although the listed name may carry the base note in front of
    // the stored name.
    chords->setCurrentIndex(chords->findText("Barre", Qt::MatchEndsWith));
    ASSERT_GE(chords->currentIndex(), 0) << chords->count();
    emit chords->activated(chords->currentIndex());
    ASSERT_EQ(Dlg().Document().Shape().GetChordName(), "Barre");
    ASSERT_EQ(Dlg().ViewState().Value().tabPos, 8);
    EXPECT_EQ(CellLabel(5, 0)->text(), "1");
    EXPECT_EQ(ContainedNotes()->text(), "C - E - G");

    // Edit mode reopens the stored shape: tab position 5, the notes of A, and the document
    // unmodified because nothing was edited.
    Dlg().OnCommand(ID_MEN_EDITMODE);
    EXPECT_EQ(Dlg().ViewState().Value().tabPos, 5);
    EXPECT_EQ(Cell(5, 0)->text(), "1");
    EXPECT_EQ(Cell(4, 2)->text(), "3");
    EXPECT_EQ(ContainedNotes()->text(), "A - C# - E");
    EXPECT_FALSE(Dlg().Document().IsModified());
}

TEST_F(MainWindowTest, UnreadableFileKeepsTheShownShapeAndSaysSo)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("broken.vquor");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a chord file");
    file.close();

    CChordShape one;
    one.SetMark(0, 0, "1");
    OpenShape(one);
    const QString current = Dlg().Document().FilePath();
    // OpenFile returns false for content that is not a chord file. The shape on view and its path
    // stay, and exactly one error reaches the prompt.
    EXPECT_FALSE(Dlg().Files().OpenFile(path));
    // After a refresh the old shape's label is still visible, so the failed open did not clear the
    // grid.
    Dlg().OnCommand(ID_MEN_REFRESH);
    EXPECT_FALSE(CellLabel(0, 0)->isHidden());
    EXPECT_EQ(Dlg().Document().FilePath(), current);
    EXPECT_EQ(m_pPrompt->m_Errors.size(), 1);
}
