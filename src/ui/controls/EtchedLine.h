#pragma once

#include <QWidget>

// A thin engraved line of the fretboard: a grey stroke with a light stroke below or to the right
// of it, drawn across the whole width (horizontal) or height (vertical) of the control.
class CEtchedLine : public QWidget {
public:
    CEtchedLine(Qt::Orientation orientation, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Orientation m_nOrientation;
};
