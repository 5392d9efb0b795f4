/*
 * Turns a line edit into a link field. The target decides the cursor. A double click opens it
 * through CUrlOpener and reports the result with LinkOpened, then passes the click on to QLineEdit
 * as usual.
 */
#include "ui/controls/ClickEdit.h"

#include "ui/controls/UrlOpener.h"

#include <QMouseEvent>

CClickEdit::CClickEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setMouseTracking(true);
}

void CClickEdit::SetLinkTarget(const QString& target)
{
    m_strLinkTarget = target;
    UpdateCursor();
}

QUrl CClickEdit::LinkUrl(const QString& target)
{
    const QString trimmed = target.trimmed();
    if (trimmed.contains(QLatin1Char('@')) && !trimmed.contains(QLatin1Char(':')))
        return QUrl(QStringLiteral("mailto:") + trimmed);
    return QUrl::fromUserInput(trimmed);
}

void CClickEdit::UpdateCursor()
{
    if (m_strLinkTarget.isEmpty())
        unsetCursor();
    else
        setCursor(Qt::PointingHandCursor);
}

void CClickEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_strLinkTarget.isEmpty()) {
        const bool opened = CUrlOpener::Open(LinkUrl(m_strLinkTarget));
        emit LinkOpened(m_strLinkTarget, opened);
    }
    QLineEdit::mouseDoubleClickEvent(event);
}

void CClickEdit::mouseMoveEvent(QMouseEvent* event)
{
    // The line edit sets its text cursor while the mouse moves over it; a link field keeps the hand.
    UpdateCursor();
    QLineEdit::mouseMoveEvent(event);
    // QLineEdit may reset the cursor while the mouse moves, so the hand is put back after it.
    if (!m_strLinkTarget.isEmpty() && cursor().shape() != Qt::PointingHandCursor)
        setCursor(Qt::PointingHandCursor);
}
