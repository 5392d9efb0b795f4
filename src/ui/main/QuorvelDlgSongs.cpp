#include "ui/main/QuorvelDlg.h"

#include "library/SongDefineKeeper.h"
#include "model/SongFile.h"
#include "render/ChordSheet.h"
#include "render/Songbook.h"
#include "resources/ControlIds.h"
#include "ui/controls/ScreenPlacement.h"
#include "ui/controls/Utf8Text.h"
#include "ui/dialogs/SongDlg.h"
#include "ui/controls/WindowPrompt.h"
#include "ui/views/ChordBrowserView.h"
#include "settings/StorageFolders.h"
#include "util/FileHelpers.h"

#include <QFileDialog>
#include <QPageLayout>

#include <algorithm>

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
        connect(m_pSongDlg, &CSongDlg::pdfRequested, this, [this] { ExportSongPdf(); });
        connect(m_pSongDlg, &CSongDlg::printRequested, this, [this] { PrintSong(); });
        connect(m_pSongDlg, &CSongDlg::keepDefinesRequested, this, [this] { KeepSongDefines(); });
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

QStringList CQuorvelDlg::KeepSongDefines()
{
    if (!m_pSongDlg)
        return {};
    CSongDlg& song = *m_pSongDlg;
    // The song's shapes are written for the strings and tuning the view voices its chords on.
    CChordShape tuning;
    tuning.SetInstrument(song.GetInstrument());
    tuning.SetTuningPitches(song.Pitches());
    if (!song.DefineChords().bFits) {
        Prompt().ShowError(m_pSongDlg, m_sTError, song.DefinesRefusal());
        return {};
    }
    const std::string folder = UserChordDir();
    if (folder.empty() || !CreateUserChordDir()) {
        Prompt().ShowError(m_pSongDlg, m_sTError, QStringLiteral("%1\n\n%2").arg(song.DefinesNotKeptText(), FromUtf8(folder)));
        return {};
    }
    // Each new name must differ from every name the chord list shows, at any base note, the chords
    // kept a moment before included.
    m_pChordBrowsing->ApplySettings();
    const ChordKeeping keeping {folder, VisibleTabs(), Settings().m_nCharset, Settings().m_bSaveBinary};
    const std::vector<KeptSongDefine> done =
        ::KeepSongDefines(song.CurrentSong(), tuning, keeping, [this] { return m_ChordList.ListEverything(); });
    QStringList made;
    int listed = 0;
    int notKept = 0;
    for (const KeptSongDefine& define : done) {
        if (define.define.problem != SongDefineChord::Problem::None || define.kept.outcome == KeptChord::Outcome::Failed) {
            ++notKept;
        } else if (define.kept.outcome == KeptChord::Outcome::AlreadyListed) {
            ++listed;
        } else {
            made << FromUtf8(define.kept.strPath);
        }
    }
    const bool failed = std::any_of(done.begin(), done.end(), [](const KeptSongDefine& define) {
        return define.define.problem == SongDefineChord::Problem::None && define.kept.outcome == KeptChord::Outcome::Failed;
    });
    song.ShowKeptDefines(static_cast<int>(made.size()), listed, notKept, FromUtf8(folder));
    // The list is made again with the new entries in it, still showing the entry on view.
    if (!made.isEmpty())
        UpdateChordList(m_pBrowser->RawName(m_pBrowser->ShownEntry()), false);
    if (failed)
        Prompt().ShowError(m_pSongDlg, m_sTError, QStringLiteral("%1\n\n%2").arg(song.DefinesNotKeptText(), FromUtf8(folder)));
    return made;
}

void CQuorvelDlg::SaveSongAs()
{
    if (!m_pSongDlg)
        return;
    const QString path = m_GetExportFileName({m_sTSongFilterName + QStringLiteral(" (*.cho *.chordpro)")},
                                              m_pSongDlg->OfferedFileName(QStringLiteral(".cho")));
    if (!path.isEmpty() && !m_pSongDlg->SaveChordPro(path))
        Prompt().ShowError(m_pSongDlg, m_sTError, path);
}

void CQuorvelDlg::ExportSongPdf()
{
    if (!m_pSongDlg)
        return;
    const QString path = m_GetExportFileName({m_sTPdfFilter}, m_pSongDlg->PdfFileName());
    if (path.isEmpty())
        return;
    if (!m_pSongDlg->WritePdf(path, PaperOfLocale()))
        Prompt().ShowError(m_pSongDlg, m_sTError, QStringLiteral("%1\n\n%2").arg(path, m_sTSongPdfNotSaved));
}

void CQuorvelDlg::PrintSong()
{
    if (!m_pSongDlg)
        return;
    const CSongDlg& song = *m_pSongDlg;
    // The printer starts with the PDF's page and margins, so that it prints the pages a PDF holds.
    const QPageLayout layout = CSongbook::PageLayout(PaperOfLocale());
    if (!PrintPages(FromUtf8(song.CurrentSong().title), [&song](QPagedPaintDevice& device) { return song.Print(device); },
                    &layout))
        Prompt().ShowError(m_pSongDlg, m_sTError, m_sTSongNotPrinted);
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
