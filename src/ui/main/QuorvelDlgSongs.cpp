#include "ui/main/QuorvelDlg.h"

#include "model/SongFile.h"
#include "resources/ControlIds.h"
#include "ui/controls/ScreenPlacement.h"
#include "ui/controls/Utf8Text.h"
#include "ui/dialogs/SongDlg.h"
#include "ui/main/WindowPrompt.h"
#include "util/FileHelpers.h"

#include <QFileDialog>

// Songs open beside the window: the song dialog voices their chords on the instrument and tuning of
// the shape on view, reads their chord symbols in the window's spelling (German charts write H and
// B), and a chord chosen there is shown on the fretboard and played as a voicing is.

bool CQuorvelDlg::OpenSong(const QString& path)
{
    const SongFileRead read = ReadSongFile(ToUtf8(path), GetNoteSpelling());
    if (!read.song) {
        Prompt().ShowError(this, m_sTError,
                           QStringLiteral("%1\n\n%2\n%3").arg(m_sTSongNotRead, path, FromUtf8(read.error.message)));
        return false;
    }
    if (!m_pSongDlg) {
        m_pSongDlg = new CSongDlg(this);
        connect(m_pSongDlg, &CSongDlg::voicingChosen, this, [this] {
            const Voicing* voicing = m_pSongDlg->ChosenVoicing();
            const ChordName* chord = m_pSongDlg->ChosenFingered();
            if (voicing && chord && ShowVoicing(*voicing, *chord))
                OnCommand(IDC_BTNPlayChord);
        });
        connect(m_pSongDlg, &CSongDlg::saveRequested, this, [this] { SaveSongAs(); });
        UpdateSongTexts();
        PlaceBesideWindow(m_pSongDlg);
    }
    FollowShapeTuning();
    m_pSongDlg->ShowSong(*read.song, path);
    m_pSongDlg->show();
    m_pSongDlg->raise();
    m_pSongDlg->activateWindow();
    return true;
}

void CQuorvelDlg::UpdateSongTexts()
{
    if (m_pSongDlg)
        m_pSongDlg->ApplyTexts(m_strLanguageFile, m_pFontSettings.get());
}

void CQuorvelDlg::SaveSongAs()
{
    if (!m_pSongDlg)
        return;
    const QString path = QFileDialog::getSaveFileName(m_pSongDlg, QString(), QString(),
                                                      m_sTSongFilterName + QStringLiteral(" (*.cho *.chordpro)"));
    if (!path.isEmpty() && !m_pSongDlg->SaveChordPro(path))
        Prompt().ShowError(m_pSongDlg, m_sTError, path);
}

void CQuorvelDlg::OnExampleSongs()
{
    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(m_sTSongFilterName + QStringLiteral(" (%1)").arg(FromUtf8(SongFilePatterns())));
    dialog.setDirectory(m_strProgramDir + QStringLiteral("Songs"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        OpenSong(dialog.selectedFiles().front());
}
