#include "ui/controls/DialogUnits.h"

#include <QFontMetrics>
#include <QWidget>

#include <cmath>

namespace {

// The average width is measured over the 52 Latin letters, as dialog managers do; a font's own
// declared average is often skewed by wide glyphs and would make layouts drift from font to font.
int AverageCharWidth(const QFontMetrics& metrics)
{
    static const QString kLetters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int total = metrics.horizontalAdvance(kLetters);
    const int width = (total + 26) / 52;
    return width > 0 ? width : 1;
}

int Scale(int units, int base, int divisor)
{
    return static_cast<int>(std::lround(static_cast<double>(units) * base / divisor));
}

} // namespace

CDialogUnits::CDialogUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    m_nBaseWidth = AverageCharWidth(metrics);
    m_nBaseHeight = metrics.height() > 0 ? metrics.height() : 1;
}

CDialogUnits::CDialogUnits(const QWidget* widget)
    : CDialogUnits(widget != nullptr ? widget->font() : QFont())
{
}

int CDialogUnits::X(int units) const
{
    return Scale(units, m_nBaseWidth, 4);
}

int CDialogUnits::Y(int units) const
{
    return Scale(units, m_nBaseHeight, 8);
}

QPoint CDialogUnits::Point(int x, int y) const
{
    return {X(x), Y(y)};
}

QSize CDialogUnits::Size(int cx, int cy) const
{
    return {X(cx), Y(cy)};
}

QRect CDialogUnits::Rect(int x, int y, int cx, int cy) const
{
    // Converting both corners (not the size) keeps neighbouring controls that touch in units
    // touching in pixels as well.
    const int left = X(x);
    const int top = Y(y);
    return {left, top, X(x + cx) - left, Y(y + cy) - top};
}

void CDialogUnits::Place(QWidget* control, int x, int y, int cx, int cy) const
{
    if (control != nullptr)
        control->setGeometry(Rect(x, y, cx, cy));
}
