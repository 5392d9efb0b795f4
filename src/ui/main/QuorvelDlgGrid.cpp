#include "ui/main/QuorvelDlg.h"

#include "ui/commands/SongCommands.h"
#include "ui/views/ChordBrowserView.h"
#include "ui/views/FretboardView.h"
#include "ui/views/ShapeAttributesView.h"

#include "resources/CommandIds.h"

void CQuorvelDlg::OnEditingChanged(bool on)
{
    SetCommandChecked(ID_MEN_EDITMODE, on);
    SetCommandEnabled(ID_MEN_CLEARROW, on);
    SetCommandEnabled(ID_MEN_CLEARTAB, on);
    m_pBrowser->SetSpelling(GetNoteSpelling());
    // Browsing the chord list would replace the shape being edited.
    m_pBrowser->SetBrowsingEnabled(!on);
    update();
    FollowShapeTuning();
}

void CQuorvelDlg::OnShapeChanged(CShapeDocument::Change change)
{
    // The fretboard and the attributes view follow the document themselves.
    switch (change) {
    case CShapeDocument::Change::Replaced:
        m_pBrowser->SetSpelling(GetNoteSpelling());
        FollowShapeTuning();
        UpdateCaption();
        break;
    case CShapeDocument::Change::Cells:
        FollowShapeTuning();
        UpdateCaption();
        break;
    case CShapeDocument::Change::Attributes:
        m_pBrowser->SetSpelling(GetNoteSpelling());
        FollowShapeTuning();
        break;
    }
}

void CQuorvelDlg::OnViewChanged(const ViewStateValue& before)
{
    const ViewStateValue& now = m_ViewState.Value();
    m_Settings.Change([this](CProgramSettings& settings) { m_ViewState.StoreSettings(settings); });
    ShowCheckMarks();
    if (now.leftHanded != before.leftHanded || now.flipped != before.flipped)
        update();
    if (now.spelling != before.spelling) {
        m_pBrowser->SetSpelling(now.spelling);
        m_pSongs->FollowSpelling(now.spelling);
        // The name label of a listed entry is the box's own name, spelled anew.
        if (!IsEditMode() && m_pBrowser->ShownEntry() >= 0)
            m_pAttributes->ShowListedName(m_pBrowser->ShownName());
    }
}

void CQuorvelDlg::LayoutFretArea()
{
    m_pFretboard->ShowColumns();
    FitFretAreaWidth();
}

void CQuorvelDlg::FitFretAreaWidth()
{
    // The window is as wide as the fret area's columns need, and no narrower than the browser.
    const int right = m_ViewState.Value().visibleFrets >= 8 ? m_pFretboard->Grid().RightEdge()
                                                           : m_pBrowser->ControlsRight();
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
