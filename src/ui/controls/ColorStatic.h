#pragma once

#include <QColor>
#include <QLabel>

// A label with its own background and text colour. The fretboard cells use it: playback colours a
// sounding cell by changing its background, so the colour is the label's own state rather than a
// style sheet shared with its neighbours.
class CColorStatic : public QLabel
{
    Q_OBJECT

public:
    explicit CColorStatic(QWidget* parent = nullptr);
    explicit CColorStatic(const QString& text, QWidget* parent = nullptr);

    void SetBackgroundColor(QColor colour);
    void SetForegroundColor(QColor colour);
    // Transparent text is drawn straight onto the background colour; opaque text gets a white
    // box behind it.
    void SetTransparentText(bool transparent);

    QColor GetBackgroundColor() const { return m_crBackground; }
    QColor GetForegroundColor() const { return m_crText; }
    bool GetTransparentText() const { return m_bTransparentText; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ApplyTextColour();

    QColor m_crBackground{255, 255, 255};
    QColor m_crText{0, 0, 0};
    bool m_bTransparentText = true;
};
