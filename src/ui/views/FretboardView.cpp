#include "ui/views/FretboardView.h"

#include "model/ShapeSounding.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/MainTemplate.h"
#include "ui/controls/CommandBindings.h"
#include "ui/controls/ElidedLabel.h"
#include "ui/controls/ShadeButtonST.h"
#include "ui/controls/Utf8Text.h"
#include "ui/document/ShapeDocument.h"
#include "ui/document/ViewState.h"
#include "util/DecimalText.h"

#include <QLabel>
#include <QLineEdit>

CFretboardView::CFretboardView(QWidget* client, const Placer& place, const CFretboardGrid::ToPixels& toPixels,
                               const CFretboardGrid::Registrar& registrar, CShapeDocument& document,
                               CViewState& viewState)
    : QObject(client), m_Document(document), m_ViewState(viewState)
{
    using namespace MainTemplate;
    m_pGrid = new CFretboardGrid(client, toPixels, registrar);
    const CControlPlacer placer(client, place);
    m_LBLTabPos = placer.Label(kTabPosCaption, IDC_LBLTabPos);
    m_EDTTabPos = placer.Edit(kTabPosEdit, IDC_EDTTabPos, Qt::AlignHCenter);
    m_EDTTabPos->setText(QStringLiteral("0"));
    // The tab position stands above the grid's first column and follows it in the mirrored view.
    m_pGrid->AddToFretArea(m_LBLTabPos);
    m_pGrid->AddToFretArea(m_EDTTabPos);

    connect(m_pGrid, &CFretboardGrid::markEdited, this, [this](int string, int fret, const QString& text) {
        if (!m_bFilling)
            m_Document.SetMark(string, fret, ToUtf8(text));
    });
    connect(m_pGrid, &CFretboardGrid::tuningEdited, this, [this](int string, const QString& text) {
        if (m_bFilling)
            return;
        m_Document.SetTuning(string, ToUtf8(text));
        emit tuningTyped();
    });
    connect(m_pGrid, &CFretboardGrid::tabPosChanged, &m_ViewState, &CViewState::SetTabPos);
    connect(m_EDTTabPos, &QLineEdit::textChanged, this, &CFretboardView::OnTabPosTyped);

    connect(&m_Document, &CShapeDocument::shapeChanged, this, [this](CShapeDocument::Change change) {
        // A typed cell is on the grid already; the attributes (the base note) change its bold cells.
        if (change == CShapeDocument::Change::Replaced)
            OnShapeReplaced();
        else if (change == CShapeDocument::Change::Attributes)
            Fill();
    });
    connect(&m_Document, &CShapeDocument::editingChanged, this, [this](bool on) {
        m_pGrid->SetEditMode(on);
        Fill();
    });
    connect(&m_ViewState, &CViewState::changed, this, &CFretboardView::OnViewChanged);
}

void CFretboardView::RaiseTabPosition()
{
    m_LBLTabPos->raise();
    m_EDTTabPos->raise();
}

void CFretboardView::ApplyTexts(const QString& tabPosCaption, const QString& tabBackTip, const QString& tabForwardTip)
{
    m_LBLTabPos->setText(tabPosCaption);
    m_pGrid->TabForward()->UseBalloonTips();
    m_pGrid->TabForward()->SetTipText(tabForwardTip);
    m_pGrid->TabBack()->UseBalloonTips();
    m_pGrid->TabBack()->SetTipText(tabBackTip);
}

void CFretboardView::Hold(bool held)
{
    m_bHeld = held;
    if (!held) {
        Fill();
        m_pGrid->update();
    }
}

void CFretboardView::ShowColumns()
{
    const ViewStateValue& value = m_ViewState.Value();
    if (m_bHeld) {
        m_pGrid->ShowColumns(value.tabPos, value.visibleFrets);
        return;
    }
    // What sounds is named with the capo raising it; the cells show notes as the view spells them.
    const ShapeView& view = m_Document.View();
    const SoundingNames names = NameSounding(SoundingNotesOf(view, value.capo));
    const bool filling = m_bFilling;
    m_bFilling = true;
    m_pGrid->Show(view, value.tabPos, value.visibleFrets, value.NoteLabel(),
                  {.spelling = value.spelling, .capo = value.capo, .names = &names});
    m_bFilling = filling;
}

void CFretboardView::Fill()
{
    if (m_bHeld || m_bFilling)
        return;
    ShowColumns();
}

void CFretboardView::BindCommands(CCommandBindings& commands)
{
    commands.Bind(ID_MEN_CLEARROW, [this] { Clear(&CFretboardGrid::ClearFocusedString); });
    commands.Bind(ID_MEN_CLEARTAB, [this] { Clear(&CFretboardGrid::ClearFocusedColumn); });
    commands.Bind(ID_MEN_REFRESH, [this] {
        Fill();
        emit refreshed();
    });
}

void CFretboardView::Clear(bool (CFretboardGrid::*clear)(bool& changed))
{
    if (!m_Document.IsEditing())
        return;
    bool changed = false;
    if ((m_pGrid->*clear)(changed) && !changed)
        m_Document.NoteEdit();
}

void CFretboardView::OnShapeReplaced()
{
    // The fret columns start where the shape opens; the grid is filled once, below, not at the
    // view state's echo.
    m_bFilling = true;
    m_ViewState.SetTabPos(m_Document.Shape().GetTabPosStart());
    m_bFilling = false;
    // Only a shape put on view can bring another string count.
    const int strings = m_Document.View().StringCount();
    if (m_pGrid->StringCount() != strings) {
        m_pGrid->SetStringCount(strings);
        emit stringCountChanged();
    }
    Fill();
}

void CFretboardView::OnViewChanged(const ViewStateValue& before)
{
    const ViewStateValue& now = m_ViewState.Value();
    ShowTabPosText();
    const bool mirrored = now.leftHanded != before.leftHanded || now.flipped != before.flipped;
    if (mirrored)
        m_pGrid->SetView(now.leftHanded, now.flipped);
    // A shape being put on view, and the window's start-up, fill the grid themselves once
    // everything is in place.
    if (m_bFilling || m_bHeld)
        return;
    // Other columns re-lay the fret numbers, lines and arrows; other labels only refill the cells.
    if (mirrored || now.tabPos != before.tabPos || now.visibleFrets != before.visibleFrets) {
        ShowColumns();
        emit columnsChanged();
    } else {
        Fill();
    }
}

void CFretboardView::OnTabPosTyped()
{
    // The box is read as the C library reads numbers: "7 " and "7x" are 7; a number off the neck
    // is read as 0, and the box says so.
    m_ViewState.SetTabPos(ParseLeadingInt(ToUtf8(m_EDTTabPos->text())));
    ShowTabPosText();
}

void CFretboardView::ShowTabPosText()
{
    // What the user typed stays while it reads as the position on view ("7 " is 7).
    const int pos = m_ViewState.Value().tabPos;
    if (ParseLeadingInt(ToUtf8(m_EDTTabPos->text())) != pos)
        m_EDTTabPos->setText(QString::number(pos));
}
