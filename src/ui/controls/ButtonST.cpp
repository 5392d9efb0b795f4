#include "ui/controls/ButtonST.h"

#include <algorithm>

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QPen>
#include <QToolTip>

namespace {

constexpr int kPictureMargin = 3;
// A disabled button's picture is drawn this much opaque, paler than an enabled one.
constexpr qreal kDisabledPictureOpacity = 0.35;

} // namespace

CButtonST::CButtonST(QWidget* parent)
    : QPushButton(parent)
{
    setAttribute(Qt::WA_Hover);
}

CButtonST::CButtonST(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    setAttribute(Qt::WA_Hover);
}

QImage CButtonST::PrepareTransparent(const QImage& picture, QColor transparent)
{
    if (picture.isNull())
        return {};
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    if (!transparent.isValid())
        return result;
    const QRgb key = transparent.rgb() & RGB_MASK;
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if ((line[x] & RGB_MASK) == key)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return result;
}

QImage CButtonST::MakeGreyPicture(const QImage& picture, QColor transparent)
{
    QImage grey = PrepareTransparent(picture, transparent);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb pixel = line[x];
            if (qAlpha(pixel) == 0)
                continue;
            const int level = static_cast<int>(0.299 * qRed(pixel) + 0.587 * qGreen(pixel) +
                                               0.114 * qBlue(pixel) + 0.5);
            line[x] = qRgba(level, level, level, qAlpha(pixel));
        }
    }
    return grey;
}

void CButtonST::SetPictures(const QImage& pictureIn, QColor transparentIn, const QImage& pictureOut,
                            QColor transparentOut, bool autoGrey)
{
    m_crTransparentIn = transparentIn;
    m_pictureIn = PrepareTransparent(pictureIn, transparentIn);
    if (autoGrey) {
        m_crTransparentOut = transparentIn;
        m_pictureOut = MakeGreyPicture(pictureIn, transparentIn);
    } else if (!pictureOut.isNull()) {
        m_crTransparentOut = transparentOut;
        m_pictureOut = PrepareTransparent(pictureOut, transparentOut);
    } else {
        m_crTransparentOut = transparentIn;
        m_pictureOut = m_pictureIn;
    }
    update();
}

void CButtonST::SetTipText(const QString& text, bool activate)
{
    m_strTipText = text;
    m_bTipActive = activate;
    setToolTip(activate ? text : QString());
}

void CButtonST::SetFlat(bool flat)
{
    m_bIsFlat = flat;
    update();
}

bool CButtonST::IsPressedState() const
{
    return isDown() || (isCheckable() && isChecked());
}

QColor CButtonST::ShadowColor() const
{
    return palette().color(QPalette::Dark);
}

QColor CButtonST::HighlightColor() const
{
    return palette().color(QPalette::Light);
}

QSize CButtonST::ImageSize() const
{
    if (HasPictures())
        return m_pictureIn.size();
    if (!icon().isNull())
        return iconSize();
    return {};
}

QRect CButtonST::TextRect(const QRect& rect) const
{
    const QSize image = ImageSize();
    if (image.isEmpty())
        return rect;
    // Picture on the left, text beside it.
    return rect.adjusted(kPictureMargin + image.width() + kPictureMargin, 0, 0, 0);
}

void CButtonST::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect rect = this->rect();
    const bool pressed = IsPressedState();

    DrawFace(painter, rect, pressed);
    DrawFrame(painter, rect, pressed);
    if (!icon().isNull())
        DrawTheIcon(painter, rect, pressed);
    if (HasPictures())
        DrawThePicture(painter, rect, pressed);
    if (!text().isEmpty())
        DrawTheText(painter, rect, pressed);

    // Every button shows the keyboard focus, flat or not: a dotted frame inside its edge, drawn
    // here rather than by the style, which draws none on a flat face and none before the first
    // Tab in some styles, so that a keyboard user always sees where Enter and Space go.
    if (hasFocus()) {
        painter.save();
        QPen pen(palette().color(QPalette::WindowText), 0, Qt::DotLine);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const int inset = std::max(2, rect.height() / 8);
        painter.drawRect(QRectF(rect.adjusted(inset, inset, -inset - 1, -inset - 1)));
        painter.restore();
    }
}

void CButtonST::DrawFace(QPainter& painter, const QRect& rect, bool)
{
    painter.fillRect(rect, palette().color(QPalette::Button));
}

void CButtonST::DrawFrame(QPainter& painter, const QRect& rect, bool pressed)
{
    if (!m_bDrawBorder)
        return;
    QColor topLeft;
    QColor bottomRight;
    if (m_bIsFlat) {
        if (pressed) {
            topLeft = ShadowColor();
            bottomRight = HighlightColor();
        } else if (m_bMouseOnButton) {
            topLeft = HighlightColor();
            bottomRight = ShadowColor();
        } else {
            return;
        }
    } else {
        // The raised look of a classic push button, sunken while pressed.
        topLeft = pressed ? ShadowColor() : HighlightColor();
        bottomRight = pressed ? HighlightColor() : palette().color(QPalette::Shadow);
    }
    const int right = rect.right();
    const int bottom = rect.bottom();
    painter.setPen(topLeft);
    painter.drawLine(rect.left(), rect.top(), right - 1, rect.top());
    painter.drawLine(rect.left(), rect.top(), rect.left(), bottom - 1);
    painter.setPen(bottomRight);
    painter.drawLine(rect.left(), bottom, right, bottom);
    painter.drawLine(right, rect.top(), right, bottom);
}

void CButtonST::DrawTheIcon(QPainter& painter, const QRect& rect, bool pressed)
{
    const QSize size = iconSize();
    QRect target(QPoint(0, 0), size);
    if (text().isEmpty())
        target.moveCenter(rect.center());
    else
        target.moveTopLeft({rect.left() + kPictureMargin, rect.top() + (rect.height() - size.height()) / 2});
    if (pressed)
        target.translate(m_nPressedOffset, m_nPressedOffset);
    const QIcon::Mode mode = !isEnabled() ? QIcon::Disabled
                             : (m_bMouseOnButton || pressed) ? QIcon::Active : QIcon::Normal;
    icon().paint(&painter, target, Qt::AlignCenter, mode);
}

void CButtonST::DrawThePicture(QPainter& painter, const QRect& rect, bool pressed)
{
    const bool showIn = isEnabled() && (m_bMouseOnButton || pressed);
    const QImage& picture = showIn ? m_pictureIn : m_pictureOut;
    QRect target(QPoint(0, 0), picture.size());
    if (text().isEmpty()) {
        target.moveTopLeft({rect.left() + (rect.width() - picture.width()) / 2,
                            rect.top() + (rect.height() - picture.height()) / 2});
    } else {
        target.moveTopLeft({rect.left() + kPictureMargin,
                            rect.top() + (rect.height() - picture.height()) / 2});
    }
    if (pressed)
        target.translate(m_nPressedOffset, m_nPressedOffset);
    // The grey picture alone is what an enabled button shows away from the mouse, so a disabled
    // button draws it faded as well; otherwise a greyed-out step arrow looks as if it worked.
    const qreal opacity = painter.opacity();
    if (!isEnabled())
        painter.setOpacity(opacity * kDisabledPictureOpacity);
    painter.drawImage(target.topLeft(), picture);
    painter.setOpacity(opacity);
}

void CButtonST::DrawTheText(QPainter& painter, const QRect& rect, bool pressed)
{
    QRect area = TextRect(rect);
    if (pressed)
        area.translate(m_nPressedOffset, m_nPressedOffset);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    // Measure the wrapped text first and centre that block, so that a two-line caption sits in
    // the middle of the button rather than starting at its top.
    QRect textRect = painter.fontMetrics().boundingRect(area, flags, text());
    textRect.moveCenter(area.center());
    painter.setFont(font());
    if (!isEnabled()) {
        painter.setPen(HighlightColor());
        painter.drawText(textRect.translated(1, 1), flags, text());
        painter.setPen(ShadowColor());
        painter.drawText(textRect, flags, text());
        return;
    }
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(textRect, flags, text());
}

bool CButtonST::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        if (!m_bTipActive || m_strTipText.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        const auto* help = static_cast<QHelpEvent*>(event);
        // A balloon points at the button (below its middle) instead of following the mouse.
        const QPoint at = m_bBalloonTips ? mapToGlobal(QPoint(width() / 2, height()))
                                         : help->globalPos();
        QToolTip::showText(at, m_strTipText, this, rect());
        return true;
    }
    return QPushButton::event(event);
}

void CButtonST::enterEvent(QEnterEvent* event)
{
    m_bMouseOnButton = true;
    update();
    QPushButton::enterEvent(event);
}

void CButtonST::leaveEvent(QEvent* event)
{
    m_bMouseOnButton = false;
    update();
    QPushButton::leaveEvent(event);
}

void CButtonST::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second click of a fast double click is a click of its own: stepping through chords by
    // clicking quickly must not lose every other step.
    mousePressEvent(event);
}
