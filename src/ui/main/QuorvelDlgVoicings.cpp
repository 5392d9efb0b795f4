#include "ui/main/QuorvelDlg.h"

#include "library/ChordKeeper.h"
#include "library/UserChordList.h"
#include "model/VoicingShape.h"
#include "settings/StorageFolders.h"
#include "ui/controls/ScreenPlacement.h"
#include "ui/controls/ShadeButtonST.h"
#include "ui/controls/Utf8Text.h"
#include "ui/dialogs/SongDlg.h"
#include "ui/views/ChordBrowserView.h"
#include "ui/dialogs/VoicingsDlg.h"
#include "ui/controls/WindowPrompt.h"
#include "util/TextEncoding.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QScreen>

#include <algorithm>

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

void CQuorvelDlg::OnFindVoicings()
{
    if (!m_pVoicingsDlg) {
        m_pVoicingsDlg = new CVoicingsDlg(this);
        connect(m_pVoicingsDlg, &CVoicingsDlg::voicingChosen, this, [this] { ShowChosenVoicing(); });
        connect(m_pVoicingsDlg, &CVoicingsDlg::playRequested, this, [this](bool chord) { OnPlayVoicing(chord); });
        connect(m_pVoicingsDlg, &CVoicingsDlg::keepRequested, this, [this] { OnKeepVoicing(); });
        UpdateVoicingsTexts();
        PlaceBesideWindow(m_pVoicingsDlg);
    }
    FollowShapeTuning();
    m_pVoicingsDlg->show();
    m_pVoicingsDlg->raise();
    m_pVoicingsDlg->activateWindow();
}

void CQuorvelDlg::FollowShapeTuning()
{
    if (!m_pVoicingsDlg && !m_pSongDlg)
        return;
    const CChordShape& shape = m_Document.Shape();
    const Instrument& instrument = shape.GetInstrument();
    StringPitches pitches = shape.TuningPitches();
    // A string whose tuning cell names no note is searched as the standard tuning has it.
    for (int s = 0; s < instrument.StringCount(); ++s) {
        if (pitches[static_cast<size_t>(s)] < 0)
            pitches[static_cast<size_t>(s)] = instrument.StandardPitch(s);
    }
    if (m_pVoicingsDlg)
        m_pVoicingsDlg->SetInstrument(instrument, pitches);
    if (m_pSongDlg)
        m_pSongDlg->SetInstrument(instrument, pitches);
}

void CQuorvelDlg::UpdateVoicingsTexts()
{
    if (m_pVoicingsDlg)
        m_pVoicingsDlg->ApplyTexts(m_strLanguageFile, m_pFontSettings.get());
}

bool CQuorvelDlg::ShowChosenVoicing()
{
    const Voicing* voicing = m_pVoicingsDlg ? m_pVoicingsDlg->CurrentVoicing() : nullptr;
    if (!voicing || !m_pVoicingsDlg->Chord())
        return false;
    return ShowVoicing(*voicing, *m_pVoicingsDlg->Chord());
}

bool CQuorvelDlg::ShowVoicing(const Voicing& voicing, const ChordName& chord)
{
    if (!QuerySave())
        return false;
    // Shown like a chord picked from the list, but with no file behind it: Save asks for one.
    m_Document.ShowUnsaved(VoicingChordShape(voicing, chord, m_Document.Shape(), VisibleTabs()));
    m_pBrowser->ShowEntry(-1);
    m_pEditMode->ForgetEntryBeforeEditing();
    return true;
}

void CQuorvelDlg::OnPlayVoicing(bool chord)
{
    if (!ShowChosenVoicing())
        return;
    // It sounds as the window's buttons play it, and not while they are greyed by a playing
    // still running or a port that failed to open.
    if (m_Playback.IsReady())
        m_Playback.Play(m_Document.View(), Settings(), chord);
}

QString CQuorvelDlg::OnKeepVoicing()
{
    const Voicing* voicing = m_pVoicingsDlg ? m_pVoicingsDlg->CurrentVoicing() : nullptr;
    if (!voicing || !m_pVoicingsDlg->Chord())
        return {};
    const ChordName& chord = *m_pVoicingsDlg->Chord();
    CChordShape shape = VoicingChordShape(*voicing, chord, m_Document.Shape(), VisibleTabs());
    shape.Table().SetCharset(ResolveCharset(Settings().m_nCharset));

    const std::string folder = UserChordDir();
    KeptChord kept;
    if (!folder.empty() && CreateUserChordDir()) {
        // The new name must differ from every name the chord list shows, at any base note.
        m_pChordBrowsing->ApplySettings();
        const auto listed = m_ChordList.ListEverything();
        kept = KeepChordShape(folder, chord.Text(), chord.root, shape, listed, Settings().m_bSaveBinary);
    }
    if (kept.outcome == KeptChord::Outcome::Failed) {
        Prompt().ShowError(m_pVoicingsDlg, m_sTError,
                           QStringLiteral("%1\n\n%2").arg(m_pVoicingsDlg->NotKeptText(), FromUtf8(folder)));
        return {};
    }
    const QString path = FromUtf8(kept.strPath);
    if (kept.outcome == KeptChord::Outcome::AlreadyListed) {
        m_pVoicingsDlg->ShowAlreadyListed(FromUtf8(kept.strDisplay));
    } else {
        m_pVoicingsDlg->ShowKept(path);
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
    UpdateChordList(FromUtf8(kept.strDisplay), false);
    return path;
}
