#include "MainWindowFixture.h"

#include "model/FingeringText.h"
#include "model/ShapeView.h"
#include "settings/ProgramSettings.h"
#include "ui/views/FretboardView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QToolButton>

namespace {

uint32_t Short(int status, int data1, int data2)
{
    return uint32_t(status) | uint32_t(data1) << 8 | uint32_t(data2) << 16;
}

QStringList MenuTexts(const QToolButton* button)
{
    QStringList texts;
    for (const QAction* action : button->menu()->actions())
        texts.push_back(action->text());
    return texts;
}

} // namespace

// The window names what the marks sound, offers the name to the chord-name field, labels the
// cells with intervals, spells notes as the user chose and plays and names with a capo on.
class NamesTest : public WiredWindowTest {
protected:
    // A library of one shape, shown at start-up.
    CQuorvelDlg& StartOn(const std::string& chordName, std::initializer_list<CWindowTestFolders::Mark> marks,
                         const std::string& baseNote = "C")
    {
        m_Folders.WriteChord("shape.vquor", chordName, baseNote, false, marks);
        return Start();
    }
    void EnterEditMode()
    {
        if (!Dlg().Document().IsEditing())
            Dlg().EditMode().OnEditMode();
        ASSERT_TRUE(Dlg().Document().IsEditing());
    }
    void Type(int string, int column, const QString& text) { Dlg().Fretboard().Grid().CellEdit(string, column)->setText(text); }
    QString FoundName() { return Item<QLabel>(Dlg(), IDC_LBLFoundName)->text(); }
    CColorStatic* CellLabel(int s, int c) { return Dlg().Fretboard().Grid().CellLabel(s, c); }
};

TEST_F(NamesTest, NameFollowsTheMarksWhileEditing)
{
    Start();
    EnterEditMode();
    EXPECT_EQ(FoundName(), "");
    EXPECT_TRUE(Item<QToolButton>(Dlg(), IDC_BTNFoundNames)->isHidden());

    // One note names nothing; the open C chord is named as soon as its notes are typed.
    Type(4, 3, "3");
    EXPECT_EQ(FoundName(), "");
    Type(3, 2, "2");
    Type(1, 1, "1");
    EXPECT_EQ(FoundName(), "C");
    Type(2, 0, "0");
    Type(0, 0, "0");
    EXPECT_EQ(FoundName(), "C");
    // The open low E makes it an inversion.
    Type(5, 0, "0");
    EXPECT_EQ(FoundName(), "C/E");
    // Taking the mark away again names the root-position chord.
    Type(5, 0, "");
    EXPECT_EQ(FoundName(), "C");
    // The contained notes follow each typed cell as the name does, and a retuned string too.
    EXPECT_EQ(ContainedNotes()->text(), "C - E - G");
    Type(1, 1, "");
    EXPECT_EQ(ContainedNotes()->text(), "C - E - G");
    Type(3, 2, "");
    EXPECT_EQ(ContainedNotes()->text(), "C - E - G");
    Type(4, 3, "");
    EXPECT_EQ(ContainedNotes()->text(), "E - G");
    Dlg().Fretboard().Grid().TuningEdit(0)->setText("F");
    EXPECT_EQ(ContainedNotes()->text(), "F - G");
}

// A name that leaves a note unexplained shows it, but Use this name takes the chord's name alone.
TEST_F(NamesTest, UseThisNameLeavesTheUnexplainedNoteOut)
{
    Start();
    EnterEditMode();
    Type(4, 3, "3");
    Type(3, 2, "2");
    Type(2, 0, "0");
    Type(1, 4, "4");
    EXPECT_EQ(FoundName(), "C (+D#)");
    Dlg().OnCommand(ID_MEN_USENAME);
    EXPECT_EQ(ChordNameEdit()->text(), "C");
}

TEST_F(NamesTest, ShownShapeIsNamedWithItsOtherNamesInTooltipAndMenu)
{
    // x02010: A C E G, Am7 or C6 over A.
    StartOn("Am7", {{4, 0, "0"}, {3, 2, "2"}, {2, 0, "0"}, {1, 1, "1"}, {0, 0, "0"}}, "A");
    ASSERT_FALSE(Dlg().Document().IsEditing());
    EXPECT_EQ(FoundName(), "Am7");
    const QStringList others = MenuTexts(Item<QToolButton>(Dlg(), IDC_BTNFoundNames));
    ASSERT_GE(others.size(), 2);
    EXPECT_EQ(others.front(), "Am7");
    EXPECT_TRUE(others.contains("C6/A"));
    EXPECT_FALSE(Item<QToolButton>(Dlg(), IDC_BTNFoundNames)->isHidden());
    EXPECT_EQ(Item<QLabel>(Dlg(), IDC_LBLFoundName)->toolTip(), others.join("\n"));
    // Browsing offers no edit: neither the command nor the menu's names take effect.
    EXPECT_FALSE(Dlg().GetCommand(ID_MEN_USENAME)->isEnabled());
    for (const QAction* action : Item<QToolButton>(Dlg(), IDC_BTNFoundNames)->menu()->actions())
        EXPECT_FALSE(action->isEnabled());
}

TEST_F(NamesTest, ScaleShapeIsNamedAsAScale)
{
    // Two notes per string over frets 5 and 8 on the low strings: A minor pentatonic from A.
    m_Folders.WriteChord("penta.vquor", "Pentatonic", "A", false,
                         {{5, 5, "1"}, {5, 8, "4"}, {4, 5, "1"}, {4, 7, "3"}, {3, 5, "1"}, {3, 7, "3"}}, true);
    Start();
    EXPECT_EQ(FoundName(), "A minor pentatonic");
    EXPECT_TRUE(Item<QToolButton>(Dlg(), IDC_BTNFoundNames)->isHidden()) << "a scale has one name";
}

TEST_F(NamesTest, UseThisNameFillsTheChordNameFieldAsAnEdit)
{
    Start();
    EnterEditMode();
    // Greyed while nothing can be named.
    EXPECT_FALSE(Dlg().GetCommand(ID_MEN_USENAME)->isEnabled());
    Type(5, 0, "0");
    Type(4, 2, "2");
    Type(3, 2, "2");
    Type(2, 1, "1");
    ASSERT_EQ(FoundName(), "E");
    SaveShown();
    ASSERT_TRUE(Dlg().GetCommand(ID_MEN_USENAME)->isEnabled());
    Dlg().OnCommand(ID_MEN_USENAME);
    EXPECT_EQ(ChordNameEdit()->text(), "E");
    EXPECT_TRUE(Dlg().Document().IsModified());

    // A name from the menu goes the same way.
    Type(3, 2, "");
    Type(3, 0, "0");
    ASSERT_EQ(FoundName(), "E7");
    const QList<QAction*> actions = Item<QToolButton>(Dlg(), IDC_BTNFoundNames)->menu()->actions();
    ASSERT_GE(actions.size(), 1);
    actions.front()->trigger();
    EXPECT_EQ(ChordNameEdit()->text(), "E7");

    // The name taken is an edit that leaving edit mode asks about.
    m_pPrompt->m_Answers = {CWindowPrompt::Answer::Cancel};
    Dlg().EditMode().OnEditMode();
    EXPECT_EQ(m_pPrompt->m_Asked.size(), 1);
    EXPECT_TRUE(Dlg().Document().IsEditing());
}

TEST_F(NamesTest, IntervalLabelsReplaceNoteNamesAndMarkTheRoot)
{
    // x32010 with the fingers as marks.
    StartOn("C", {{4, 3, "3"}, {3, 2, "2"}, {2, 0, "0"}, {1, 1, "1"}, {0, 0, "0"}});
    Dlg().OnCommand(ID_MEN_INTERVALS);
    ASSERT_TRUE(Dlg().IsCommandChecked(ID_MEN_INTERVALS));
    struct Case { int string; int column; const char* text; bool root; };
    for (const Case& c : {Case{4, 3, "3 R", true}, Case{3, 2, "2 3", false}, Case{2, 0, "0 5", false},
                          Case{1, 1, "1 R", true}, Case{0, 0, "0 3", false}}) {
        EXPECT_EQ(CellLabel(c.string, c.column)->text(), c.text);
        EXPECT_EQ(Dlg().Fretboard().Grid().IsRootShown(c.string, c.column), c.root) << c.text;
        EXPECT_EQ(CellLabel(c.string, c.column)->GetForegroundColor() != Dlg().Fretboard().Grid().CellTextColour(), c.root) << c.text;
    }

    // Off again: the marks alone, every cell in the normal colour.
    Dlg().OnCommand(ID_MEN_INTERVALS);
    EXPECT_EQ(CellLabel(4, 3)->text(), "3");
    EXPECT_EQ(CellLabel(4, 3)->GetForegroundColor(), Dlg().Fretboard().Grid().CellTextColour());
    EXPECT_FALSE(Dlg().Fretboard().Grid().IsRootShown(4, 3));
}

TEST_F(NamesTest, IntervalsFallBackToNoteNamesWhenNothingIsNamed)
{
    StartOn("C", {{4, 3, "3"}});
    Dlg().OnCommand(ID_MEN_INTERVALS);
    EXPECT_EQ(CellLabel(4, 3)->text(), "3 C");
    EXPECT_FALSE(Dlg().Fretboard().Grid().IsRootShown(4, 3));
}

TEST_F(NamesTest, SpellingChangesWhatIsShownButNotTheFile)
{
    // x13331: B flat major (A# D F).
    StartOn("A#", {{4, 1, "1"}, {3, 3, "3"}, {2, 3, "3"}, {1, 3, "3"}, {0, 1, "1"}}, "A#");
    Dlg().OnCommand(ID_MEN_NOTES);
    struct Case { int command; NoteSpelling spelling; const char* name; const char* notes; const char* cell; };
    for (const Case& c : {Case{ID_MEN_SPELLFLATS, NoteSpelling::Flats, "Bb", "Bb - D - F", "1 Bb"},
                          Case{ID_MEN_SPELLGERMAN, NoteSpelling::German, "B", "B - D - F", "1 B"},
                          Case{ID_MEN_SPELLSHARPS, NoteSpelling::Sharps, "A#", "A# - D - F", "1 A#"}}) {
        Dlg().OnCommand(c.command);
        EXPECT_EQ(Dlg().ViewState().Value().spelling, c.spelling);
        for (int id : {ID_MEN_SPELLSHARPS, ID_MEN_SPELLFLATS, ID_MEN_SPELLGERMAN})
            EXPECT_EQ(Dlg().IsCommandChecked(id), id == c.command) << c.name;
        EXPECT_EQ(FoundName(), c.name);
        EXPECT_EQ(ContainedNotes()->text(), c.notes);
        EXPECT_EQ(CellLabel(4, 1)->text(), c.cell);
        // Every note on screen is spelled alike: the box, the labels, the base-note buttons.
        EXPECT_EQ(ChordBox()->currentText(), c.name);
        EXPECT_EQ(Item<QLabel>(Dlg(), IDC_LBLChordNameView)->text(), c.name);
        EXPECT_EQ(Item<QLabel>(Dlg(), IDC_LBLBaseNoteView)->text(), c.name);
        EXPECT_EQ(Item<QPushButton>(Dlg(), IDC_BTNBaseNoteFirst + 10)->text(), c.name);
    }
    EXPECT_EQ(Item<QPushButton>(Dlg(), IDC_BTNBaseNoteFirst + 11)->text(), "B");
    Dlg().OnCommand(ID_MEN_SPELLGERMAN);
    EXPECT_EQ(Item<QPushButton>(Dlg(), IDC_BTNBaseNoteFirst + 11)->text(), "H");

    // German names call B "H"; the shape and its stored base note keep the sharp names.
    Dlg().OnCommand(ID_MEN_SPELLGERMAN);
    EXPECT_EQ(Dlg().Document().Shape().GetStoredBaseNoteName(), "A#");
    EXPECT_EQ(CellLabel(3, 3)->text(), "3 F");
}

TEST_F(NamesTest, CapoRaisesWhatSoundsButNotWhatIsFingered)
{
    // x32010 with a capo on fret 2 sounds D major.
    StartOn("C", {{4, 3, "3"}, {3, 2, "2"}, {2, 0, "0"}, {1, 1, "1"}, {0, 0, "0"}});
    Dlg().OnCommand(ID_MEN_NOTES);
    Dlg().OnCommand(ID_MEN_CAPONONE + 2);
    EXPECT_EQ(Dlg().ViewState().Value().capo, 2);
    EXPECT_TRUE(Dlg().IsCommandChecked(ID_MEN_CAPONONE + 2));
    EXPECT_FALSE(Dlg().IsCommandChecked(ID_MEN_CAPONONE));
    EXPECT_EQ(FoundName(), QString::fromUtf8("C \u2014 sounds D"));
    EXPECT_EQ(ContainedNotes()->text(), "D - F# - A");
    // The grid keeps the fingering and names what each cell sounds.
    EXPECT_EQ(CellLabel(4, 3)->text(), "3 D");
    EXPECT_EQ(Dlg().Fretboard().Grid().FretLabel(0)->text(), "1");

    Dlg().OnCommand(ID_MEN_CAPONONE);
    EXPECT_EQ(FoundName(), "C");
    EXPECT_EQ(CellLabel(4, 3)->text(), "3 C");
}

TEST_F(NamesTest, CopyTextsNameTheCapoInTheirFirstLineOnly)
{
    StartOn("C", {{4, 3, "3"}, {3, 2, "2"}, {2, 0, "0"}, {1, 1, "1"}, {0, 0, "0"}});
    QClipboard* clipboard = QGuiApplication::clipboard();
    const ShapeView view(Dlg().Document().Shape());
    struct Case { int command; std::string text; };
    const Case cases[] = {{ID_MEN_COPY, HorizontalFingeringText(view, false, false)},
                          {ID_MEN_COPYVERT, VerticalFingeringText(view, false, false)},
                          {ID_MEN_COPYTABCHORD, *TabChordText(view)}};
    for (const Case& c : cases) {
        Dlg().OnCommand(c.command);
        EXPECT_EQ(clipboard->text().toStdString(), c.text) << "without a capo the text is unchanged";
    }
    Dlg().OnCommand(ID_MEN_CAPONONE + 2);
    for (const Case& c : cases) {
        Dlg().OnCommand(c.command);
        EXPECT_EQ(clipboard->text().toStdString(), "Capo 2\r\n" + c.text);
    }
}

TEST_F(NamesTest, PlayingWithACapoSoundsThePitchesRaised)
{
    // E5: open low E and the A string at fret 2, MIDI notes 40 and 47 without a capo.
    StartOn("E5", {{5, 0, "0"}, {4, 2, "2"}}, "E");
    Dlg().Playback().Player()->Join();
    ProcessEvents();
    Dlg().OnCommand(ID_MEN_CAPONONE + 3);
    m_pPorts->ClearEvents();
    Dlg().OnCommand(IDC_BTNPlayChord);
    Dlg().Playback().Player()->Join();
    ProcessEvents();
    EXPECT_EQ(m_pPorts->ShortMessages(),
              (std::vector<uint32_t>{Short(0x90, 43, 127), Short(0x91, 50, 127), Short(0x80, 43, 0), Short(0x81, 50, 0)}));
}

TEST_F(NamesTest, ViewChoicesSurviveARestart)
{
    StartOn("C", {{4, 3, "3"}, {3, 2, "2"}, {1, 1, "1"}});
    Dlg().OnCommand(ID_MEN_INTERVALS);
    Dlg().OnCommand(ID_MEN_SPELLFLATS);
    Dlg().OnCommand(ID_MEN_CAPONONE + 5);
    StartAgain();
    EXPECT_TRUE(Dlg().IsCommandChecked(ID_MEN_INTERVALS));
    EXPECT_TRUE(Dlg().IsCommandChecked(ID_MEN_SPELLFLATS));
    EXPECT_FALSE(Dlg().IsCommandChecked(ID_MEN_SPELLSHARPS));
    EXPECT_EQ(Dlg().ViewState().Value().spelling, NoteSpelling::Flats);
    EXPECT_EQ(Dlg().ViewState().Value().capo, 5);
    EXPECT_TRUE(Dlg().IsCommandChecked(ID_MEN_CAPONONE + 5));
    EXPECT_EQ(CellLabel(4, 3)->text(), "3 R");

    EXPECT_TRUE(Dlg().close());
    m_pDlg.reset();
    CProgramSettings read;
    ASSERT_TRUE(LoadProgramSettings(m_Folders.SettingsFile(), read));
    EXPECT_TRUE(read.m_bShowIntervals);
    EXPECT_EQ(read.m_nNoteSpelling, 1);
    EXPECT_EQ(read.m_nCapo, 5);
}
