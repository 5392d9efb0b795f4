#include "ui/controls/ClickEdit.h"

#include <QDesktopServices>
#include <QMouseEvent>

namespace {

CClickEdit::LinkOpener& CurrentOpener()
{
    static CClickEdit::LinkOpener opener;
    return opener;
}

} // namespace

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

CClickEdit::LinkOpener CClickEdit::SetLinkOpener(LinkOpener opener)
{
    LinkOpener previous = std::move(CurrentOpener());
    CurrentOpener() = std::move(opener);
    return previous;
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
        const QUrl url = LinkUrl(m_strLinkTarget);
        const LinkOpener& opener = CurrentOpener();
        const bool opened = url.isValid() && (opener ? opener(url) : QDesktopServices::openUrl(url));
        emit LinkOpened(m_strLinkTarget, opened);
    }
    QLineEdit::mouseDoubleClickEvent(event);
}

void CClickEdit::mouseMoveEvent(QMouseEvent* event)
{
    // The line edit sets its text cursor while the mouse moves over it; a link field keeps the hand.
    UpdateCursor();
    QLineEdit::mouseMoveEvent(event);
    if (!m_strLinkTarget.isEmpty() && cursor().shape() != Qt::PointingHandCursor)
        setCursor(Qt::PointingHandCursor);
}
