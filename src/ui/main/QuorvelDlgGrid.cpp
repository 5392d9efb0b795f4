#include "ui/main/QuorvelDlg.h"

#include "ui/commands/SongCommands.h"

#include "model/NoteSpelling.h"
#include "ui/views/ChordBrowserView.h"
#include "ui/views/ShapeAttributesView.h"

#include "model/ShapeView.h"
#include "resources/CommandIds.h"
#include "util/DecimalText.h"

#include <QCheckBox>
#include <QComboBox>
#include "ui/controls/ColorStatic.h"
#include "ui/controls/ShadeButtonST.h"
#include "ui/controls/Utf8Text.h"
#include "ui/dialogs/SongDlg.h"
#include "ui/main/FretboardGrid.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <string>

namespace {

// The tab position edit is read as the C library reads numbers: "7 " and "7x" are 7.
int ReadInt(const QLineEdit* edit)
{
    return ParseLeadingInt(ToUtf8(edit->text()));
}

} // namespace

void CQuorvelDlg::OnEditingChanged(bool on)
{
    SetCommandChecked(ID_MEN_EDITMODE, on);
    SetCommandEnabled(ID_MEN_CLEARROW, on);
    SetCommandEnabled(ID_MEN_CLEARTAB, on);
    m_pGrid->SetEditMode(on);
    m_pBrowser->SetSpelling(GetNoteSpelling());
    // Browsing the chord list would replace the shape being edited.
    m_pBrowser->SetBrowsingEnabled(!on);
    update();
    Refresh();
}

void CQuorvelDlg::OnShapeChanged(CShapeDocument::Change change)
{
    switch (change) {
    case CShapeDocument::Change::Replaced:
        // The attributes view has filled its fields; the fret columns start where the shape
        // opens.
        m_bUpdating = true;
        SetTabPos(m_Document.Shape().GetTabPosStart());
        m_bUpdating = false;
        m_pBrowser->SetSpelling(GetNoteSpelling());
        FitGridToStrings();
        Refresh();
        UpdateCaption();
        break;
    case CShapeDocument::Change::Cells:
        // The grid shows the typed cell already.
        FollowShapeTuning();
        UpdateCaption();
        break;
    case CShapeDocument::Change::Attributes:
        // The fields show the edit already; the base-note cells follow it.
        m_pBrowser->SetSpelling(GetNoteSpelling());
        Refresh();
        break;
    }
}

void CQuorvelDlg::ChangeView(const std::function<void(ViewStateValue&)>& change)
{
    ViewStateValue value = m_ViewState.Value();
    change(value);
    m_ViewState.Set(value);
}

void CQuorvelDlg::OnViewChanged(const ViewStateValue& before)
{
    const ViewStateValue& now = m_ViewState.Value();
    m_Settings.Change([this](CProgramSettings& settings) { m_ViewState.StoreSettings(settings); });
    ShowCheckMarks();
    ShowTabPosText();
    const bool mirrored = now.leftHanded != before.leftHanded || now.flipped != before.flipped;
    if (mirrored)
        ApplyFretboardView();
    if (now.spelling != before.spelling) {
        m_pBrowser->SetSpelling(now.spelling);
        m_pSongs->FollowSpelling(now.spelling);
        // The name label of a listed entry is the box's own name, spelled anew.
        if (!IsEditMode() && m_pBrowser->ShownEntry() >= 0)
            m_pAttributes->ShowListedName(m_pBrowser->ShownName());
    }
    // A shape being put on view, and settings being taken over, lay out and fill the grid
    // themselves once everything is in place.
    if (m_bUpdating)
        return;
    // Other columns re-lay the fret numbers, lines and arrows; other labels only refill the cells.
    if (mirrored || now.tabPos != before.tabPos || now.visibleFrets != before.visibleFrets)
        LayoutFretArea();
    else
        UpdateGrid();
}

void CQuorvelDlg::ShowTabPosText()
{
    // What the user typed stays while it reads as the position on view ("7 " is 7).
    const int pos = m_ViewState.Value().tabPos;
    if (ParseLeadingInt(ToUtf8(m_EDTTabPos->text())) != pos)
        m_EDTTabPos->setText(QString::number(pos));
}

void CQuorvelDlg::ShowGrid()
{
    const ShapeView& view = m_Document.View();
    const int tabPos = m_ViewState.Value().tabPos;
    const SoundingNames names = NamesOfWhatSounds(view);
    m_pGrid->Show(view, tabPos, VisibleTabs(), m_ViewState.Value().NoteLabel(), DisplayOfNotes(&names));
}

void CQuorvelDlg::FitGridToStrings()
{
    // Only a shape put on view can bring another string count.
    const int strings = m_Document.View().StringCount();
    if (m_pGrid->StringCount() == strings)
        return;
    m_pGrid->SetStringCount(strings);
    FitToStringRows();
}

void CQuorvelDlg::UpdateGrid()
{
    // Start-up fills the grid once, when the first shape and mode are in place.
    if (m_bUpdating || m_bStarting)
        return;
    m_bUpdating = true;
    ShowGrid();
    m_bUpdating = false;
}

void CQuorvelDlg::OnMarkEdited(int string, int fret, const QString& text)
{
    if (m_bUpdating)
        return;
    m_Document.SetMark(string, fret, ToUtf8(text));
}

void CQuorvelDlg::OnTuningEdited(int string, const QString& text)
{
    if (m_bUpdating)
        return;
    m_Document.SetTuning(string, ToUtf8(text));
    // A typed tuning is the one the user works in from now on.
    m_Instrument.KeepTypedTuning();
}

void CQuorvelDlg::OnClearString()
{
    if (!IsEditMode())
        return;
    // Clearing cells that were already empty is still an edit of the grid.
    bool changed = false;
    if (m_pGrid->ClearFocusedString(changed) && !changed)
        m_Document.NoteEdit();
}

void CQuorvelDlg::OnClearTab()
{
    if (!IsEditMode())
        return;
    bool changed = false;
    if (m_pGrid->ClearFocusedColumn(changed) && !changed)
        m_Document.NoteEdit();
}

void CQuorvelDlg::Refresh()
{
    UpdateGrid();
    FollowShapeTuning();
}

void CQuorvelDlg::SetTabPos(int pos)
{
    m_ViewState.SetTabPos(pos);
}

void CQuorvelDlg::OnTabBack()
{
    const int pos = m_ViewState.Value().tabPos;
    if (pos > 0)
        SetTabPos(pos - 1);
}

void CQuorvelDlg::OnTabForward()
{
    const int pos = m_ViewState.Value().tabPos;
    if (pos < m_ViewState.Value().LastTabPos())
        SetTabPos(pos + 1);
}

void CQuorvelDlg::OnEnChangeTabPos()
{
    // A number off the neck is read as 0, and the box says so.
    SetTabPos(ReadInt(m_EDTTabPos));
    ShowTabPosText();
}

void CQuorvelDlg::LayoutFretArea()
{
    // The fret numbers, the lines and the arrows follow the columns the grid shows.
    if (m_bStarting)
        m_pGrid->ShowColumns(m_ViewState.Value().tabPos, VisibleTabs());
    else
        ShowGrid();
    const int right = VisibleTabs() >= 8 ? m_pGrid->RightEdge() : m_pBrowser->ControlsRight();
    m_pClient->setFixedWidth(right + 15);
    // The client area is sized here and nowhere else, so its size handling follows at once,
    // whether or not the window is shown yet.
    OnSize(m_pClient->width(), m_pClient->height());
    // More visible frets widen the window; its right edge, with the close box, must stay
    // reachable.
    if (isVisible()) {
        adjustSize();
        KeepOnScreen();
    }
    update();
}

void CQuorvelDlg::ApplyFretboardView()
{
    m_pGrid->SetView(m_ViewState.Value().leftHanded, m_ViewState.Value().flipped);
    update();
}
