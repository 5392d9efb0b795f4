/*
 * Fills the label's own background colour, then lets QLabel draw the text on top. The text colour
 * reaches QLabel through the widget palette, which ApplyTextColour updates.
 */
#include "ui/controls/ColorStatic.h"

#include <QPainter>
#include <QStyle>

CColorStatic::CColorStatic(QWidget* parent)
    : QLabel(parent)
{
    ApplyTextColour();
}

CColorStatic::CColorStatic(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    ApplyTextColour();
}

void CColorStatic::SetBackgroundColor(QColor colour)
{
    if (colour == m_crBackground)
        return;
    m_crBackground = colour;
    update();
}

void CColorStatic::SetForegroundColor(QColor colour)
{
    if (colour == m_crText)
        return;
    m_crText = colour;
    ApplyTextColour();
    update();
}

void CColorStatic::SetTransparentText(bool transparent)
{
    m_bTransparentText = transparent;
    update();
}

void CColorStatic::ApplyTextColour()
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, m_crText);
    pal.setColor(QPalette::Text, m_crText);
    setPalette(pal);
}

void CColorStatic::paintEvent(QPaintEvent* event)
{
    {
        // The painter lives in its own block so it is finished before QLabel::paintEvent opens
        // another painter on the same widget.
        QPainter painter(this);
        painter.fillRect(rect(), m_crBackground);
        if (!m_bTransparentText && !text().isEmpty()) {
            const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
            const QRect textRect = style()->itemTextRect(fontMetrics(), area, alignment(), isEnabled(), text());
            // The white box covers only the rectangle the style will put the text in, built from
            // the same margins, alignment and font that QLabel uses.
            painter.fillRect(textRect, Qt::white);
        }
    }
    QLabel::paintEvent(event);
}
