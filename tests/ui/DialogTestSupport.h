#pragma once

#include <QApplication>
#include <QDialog>
#include <QPixmap>
#include <QTimer>

#include <functional>

// Runs action on the modal dialog once it is shown; the action ends the dialog (accept/reject).
// The dialogs are real and modal, so tests drive them from inside their own event loop.
inline void WhenModalShown(std::function<void(QDialog*)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action]() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(dialog);
    });
    timer->start();
}

// A picture of a window that does not depend on whether the window system has activated it yet:
// an active window shows its focused control's caret or focus frame, an inactive one does not,
// so the focus goes to the window itself, where nothing draws it.
inline QPixmap SteadyGrab(QWidget* window)
{
    window->setFocus(Qt::OtherFocusReason);
    return window->grab();
}

template <class T>
T* Control(QWidget* dialog, int nId)
{
    return dialog->findChild<T*>(QStringLiteral("IDC_%1").arg(nId));
}
