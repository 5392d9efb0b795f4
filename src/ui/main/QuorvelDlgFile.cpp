#include "ui/main/QuorvelDlg.h"

#include "util/TextEncoding.h"
#include "resources/CommandIds.h"
#include "settings/StorageFolders.h"
#include "ui/controls/ColorStatic.h"
#include "ui/controls/Utf8Text.h"
#include "ui/main/WindowPrompt.h"
#include "ui/views/ChordBrowserView.h"
#include "model/SongFile.h"
#include "util/FileHelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace {

constexpr const char* kRecentPathProperty = "recentPath";
// The width of a recent-file entry, in average characters.
constexpr int kRecentMenuChars = 60;

bool PathExists(const QString& path)
{
    return !path.isEmpty() && FileExists(ToUtf8(path));
}

// "Vantory Quorvel files(*.vquor)|*.vquor||" becomes "Vantory Quorvel files(*.vquor) (*.vquor)":
// the bars separate descriptions from patterns, two bars end the list.
QString QtFilter(const QString& filterName)
{
    const QStringList parts = filterName.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        filters.push_back(QStringLiteral("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '))));
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace

bool CQuorvelDlg::QuerySave()
{
    if (!m_Document.IsModified())
        return true;
    switch (Prompt().AskYesNoCancel(this, QString(), m_sTQuitWithoutSaving)) {
    case CWindowPrompt::Answer::Cancel:
        return false;
    case CWindowPrompt::Answer::Yes:
        OnFileSave();
        // A save that failed or whose file dialog was cancelled leaves the changes unsaved: the
        // caller must not go on and discard them.
        if (m_Document.IsModified())
            return false;
        break;
    case CWindowPrompt::Answer::No:
        m_Document.DiscardChanges();
        break;
    }
    return true;
}

void CQuorvelDlg::OnFileNew()
{
    if (!QuerySave())
        return;
    // A new shape is made to be edited.
    if (!IsEditMode())
        OnEditMode();
    // New goes on in the tuning the user works in: the shape's own, as typed or opened, unless an
    // instrument or tuning was chosen since (or the shape is of another instrument).
    if (m_bNewTakesChoice || m_Document.Shape().GetInstrument().Id() != CurrentInstrument().Id())
        m_Document.New(CurrentInstrument(), CurrentTuning());
    else
        m_Document.New();
    m_pBrowser->ShowEntry(-1);
    m_nEntryBeforeEditing = -1;
    update();
}

void CQuorvelDlg::OnFileOpen()
{
    if (!QuerySave())
        return;
    const QString path = m_GetFileName(false);
    if (!path.isEmpty())
        OpenFile(path);
}

bool CQuorvelDlg::OpenFile(const QString& given, int baseNote)
{
    // A song opens beside the window and leaves the shape on view as it is.
    if (IsSongFileExtension(GetExtensionLower(ToUtf8(given))))
        return OpenSong(AbsolutePath(given));
    if (!QuerySave())
        return false;
    // A relative path (from the command line) would name another file once the program runs in
    // another folder: the recent list, the caption and Save keep the absolute one.
    const QString path = AbsolutePath(given);
    if (!m_Document.Open(path, baseNote)) {
        Prompt().ShowError(this, m_sTError, QStringLiteral("%1\n\n%2").arg(path, m_sTFileNotRead));
        return false;
    }
    AddRecentFile(path, true);
    FollowOpenedInstrument();
    // Whatever the box showed, it no longer shows what is on view (choosing from the box selects
    // its entry again once the file is open).
    m_pBrowser->ShowEntry(-1);
    m_nEntryBeforeEditing = -1;
    return true;
}

void CQuorvelDlg::OnFileReload()
{
    if (PathExists(m_Document.FilePath()))
        OpenFile(m_Document.FilePath());
}

void CQuorvelDlg::OnFileSave()
{
    // Saving is part of editing: outside edit mode the command only switches it on.
    if (!IsEditMode()) {
        OnEditMode();
        return;
    }
    if (m_Document.FilePath().isEmpty())
        OnFileSaveAs();
    else
        SaveFile(m_Document.FilePath());
}

void CQuorvelDlg::OnFileSaveAs()
{
    if (!IsEditMode()) {
        OnEditMode();
        return;
    }
    const QString path = m_GetFileName(true);
    if (!path.isEmpty())
        SaveFile(path);
}

bool CQuorvelDlg::SaveFile(const QString& given)
{
    const QString path = AbsolutePath(given);
    // A file saved for the first time enters the recent list at its next save or open.
    AddRecentFile(path, true);
    if (!m_Document.Save(path, m_ViewState.Value().tabPos)) {
        // The changes are still only in the window; saying so keeps the user from closing it.
        Prompt().ShowError(this, m_sTError, QStringLiteral("%1\n\n%2").arg(path, m_sTFileNotSaved));
        return false;
    }
    m_nEntryBeforeEditing = -1;
    return true;
}

void CQuorvelDlg::UpdateCaption()
{
    QString caption = QStringLiteral("Vantory Quorvel");
    const QString& path = m_Document.FilePath();
    if (!path.isEmpty())
        caption += QStringLiteral(" - ") + FromUtf8(GetFileNamePart(ToUtf8(path)));
    // A shape of another instrument or tuning says so: the grid alone does not tell a ukulele
    // from a guitar's top four strings, nor drop D from a D typed by mistake.
    const QString instrument = InstrumentCaptionText();
    if (!instrument.isEmpty())
        caption += QStringLiteral(" - ") + instrument;
    setWindowTitle(caption);
}

QList<QAction*> CQuorvelDlg::RecentEntries() const
{
    // The entries come first; the fixed commands (Clear, Deactivate) follow them.
    QList<QAction*> entries;
    for (QAction* action : m_pRecentMenu->actions()) {
        if (!action->property(kRecentPathProperty).isValid())
            break;
        entries.push_back(action);
    }
    return entries;
}

QStringList CQuorvelDlg::RecentFiles() const
{
    QStringList files;
    for (const std::string& file : Settings().m_Recent)
        files.push_back(FromUtf8(file));
    return files;
}

void CQuorvelDlg::AddRecentFile(const QString& path, bool atTop)
{
    // A deactivated list takes no new entries; the stored ones stay listed.
    if ((atTop && Settings().m_bDeactivate) || !PathExists(path))
        return;
    m_Settings.Change([&](CProgramSettings& settings) {
        AddToRecentList(settings.m_Recent, ToUtf8(path), atTop, kRecentFileMax);
    });
}

void CQuorvelDlg::ShowRecentFiles()
{
    // File > Recent shows the record's list above its fixed commands, numbered in menu order.
    for (QAction* entry : RecentEntries())
        delete entry;
    QAction* fixed = m_pRecentMenu->actions().value(0);
    int id = ID_FILE_MRU_FIRST;
    for (const QString& path : RecentFiles()) {
        auto* entry = new QAction(m_pRecentMenu);
        // A long path is cut in its middle, where two paths of one folder differ least, so that
        // the menu does not take the screen's width; the status tip and the tooltip hold the whole
        // path. "&" would otherwise be taken for a mnemonic.
        const int width = m_pRecentMenu->fontMetrics().averageCharWidth() * kRecentMenuChars;
        const QString shown = m_pRecentMenu->fontMetrics().elidedText(path, Qt::ElideMiddle, width);
        entry->setText(QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&")));
        entry->setStatusTip(path);
        entry->setToolTip(path);
        entry->setProperty(kRecentPathProperty, path);
        entry->setData(id++);
        connect(entry, &QAction::hovered, this, [this, path] { m_strRecentPick = path; });
        connect(entry, &QAction::triggered, this, [this, path] {
            m_strRecentPick = path;
            OnRecentFile();
        });
        m_pRecentMenu->insertAction(fixed, entry);
    }
    ShowCheckMarks();
}

void CQuorvelDlg::OnRecentFile()
{
    // A file deleted since it was listed is left in the list; choosing it does nothing.
    if (PathExists(m_strRecentPick))
        OpenFile(m_strRecentPick);
}

void CQuorvelDlg::OnFileQuit()
{
    if (!RunClosingSteps())
        return;
    accept();
}

void CQuorvelDlg::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CQuorvelDlg::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    OnDropFiles(event->mimeData()->urls());
}

void CQuorvelDlg::OnDropFiles(const QList<QUrl>& urls)
{
    // Only the first dropped file counts, and only a chord file.
    if (urls.isEmpty() || !urls.front().isLocalFile())
        return;
    const QString path = urls.front().toLocalFile();
    const std::string extension = GetExtensionLower(ToUtf8(path));
    if (extension == ".vquor" || IsSongFileExtension(extension))
        OpenFile(path);
}

QString CQuorvelDlg::AskChordFileName(bool save)
{
    QFileDialog dialog(this);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(m_sTFileFilter);
    if (save)
        dialog.setNameFilter(QtFilter(m_sTFileFilterName));
    else
        dialog.setNameFilters({QtFilter(m_sTFileFilterName),
                               m_sTSongFilterName + QStringLiteral(" (%1)").arg(FromUtf8(SongFilePatterns()))});
    // New shapes go to the user's own chord folder, never into the bundled library, under the
    // name the shape already has.
    if (save && CreateUserChordDir())
        dialog.setDirectory(FromUtf8(UserChordDir()));
    if (save && !ProposedFileName().isEmpty())
        dialog.selectFile(ProposedFileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

QString CQuorvelDlg::ProposedFileName() const
{
    const ShapeAttributes attributes = m_Document.Attributes();
    QString name = FromUtf8(attributes.chordName).trimmed();
    // A moveable shape stores its chord type alone ("maj7"); the list shows it after its note.
    if (attributes.moveable && !name.isEmpty())
        name = FromUtf8(attributes.baseNote) + name;
    if (name.isEmpty())
        return {};
    for (const QChar reserved : QStringLiteral("/\\:*?\"<>|"))
        name.replace(reserved, QLatin1Char('-'));
    if (name.startsWith(QLatin1Char('.')))
        name.prepend(QStringLiteral("Chord"));
    return name + QLatin1Char('.') + m_sTFileFilter;
}

QString CQuorvelDlg::AbsolutePath(const QString& path)
{
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}
