#include "MainWindowFixture.h"
#include "ui/views/FretboardView.h"

#include "ui/controls/ElidedLabel.h"
#include "ui/controls/EtchedLine.h"

#include <QScreen>
#include <QStyle>

#include <filesystem>


namespace {

int RightEdge(const QWidget* widget)
{
    return widget->geometry().x() + widget->geometry().width();
}

} // namespace

TEST_F(MainWindowTest, WindowWidthFollowsTheVisibleColumns)
{
    QWidget* client = Item<QWidget>(Dlg(), IDC_STCFrame)->parentWidget();
    for (int columns : {3, 7}) {
        SCOPED_TRACE(columns);
        SetVisibleTabs(columns);
        Dlg().LayoutFretArea();
        EXPECT_EQ(client->width(), RightEdge(Item<CShadeButtonST>(Dlg(), IDC_BTNNone)) + 15);
    }
    for (int columns : {8, 12}) {
        SCOPED_TRACE(columns);
        SetVisibleTabs(columns);
        Dlg().LayoutFretArea();
        EXPECT_EQ(client->width(), RightEdge(Dlg().Fretboard().Grid().TabForward()) + 15);
        // The tab buttons follow the right border of the last column.
        EXPECT_EQ(Dlg().Fretboard().Grid().TabBack()->x(), Dlg().Fretboard().Grid().FretLine(columns)->x() + 5);
        EXPECT_EQ(Dlg().Fretboard().Grid().TabForward()->x(), RightEdge(Dlg().Fretboard().Grid().TabBack()) + 5);
        EXPECT_EQ(RightEdge(Dlg().Fretboard().Grid().StringLine(0)), Dlg().Fretboard().Grid().FretLine(columns)->x() + 30);
        EXPECT_FALSE(Dlg().Fretboard().Grid().FretLabel(columns - 2)->isHidden());
        if (columns < 12) {
            EXPECT_TRUE(Dlg().Fretboard().Grid().FretLabel(columns - 1)->isHidden());
        }
    }
    // The white grid area and the bottom buttons follow the width.
    Dlg().adjustSize();
    const int cx = client->width();
    EXPECT_EQ(RightEdge(Item<QWidget>(Dlg(), IDC_STCFrame)), cx);
    EXPECT_EQ(RightEdge(Item<CShadeButtonST>(Dlg(), IDC_BTNOptions)), cx - 5);
    EXPECT_EQ(RightEdge(Item<CShadeButtonST>(Dlg(), IDC_BTNPlayNotes)), cx / 2 - 5);
    EXPECT_EQ(Item<CShadeButtonST>(Dlg(), IDC_BTNPlayChord)->x(), cx / 2 + 5);
    EXPECT_EQ(RightEdge(ContainedNotes()), cx - 15);
}

TEST_F(MainWindowTest, EmptySizeChangesNothing)
{
    const QRect options = Item<CShadeButtonST>(Dlg(), IDC_BTNOptions)->geometry();
    const QRect frame = Item<QWidget>(Dlg(), IDC_STCFrame)->geometry();
    Dlg().OnSize(0, 300);
    Dlg().OnSize(400, 0);
    EXPECT_EQ(Item<CShadeButtonST>(Dlg(), IDC_BTNOptions)->geometry(), options);
    EXPECT_EQ(Item<QWidget>(Dlg(), IDC_STCFrame)->geometry(), frame);
}

TEST_F(MainWindowTest, CaptionsOnTheGridAreaHaveNoBackgroundOfTheirOwn)
{
    for (int id = IDC_LBLTabPos; id <= IDC_CHKMoveable; ++id) {
        QWidget* control = Dlg().GetDlgItem(id);
        if (!control)
            continue;
        SCOPED_TRACE(id);
        EXPECT_FALSE(control->autoFillBackground());
    }
    EXPECT_EQ(Item<QWidget>(Dlg(), IDC_STCFrame)->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(MainWindowTest, ColumnCountOutsideTheGridIsReadAsTheNearestOne)
{
    struct Case {
        int visibleTabs;
        int shownColumns;
    };
    for (const Case& test : {Case{0, 3}, Case{-4, 3}, Case{40, 12}}) {
        SCOPED_TRACE(test.visibleTabs);
        SetVisibleTabs(test.visibleTabs);
        Dlg().LayoutFretArea();
        Dlg().OnCommand(ID_MEN_REFRESH);
        StepTabForward();
        EXPECT_EQ(Dlg().ViewState().Value().tabPos, 1);
        ShowFromFret(0);
        for (int i = 0; i < kFretLabelCount; ++i)
            EXPECT_EQ(Dlg().Fretboard().Grid().FretLabel(i)->isHidden(), i > test.shownColumns - 2) << "fret label " << i;
    }
}

// Captions hold translated texts of any length: one longer than its place is shortened with "…"
// rather than cut off or run into the buttons beside it.
TEST_F(MainWindowTest, LongCaptionIsShortenedVisibly)
{
    auto* caption = dynamic_cast<CElidedLabel*>(Item<QLabel>(Dlg(), IDC_LBLBaseNoteFilter));
    ASSERT_NE(caption, nullptr);
    caption->setText(QStringLiteral("Fondamentale de l'accord :"));
    EXPECT_TRUE(caption->IsElided());
    EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->ShownText()), caption->contentsRect().width());
    EXPECT_NE(dynamic_cast<CElidedLabel*>(Item<QLabel>(Dlg(), IDC_LBLChordNameView)), nullptr);
}

// The texts that ship with the program fit their places in every language: the shortening above
// is for a user's own larger font, not for the shipped texts. CTest runs this at 1.5x as well.
TEST_F(MainWindowTest, ShippedTextsFitTheirPlaces)
{
    const std::filesystem::path folder = std::filesystem::path(QUORVEL_SOURCE_DIR) / "data" / "lang";
    int languages = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const std::string name = file.path().filename().string();
        if (name == "Quorvel_Languages.ini" || file.path().extension() != ".ini")
            continue;
        ++languages;
        Dlg().ApplyLanguageTexts(QString::fromStdString(file.path().string()));
        for (const CElidedLabel* label : Dlg().findChildren<CElidedLabel*>()) {
            if (label->isVisibleTo(&Dlg())) {
                EXPECT_FALSE(label->IsElided()) << name << ": \"" << label->text().toStdString() << "\" shown as \""
                                                << label->ShownText().toStdString() << "\"";
            }
        }
    }
    EXPECT_EQ(languages, 7);

    auto* counter = dynamic_cast<CElidedLabel*>(Item<QLabel>(Dlg(), IDC_LBLChordCount));
    ASSERT_NE(counter, nullptr);
    counter->setText(QStringLiteral("(1000000/1000000)"));
    EXPECT_FALSE(counter->IsElided());
}

// At 1.5x a logical pixel is one and a half device pixels: every string line must still be drawn
// one device pixel thick wherever it lies, or some strings look twice as heavy as others. CTest
// runs this once more with QT_SCALE_FACTOR=1.5 (ui.lines-at-1.5x).
TEST(EtchedLineTest, StrokeIsOneDevicePixelWhereverTheLineLies)
{
    QWidget parent;
    parent.resize(60, 20);
    CEtchedLine line(Qt::Horizontal, &parent);
    parent.show();
    const QColor shadow = line.palette().color(QPalette::Mid);
    for (int offset = 0; offset < 4; ++offset) {
        SCOPED_TRACE(offset);
        line.setGeometry(0, offset, 40, 2);
        const QImage image = parent.grab().toImage();
        int shadowRows = 0;
        for (int y = 0; y < image.height(); ++y)
            shadowRows += image.pixel(10, y) == shadow.rgb() ? 1 : 0;
        EXPECT_EQ(shadowRows, 1) << "at a pixel ratio of " << image.devicePixelRatio();
    }
}

// A larger font chosen in Options spreads the whole window, as the dialogs do: the captions keep
// room for their texts and the string names stay on their lines.
TEST_F(MainWindowTest, LargerFontRelaysTheWindow)
{
    const int widthBefore = Item<QWidget>(Dlg(), IDC_STCFrame)->parentWidget()->width();
    QFont larger = Dlg().font();
    larger.setPointSizeF(larger.pointSizeF() * 1.6);
    Dlg().setFont(larger);
    Dlg().RelayoutControls();

    EXPECT_GT(Item<QWidget>(Dlg(), IDC_STCFrame)->parentWidget()->width(), widthBefore * 3 / 2);
    for (const int id : {IDC_LBLBaseNoteFilter, IDC_LBLChordName, IDC_LBLContainedNotes}) {
        QLabel* caption = Item<QLabel>(Dlg(), id);
        auto* elided = dynamic_cast<CElidedLabel*>(caption);
        ASSERT_NE(elided, nullptr);
        EXPECT_FALSE(elided->IsElided()) << caption->text().toStdString();
    }
    for (int s = 0; s < 6; ++s) {
        SCOPED_TRACE(s);
        const QRect name = Dlg().Fretboard().Grid().StringLabel(s)->geometry();
        const QRect line = Dlg().Fretboard().Grid().StringLine(s)->geometry();
        EXPECT_LE(std::abs(name.center().y() - line.top()), name.height() / 5);
    }
}

// The frets run from the top string's line to the bottom string's line, with no step between.
TEST_F(MainWindowTest, FretsMeetTheOuterStrings)
{
    const QRect top = Dlg().Fretboard().Grid().StringLine(0)->geometry();
    const QRect bottom = Dlg().Fretboard().Grid().StringLine(5)->geometry();
    for (int k = 0; k <= Dlg().Settings().m_nVisibleTabs; ++k) {
        SCOPED_TRACE(k);
        const QRect fret = Dlg().Fretboard().Grid().FretLine(k)->geometry();
        EXPECT_LE(fret.top(), top.top());
        EXPECT_GE(fret.bottom() + 1, bottom.top());   // touching the bottom string
    }
}

// At start-up the window has no frame yet: its title bar is counted all the same, so the whole
// window (Play and Options at the bottom, the title bar at the top) ends up on the screen.
TEST_F(MainWindowTest, WholeFrameComesOnScreen)
{
    const QRect area = Dlg().screen()->availableGeometry();
    const int title = Dlg().style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &Dlg());
    const int border = Dlg().style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &Dlg());
    ASSERT_GT(title, 0);
    if (Dlg().height() + title + 2 * border > area.height())
        GTEST_SKIP() << "the window is taller than the test screen";
    for (const QPoint corner : {QPoint(area.left() + 10, area.bottom() + 1 - Dlg().height()), area.topLeft(),
                                QPoint(area.right() - 5, area.bottom() + 200)}) {
        Dlg().move(corner);
        Dlg().KeepOnScreen();
        const QRect client = Dlg().geometry();
        EXPECT_GE(client.top() - title - border, area.top()) << corner.x() << "," << corner.y();
        EXPECT_LE(client.bottom() + border, area.bottom()) << corner.x() << "," << corner.y();
        EXPECT_GE(client.left() - border, area.left());
    }
}
