#pragma once

#include "i18n/LanguageKeys.h"
#include "ui/controls/LanguageTextOf.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CCommandBindings;
class CInstrumentChoice;
class CSettingsRecord;
class CShapeDocument;
class CViewState;
class CWindowPrompt;
class QAction;
class QMenu;
class QUrl;
class QWidget;

// The file commands of the shape on view: the save prompt, New, Open, Reload, Save, Save As, the
// recent-file list and its menu, and files dropped on the window. The document opens and writes
// the files; this part asks the user (through the window's prompt and the file dialogs, both
// replaceable by tests) and says what failed.
class CFileCommands : public QObject {
    Q_OBJECT

public:
    // Asks for a chord file name; empty when the user cancels. Tests answer in place of the dialog.
    using FileNameAsker = std::function<QString(bool save)>;
    // Opens a song beside the window; false when it could not be read.
    using SongOpener = std::function<bool(const QString& path)>;

    // Prompts and dialogs open over owner; new shapes are made for the instrument chosen.
    CFileCommands(QWidget* owner, CShapeDocument& document, CSettingsRecord& settings, const CViewState& viewState,
                  CInstrumentChoice& instrument);

    // File > New, Open, Reload, Save and Save As.
    void BindCommands(CCommandBindings& commands);
    void ApplyTexts(const LanguageTextOf& text);
    void SetPrompt(std::shared_ptr<CWindowPrompt> prompt) { m_pPrompt = std::move(prompt); }
    void SetFileNameAsker(FileNameAsker asker) { m_GetFileName = std::move(asker); }
    void SetSongOpener(SongOpener opener) { m_OpenSong = std::move(opener); }

    // Asks whether unsaved changes are to be saved; false when they must be kept on view (the
    // user cancelled, or the save failed or was cancelled).
    bool QuerySave();
    void New();
    void Open();
    void Reload();
    void Save();
    void SaveAs();
    // Opens a chord file (a song beside the window), moved to baseNote when one is given.
    bool OpenFile(const QString& path, int baseNote = -1);
    bool SaveFile(const QString& path);
    // Opens the first of the dropped files when it is a chord file or a song.
    void OpenDropped(const QList<QUrl>& urls);

    // The file name Save As proposes: the shape's name as the chord list shows it, "" for none.
    QString ProposedFileName() const;
    // The window's caption: the program, the file on view and its instrument when not the guitar.
    QString Caption() const;

    // The recent-file entries in menu order.
    QStringList RecentFiles() const;
    void AddRecentFile(const QString& path, bool atTop);
    // File > Recent lists the record's recent files above its Clear and Deactivate commands.
    void ShowRecentFiles(QMenu* menu);

signals:
    // New, Save and Save As are edit-mode commands: outside it they ask for edit mode first.
    void editModeWanted();
    // New or a file opened put another shape on view than the list's entry.
    void shapeReplaced();
    // The shape on view was written to its file.
    void saved();

private:
    QString AskChordFileName(bool save);
    static QString AbsolutePath(const QString& path);
    static QList<QAction*> RecentEntries(const QMenu* menu);
    void OpenRecent(const QString& path);

    QWidget* m_pOwner;
    CShapeDocument& m_Document;
    CSettingsRecord& m_Settings;
    const CViewState& m_ViewState;
    CInstrumentChoice& m_Instrument;
    std::shared_ptr<CWindowPrompt> m_pPrompt;
    FileNameAsker m_GetFileName;
    SongOpener m_OpenSong;

    QString m_sTQuitWithoutSaving;
    QString m_sTFileFilter;
    QString m_sTFileFilterName;
    QString m_sTError;
    QString m_sTFileNotRead;
    QString m_sTFileNotSaved;
    QString m_sTSongFilterName;
};
