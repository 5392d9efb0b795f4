/*
 * Keeps windows visible on the desktop. KeepWindowOnScreen measures the window's outer rectangle
 * through OuterRect and picks the screen that shares the most area with it. It then clamps that
 * rectangle into the screen's available area and moves the window only when the position changed.
 * PlaceBesideWindow puts a dialog next to its parent's frame, using the parent's screen.
 */
#include "ui/controls/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {

// The window's outer rectangle: the real frame once the window system gave it one, else the
// client area grown by the style's title bar and borders.
QRect OuterRect(const QWidget* window)
{
    const QRect client = window->geometry();
    const QRect frame = window->frameGeometry();
    // A child widget, or a window whose frame already differs from its client area, needs no
    // estimate.
    if (frame != client || !window->isWindow())
        return frame;
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    const int border = window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, window);
    return client.adjusted(-border, -title - border, border, border);
}

} // namespace

void KeepWindowOnScreen(QWidget* window)
{
    if (window == nullptr)
        return;
    const QRect outer = OuterRect(window);
    QScreen* target = nullptr;
    // Starting at 0 means a window that overlaps no screen leaves target null, so the primary
    // screen is taken.
    long long best = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect shared = screen->availableGeometry().intersected(outer);
        // The product is taken in long long so that large geometries cannot overflow int.
        const long long area = shared.isEmpty() ? 0 : static_cast<long long>(shared.width()) * shared.height();
        if (area > best) {
            best = area;
            target = screen;
        }
    }
    if (target == nullptr)
        target = QGuiApplication::primaryScreen();
    if (target == nullptr)
        return;
    const QRect area = target->availableGeometry();
    // The upper bound is the last left edge that keeps the whole width inside. An area 1920 wide
    // starting at 0 and a window 800 wide allow 0..1120. A window wider than the area gets
    // area.left() as both bounds, which pins its left edge there.
    const int left = std::clamp(outer.left(), area.left(), std::max(area.left(), area.right() + 1 - outer.width()));
    const int top = std::clamp(outer.top(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height()));
    if (left == outer.left() && top == outer.top())
        return;
    // move() places a window by its frame's corner; before the frame exists, by the client's.
    const QPoint frameOffset = window->frameGeometry().topLeft() - outer.topLeft();
    window->move(QPoint(left, top) + frameOffset);
}

void PlaceBesideWindow(QWidget* dialog)
{
    const QWidget* window = dialog->parentWidget();
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    constexpr int kGap = 8;
    // The right side is tried first, 8 pixels from the frame. A frame ending at 1500 on a screen
    // ending at 1919 cannot hold a 500-wide dialog there, so the dialog goes 8 pixels left of the
    // frame, but not past the screen's left edge.
    QPoint position(frame.right() + kGap, frame.top());
    if (position.x() + dialog->width() > room.right())
        position.setX(std::max(room.left(), frame.left() - kGap - dialog->width()));
    position.setY(std::clamp(position.y(), room.top(), std::max(room.top(), room.bottom() - dialog->height())));
    dialog->move(position);
}

