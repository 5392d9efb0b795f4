#include "ui/commands/EditMode.h"

#include "resources/CommandIds.h"
#include "ui/commands/ChordBrowsing.h"
#include "ui/commands/FileCommands.h"
#include "ui/controls/CommandBindings.h"
#include "ui/document/ShapeDocument.h"
#include "ui/document/ViewState.h"
#include "ui/views/ChordBrowserView.h"

CEditMode::CEditMode(CShapeDocument& document, CViewState& viewState, CFileCommands& files, CChordBrowsing& browsing,
                     const CChordBrowserView& browser)
    : m_Document(document), m_ViewState(viewState), m_Files(files), m_Browsing(browsing), m_Browser(browser)
{
}

void CEditMode::BindCommands(CCommandBindings& commands)
{
    commands.Bind(ID_MEN_EDITMODE, [this] { OnEditMode(); }, [this] { return m_Document.IsEditing(); });
}

void CEditMode::OnEditMode()
{
    if (!m_Files.QuerySave())
        return;
    SetEditMode(!m_Document.IsEditing());
}

void CEditMode::SetEditMode(bool on)
{
    const int entryBeforeEditing = m_Browser.ShownEntry();
    if (on) {
        ViewStateValue view = m_ViewState.Value();
        view.showNotes = false;
        m_ViewState.Set(view);
        // Editing starts from the stored shape, not from a display moved to another base note.
        if (!m_Document.FilePath().isEmpty())
            m_Files.OpenFile(m_Document.FilePath());
    }
    const bool restore = !on && m_Document.IsEditing() && !m_Document.IsModified() && m_nEntryBeforeEditing >= 0;
    const int restoredEntry = m_nEntryBeforeEditing;
    m_nEntryBeforeEditing = on ? entryBeforeEditing : -1;
    // The views and the menu follow the document's announcement.
    m_Document.SetEditing(on);
    // Left without a change: the entry that was on view before, exactly as it was shown.
    if (restore)
        m_Browsing.OpenEntry(restoredEntry);
}
