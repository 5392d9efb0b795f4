#pragma once

#include <QString>
#include <Qt>

#include <functional>

class CElidedLabel;
class CShadeButtonST;
class QLineEdit;
class QWidget;
struct DluRect;

// Makes the controls of a drawn layout: each is created on its parent, then handed with its
// drawn rectangle (dialog units) and its number to the place function, which puts it there and
// registers it. The window, the fretboard and the views share the kinds of control they make,
// so that a button or an edit looks and behaves the same wherever it stands.
class CControlPlacer {
public:
    using Place = std::function<void(QWidget* control, const DluRect& rect, int id)>;

    CControlPlacer(QWidget* parent, Place place);

    // Framed controls draw their frame on whole device pixels, wherever the rectangle lands.
    void Put(QWidget* control, const DluRect& rect, int id) const;
    // A label that cuts a text too long for its place with an ellipsis (the tooltip keeps it).
    CElidedLabel* Label(const DluRect& rect, int id, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) const;
    // A shaded push button that is never the dialog's default (Enter does not press it).
    CShadeButtonST* Button(const DluRect& rect, int id) const;
    QLineEdit* Edit(const DluRect& rect, int id, Qt::Alignment alignment = Qt::AlignLeft) const;

private:
    QWidget* m_pParent;
    Place m_Place;
};
