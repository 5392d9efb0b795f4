#include "ui/commands/VoicingCommands.h"

#include "library/ChordKeeper.h"
#include "model/VoicingShape.h"
#include "resources/CommandIds.h"
#include "settings/StorageFolders.h"
#include "ui/controllers/PlaybackController.h"
#include "ui/controls/CommandBindings.h"
#include "ui/controls/ScreenPlacement.h"
#include "ui/controls/Utf8Text.h"
#include "ui/dialogs/VoicingsDlg.h"
#include "ui/document/SettingsRecord.h"
#include "ui/document/ShapeDocument.h"
#include "ui/document/ViewState.h"
#include "ui/controls/WindowPrompt.h"
#include "util/TextEncoding.h"

namespace {

bool SameMarksAndTuning(const CChordShape& a, const CChordShape& b)
{
    for (int s = 0; s < kStringCount; ++s) {
        if (a.TuningName(s) != b.TuningName(s))
            return false;
        for (int f = 0; f < kFretCount; ++f) {
            if (a.GetMark(s, f) != b.GetMark(s, f))
                return false;
        }
    }
    return true;
}

} // namespace

CVoicingCommands::CVoicingCommands(CommandHost host, CShapeDocument& document, const CViewState& viewState,
                                   const CSettingsRecord& settings, CPlaybackController& playback, Hooks hooks)
    : m_Host(std::move(host)), m_Document(document), m_ViewState(viewState), m_Settings(settings),
      m_Playback(playback), m_Hooks(std::move(hooks))
{
}

void CVoicingCommands::BindCommands(CCommandBindings& commands)
{
    commands.Bind(ID_MEN_FINDVOICINGS, [this] { OnFindVoicings(); });
}

void CVoicingCommands::ApplyTexts(const LanguageTextOf& text)
{
    m_sTError = text(ELanguageText::FrmMain_m_sTError);
    if (m_pDialog)
        m_pDialog->ApplyTexts(m_Host.languageFile(), m_Host.fontSettings());
}

void CVoicingCommands::OnFindVoicings()
{
    if (!m_pDialog) {
        m_pDialog = new CVoicingsDlg(m_Host.owner);
        connect(m_pDialog, &CVoicingsDlg::voicingChosen, this, [this] { ShowChosenVoicing(); });
        connect(m_pDialog, &CVoicingsDlg::playRequested, this, [this](bool chord) { OnPlayVoicing(chord); });
        connect(m_pDialog, &CVoicingsDlg::keepRequested, this, [this] { OnKeepVoicing(); });
        m_pDialog->ApplyTexts(m_Host.languageFile(), m_Host.fontSettings());
        PlaceBesideWindow(m_pDialog);
    }
    FollowShapeTuning();
    m_pDialog->show();
    m_pDialog->raise();
    m_pDialog->activateWindow();
}

StringPitches CVoicingCommands::TuningToVoice(const CChordShape& shape)
{
    const Instrument& instrument = shape.GetInstrument();
    StringPitches pitches = shape.TuningPitches();
    for (int s = 0; s < instrument.StringCount(); ++s) {
        if (pitches[static_cast<size_t>(s)] < 0)
            pitches[static_cast<size_t>(s)] = instrument.StandardPitch(s);
    }
    return pitches;
}

void CVoicingCommands::FollowShapeTuning()
{
    if (m_pDialog)
        m_pDialog->SetInstrument(m_Document.Shape().GetInstrument(), TuningToVoice(m_Document.Shape()));
}

bool CVoicingCommands::ShowChosenVoicing()
{
    const Voicing* voicing = m_pDialog ? m_pDialog->CurrentVoicing() : nullptr;
    if (!voicing || !m_pDialog->Chord())
        return false;
    return ShowVoicing(*voicing, *m_pDialog->Chord());
}

bool CVoicingCommands::ShowVoicing(const Voicing& voicing, const ChordName& chord)
{
    if (!m_Hooks.querySave())
        return false;
    // Shown like a chord picked from the list, but with no file behind it: Save asks for one.
    m_Document.ShowUnsaved(VoicingChordShape(voicing, chord, m_Document.Shape(), m_ViewState.Value().visibleFrets));
    m_Hooks.shownUnsaved();
    return true;
}

void CVoicingCommands::OnPlayVoicing(bool chord)
{
    if (!ShowChosenVoicing())
        return;
    // It sounds as the window's buttons play it, and not while they are greyed by a playing
    // still running or a port that failed to open.
    if (m_Playback.IsReady())
        m_Playback.Play(m_Document.View(), m_Settings.Value(), chord);
}

QString CVoicingCommands::OnKeepVoicing()
{
    const Voicing* voicing = m_pDialog ? m_pDialog->CurrentVoicing() : nullptr;
    if (!voicing || !m_pDialog->Chord())
        return {};
    const ChordName& chord = *m_pDialog->Chord();
    const CProgramSettings& settings = m_Settings.Value();
    CChordShape shape = VoicingChordShape(*voicing, chord, m_Document.Shape(), m_ViewState.Value().visibleFrets);
    shape.Table().SetCharset(ResolveCharset(settings.m_nCharset));

    const std::string folder = UserChordDir();
    KeptChord kept;
    if (!folder.empty() && CreateUserChordDir()) {
        // The new name must differ from every name the chord list shows, at any base note.
        const auto listed = m_Hooks.listEverything();
        kept = KeepChordShape(folder, chord.Text(), chord.root, shape, listed, settings.m_bSaveBinary);
    }
    if (kept.outcome == KeptChord::Outcome::Failed) {
        m_Host.prompt().ShowError(m_pDialog, m_sTError,
                                  QStringLiteral("%1\n\n%2").arg(m_pDialog->NotKeptText(), FromUtf8(folder)));
        return {};
    }
    const QString path = FromUtf8(kept.strPath);
    if (kept.outcome == KeptChord::Outcome::AlreadyListed) {
        m_pDialog->ShowAlreadyListed(FromUtf8(kept.strDisplay));
    } else {
        m_pDialog->ShowKept(path);
        // The voicing still on view, unchanged and where it was found, is now that file: the
        // caption names it and Save writes there. A moveable one is stored lower on the neck and
        // opens there at its own root, so it stays an unsaved shape here.
        if (!m_Document.IsModified() && m_Document.FilePath().isEmpty() && !shape.IsMoveable()
            && SameMarksAndTuning(m_Document.Shape(), shape)) {
            m_Document.AdoptFile(path, kept.strName);
        }
    }
    // The list is made again with the new entry in it, showing the entry that holds the voicing;
    // the shape on view stays.
    m_Hooks.rebuildList(FromUtf8(kept.strDisplay));
    return path;
}
