/*
 * Decides anew at each paint and each tooltip whether the plain text fits. QLabel's drawing and
 * tooltip are replaced only for text that does not fit; every other case goes straight to QLabel.
 */
#include "ui/controls/ElidedLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>

int CElidedLabel::AvailableWidth() const
{
    // Width left for text inside the frame, less the margin on both sides and any positive indent;
    // the fit test and the elision both use it.
    return contentsRect().width() - 2 * margin() - qMax(indent(), 0);
}

bool CElidedLabel::IsElided() const
{
    // Wrapped and rich text lay themselves out; only a plain single line is shortened here.
    if (wordWrap() || text().isEmpty() || textFormat() == Qt::RichText ||
        (textFormat() == Qt::AutoText && Qt::mightBeRichText(text())))
        return false;
    return fontMetrics().horizontalAdvance(text()) > AvailableWidth();
}

QString CElidedLabel::ShownText() const
{
    if (!IsElided())
        return text();
    return fontMetrics().elidedText(text(), Qt::ElideRight, AvailableWidth());
}

void CElidedLabel::paintEvent(QPaintEvent* event)
{
    if (!IsElided()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    QStyleOption option;
    option.initFrom(this);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // Draws the shortened text in the label's alignment, mirrored for right-to-left layouts, with
    // the palette and role QLabel would use.
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()), option.palette,
                          isEnabled(), ShownText(), foregroundRole());
}

bool CElidedLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && IsElided()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // The full text first, then the label's own tooltip on a new line when it has one.
        const QString tip = toolTip().isEmpty() ? text() : text() + QLatin1Char('\n') + toolTip();
        QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QLabel::event(event);
}
