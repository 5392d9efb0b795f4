#include "ui/controls/EtchedLine.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

CEtchedLine::CEtchedLine(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), m_nOrientation(orientation)
{
}

void CEtchedLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor shadow = palette().color(QPalette::Mid);
    const QColor light = palette().color(QPalette::Light);
    // Each stroke is a whole number of device pixels: one logical pixel at 1.5x covers one and a
    // half device pixels, which rounds to one or two depending on where the line lies, so the
    // strings would look unequal.
    const qreal ratio = painter.device()->devicePixelRatioF();
    const qreal stroke = std::max<qreal>(1.0, std::floor(ratio)) / ratio;
    if (m_nOrientation == Qt::Horizontal) {
        painter.fillRect(QRectF(0, 0, width(), stroke), shadow);
        if (height() > 1)
            painter.fillRect(QRectF(0, stroke, width(), stroke), light);
    } else {
        painter.fillRect(QRectF(0, 0, stroke, height()), shadow);
        if (width() > 1)
            painter.fillRect(QRectF(stroke, 0, stroke, height()), light);
    }
}
