#pragma once

#include "i18n/LanguageKeys.h"
#include "util/InitFile.h"

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <vector>

class CShadeButtonST;

// Base of the program's dialogs. Each dialog was drawn as a layout in dialog units; controls are
// registered here with their layout rectangle and placed through CDialogUnits in the dialog's
// current font. When the font changes (the user picked another one, or a language needs wider
// text) the whole dialog is laid out again, so nothing is cut off and the drawn proportions stay.
class CTemplateDialog : public QDialog
{
    Q_OBJECT

public:
    CTemplateDialog(QWidget* parent, int nTemplateWidth, int nTemplateHeight);

    // Gives a control its number: the object name becomes "IDC_<number>", which also lets tests
    // and scripts find it.
    static void SetControlId(QWidget* control, int nId);
    // The shading every shaded button of the program gets: soft bump, grain 8, 10 % hot face.
    static void ApplyStandardShade(CShadeButtonST* button);

    // The texts of a language file: loaded when the file exists, empty otherwise, so that every
    // lookup answers its built-in English text.
    static CInitFile OpenLanguageStore(const QString& strLanguageFile);
    // A text from the language store, or its English default when the key is missing or empty.
    static QString LanguageText(CInitFile& store, ELanguageText nId);

protected:
    // Registers a control with its layout rectangle and places it. A height of 0 keeps the
    // control's natural height (drop-down lists, whose layout height is the opened list).
    void Place(QWidget* control, int x, int y, int cx, int cy);
    // The white area behind the labels: created first so that every other control lies on it.
    QWidget* CreateWhiteFrame(int nId, int x, int y, int cx, int cy);
    void Relayout();

    void changeEvent(QEvent* event) override;

private:
    struct SPlacement {
        QPointer<QWidget> m_pControl;
        QRect m_rcTemplate;
    };
    std::vector<SPlacement> m_Placements;
    QSize m_szTemplate;
    bool m_bRelayouting = false;
};
