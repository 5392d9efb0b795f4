#include "ui/commands/FileCommands.h"

#include "model/SongFile.h"
#include "resources/CommandIds.h"
#include "settings/StorageFolders.h"
#include "ui/commands/InstrumentChoice.h"
#include "ui/controls/CommandBindings.h"
#include "ui/controls/Utf8Text.h"
#include "ui/document/SettingsRecord.h"
#include "ui/document/ShapeDocument.h"
#include "ui/document/ViewState.h"
#include "ui/controls/WindowPrompt.h"
#include "util/FileHelpers.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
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

CFileCommands::CFileCommands(QWidget* owner, CShapeDocument& document, CSettingsRecord& settings,
                             const CViewState& viewState, CInstrumentChoice& instrument)
    : m_pOwner(owner), m_Document(document), m_Settings(settings), m_ViewState(viewState), m_Instrument(instrument),
      m_pPrompt(std::make_shared<CMessageBoxPrompt>()),
      m_GetFileName([this](bool save) { return AskChordFileName(save); }),
      m_OpenSong([](const QString&) { return false; })
{
}

void CFileCommands::BindCommands(CCommandBindings& commands)
{
    commands.Bind(ID_MEN_NEW, [this] { New(); });
    commands.Bind(ID_MEN_OPEN, [this] { Open(); });
    commands.Bind(ID_MEN_RELOAD, [this] { Reload(); });
    commands.Bind(ID_MEN_SAVE, [this] { Save(); });
    commands.Bind(ID_MEN_SAVEAS, [this] { SaveAs(); });
}

void CFileCommands::ApplyTexts(const LanguageTextOf& text)
{
    using enum ELanguageText;
    m_sTQuitWithoutSaving = text(FrmMain_m_sTQuitWithoutSaving);
    m_sTFileFilter = text(FrmMain_m_sTFileFilter);
    m_sTFileFilterName = text(FrmMain_m_sTFileFilterName);
    m_sTError = text(FrmMain_m_sTError);
    m_sTFileNotRead = text(FrmMain_m_sTFileNotRead);
    m_sTFileNotSaved = text(FrmMain_m_sTFileNotSaved);
    m_sTSongFilterName = text(FrmMain_m_sTSongFilterName);
}

bool CFileCommands::QuerySave()
{
    if (!m_Document.IsModified())
        return true;
    switch (m_pPrompt->AskYesNoCancel(m_pOwner, QString(), m_sTQuitWithoutSaving)) {
    case CWindowPrompt::Answer::Cancel:
        return false;
    case CWindowPrompt::Answer::Yes:
        Save();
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

void CFileCommands::New()
{
    if (!QuerySave())
        return;
    // A new shape is made to be edited.
    if (!m_Document.IsEditing())
        emit editModeWanted();
    m_Instrument.MakeNewShape();
    emit shapeReplaced();
}

void CFileCommands::Open()
{
    if (!QuerySave())
        return;
    const QString path = m_GetFileName(false);
    if (!path.isEmpty())
        OpenFile(path);
}

bool CFileCommands::OpenFile(const QString& given, int baseNote)
{
    // A song opens beside the window and leaves the shape on view as it is.
    if (IsSongFileExtension(GetExtensionLower(ToUtf8(given))))
        return m_OpenSong(AbsolutePath(given));
    if (!QuerySave())
        return false;
    // A relative path (from the command line) would name another file once the program runs in
    // another folder: the recent list, the caption and Save keep the absolute one.
    const QString path = AbsolutePath(given);
    if (!m_Document.Open(path, baseNote)) {
        m_pPrompt->ShowError(m_pOwner, m_sTError, QStringLiteral("%1\n\n%2").arg(path, m_sTFileNotRead));
        return false;
    }
    AddRecentFile(path, true);
    m_Instrument.FollowOpenedShape();
    // Whatever the box showed, it no longer shows what is on view (choosing from the box selects
    // its entry again once the file is open).
    emit shapeReplaced();
    return true;
}

void CFileCommands::Reload()
{
    if (PathExists(m_Document.FilePath()))
        OpenFile(m_Document.FilePath());
}

void CFileCommands::Save()
{
    // Saving is part of editing: outside edit mode the command only switches it on.
    if (!m_Document.IsEditing()) {
        emit editModeWanted();
        return;
    }
    if (m_Document.FilePath().isEmpty())
        SaveAs();
    else
        SaveFile(m_Document.FilePath());
}

void CFileCommands::SaveAs()
{
    if (!m_Document.IsEditing()) {
        emit editModeWanted();
        return;
    }
    const QString path = m_GetFileName(true);
    if (!path.isEmpty())
        SaveFile(path);
}

bool CFileCommands::SaveFile(const QString& given)
{
    const QString path = AbsolutePath(given);
    // A file saved for the first time enters the recent list at its next save or open.
    AddRecentFile(path, true);
    if (!m_Document.Save(path, m_ViewState.Value().tabPos)) {
        // The changes are still only in the window; saying so keeps the user from closing it.
        m_pPrompt->ShowError(m_pOwner, m_sTError, QStringLiteral("%1\n\n%2").arg(path, m_sTFileNotSaved));
        return false;
    }
    emit saved();
    return true;
}

QString CFileCommands::Caption() const
{
    QString caption = QStringLiteral("Vantory Quorvel");
    const QString& path = m_Document.FilePath();
    if (!path.isEmpty())
        caption += QStringLiteral(" - ") + FromUtf8(GetFileNamePart(ToUtf8(path)));
    // A shape of another instrument or tuning says so: the grid alone does not tell a ukulele
    // from a guitar's top four strings, nor drop D from a D typed by mistake.
    const QString instrument = m_Instrument.CaptionText();
    if (!instrument.isEmpty())
        caption += QStringLiteral(" - ") + instrument;
    return caption;
}

QList<QAction*> CFileCommands::RecentEntries(const QMenu* menu)
{
    // The entries come first; the fixed commands (Clear, Deactivate) follow them.
    QList<QAction*> entries;
    for (QAction* action : menu->actions()) {
        if (!action->property(kRecentPathProperty).isValid())
            break;
        entries.push_back(action);
    }
    return entries;
}

QStringList CFileCommands::RecentFiles() const
{
    QStringList files;
    for (const std::string& file : m_Settings.Value().m_Recent)
        files.push_back(FromUtf8(file));
    return files;
}

void CFileCommands::AddRecentFile(const QString& path, bool atTop)
{
    // A deactivated list takes no new entries; the stored ones stay listed.
    if ((atTop && m_Settings.Value().m_bDeactivate) || !PathExists(path))
        return;
    m_Settings.Change([&](CProgramSettings& settings) {
        AddToRecentList(settings.m_Recent, ToUtf8(path), atTop, kRecentFileMax);
    });
}

void CFileCommands::ShowRecentFiles(QMenu* menu)
{
    // File > Recent shows the record's list above its fixed commands, numbered in menu order.
    for (QAction* entry : RecentEntries(menu))
        delete entry;
    QAction* fixed = menu->actions().value(0);
    int id = ID_FILE_MRU_FIRST;
    for (const QString& path : RecentFiles()) {
        auto* entry = new QAction(menu);
        // A long path is cut in its middle, where two paths of one folder differ least, so that
        // the menu does not take the screen's width; the status tip and the tooltip hold the whole
        // path. "&" would otherwise be taken for a mnemonic.
        const int width = menu->fontMetrics().averageCharWidth() * kRecentMenuChars;
        const QString shown = menu->fontMetrics().elidedText(path, Qt::ElideMiddle, width);
        entry->setText(QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&")));
        entry->setStatusTip(path);
        entry->setToolTip(path);
        entry->setProperty(kRecentPathProperty, path);
        entry->setData(id++);
        connect(entry, &QAction::triggered, this, [this, path] { OpenRecent(path); });
        menu->insertAction(fixed, entry);
    }
}

void CFileCommands::OpenRecent(const QString& path)
{
    // A file deleted since it was listed is left in the list; choosing it does nothing.
    if (PathExists(path))
        OpenFile(path);
}

void CFileCommands::OpenDropped(const QList<QUrl>& urls)
{
    // Only the first dropped file counts, and only a chord file.
    if (urls.isEmpty() || !urls.front().isLocalFile())
        return;
    const QString path = urls.front().toLocalFile();
    const std::string extension = GetExtensionLower(ToUtf8(path));
    if (extension == ".vquor" || IsSongFileExtension(extension))
        OpenFile(path);
}

QString CFileCommands::AskChordFileName(bool save)
{
    QFileDialog dialog(m_pOwner);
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

QString CFileCommands::ProposedFileName() const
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

QString CFileCommands::AbsolutePath(const QString& path)
{
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}
