#include "ui/views/PlayBarView.h"

#include "resources/ControlIds.h"
#include "resources/MainTemplate.h"
#include "ui/controls/DialogUnits.h"
#include "ui/controls/ShadeButtonST.h"

#include <QHash>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The view alone on a client area, placed as the window places it: each control at its drawn
// rectangle, the band's own controls less the band's corner, found by their numbers.
class PlayBarViewTest : public ::testing::Test {
protected:
    PlayBarViewTest()
        : m_View(&m_Client, [this](QWidget* control, const DluRect& rect, int id) {
              QRect pixels = Pixels(rect);
              if (control->parentWidget() != &m_Client)
                  pixels.translate(-Pixels(MainTemplate::kPlayBar).topLeft());
              control->setGeometry(pixels);
              if (id != 0)
                  m_Controls.insert(id, control);
          })
    {
    }

    QRect Pixels(const DluRect& rect) const { return CDialogUnits(m_Client.font()).Rect(rect.x, rect.y, rect.cx, rect.cy); }
    CShadeButtonST* Button(int id) const { return qobject_cast<CShadeButtonST*>(m_Controls.value(id)); }
    // Where a button stands in the client area.
    QRect InClient(int id) const { return QRect(Button(id)->mapTo(&m_Client, QPoint()), Button(id)->size()); }

    QWidget m_Client;
    QHash<int, QWidget*> m_Controls;
    CPlayBarView m_View;
};

TEST_F(PlayBarViewTest, EachButtonSaysWhatWasPressedAndGreyedPlayButtonsSayNothing)
{
    QSignalSpy notes(&m_View, &CPlayBarView::playNotes);
    QSignalSpy chord(&m_View, &CPlayBarView::playChord);
    QSignalSpy options(&m_View, &CPlayBarView::options);
    const auto pressAll = [this] {
        for (int id : {IDC_BTNPlayNotes, IDC_BTNPlayChord, IDC_BTNOptions})
            Button(id)->click();
    };
    pressAll();
    EXPECT_EQ(notes.count(), 1);
    EXPECT_EQ(chord.count(), 1);
    EXPECT_EQ(options.count(), 1);

    // Nothing can be played: the play buttons are greyed and silent, Options stays.
    m_View.SetPlayEnabled(false);
    EXPECT_FALSE(Button(IDC_BTNPlayNotes)->isEnabled());
    EXPECT_FALSE(Button(IDC_BTNPlayChord)->isEnabled());
    EXPECT_TRUE(Button(IDC_BTNOptions)->isEnabled());
    pressAll();
    EXPECT_EQ(notes.count(), 1);
    EXPECT_EQ(chord.count(), 1);
    EXPECT_EQ(options.count(), 2);

    m_View.SetPlayEnabled(true);
    pressAll();
    EXPECT_EQ(notes.count(), 2);
    EXPECT_EQ(chord.count(), 2);

    m_View.ApplyTexts("Jouer", "Jouer l'accord", "Options");
    EXPECT_EQ(Button(IDC_BTNPlayNotes)->text(), "Jouer");
    EXPECT_EQ(Button(IDC_BTNPlayChord)->text(), "Jouer l'accord");
}

TEST_F(PlayBarViewTest, ButtonsStandAtTheirDrawnRowCentredAndAtTheRightEdge)
{
    using namespace MainTemplate;
    // The drawn row is kept whatever the width: the band stands at its drawn place in the client.
    for (const int width : {Pixels(kDialog).width(), 500, 1200}) {
        SCOPED_TRACE(width);
        m_View.SetWidth(width);
        EXPECT_EQ(m_View.width(), width);
        for (const auto& [id, rect] : {std::pair{IDC_BTNPlayNotes, kPlayNotes}, std::pair{IDC_BTNPlayChord, kPlayChord},
                                       std::pair{IDC_BTNOptions, kOptions}}) {
            EXPECT_EQ(InClient(id).y(), Pixels(rect).y()) << id;
            EXPECT_EQ(InClient(id).size(), Pixels(rect).size()) << id;
        }
        // Play and Play chord 10 pixels apart about the middle; Options 5 pixels from the edge.
        EXPECT_EQ(InClient(IDC_BTNPlayNotes).right() + 1, width / 2 - 5);
        EXPECT_EQ(InClient(IDC_BTNPlayChord).left(), width / 2 + 5);
        EXPECT_EQ(InClient(IDC_BTNOptions).right() + 1, width - 5);
    }
}

} // namespace
