#include "ui/controls/DevicePixelFrameStyle.h"

#include <QCoreApplication>
#include <QFrame>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

#include <cmath>

void CDevicePixelFrameStyle::ApplyTo(QWidget* control)
{
    const auto* frame = qobject_cast<QFrame*>(control);
    if (frame == nullptr || frame->frameShape() != QFrame::StyledPanel)
        return;
    // One style serves every framed control; the application owns it, so it goes with the
    // application and not before the last control that draws with it.
    static QPointer<CDevicePixelFrameStyle> shared;
    if (shared.isNull()) {
        shared = new CDevicePixelFrameStyle;
        shared->setParent(QCoreApplication::instance());
    }
    control->setStyle(shared);
}

void CDevicePixelFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                           const QWidget* widget) const
{
    // A control's panel frame comes with a frame option (QFrame draws it so).
    const auto* frameOption = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element != PE_Frame || frameOption == nullptr || painter == nullptr || painter->device() == nullptr) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatio();
    const QTransform toDevice = painter->deviceTransform();
    if (ratio == std::floor(ratio) || toDevice.type() > QTransform::TxScale) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The device edges rounded as Qt rounds the clip of the control and of its viewport.
    const QRectF exact = toDevice.mapRect(QRectF(option->rect));
    const auto edge = [](qreal value) { return static_cast<int>(std::floor(value + 0.5)); };
    const QRect pixels(QPoint(edge(exact.left()), edge(exact.top())),
                       QPoint(edge(exact.right()) - 1, edge(exact.bottom()) - 1));
    if (pixels.isEmpty()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The frame keeps its line widths and shape; only its rectangle moves to device pixels.
    QStyleOptionFrame devicePixels(*frameOption);
    devicePixels.rect = pixels;
    painter->save();
    // Undoes the scaling and the control's offset: one unit is one device pixel of the window.
    painter->setWorldTransform(toDevice.inverted() * painter->worldTransform());
    QProxyStyle::drawPrimitive(element, &devicePixels, painter, widget);
    painter->restore();
}
