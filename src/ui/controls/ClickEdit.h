#pragma once

#include <QLineEdit>
#include <QUrl>

// A text field that opens its link (web page, mail address) on a double click and shows the hand
// cursor while it has one. Links are opened through CUrlOpener.
class CClickEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CClickEdit(QWidget* parent = nullptr);

    void SetLinkTarget(const QString& target);
    QString GetLinkTarget() const { return m_strLinkTarget; }

    // The URL a link target stands for: web and mail addresses as they are, a bare address
    // completed the way a browser's address bar would.
    static QUrl LinkUrl(const QString& target);

signals:
    void LinkOpened(const QString& target, bool opened);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void UpdateCursor();

    QString m_strLinkTarget;
};
