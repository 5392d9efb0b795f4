#include "ui/main/QuorvelDlg.h"

#include "resources/CommandIds.h"
#include "ui/commands/CopyCommands.h"
#include "ui/commands/ExportCommands.h"
#include "ui/commands/HelpMenu.h"
#include "ui/commands/SongCommands.h"
#include "ui/commands/VoicingCommands.h"
#include "ui/controls/ShadeButtonST.h"
#include "ui/controls/FontSettings.h"
#include "ui/dialogs/InstrumentDlg.h"
#include "ui/views/FretboardView.h"
#include "ui/controls/WindowPrompt.h"
#include "ui/views/ChordBrowserView.h"
#include "ui/views/PlayBarView.h"
#include "ui/views/ShapeAttributesView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// Every connection between the window's parts, in one place. Edits go one way: from the views
// to the document, the view state and the controllers; what they announce fills the views.
void CQuorvelDlg::Wire()
{
    // The commands of the parts that own what they change, with their check marks.
    m_ViewState.BindCommands(m_Bindings);
    m_Settings.BindCommands(m_Bindings);
    m_pAttributes->BindCommands(m_Bindings);
    m_pPlayBar->BindCommands(m_Bindings);
    m_pFretboard->BindCommands(m_Bindings);
    m_Files.BindCommands(m_Bindings);
    m_pChordBrowsing->BindCommands(m_Bindings);
    m_Instrument.BindCommands(m_Bindings);
    m_pEditMode->BindCommands(m_Bindings);
    m_Bindings.Bind(ID_MEN_QUIT, [this] { OnFileQuit(); });
    CreateCommandParts();
    m_pCopies->BindCommands(m_Bindings);
    m_pExports->BindCommands(m_Bindings);
    m_pVoicings->BindCommands(m_Bindings);
    m_pSongs->BindCommands(m_Bindings);
    m_pHelp->BindCommands(m_Bindings);

    // The fretboard hands its edits to the document and the view state and follows them itself;
    // the window makes room for what it shows, and a typed tuning is the one worked in.
    connect(m_pFretboard, &CFretboardView::tuningTyped, &m_Instrument, &CInstrumentChoice::KeepTypedTuning);
    connect(m_pFretboard, &CFretboardView::stringCountChanged, this, &CQuorvelDlg::FitToStringRows);
    connect(m_pFretboard, &CFretboardView::columnsChanged, this, &CQuorvelDlg::FitFretAreaWidth);
    connect(m_pFretboard, &CFretboardView::refreshed, this, &CQuorvelDlg::FollowShapeTuning);
    // The shape's attributes view hands its edits to the document and follows it itself; the
    // menu offers a found name while the view can take one.
    connect(m_pAttributes, &CShapeAttributesView::foundNameUsable, this,
            [this](bool usable) { SetCommandEnabled(ID_MEN_USENAME, usable); });

    // The document and the view state: every view follows them.
    connect(&m_ViewState, &CViewState::changed, this, &CQuorvelDlg::OnViewChanged);
    connect(&m_Document, &CShapeDocument::shapeChanged, this, &CQuorvelDlg::OnShapeChanged);
    connect(&m_Document, &CShapeDocument::fileChanged, this, [this] { UpdateCaption(); });
    connect(&m_Document, &CShapeDocument::editingChanged, this, &CQuorvelDlg::OnEditingChanged);

    // The file commands, edit mode and the instrument choice. A shape put on view other than
    // from the list's box leaves the box without a selection, and leaving edit mode then keeps it.
    connect(&m_Files, &CFileCommands::editModeWanted, m_pEditMode.get(), &CEditMode::OnEditMode);
    connect(&m_Files, &CFileCommands::shapeReplaced, this, [this] {
        m_pBrowser->ShowEntry(-1);
        m_pEditMode->ForgetEntryBeforeEditing();
        update();
    });
    connect(&m_Files, &CFileCommands::saved, m_pEditMode.get(), &CEditMode::ForgetEntryBeforeEditing);
    m_Files.SetSongOpener([this](const QString& path) { return m_pSongs->OpenSong(path); });
    connect(&m_Instrument, &CInstrumentChoice::listWanted, m_pChordBrowsing.get(), &CChordBrowsing::Update);
    connect(&m_Instrument, &CInstrumentChoice::captionChanged, this, &CQuorvelDlg::UpdateCaption);
    m_Instrument.SetDialogRunner(
        [this](CInstrumentDlg& dialog) { return dialog.RunModal(m_pFontSettings.get(), m_strLanguageFile); });

    // The chord browser and the chord list.
    connect(m_pBrowser, &CChordBrowserView::baseNoteChosen, m_pChordBrowsing.get(), &CChordBrowsing::OnBaseNoteButton);
    connect(m_pBrowser, &CChordBrowserView::rowChosen, m_pChordBrowsing.get(), &CChordBrowsing::OpenEntry);
    connect(&m_ChordList, &CChordListController::listReady, m_pChordBrowsing.get(), &CChordBrowsing::ShowList);
    connect(m_pChordBrowsing.get(), &CChordBrowsing::listShown, m_pEditMode.get(), &CEditMode::ForgetEntryBeforeEditing);

    // The settings: each part follows the sections it uses, whoever changed them (Options, the
    // menu, the start-up).
    connect(&m_Settings, &CSettingsRecord::changed, &m_ViewState, [this](SettingsSection section) {
        if (section == SettingsSection::View)
            m_ViewState.TakeSettings(Settings());
    });
    connect(&m_Settings, &CSettingsRecord::changed, &m_Playback, [this](SettingsSection section) {
        if (section == SettingsSection::Playback)
            m_Playback.ApplyPort(Settings().m_nCurMIDIDevice, Settings().m_nMIDIInstrument);
    });
    connect(&m_Settings, &CSettingsRecord::changed, &m_Document, [this](SettingsSection section) {
        if (section == SettingsSection::ChordList || section == SettingsSection::Saving)
            m_Document.SetFileOptions(Settings().m_nCharset, Settings().m_bSaveBinary);
    });
    // The list is made again around the entry on view (a charset read anew renames entries).
    connect(&m_Settings, &CSettingsRecord::changed, &m_ChordList, [this](SettingsSection section) {
        if (section == SettingsSection::ChordList)
            m_pChordBrowsing->UpdateAroundShownEntry();
    });
    connect(&m_Settings, &CSettingsRecord::changed, this, [this](SettingsSection section) {
        if (section == SettingsSection::Recent) {
            m_Files.ShowRecentFiles(m_pRecentMenu);
            ShowCheckMarks();
        } else if (section == SettingsSection::Font && !m_bUpdating) {
            FollowFontSettings();
        }
    });

    // Playback: the play bar plays the shape on view with the settings as they stand; the
    // sounding cells, the play buttons' state and the player's errors.
    connect(m_pPlayBar, &CPlayBarView::playNotes, this, [this] { m_Playback.Play(m_Document.View(), Settings(), false); });
    connect(m_pPlayBar, &CPlayBarView::playChord, this, [this] { m_Playback.Play(m_Document.View(), Settings(), true); });
    connect(m_pPlayBar, &CPlayBarView::options, this, [this] { OnCommand(ID_MEN_OPTIONS); });
    connect(&m_Playback, &CPlaybackController::readyChanged, m_pPlayBar, &CPlayBarView::SetPlayEnabled);
    connect(&m_Playback, &CPlaybackController::cellSounding, &m_pFretboard->Grid(), &CFretboardGrid::ColourCell);
    connect(&m_Playback, &CPlaybackController::failed, this, [this](midi::CMIDIPlayer::EMessage message) {
        const QString text = message == midi::CMIDIPlayer::EMessage::NoMIDIDevice     ? m_sTNoMIDIDevice
                             : message == midi::CMIDIPlayer::EMessage::PlaybackFailed ? m_sTPlaybackFailed
                                                                                       : m_sTMIDIDeviceChangeFailed;
        Prompt().ShowError(this, m_sTError, text);
    });
}

void CQuorvelDlg::CreateCommandParts()
{
    const CommandHost host {
        .owner = this,
        .prompt = [this]() -> CWindowPrompt& { return Prompt(); },
        .fontSettings = [this] { return m_pFontSettings.get(); },
        .languageFile = [this] { return m_strLanguageFile; },
        .programDir = [this] { return m_strProgramDir; },
    };
    // Keeping a chord lists every entry of the folders and filter the settings have now.
    const auto listEverything = [this] {
        m_pChordBrowsing->ApplySettings();
        return m_ChordList.ListEverything();
    };
    m_pCopies = std::make_unique<CCopyCommands>(m_Document, m_ViewState);
    m_pExports = std::make_unique<CExportCommands>(
        host, CExportCommands::Sources {.document = m_Document,
                                        .viewState = m_ViewState,
                                        .settings = m_Settings,
                                        .chordList = m_ChordList,
                                        .attributes = *m_pAttributes,
                                        .copies = *m_pCopies,
                                        .chordFolder = [this] { return m_pChordBrowsing->ChordFolder(); }});
    // A voicing on view goes through the save prompt and leaves no entry of the list on view.
    m_pVoicings = std::make_unique<CVoicingCommands>(
        host, m_Document, m_ViewState, m_Settings, m_Playback,
        CVoicingCommands::Hooks {.querySave = [this] { return m_Files.QuerySave(); },
                                 .shownUnsaved =
                                     [this] {
                                         m_pBrowser->ShowEntry(-1);
                                         m_pEditMode->ForgetEntryBeforeEditing();
                                     },
                                 .listEverything = listEverything,
                                 .rebuildList = [this](const QString& name) { m_pChordBrowsing->Update(name, false); }});
    m_pSongs = std::make_unique<CSongCommands>(
        host, m_Document, m_ViewState, m_Settings, *m_pExports, *m_pVoicings,
        CSongCommands::Hooks {.runCommand = [this](int id) { OnCommand(id); },
                              .listEverything = listEverything,
                              .rebuildList = [this] { m_pChordBrowsing->UpdateAroundShownEntry(); }});
    m_pHelp = std::make_unique<CHelpMenu>(host, m_Document);
}

void CQuorvelDlg::FollowShapeTuning()
{
    m_pVoicings->FollowShapeTuning();
    m_pSongs->FollowShapeTuning();
}
