#pragma once

#include <QColor>
#include <QImage>
#include <QPushButton>

class QPainter;

// A push button that draws itself in steps a derived button can replace one by one: face, frame,
// icon, picture, text. It is flat (no border until the mouse is over it or it is pressed), can
// carry a pair of pictures (a coloured one while the mouse is over it or it is pressed, another,
// usually an automatic grey copy, otherwise) and shows its tooltip as a balloon pointing at it.
class CButtonST : public QPushButton
{
    Q_OBJECT

public:
    explicit CButtonST(QWidget* parent = nullptr);
    explicit CButtonST(const QString& text, QWidget* parent = nullptr);

    // pictureIn is shown while the mouse is over the button or it is pressed, pictureOut
    // otherwise. Pixels of a picture's transparent colour are not drawn (an invalid colour means
    // none); pictures with an alpha channel keep it. With autoGrey, pictureOut is made from
    // pictureIn by turning every drawn pixel into its grey luminance.
    void SetPictures(const QImage& pictureIn, QColor transparentIn, const QImage& pictureOut = {},
                     QColor transparentOut = {}, bool autoGrey = false);
    bool HasPictures() const { return !m_pictureIn.isNull(); }
    const QImage& GetPictureIn() const { return m_pictureIn; }
    const QImage& GetPictureOut() const { return m_pictureOut; }

    void UseBalloonTips(bool balloon = true) { m_bBalloonTips = balloon; }
    bool IsUsingBalloonTips() const { return m_bBalloonTips; }
    void SetTipText(const QString& text, bool activate = true);
    QString GetTipText() const { return m_strTipText; }

    void SetFlat(bool flat);
    bool IsFlat() const { return m_bIsFlat; }
    bool IsMouseOnButton() const { return m_bMouseOnButton; }
    // Pressed as the drawing sees it: held down, or checked for a checkable (push-like) button.
    bool IsPressedState() const;

    // Grey luminance copy of a picture; pixels of the transparent colour, and fully transparent
    // pixels, stay transparent.
    static QImage MakeGreyPicture(const QImage& picture, QColor transparent);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    virtual void DrawFace(QPainter& painter, const QRect& rect, bool pressed);
    virtual void DrawFrame(QPainter& painter, const QRect& rect, bool pressed);
    virtual void DrawTheIcon(QPainter& painter, const QRect& rect, bool pressed);
    virtual void DrawThePicture(QPainter& painter, const QRect& rect, bool pressed);
    virtual void DrawTheText(QPainter& painter, const QRect& rect, bool pressed);

    QColor ShadowColor() const;
    QColor HighlightColor() const;
    // Where the text goes: the whole button, or the part right of a picture or icon.
    QRect TextRect(const QRect& rect) const;
    QSize ImageSize() const;

private:
    static QImage PrepareTransparent(const QImage& picture, QColor transparent);

    bool m_bIsFlat = true;
    bool m_bDrawBorder = true;
    int m_nPressedOffset = 1;
    bool m_bMouseOnButton = false;
    QImage m_pictureIn;   // ARGB, transparent colour already removed
    QImage m_pictureOut;
    QColor m_crTransparentIn;
    QColor m_crTransparentOut;
    bool m_bBalloonTips = false;
    bool m_bTipActive = false;
    QString m_strTipText;
};
