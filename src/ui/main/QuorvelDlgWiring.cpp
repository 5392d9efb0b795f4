#include "ui/main/QuorvelDlg.h"

#include "resources/CommandIds.h"
#include "ui/controls/ShadeButtonST.h"
#include "ui/main/FretboardGrid.h"
#include "ui/main/WindowPrompt.h"
#include "ui/views/ChordBrowserView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// Every connection between the window's parts, in one place. Edits go one way: from the views
// to the document, the view state and the controllers; what they announce fills the views.
void CQuorvelDlg::Wire()
{
    // The fretboard and the attribute fields: the user's edits of the shape and the view.
    connect(m_pGrid, &CFretboardGrid::markEdited, this, &CQuorvelDlg::OnMarkEdited);
    connect(m_pGrid, &CFretboardGrid::tuningEdited, this, &CQuorvelDlg::OnTuningEdited);
    connect(m_pGrid, &CFretboardGrid::tabPosChanged, this, [this](int pos) { m_ViewState.SetTabPos(pos); });
    connect(m_EDTTabPos, &QLineEdit::textChanged, this, [this] { OnEnChangeTabPos(); });
    // The shape's attributes are part of the shape: each edit goes to the document at once, so
    // that a change is asked about before it would be lost and Save writes what the fields show.
    // Only the user's own edits count, not the window filling the fields.
    connect(m_CHKMoveable, &QCheckBox::clicked, this, [this] { OnAttributesEdited(); });
    connect(m_EDTChordName, &QLineEdit::textEdited, this, [this] { OnAttributesEdited(); });
    connect(m_EDTBaseNote, &QLineEdit::textEdited, this, [this] { OnAttributesEdited(); });
    connect(m_CBBDifficulty, &QComboBox::activated, this, [this] { OnAttributesEdited(); });
    connect(m_CHKIsScale, &QCheckBox::clicked, this, [this] { OnAttributesEdited(); });
    connect(m_BTNOptions, &QPushButton::clicked, this, [this] { OnCommand(ID_MEN_OPTIONS); });

    // The document and the view state: every view follows them.
    connect(&m_ViewState, &CViewState::changed, this, &CQuorvelDlg::OnViewChanged);
    connect(&m_Document, &CShapeDocument::shapeChanged, this, &CQuorvelDlg::OnShapeChanged);
    connect(&m_Document, &CShapeDocument::fileChanged, this, [this] { UpdateCaption(); });

    // The chord browser and the chord list.
    connect(m_pBrowser, &CChordBrowserView::baseNoteChosen, this, &CQuorvelDlg::OnBaseNoteButton);
    connect(m_pBrowser, &CChordBrowserView::rowChosen, this, &CQuorvelDlg::OpenBoxEntry);
    connect(&m_ChordList, &CChordListController::listReady, this, &CQuorvelDlg::ShowChordList);

    // Playback: the sounding cells, the play buttons' state and the player's errors.
    connect(&m_Playback, &CPlaybackController::cellSounding, m_pGrid, &CFretboardGrid::ColourCell);
    connect(&m_Playback, &CPlaybackController::failed, this, [this](midi::CMIDIPlayer::EMessage message) {
        const QString text = message == midi::CMIDIPlayer::EMessage::NoMIDIDevice     ? m_sTNoMIDIDevice
                             : message == midi::CMIDIPlayer::EMessage::PlaybackFailed ? m_sTPlaybackFailed
                                                                                       : m_sTMIDIDeviceChangeFailed;
        Prompt().ShowError(this, m_sTError, text);
    });
    connect(&m_Playback, &CPlaybackController::readyChanged, this, [this](bool ready) {
        m_BTNPlayNotes->setEnabled(ready);
        m_BTNPlayChord->setEnabled(ready);
    });
    connect(m_BTNPlayNotes, &QPushButton::clicked, this, [this] { OnPlayNotes(); });
    connect(m_BTNPlayChord, &QPushButton::clicked, this, [this] { OnPlayChord(); });
}
