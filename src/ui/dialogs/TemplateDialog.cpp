/*
 * Places each dialog's controls from a layout drawn in dialog units, and reads the dialog's texts
 * from a language file. Place stores each control's layout rectangle in m_Placements and positions
 * it at once. Relayout converts every stored rectangle again in the current font and fixes the
 * dialog's size from the template, and changeEvent runs it on each font change. The static helpers
 * name controls, shade buttons and read texts, falling back to the built-in English when a file or
 * key is missing.
 */
#include "ui/dialogs/TemplateDialog.h"

#include "ui/controls/ScreenPlacement.h"

#include "ui/controls/DevicePixelFrameStyle.h"
#include "ui/controls/DialogUnits.h"
#include "ui/controls/ShadeButtonST.h"
#include "util/FileHelpers.h"

#include <QEvent>

CTemplateDialog::CTemplateDialog(QWidget* parent, int nTemplateWidth, int nTemplateHeight)
    : QDialog(parent)
    , m_szTemplate(nTemplateWidth, nTemplateHeight)
{
    // Removes the title bar's help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // No control is registered yet, so this only gives the dialog its fixed size in the current
    // font.
    Relayout();
}

CInitFile CTemplateDialog::OpenLanguageStore(const QString& strLanguageFile)
{
    CInitFile store(false);
    const std::string strPath = strLanguageFile.toStdString();
    // An empty name, a missing file and a failed load all end in the same empty store, so every
    // lookup answers English.
    if (strLanguageFile.isEmpty() || !FileExists(strPath) || !store.Load(strPath))
        store.Clear();
    return store;
}

QString CTemplateDialog::LanguageText(CInitFile& store, ELanguageText nId)
{
    const std::string strText = store.GetString(std::string(LanguageKey(nId)), std::string(EnglishText(nId)));
    return QString::fromStdString(strText);
}

void CTemplateDialog::SetControlId(QWidget* control, int nId)
{
    if (control != nullptr)
        control->setObjectName(QStringLiteral("IDC_%1").arg(nId));
}

void CTemplateDialog::ApplyStandardShade(CShadeButtonST* button)
{
    if (button != nullptr)
        button->ApplyShade(CShadeButtonST::kShadeSoftBump, 8, 10);
}

void CTemplateDialog::Place(QWidget* control, int x, int y, int cx, int cy)
{
    if (control == nullptr)
        return;
    // The rectangle is kept in dialog units, so Relayout can place the control again in any later
    // font.
    m_Placements.push_back({control, QRect(x, y, cx, cy)});
    // A dialog-unit rectangle lands on any pixel; the frame must stay whole wherever that is.
    CDevicePixelFrameStyle::ApplyTo(control);
    const CDialogUnits du(this);
    QRect rc = du.Rect(x, y, cx, cy);
    // The stored height stays 0, so each relayout takes the natural height the control has in the
    // font of that moment.
    if (cy == 0)
        rc.setHeight(control->sizeHint().height());
    control->setGeometry(rc);
}

QWidget* CTemplateDialog::CreateWhiteFrame(int nId, int x, int y, int cx, int cy)
{
    auto* frame = new QWidget(this);
    SetControlId(frame, nId);
    frame->setAutoFillBackground(true);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, Qt::white);
    frame->setPalette(pal);
    frame->lower();
    Place(frame, x, y, cx, cy);
    return frame;
}

void CTemplateDialog::Relayout()
{
    // A call made while a relayout runs returns at once, so the loop over m_Placements is never
    // entered twice.
    if (m_bRelayouting)
        return;
    m_bRelayouting = true;
    const CDialogUnits du(this);
    for (const SPlacement& placement : m_Placements) {
        // A control deleted since it was placed leaves a null pointer; its entry is skipped, not
        // removed.
        if (placement.m_pControl.isNull())
            continue;
        const QRect& t = placement.m_rcTemplate;
        QRect rc = du.Rect(t.x(), t.y(), t.width(), t.height());
        if (t.height() == 0)
            rc.setHeight(placement.m_pControl->sizeHint().height());
        placement.m_pControl->setGeometry(rc);
    }
    // The dialog cannot be resized; its size follows only the template and the font.
    setFixedSize(du.Size(m_szTemplate.width(), m_szTemplate.height()));
    // A larger font grows the dialog from its corner: it must not grow off its screen, taking
    // OK and Cancel with it.
    if (isVisible())
        KeepWindowOnScreen(this);
    m_bRelayouting = false;
}

void CTemplateDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Relayout();
}
