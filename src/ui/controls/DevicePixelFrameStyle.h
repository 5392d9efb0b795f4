#pragma once

#include <QProxyStyle>

// The application's style, except that a control's panel frame is drawn on whole device pixels.
// At a fractional pixel ratio (1.5 on a 144 dpi screen) a one-pixel frame line spans one and a
// half device pixels; the style draws it into the device pixel its start falls in, while Qt clips
// the control, and the viewport of a list inside it, at the rounded device edges. A line that
// starts half-way into a device pixel then lies outside the control's clip (left and top) or
// under the viewport (right and bottom), and that side of the frame is missing. Drawn here in
// device pixels, the frame takes the outermost device pixels of the control's rounded rectangle,
// which are its own whatever the control's place. At whole ratios nothing changes.
class CDevicePixelFrameStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    // Gives the control this style if it draws a panel frame (lists, trees, text views); other
    // controls keep the application's style.
    static void ApplyTo(QWidget* control);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
