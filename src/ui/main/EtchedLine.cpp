/*
 * Paints a two-tone separator line: a Mid-colour pixel line along the top or left edge, with a
 * Light-colour line beside it.
 */
#include "ui/main/EtchedLine.h"

#include <QPainter>

CEtchedLine::CEtchedLine(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), m_nOrientation(orientation)
{
}

void CEtchedLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor shadow = palette().color(QPalette::Mid);
    const QColor light = palette().color(QPalette::Light);
    if (m_nOrientation == Qt::Horizontal) {
        painter.fillRect(0, 0, width(), 1, shadow);
        // A one-pixel-thick widget gets only the dark line.
        if (height() > 1)
            painter.fillRect(0, 1, width(), 1, light);
    } else {
        painter.fillRect(0, 0, 1, height(), shadow);
        if (width() > 1)
            painter.fillRect(1, 0, 1, height(), light);
    }
}
