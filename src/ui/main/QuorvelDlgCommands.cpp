#include "ui/main/QuorvelDlg.h"
#include "ui/views/ShapeAttributesView.h"

#include "resources/CommandIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include "ui/controls/ColorStatic.h"
#include "ui/controls/ShadeButtonST.h"
#include "ui/main/FretboardGrid.h"
#include "ui/views/ChordBrowserView.h"

void CQuorvelDlg::OnEditMode()
{
    if (!QuerySave())
        return;
    const bool on = !IsEditMode();
    SetCommandChecked(ID_MEN_EDITMODE, on);
    SetCommandEnabled(ID_MEN_CLEARROW, on);
    SetCommandEnabled(ID_MEN_CLEARTAB, on);
    SetEditMode(on);
}

void CQuorvelDlg::SetEditMode(bool on)
{
    const int entryBeforeEditing = m_pBrowser->ShownEntry();
    if (on) {
        ChangeView([](ViewStateValue& view) { view.showNotes = false; });
        // Editing starts from the stored shape, not from a display moved to another base note.
        if (!m_Document.FilePath().isEmpty())
            OpenFile(m_Document.FilePath());
    }
    const bool restore = !on && IsEditMode() && !m_Document.IsModified() && m_nEntryBeforeEditing >= 0;
    const int restoredEntry = m_nEntryBeforeEditing;
    m_nEntryBeforeEditing = on ? entryBeforeEditing : -1;
    m_Document.SetEditing(on);

    m_pGrid->SetEditMode(on);
    m_pBrowser->SetSpelling(GetNoteSpelling());

    // Browsing the chord list would replace the shape being edited.
    m_pBrowser->SetBrowsingEnabled(!on);
    update();
    Refresh();
    // Left without a change: the entry that was on view before, exactly as it was shown.
    if (restore)
        OpenBoxEntry(restoredEntry);
}
