/*
 * Checks the fretboard view through its grid while a document and a view state change under it.
 * The fixture places each control as the window would: it sets the geometry from dialog units in
 * the client's font and keeps the control under its control id, so a test can look up the tab
 * position box by id. The grid shows shape columns from the view state's tab position on, and
 * commands reach the view only through the bound CCommandBindings.
 */
#include "ui/views/FretboardView.h"

#include "ShapeFixtures.h"

#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/MainTemplate.h"
#include "ui/controls/ColorStatic.h"
#include "ui/controls/CommandBindings.h"
#include "ui/controls/DialogUnits.h"
#include "ui/controls/ShadeButtonST.h"
#include "ui/document/ShapeDocument.h"
#include "ui/document/ViewState.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The view alone on a client area with a document and a view state, placed as the window places
// it, its commands bound as the window binds them.
class FretboardViewTest : public ::testing::Test {
protected:
    FretboardViewTest()
        : m_View(
              &m_Client,
              [this](QWidget* control, const DluRect& rect, int id) {
                  // Places and registers in one step; the second callback only converts a
                  // rectangle, and the third only registers.
                  control->setGeometry(Pixels(rect));
                  Register(control, id);
              },
              [this](const DluRect& rect) { return Pixels(rect); }, [this](QWidget* control, int id) { Register(control, id); },
              m_Document, m_ViewState)
    {
        m_View.BindCommands(m_Commands);
        m_Client.show();
    }

    QRect Pixels(const DluRect& rect) const { return CDialogUnits(m_Client.font()).Rect(rect.x, rect.y, rect.cx, rect.cy); }
    void Register(QWidget* control, int id)
    {
        // Id 0 marks a control without an id, which stays out of the lookup table.
        if (id != 0)
            m_Controls.insert(id, control);
    }
    // Null when no control with that id was registered, or when that control is not a line edit.
    QLineEdit* TabPosEdit() const { return qobject_cast<QLineEdit*>(m_Controls.value(IDC_EDTTabPos)); }
    CFretboardGrid& Grid() const { return m_View.Grid(); }
    void ShowEditing(const CChordShape& shape)
    {
        m_Document.ShowUnsaved(shape);
        m_Document.SetEditing(true);
    }

    QWidget m_Client;
    QHash<int, QWidget*> m_Controls;
    CShapeDocument m_Document;
    CViewState m_ViewState;
    CCommandBindings m_Commands;
    CFretboardView m_View;
};

TEST_F(FretboardViewTest, TheGridFollowsTheDocumentAndTheViewState)
{
    // A shape put on view opens the columns where it starts and fills the cells.
    CChordShape barre = AMinor();
    barre.SetMark(1, 6, "4");
    // With the start at column 4, the mark at (1, 6) lands in grid cell (1, 2), since 6 − 4 = 2.
    // The first fret label reads 5.
    barre.SetTabPosStart(4);
    m_Document.ShowUnsaved(barre);
    EXPECT_EQ(m_ViewState.Value().tabPos, 4);
    EXPECT_EQ(TabPosEdit()->text(), "4");
    EXPECT_EQ(Grid().FretLabel(0)->text(), "5");
    EXPECT_EQ(Grid().CellLabel(1, 2)->text(), "4");

    // Another tab position moves the columns; labels from the view state refill the cells.
    m_ViewState.SetTabPos(0);
    EXPECT_EQ(TabPosEdit()->text(), "0");
    EXPECT_EQ(Grid().CellLabel(3, 2)->text(), "2");
    ViewStateValue notes = m_ViewState.Value();
    notes.showNotes = true;
    m_ViewState.Set(notes);
    // With notes shown, the cell holds a note name instead of the bare mark.
    EXPECT_TRUE(Grid().CellLabel(3, 2)->text().contains("E")) << Grid().CellLabel(3, 2)->text().toStdString();

    // Edit mode shows the edits; leaving it the labels again.
    m_Document.SetEditing(true);
    EXPECT_FALSE(Grid().CellEdit(3, 2)->isHidden());
    EXPECT_TRUE(Grid().CellLabel(3, 2)->isHidden());
    m_Document.SetEditing(false);
    EXPECT_TRUE(Grid().CellEdit(3, 2)->isHidden());

    // The mirrored views move the controls, and a held view leaves the cells for its release.
    ViewStateValue mirrored = m_ViewState.Value();
    mirrored.leftHanded = true;
    m_ViewState.Set(mirrored);
    EXPECT_TRUE(Grid().IsLeftHanded());
    const QString shown = Grid().CellLabel(3, 2)->text();
    // While the view is held, the document change does not reach the cells; the release brings
    // them up to the blank shape.
    m_View.Hold(true);
    m_Document.ShowUnsaved(CChordShape());
    EXPECT_EQ(Grid().CellLabel(3, 2)->text(), shown);
    m_View.Hold(false);
    EXPECT_EQ(Grid().CellLabel(3, 2)->text(), "");
}

TEST_F(FretboardViewTest, EditsReachTheDocumentAndTheViewState)
{
    ShowEditing(AMinor());
    QSignalSpy tuningTyped(&m_View, &CFretboardView::tuningTyped);
    m_ViewState.SetTabPos(5);
    // At tab position 5, grid column 1 is shape column 6, so the typed 4 lands at (2, 6).
    QTest::keyClicks(Grid().CellEdit(2, 1), "4");
    EXPECT_EQ(m_Document.Shape().GetMark(2, 6), "4");
    EXPECT_TRUE(m_Document.IsModified());
    Grid().TuningEdit(5)->setText("D");
    // A typed tuning letter keeps the string count at 6 and is passed on as exactly one
    // tuningTyped signal.
    EXPECT_EQ(m_Document.View().StringCount(), 6);
    EXPECT_EQ(tuningTyped.count(), 1);

    // The tab position: the arrows step it within the neck, the box reads what is typed.
    Grid().TabBack()->click();
    EXPECT_EQ(m_ViewState.Value().tabPos, 4);
    // At the last position the forward arrow does not step past it.
    m_ViewState.SetTabPos(m_ViewState.Value().LastTabPos());
    Grid().TabForward()->click();
    EXPECT_EQ(m_ViewState.Value().tabPos, m_ViewState.Value().LastTabPos());
    struct Case {
        const char* typed;
        int tabPos;
        const char* shown;
    };
    // A leading number is taken, and the box keeps what was typed; 30 and -1 both end as 0, with
    // the box rewritten to 0.
    for (const Case& test : {Case{"7 ", 7, "7 "}, Case{"3x", 3, "3x"}, Case{"30", 0, "0"}, Case{"-1", 0, "0"}}) {
        SCOPED_TRACE(test.typed);
        TabPosEdit()->setText(QString::fromLatin1(test.typed));
        EXPECT_EQ(m_ViewState.Value().tabPos, test.tabPos);
        EXPECT_EQ(TabPosEdit()->text(), test.shown);
    }
}

TEST_F(FretboardViewTest, ClearCommandsEmptyTheFocusedRowOnlyWhileEditing)
{
    m_Document.ShowUnsaved(AMinor());
    // The focused cell decides what the clear commands act on, so the client is made active before
    // setFocus.
    m_Client.activateWindow();
    Grid().CellEdit(3, 2)->setFocus();
    ASSERT_TRUE(m_Commands.Run(ID_MEN_CLEARROW));
    EXPECT_EQ(m_Document.Shape().GetMark(3, 2), "2") << "browsing clears nothing";

    m_Document.SetEditing(true);
    Grid().CellEdit(3, 2)->setFocus();
    // Clear tab empties both marks whose second index is 2, the focused cell's, and leaves the
    // mark at (1, 1).
    m_Commands.Run(ID_MEN_CLEARTAB);
    EXPECT_EQ(m_Document.Shape().GetMark(3, 2), "");
    EXPECT_EQ(m_Document.Shape().GetMark(2, 2), "");
    EXPECT_EQ(m_Document.Shape().GetMark(1, 1), "1");
    Grid().CellEdit(1, 1)->setFocus();
    m_Commands.Run(ID_MEN_CLEARROW);
    EXPECT_EQ(m_Document.Shape().GetMark(1, 1), "");
    EXPECT_TRUE(m_Document.IsModified());

    QSignalSpy refreshed(&m_View, &CFretboardView::refreshed);
    m_Commands.Run(ID_MEN_REFRESH);
    EXPECT_EQ(refreshed.count(), 1);
}

} // namespace
