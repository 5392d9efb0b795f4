#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

class QWidget;

// Converts the coordinates of the dialog layouts, which were drawn in dialog units for
// "MS Sans Serif" 9, into pixels of the font a dialog actually uses. Placing every control through
// this one conversion keeps the drawn proportions on any font and screen density: a horizontal
// unit is a quarter of the average character width, a vertical unit an eighth of the character
// height.
class CDialogUnits
{
public:
    explicit CDialogUnits(const QFont& font);
    explicit CDialogUnits(const QWidget* widget);

    int X(int units) const;
    int Y(int units) const;
    QPoint Point(int x, int y) const;
    QSize Size(int cx, int cy) const;
    QRect Rect(int x, int y, int cx, int cy) const;

    // Moves and sizes a control to the template rectangle (x, y, width, height in dialog units).
    void Place(QWidget* control, int x, int y, int cx, int cy) const;

    int GetBaseWidth() const { return m_nBaseWidth; }
    int GetBaseHeight() const { return m_nBaseHeight; }

private:
    int m_nBaseWidth = 0;   // average character width in pixels
    int m_nBaseHeight = 0;  // character height in pixels
};
