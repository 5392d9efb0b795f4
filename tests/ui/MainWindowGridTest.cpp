#include "MainWindowFixture.h"
#include "ui/views/FretboardView.h"

#include "model/Instrument.h"
#include "ui/controls/EtchedLine.h"
#include "resources/CommandIds.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <vector>

namespace {

// An open C major chord in standard tuning: C on the h string (fret 1) and the A string (fret 3),
// E on the D string (fret 2), open g and e strings.
CChordShape CMajor()
{
    CChordShape shape;
    shape.SetStoredBaseNoteName("C");
    shape.SetMark(0, 0, "0");
    shape.SetMark(1, 1, "1");
    shape.SetMark(2, 0, "0");
    shape.SetMark(3, 2, "2");
    shape.SetMark(4, 3, "3");
    shape.SelectBaseNote("C");
    return shape;
}

} // namespace

TEST_F(MainWindowTest, GridShowsMarksBoldBaseNoteCellsAndHidesEmptyCells)
{
    OpenShape(CMajor());

    EXPECT_EQ(CellLabel(1, 1)->text(), "1");
    EXPECT_EQ(CellLabel(3, 2)->text(), "2");
    EXPECT_FALSE(CellLabel(1, 1)->isHidden());
    EXPECT_TRUE(CellLabel(5, 0)->isHidden()) << "an empty cell shows no coloured label";
    // C cells are bold, the E is not.
    EXPECT_TRUE(CellLabel(1, 1)->font().bold());
    EXPECT_TRUE(CellLabel(4, 3)->font().bold());
    EXPECT_FALSE(CellLabel(3, 2)->font().bold());
    EXPECT_EQ(Item<QLabel>(Dlg(), IDC_LBLBaseNoteView)->text(), "C");
    EXPECT_EQ(ContainedNotes()->text(), "C - E - G");
    // Only the six visible columns are shown, in either mode.
    for (int c = 6; c < 12; ++c) {
        EXPECT_TRUE(CellLabel(0, c)->isHidden());
        EXPECT_TRUE(Cell(0, c)->isHidden());
    }
    EXPECT_EQ(Dlg().Fretboard().Grid().StringLabel(3)->text(), "D");
}

TEST_F(MainWindowTest, ShowNotesAppendsNoteOrPitchNames)
{
    OpenShape(CMajor());
    Dlg().OnCommand(ID_MEN_NOTES);
    EXPECT_TRUE(Dlg().IsCommandChecked(ID_MEN_NOTES));
    EXPECT_EQ(CellLabel(3, 2)->text(), "2 E");
    EXPECT_EQ(CellLabel(1, 1)->text(), "1 C");
    EXPECT_EQ(CellLabel(3, 0)->text(), "") << "an empty cell stays empty";
    EXPECT_TRUE(CellLabel(3, 0)->isHidden());

    Dlg().OnCommand(ID_MEN_NOTESSTRIPED);
    EXPECT_EQ(CellLabel(3, 2)->text(), "2 E'");
    EXPECT_EQ(CellLabel(1, 1)->text(), "1 C''");
    EXPECT_EQ(ContainedNotes()->text(), "C' - E' - G' - C'' - E''");

    Dlg().OnCommand(ID_MEN_NOTES);
    EXPECT_EQ(CellLabel(3, 2)->text(), "2");
}

TEST_F(MainWindowTest, TypingIntoACellStoresTheMarkAtTheShownFret)
{
    EnterEditMode();
    ShowFromFret(5);
    EXPECT_FALSE(Dlg().Document().IsModified());
    QTest::keyClicks(Cell(2, 1), "4");

    EXPECT_EQ(Dlg().Document().Shape().GetMark(2, 6), "4");
    EXPECT_EQ(CellLabel(2, 1)->text(), "4");
    EXPECT_TRUE(Dlg().Document().IsModified());

    // The program's own filling of the grid is not an edit.
    SaveShown();
    Dlg().OnCommand(ID_MEN_REFRESH);
    EXPECT_FALSE(Dlg().Document().IsModified());
    EXPECT_EQ(Cell(2, 1)->text(), "4");
}

TEST_F(MainWindowTest, NoteNamesShownWhileEditingAreNotStoredAsMarks)
{
    EnterEditMode();
    QTest::keyClicks(Cell(3, 0), "1");
    Dlg().OnCommand(ID_MEN_NOTES);
    ASSERT_EQ(Cell(3, 0)->text(), "1 D");

    // Editing another cell reads the whole grid back into the shape.
    QTest::keyClicks(Cell(0, 2), "3");
    EXPECT_EQ(Dlg().Document().Shape().GetMark(3, 0), "1");
    EXPECT_EQ(Dlg().Document().Shape().GetMark(0, 2), "3");

    // A retuned string still loses the name the grid showed, not the name it has now.
    Dlg().Fretboard().Grid().TuningEdit(3)->setText("E");
    QTest::keyClicks(Cell(0, 2), "4");
    EXPECT_EQ(Dlg().Document().Shape().GetMark(3, 0), "1");

    // Replacing the shown text stores just what was typed.
    Cell(3, 0)->selectAll();
    QTest::keyClicks(Cell(3, 0), "2");
    EXPECT_EQ(Dlg().Document().Shape().GetMark(3, 0), "2");
}

TEST_F(MainWindowTest, TuningEditRetunesTheString)
{
    struct Case {
        const char* tuning;
        const char* openNote;  // note of fret 0 of the e string
        const char* fretTwo;   // note of fret 2
    };
    for (const Case& test : {Case{"D", "D", "E"}, Case{"x", "", "C#"}, Case{"E", "E", "F#"}}) {
        SCOPED_TRACE(test.tuning);
        EnterEditMode();
        SaveShown();
        Dlg().Fretboard().Grid().TuningEdit(0)->setText(QString::fromLatin1(test.tuning));
        EXPECT_TRUE(Dlg().Document().IsModified());
        EXPECT_EQ(Dlg().Document().Shape().NoteNameAt(0, 0), test.openNote);
        EXPECT_EQ(Dlg().Document().Shape().NoteNameAt(0, 2), test.fretTwo);
        EXPECT_EQ(Dlg().Document().Shape().NoteNameAt(1, 0), "B") << "other strings keep their tuning";
    }
}

TEST_F(MainWindowTest, ClearCommandsEmptyTheFocusedStringOrColumn)
{
    EnterEditMode();
    for (int s = 0; s < 6; ++s)
        for (int c = 0; c < 6; ++c)
            Cell(s, c)->setText(QString::number(c));

    SaveShown();
    Cell(4, 3)->setFocus();
    Dlg().OnCommand(ID_MEN_CLEARTAB);
    for (int s = 0; s < 6; ++s) {
        EXPECT_EQ(Dlg().Document().Shape().GetMark(s, 3), "");
        EXPECT_EQ(Dlg().Document().Shape().GetMark(s, 2), "2");
    }
    EXPECT_TRUE(Dlg().Document().IsModified());

    Dlg().OnCommand(ID_MEN_CLEARROW);
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(Dlg().Document().Shape().GetMark(4, c), "");
    EXPECT_EQ(Dlg().Document().Shape().GetMark(5, 1), "1");

    // Without a focused cell nothing happens.
    ChordNameEdit()->setFocus();
    Dlg().OnCommand(ID_MEN_CLEARROW);
    EXPECT_EQ(Dlg().Document().Shape().GetMark(5, 1), "1");
}

TEST_F(MainWindowTest, ClearCommandsAreGreyedOutsideEditMode)
{
    CChordShape one;
    one.SetMark(0, 0, "1");
    OpenShape(one);
    Cell(0, 0)->setFocus();
    Dlg().OnCommand(ID_MEN_CLEARROW);
    Dlg().OnCommand(ID_MEN_CLEARTAB);
    EXPECT_EQ(Dlg().Document().Shape().GetMark(0, 0), "1");
    EXPECT_FALSE(Dlg().GetCommand(ID_MEN_CLEARROW)->isEnabled());
}

TEST_F(MainWindowTest, TabPositionStaysOnTheNeck)
{
    struct Case {
        int visibleTabs;
        int start;
        int afterForward;
        int afterBack;
    };
    for (const Case& test : {Case{6, 19, 19, 18}, Case{6, 18, 19, 17}, Case{12, 13, 13, 12}, Case{3, 22, 22, 21},
                             Case{6, 0, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << test.visibleTabs << " columns from " << test.start);
        SetVisibleTabs(test.visibleTabs);
        ShowFromFret(test.start);
        ASSERT_EQ(Dlg().ViewState().Value().tabPos, test.start);
        StepTabForward();
        EXPECT_EQ(Dlg().ViewState().Value().tabPos, test.afterForward);
        ShowFromFret(test.start);
        StepTabBack();
        EXPECT_EQ(Dlg().ViewState().Value().tabPos, test.afterBack);
    }
}

TEST_F(MainWindowTest, TabPositionOutsideTheNeckBecomesZero)
{
    for (const char* typed : {"30", "20", "-1"}) {
        SCOPED_TRACE(typed);
        Item<QLineEdit>(Dlg(), IDC_EDTTabPos)->setText(QStringLiteral("5"));
        Item<QLineEdit>(Dlg(), IDC_EDTTabPos)->setText(QString::fromLatin1(typed));
        EXPECT_EQ(Item<QLineEdit>(Dlg(), IDC_EDTTabPos)->text(), "0");
        EXPECT_EQ(Dlg().Fretboard().Grid().FretLabel(0)->text(), "1");
    }
}

TEST_F(MainWindowTest, HighTabPositionShowsItsOwnFrets)
{
    // With three columns the last position is 22, showing frets 22..24.
    CChordShape high;
    high.SetMark(5, 24, "4");
    OpenShape(high);
    SetVisibleTabs(3);
    ShowFromFret(22);
    EXPECT_EQ(Dlg().Fretboard().Grid().FretLabel(0)->text(), "23");
    EXPECT_EQ(Dlg().Fretboard().Grid().FretLabel(1)->text(), "24");
    EXPECT_TRUE(Dlg().Fretboard().Grid().FretLabel(2)->isHidden());
    EXPECT_EQ(CellLabel(5, 2)->text(), "4");
}

TEST_F(MainWindowTest, AttributeEditsMarkTheShapeModified)
{
    // Each of these was once lost without a question when edit mode was left or the window closed.
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"moveable", [this] { Item<QCheckBox>(Dlg(), IDC_CHKMoveable)->click(); }},
        {"scale", [this] { Item<QCheckBox>(Dlg(), IDC_CHKIsScale)->click(); }},
        {"name", [this] { QTest::keyClicks(ChordNameEdit(), "Cmaj7"); }},
        {"base note", [this] { QTest::keyClicks(Item<QLineEdit>(Dlg(), IDC_EDTBaseNote), "D"); }},
        {"difficulty", [this] {
             // As choosing from the open list does: the box shows the choice, then says so.
             QComboBox* difficulty = Item<QComboBox>(Dlg(), IDC_CBBDifficulty);
             difficulty->setCurrentIndex(2);
             emit difficulty->activated(2);
         }},
    };
    for (const auto& [name, edit] : edits) {
        EnterEditMode();
        SaveShown();
        edit();
        EXPECT_TRUE(Dlg().Document().IsModified()) << name;
    }
    EXPECT_TRUE(Dlg().Document().Shape().IsMoveable());

    // Filling the fields from a shape is no edit: the reloaded shape fills them after it is
    // marked unmodified.
    SaveShown();
    Dlg().OnCommand(ID_MEN_RELOAD);
    EXPECT_FALSE(Dlg().Document().IsModified());
    EXPECT_TRUE(Item<QCheckBox>(Dlg(), IDC_CHKMoveable)->isChecked());
}

TEST_F(MainWindowTest, FretNumbersFollowTheTabPositionOfAnOpenedShape)
{
    QTemporaryDir folder;
    CChordShape barre;
    barre.SetMark(5, 5, "1");
    barre.SetTabPosStart(4);
    const QString path = folder.filePath("barre.vquor");
    ASSERT_TRUE(barre.SaveXmlFile(path.toStdString()));
    for (const bool editMode : {false, true}) {
        if (Dlg().Document().IsEditing() != editMode)
            Dlg().OnCommand(ID_MEN_EDITMODE);
        ASSERT_TRUE(Dlg().Files().OpenFile(path));
        EXPECT_EQ(Dlg().ViewState().Value().tabPos, 4);
        // Column 0 is fret 4, so the first number (above column 1) reads 5.
        EXPECT_EQ(Dlg().Fretboard().Grid().FretLabel(0)->text(), "5") << editMode;
        EXPECT_EQ(Dlg().Fretboard().Grid().FretLabel(3)->text(), "8") << editMode;
    }
    Dlg().OnCommand(ID_MEN_RELOAD);
    EXPECT_EQ(Dlg().Fretboard().Grid().FretLabel(0)->text(), "5");
}

TEST_F(MainWindowTest, GridShowsOneRowPerStringOfTheShapesInstrument)
{
    struct Case {
        const char* instrument;
        int rows;
        std::vector<QString> captions;
        QString notes;
    };
    const std::vector<Case> cases = {
        {"ukulele", 4, {"A", "E", "C", "G"}, "C - E"},
        {"guitar-7", 7, {"E", "B", "G", "D", "A", "E", "B"}, "G - B"},
        {"bass", 4, {"G", "D", "A", "E"}, "D - A#"},
        {"guitar", 6, {"E", "B", "G", "D", "A", "E"}, "G - B"},
    };
    OpenShape(CMajor(), "guitar.vquor");
    std::vector<QRect> guitarRows;
    for (int s = 0; s < kStringCount; ++s)
        guitarRows.push_back(CellLabel(s, 0)->geometry());
    // Where the Play button stands in the client area, the grid's parent.
    const auto playInClient = [this] {
        const QPushButton* button = Item<QPushButton>(Dlg(), IDC_BTNPlayNotes);
        return QRect(button->mapTo(Dlg().Fretboard().Grid().parentWidget(), QPoint()), button->size());
    };
    const QRect playNotes = playInClient();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.instrument);
        const Instrument* instrument = Instrument::Find(c.instrument);
        ASSERT_NE(instrument, nullptr);
        CChordShape shape;
        shape.SetInstrument(*instrument);
        // Fret 3 on the first string and the open second string.
        shape.SetMark(0, 3, "3");
        shape.SetMark(1, 0, "0");
        OpenShape(shape, std::string(c.instrument) + ".vquor");
        for (int s = 0; s < kMaxStringCount; ++s) {
            const bool inUse = s < c.rows;
            EXPECT_EQ(!Dlg().Fretboard().Grid().StringLabel(s)->isHidden(), inUse) << "string " << s;
            EXPECT_EQ(!Dlg().Fretboard().Grid().StringLine(s)->isHidden(), inUse) << "string " << s;
            if (inUse) {
                EXPECT_EQ(Dlg().Fretboard().Grid().StringLabel(s)->text(), c.captions[static_cast<size_t>(s)]) << "string " << s;
            }
        }
        EXPECT_FALSE(CellLabel(0, 3)->isHidden());
        EXPECT_EQ(CellLabel(0, 3)->text(), "3");
        EXPECT_EQ(ContainedNotes()->text(), c.notes);
        // Each row stands below the one before, the rows past the sixth too.
        for (int s = 1; s < c.rows; ++s)
            EXPECT_GT(CellLabel(s, 0)->y(), CellLabel(s - 1, 0)->y()) << "string " << s;
        // What stands below the grid makes room for rows past the sixth, and only for them.
        const QRect play = playInClient();
        if (c.rows > kStringCount) {
            EXPECT_GT(play.top(), CellLabel(c.rows - 1, 0)->geometry().bottom() + Dlg().Fretboard().Grid().y());
        }
        else {
            EXPECT_EQ(play, playNotes);
        }
    }
    // Back on a guitar, its rows stand where they stood.
    for (int s = 0; s < kStringCount; ++s)
        EXPECT_EQ(CellLabel(s, 0)->geometry(), guitarRows[static_cast<size_t>(s)]) << "string " << s;
}
