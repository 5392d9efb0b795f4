/*
 * Each factory creates its control on the stored parent and sets what that kind needs. It then
 * hands the control to Put, which restyles framed controls before calling the place function given
 * at construction.
 */
#include "ui/controls/ControlPlacer.h"

#include "ui/controls/DevicePixelFrameStyle.h"
#include "ui/controls/ElidedLabel.h"
#include "ui/controls/ShadeButtonST.h"

#include <QLineEdit>

CControlPlacer::CControlPlacer(QWidget* parent, Place place)
    : m_pParent(parent), m_Place(std::move(place))
{
}

void CControlPlacer::Put(QWidget* control, const DluRect& rect, int id) const
{
    CDevicePixelFrameStyle::ApplyTo(control);
    m_Place(control, rect, id);
}

CElidedLabel* CControlPlacer::Label(const DluRect& rect, int id, Qt::Alignment alignment) const
{
    auto* label = new CElidedLabel(m_pParent);
    label->setAlignment(alignment);
    Put(label, rect, id);
    return label;
}

CShadeButtonST* CControlPlacer::Button(const DluRect& rect, int id) const
{
    auto* button = new CShadeButtonST(m_pParent);
    button->setAutoDefault(false);
    Put(button, rect, id);
    return button;
}

QLineEdit* CControlPlacer::Edit(const DluRect& rect, int id, Qt::Alignment alignment) const
{
    auto* edit = new QLineEdit(m_pParent);
    // Vertical centring is always added, so the text sits mid-height whatever height the rectangle
    // converts to.
    edit->setAlignment(alignment | Qt::AlignVCenter);
    Put(edit, rect, id);
    return edit;
}
