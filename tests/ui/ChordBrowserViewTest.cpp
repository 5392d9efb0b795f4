/*
 * Exercises the chord browser view on its own: the fixture builds it on a bare client widget with
 * a placement callback that sizes each control from dialog units and records it by id, so tests
 * reach buttons, combo box and label by the ids the window uses. The view starts with three names,
 * and its signals are watched with QSignalSpy.
 */
#include "ui/views/ChordBrowserView.h"

#include "resources/MainTemplate.h"
#include "ui/controls/DialogUnits.h"
#include "ui/controls/ShadeButtonST.h"

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The view alone on a client area, its controls found by their numbers as the window finds them.
class ChordBrowserViewTest : public ::testing::Test {
protected:
    ChordBrowserViewTest()
        : m_View(&m_Client, [this](QWidget* control, const DluRect& rect, int id) {
              control->setGeometry(CDialogUnits(m_Client.font()).Rect(rect.x, rect.y, rect.cx, rect.cy));
              if (id != 0)
                  m_Controls.insert(id, control);
          })
    {
        m_View.SetNames({"A", "Am", "B"}, {});
    }

    // Returns null when the id was never placed or the widget has another type.
    template <class T> T* Control(int id) { return qobject_cast<T*>(m_Controls.value(id)); }

    QWidget m_Client;
    QHash<int, QWidget*> m_Controls;
    // Declared after m_Client and m_Controls so both exist when its constructor runs the placement
    // callback.
    CChordBrowserView m_View;
};

TEST_F(ChordBrowserViewTest, ArrowsChooseTheNextRowAndStopAtTheEnds)
{
    QSignalSpy chosen(&m_View, &CChordBrowserView::rowChosen);
    m_View.ShowEntry(0);
    EXPECT_EQ(Control<QLabel>(IDC_LBLChordCount)->text(), "(1/3)");
    // From row 0, Back emits nothing, and three Forward clicks emit only rows 1 and 2, the third
    // stopping at the last of three names.
    Control<CShadeButtonST>(IDC_BTNChordBack)->click();
    EXPECT_EQ(chosen.count(), 0);
    Control<CShadeButtonST>(IDC_BTNChordForward)->click();
    Control<CShadeButtonST>(IDC_BTNChordForward)->click();
    Control<CShadeButtonST>(IDC_BTNChordForward)->click();
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen[0][0].toInt(), 1);
    EXPECT_EQ(chosen[1][0].toInt(), 2);
    // Choosing is not showing: the window decides what is on view.
    EXPECT_EQ(m_View.ShownEntry(), 0);

    // An out-of-range row clears the selection: no entry shown, combo index -1 and a count of 0 of
    // 3.
    m_View.ShowEntry(5);
    EXPECT_EQ(m_View.ShownEntry(), -1);
    EXPECT_EQ(Control<QComboBox>(IDC_CBBAvailableChord)->currentIndex(), -1);
    EXPECT_EQ(Control<QLabel>(IDC_LBLChordCount)->text(), "(0/3)");
}

TEST_F(ChordBrowserViewTest, BaseNoteButtonsFollowTheSpellingAndSayWhichTheyAre)
{
    QSignalSpy chosen(&m_View, &CChordBrowserView::baseNoteChosen);
    m_View.ApplyTexts("Base note", "All", "Chords", "Back", "Forward");
    m_View.SetSpelling(NoteSpelling::Flats);
    EXPECT_EQ(Control<CShadeButtonST>(IDC_BTNBaseNoteFirst + 10)->text(), "Bb");
    m_View.SetSpelling(NoteSpelling::German);
    EXPECT_EQ(Control<CShadeButtonST>(IDC_BTNBaseNoteFirst + 11)->text(), "H");
    Control<CShadeButtonST>(IDC_BTNBaseNoteFirst + 11)->click();
    Control<CShadeButtonST>(IDC_BTNNone)->click();
    ASSERT_EQ(chosen.count(), 2);
    // None reports kNoteCount, one past the last note index, as its value.
    EXPECT_EQ(chosen[0][0].toInt(), 11);
    EXPECT_EQ(chosen[1][0].toInt(), kNoteCount);
    // The names keep their sharp form underneath what the box shows.
    EXPECT_EQ(m_View.RawName(1), "Am");

    m_View.SetBrowsingEnabled(false);
    for (int id : {IDC_BTNBaseNoteFirst, IDC_BTNNone, IDC_CBBAvailableChord, IDC_BTNChordBack, IDC_BTNChordForward})
        EXPECT_FALSE(m_Controls.value(id)->isEnabled()) << id;
}

} // namespace
