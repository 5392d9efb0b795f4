#pragma once

#include <QObject>

class CChordBrowserView;
class CChordBrowsing;
class CCommandBindings;
class CFileCommands;
class CShapeDocument;
class CViewState;

// Edit mode: Edit > Edit mode switches between browsing the chord list and editing the shape on
// view. Editing starts from the stored shape; leaving it without a change shows the list's entry
// that was on view before, exactly as it was shown. The document announces the mode, and the
// views and the menu follow it.
class CEditMode : public QObject {
    Q_OBJECT

public:
    CEditMode(CShapeDocument& document, CViewState& viewState, CFileCommands& files, CChordBrowsing& browsing,
              const CChordBrowserView& browser);

    // Edit > Edit mode, with its check mark.
    void BindCommands(CCommandBindings& commands);
    // The command: after the save prompt, the mode switched.
    void OnEditMode();
    void SetEditMode(bool on);
    // Anything else was put on view or saved: leaving edit mode keeps what is on view.
    void ForgetEntryBeforeEditing() { m_nEntryBeforeEditing = -1; }

private:
    CShapeDocument& m_Document;
    CViewState& m_ViewState;
    CFileCommands& m_Files;
    CChordBrowsing& m_Browsing;
    const CChordBrowserView& m_Browser;
    // The entry on view when edit mode began (editing starts from the stored shape, which a
    // moveable entry may show elsewhere); -1 once anything else was put on view or saved.
    int m_nEntryBeforeEditing = -1;
};
