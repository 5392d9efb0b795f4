/*
 * Opens song files in one song view that is made on first success and then reused. OpenSong reads
 * the file in the view's spelling and wires the view's signals to the private handlers on
 * creation. It then gives the view the shape's instrument and tuning and brings it to the front.
 * Every later handler returns early while no view exists. ApplyTexts also refreshes the view's
 * texts, and the file asker can be replaced for tests.
 */
#include "ui/commands/SongCommands.h"

#include "library/SongDefineKeeper.h"
#include "model/SongFile.h"
#include "render/Songbook.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "settings/StorageFolders.h"
#include "ui/commands/ExportCommands.h"
#include "ui/commands/VoicingCommands.h"
#include "ui/controls/CommandBindings.h"
#include "ui/controls/ScreenPlacement.h"
#include "ui/controls/Utf8Text.h"
#include "ui/dialogs/SongDlg.h"
#include "ui/document/SettingsRecord.h"
#include "ui/document/ShapeDocument.h"
#include "ui/document/ViewState.h"
#include "ui/controls/WindowPrompt.h"

#include <QFileDialog>
#include <QPageLayout>

#include <algorithm>

// The default asker is a real file dialog, bound to this object.
CSongCommands::CSongCommands(CommandHost host, const CShapeDocument& document, const CViewState& viewState,
                             const CSettingsRecord& settings, CExportCommands& exports, CVoicingCommands& voicings,
                             Hooks hooks)
    : m_Host(std::move(host)), m_Document(document), m_ViewState(viewState), m_Settings(settings), m_Exports(exports),
      m_Voicings(voicings), m_Hooks(std::move(hooks)),
      m_GetSongFileName([this](const QString& filter, const QString& folder) { return AskWithFileDialog(filter, folder); })
{
}

void CSongCommands::BindCommands(CCommandBindings& commands)
{
    commands.Bind(ID_MEN_EXAMPLESONGS, [this] { OnExampleSongs(); });
}

void CSongCommands::ApplyTexts(const LanguageTextOf& text)
{
    using enum ELanguageText;
    m_sTError = text(FrmMain_m_sTError);
    m_sTPdfFilter = text(FrmMain_m_sTPdfFilter);
    m_sTSongFilterName = text(FrmMain_m_sTSongFilterName);
    m_sTSongNotRead = text(FrmMain_m_sTSongNotRead);
    m_sTSongPdfNotSaved = text(FrmMain_m_sTSongPdfNotSaved);
    m_sTSongNotPrinted = text(FrmMain_m_sTSongNotPrinted);
    // The view exists only after the first song opened, so only then does it take the new
    // language.
    if (m_pDialog)
        m_pDialog->ApplyTexts(m_Host.languageFile(), m_Host.fontSettings());
}

bool CSongCommands::OpenSong(const QString& path)
{
    // On a read failure, the message holds the not-read text, the path and the reader's own error,
    // and no view is made.
    const SongFileRead read = ReadSongFile(ToUtf8(path), m_ViewState.Value().spelling);
    if (!read.song) {
        m_Host.prompt().ShowError(m_Host.owner, m_sTError,
                                  QStringLiteral("%1\n\n%2\n%3").arg(m_sTSongNotRead, path, FromUtf8(read.error.message)));
        return false;
    }
    if (!m_pDialog) {
        m_pDialog = new CSongDlg(m_Host.owner);
        // The chord is played only when ShowVoicing put it on view; it answers false when the save
        // prompt was declined.
        connect(m_pDialog, &CSongDlg::voicingChosen, this, [this] {
            const Voicing* voicing = m_pDialog->ChosenVoicing();
            const ChordName* chord = m_pDialog->ChosenFingered();
            if (voicing && chord && m_Voicings.ShowVoicing(*voicing, *chord))
                m_Hooks.runCommand(IDC_BTNPlayChord);
        });
        connect(m_pDialog, &CSongDlg::saveRequested, this, [this] { SaveSongAs(); });
        connect(m_pDialog, &CSongDlg::pdfRequested, this, [this] { ExportSongPdf(); });
        connect(m_pDialog, &CSongDlg::printRequested, this, [this] { PrintSong(); });
        connect(m_pDialog, &CSongDlg::keepDefinesRequested, this, [this] { KeepSongDefines(); });
        m_pDialog->ApplyTexts(m_Host.languageFile(), m_Host.fontSettings());
        // The view is placed beside the window only when it is made; later songs reuse it where it
        // stands.
        PlaceBesideWindow(m_pDialog);
    }
    // The voicings view follows the same tuning first, so both views voice chords on the shape on
    // view.
    m_Voicings.FollowShapeTuning();
    FollowShapeTuning();
    // An open view that was hidden or behind the window is shown, raised and focused again.
    m_pDialog->ShowSong(*read.song, path);
    m_pDialog->show();
    m_pDialog->raise();
    m_pDialog->activateWindow();
    return true;
}

void CSongCommands::FollowShapeTuning()
{
    if (!m_pDialog)
        return;
    const CChordShape& shape = m_Document.Shape();
    m_pDialog->SetInstrument(shape.GetInstrument(), CVoicingCommands::TuningToVoice(shape));
}

void CSongCommands::FollowSpelling(NoteSpelling spelling)
{
    if (m_pDialog)
        m_pDialog->SetSpelling(spelling);
}

QStringList CSongCommands::KeepSongDefines()
{
    if (!m_pDialog)
        return {};
    CSongDlg& song = *m_pDialog;
    // The song's shapes are written for the strings and tuning the view voices its chords on.
    CChordShape tuning;
    tuning.SetInstrument(song.GetInstrument());
    tuning.SetTuningPitches(song.Pitches());
    // When the defines do not fit the view's instrument, the refusal is shown over the song view
    // and nothing is written.
    if (!song.DefineChords().bFits) {
        m_Host.prompt().ShowError(m_pDialog, m_sTError, song.DefinesRefusal());
        return {};
    }
    const std::string folder = UserChordDir();
    // An unknown folder or one that cannot be made stops here, naming the folder.
    if (folder.empty() || !CreateUserChordDir()) {
        m_Host.prompt().ShowError(m_pDialog, m_sTError,
                                  QStringLiteral("%1\n\n%2").arg(song.DefinesNotKeptText(), FromUtf8(folder)));
        return {};
    }
    // Each new name must differ from every name the chord list shows, at any base note, the chords
    // kept a moment before included.
    const CProgramSettings& settings = m_Settings.Value();
    // Visible frets, charset and binary saving come from the view and settings, so kept files
    // match the ones Save writes.
    const ChordKeeping keeping {folder, m_ViewState.Value().visibleFrets, settings.m_nCharset, settings.m_bSaveBinary};
    const std::vector<KeptSongDefine> done = ::KeepSongDefines(song.CurrentSong(), tuning, keeping, m_Hooks.listEverything);
    QStringList made;
    int listed = 0;
    int notKept = 0;
    // For example, with three defines where one has a problem, one is already listed and one is
    // written, the counts are made 1, listed 1 and notKept 1.
    for (const KeptSongDefine& define : done) {
        if (define.define.problem != SongDefineChord::Problem::None || define.kept.outcome == KeptChord::Outcome::Failed) {
            ++notKept;
        } else if (define.kept.outcome == KeptChord::Outcome::AlreadyListed) {
            ++listed;
        } else {
            made << FromUtf8(define.kept.strPath);
        }
    }
    // Only a write failure of a sound define raises the error box; a define refused for its own
    // problem is just counted in notKept.
    const bool failed = std::any_of(done.begin(), done.end(), [](const KeptSongDefine& define) {
        return define.define.problem == SongDefineChord::Problem::None && define.kept.outcome == KeptChord::Outcome::Failed;
    });
    song.ShowKeptDefines(static_cast<int>(made.size()), listed, notKept, FromUtf8(folder));
    // The list is made again with the new entries in it, still showing the entry on view.
    if (!made.isEmpty())
        m_Hooks.rebuildList();
    if (failed)
        m_Host.prompt().ShowError(m_pDialog, m_sTError,
                                  QStringLiteral("%1\n\n%2").arg(song.DefinesNotKeptText(), FromUtf8(folder)));
    return made;
}

void CSongCommands::SaveSongAs()
{
    if (!m_pDialog)
        return;
    // An empty path means the user cancelled and gets no error; a failed write names only the
    // path.
    const QString path = m_Exports.AskExportFileName({m_sTSongFilterName + QStringLiteral(" (*.cho *.chordpro)")},
                                                     m_pDialog->OfferedFileName(QStringLiteral(".cho")));
    if (!path.isEmpty() && !m_pDialog->SaveChordPro(path))
        m_Host.prompt().ShowError(m_pDialog, m_sTError, path);
}

void CSongCommands::ExportSongPdf()
{
    if (!m_pDialog)
        return;
    const QString path = m_Exports.AskExportFileName({m_sTPdfFilter}, m_pDialog->PdfFileName());
    if (path.isEmpty())
        return;
    // The PDF page size is the paper of the locale, the same one PrintSong starts the printer
    // with.
    if (!m_pDialog->WritePdf(path, PaperOfLocale()))
        m_Host.prompt().ShowError(m_pDialog, m_sTError, QStringLiteral("%1\n\n%2").arg(path, m_sTSongPdfNotSaved));
}

void CSongCommands::PrintSong()
{
    if (!m_pDialog)
        return;
    const CSongDlg& song = *m_pDialog;
    // The printer starts with the PDF's page and margins, so that it prints the pages a PDF holds.
    const QPageLayout layout = CSongbook::PageLayout(PaperOfLocale());
    // The song title is the print job's name; the page painter captures the view by reference and
    // runs inside PrintPages.
    if (!m_Exports.PrintPages(FromUtf8(song.CurrentSong().title),
                              [&song](QPagedPaintDevice& device) { return song.Print(device); }, &layout))
        m_Host.prompt().ShowError(m_pDialog, m_sTError, m_sTSongNotPrinted);
}

QString CSongCommands::AskWithFileDialog(const QString& filter, const QString& folder) const
{
    QFileDialog dialog(m_Host.owner);
    // Only an existing file can be chosen; a cancel or an empty selection answers an empty string.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(filter);
    dialog.setDirectory(folder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

void CSongCommands::OnExampleSongs()
{
    // The filter lists the song patterns, and the dialog starts in the Songs folder beside the
    // program; an empty answer opens nothing.
    const QString path = m_GetSongFileName(m_sTSongFilterName + QStringLiteral(" (%1)").arg(FromUtf8(SongFilePatterns())),
                                           m_Host.programDir() + QStringLiteral("Songs"));
    if (!path.isEmpty())
        OpenSong(path);
}
