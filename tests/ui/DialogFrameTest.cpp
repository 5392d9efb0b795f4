// A list, a tree or a text view placed in dialog units lands on any pixel. At 1.5x (144 dpi) a
// one-pixel frame line then may start half-way into a device pixel, where the control's own clip
// or its viewport covers it: each framed control must keep all four lines wherever it lands. CTest
// runs these once more with QT_SCALE_FACTOR=1.5 (ui.lines-at-1.5x).
#include "ui/dialogs/InstrumentDlg.h"
#include "ui/dialogs/SongDlg.h"
#include "ui/dialogs/TemplateDialog.h"
#include "ui/dialogs/VoicingsDlg.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The sides of a framed control drawn in a picture of its window ("LTRB" when all four are): a
// side counts when one of the control's two outermost rows (or columns) of device pixels on it,
// along nearly its whole length, is neither the control's base colour nor the window's background.
std::string DrawnSides(const QImage& image, const QWidget* control)
{
    const qreal ratio = image.devicePixelRatio();
    const QPoint origin = control->mapTo(control->window(), QPoint(0, 0));
    const auto device = [ratio](int logical) { return static_cast<int>(std::floor(logical * ratio + 0.5)); };
    const int left = device(origin.x());
    const int top = device(origin.y());
    const int right = device(origin.x() + control->width()) - 1;
    const int bottom = device(origin.y() + control->height()) - 1;
    const QRgb base = control->palette().color(QPalette::Base).rgb();
    const QRgb background = control->window()->palette().color(QPalette::Window).rgb();
    const auto isLine = [&](int x, int y) {
        const QRgb colour = image.pixel(x, y);
        return colour != base && colour != background;
    };
    // The corners are left out: there the lines meet.
    const auto column = [&](int x) {
        int lines = 0;
        for (int y = top + 3; y <= bottom - 3; ++y)
            lines += isLine(x, y) ? 1 : 0;
        return lines * 10 >= (bottom - top - 5) * 9;
    };
    const auto row = [&](int y) {
        int lines = 0;
        for (int x = left + 3; x <= right - 3; ++x)
            lines += isLine(x, y) ? 1 : 0;
        return lines * 10 >= (right - left - 5) * 9;
    };
    std::string sides;
    sides += column(left) || column(left + 1) ? 'L' : '-';
    sides += row(top) || row(top + 1) ? 'T' : '-';
    sides += column(right) || column(right - 1) ? 'R' : '-';
    sides += row(bottom) || row(bottom - 1) ? 'B' : '-';
    return sides;
}

// A dialog with one list, placed as the program's dialogs place their controls.
class CListDialog : public CTemplateDialog
{
public:
    CListDialog()
        : CTemplateDialog(nullptr, 160, 120)
        , m_List(new QListWidget(this))
    {
        Place(m_List, 4, 4, 60, 40);
    }
    QListWidget* m_List;
};

} // namespace

TEST(DialogFrameTest, APlacedListKeepsItsFourFrameLinesWhereverItLands)
{
    CListDialog dialog;
    dialog.show();
    // Both parities of each edge: at 1.5x an odd one starts half-way into a device pixel.
    for (const int x : {10, 11})
        for (const int y : {10, 11})
            for (const int width : {100, 101})
                for (const int height : {60, 61}) {
                    dialog.m_List->setGeometry(x, y, width, height);
                    EXPECT_EQ(DrawnSides(dialog.grab().toImage(), dialog.m_List), "LTRB")
                        << "at " << x << "," << y << " size " << width << "x" << height << ", pixel ratio "
                        << dialog.devicePixelRatioF();
                }
}

TEST(DialogFrameTest, EveryFramedControlOfTheDialogsKeepsItsFourLines)
{
    const std::vector<std::pair<std::string, std::function<std::unique_ptr<QDialog>()>>> dialogs = {
        {"instrument", [] { return std::make_unique<CInstrumentDlg>(); }},
        {"voicings", [] { return std::make_unique<CVoicingsDlg>(); }},
        {"song", [] { return std::make_unique<CSongDlg>(); }},
    };
    for (const auto& [name, make] : dialogs) {
        SCOPED_TRACE(name);
        const std::unique_ptr<QDialog> dialog = make();
        dialog->show();
        QCoreApplication::processEvents();
        const QImage image = dialog->grab().toImage();
        int framed = 0;
        for (const QFrame* control : dialog->findChildren<QFrame*>()) {
            if (!control->objectName().startsWith(QStringLiteral("IDC_")) || control->frameShape() != QFrame::StyledPanel ||
                !control->isVisible())
                continue;
            ++framed;
            EXPECT_EQ(DrawnSides(image, control), "LTRB")
                << control->objectName().toStdString() << " at " << control->x() << "," << control->y() << " size "
                << control->width() << "x" << control->height() << ", pixel ratio " << image.devicePixelRatio();
        }
        EXPECT_GT(framed, 0);
    }
}
