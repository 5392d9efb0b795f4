#pragma once

#include <QLineEdit>
#include <QUrl>

#include <functional>

// A read-only looking text field that opens its link (web page, mail address) on a double click
// and shows the hand cursor while it has one. The opener is replaceable so that tests and other
// front ends can see what would be opened without starting a browser.
class CClickEdit : public QLineEdit
{
    Q_OBJECT

public:
    using LinkOpener = std::function<bool(const QUrl&)>;

    explicit CClickEdit(QWidget* parent = nullptr);

    void SetLinkTarget(const QString& target);
    QString GetLinkTarget() const { return m_strLinkTarget; }

    // Replaces the opener of every link field; answers the previous one. An empty opener brings
    // back the desktop's (QDesktopServices).
    static LinkOpener SetLinkOpener(LinkOpener opener);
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
