#pragma once

#include "library/ChordLibrary.h"
#include "model/NoteSpelling.h"
#include "ui/commands/CommandHost.h"
#include "ui/controls/LanguageTextOf.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class CCommandBindings;
class CExportCommands;
class CSettingsRecord;
class CShapeDocument;
class CSongDlg;
class CViewState;
class CVoicingCommands;

// Songs open beside the window: a ChordPro or chords-over-lyrics file in the song view, whose
// chords are voiced on the instrument and tuning of the shape on view and read in the window's
// spelling (German charts write H and B). A chord chosen there is shown on the fretboard and
// played as a found voicing is; the song is saved as ChordPro, written as a PDF page or printed,
// and its {define} chords kept as chord files. Help > Example songs opens the songs installed
// with the program.
class CSongCommands : public QObject {
public:
    struct Hooks {
        // Runs a command of the window (a chosen chord presses Play chord).
        std::function<void(int id)> runCommand;
        // Every entry of every base note, of the folders and filter of the settings.
        std::function<std::vector<ChordListEntry>()> listEverything;
        // The chord list made again, still showing the entry on view.
        std::function<void()> rebuildList;
    };

    CSongCommands(CommandHost host, const CShapeDocument& document, const CViewState& viewState,
                  const CSettingsRecord& settings, CExportCommands& exports, CVoicingCommands& voicings, Hooks hooks);

    void BindCommands(CCommandBindings& commands);
    void ApplyTexts(const LanguageTextOf& text);

    // Opens a song in the song view (made on first use); false, after saying so, when the file
    // cannot be read as a song.
    bool OpenSong(const QString& path);
    CSongDlg* Dialog() const { return m_pDialog; }
    // Help > Example songs: asks for one of the songs installed with the program and opens it.
    void OnExampleSongs();
    // Asks for a song to open, with the file filter and the folder to start in; empty when the
    // user cancels. Tests answer in place of the dialog.
    using SongFileAsker = std::function<QString(const QString& filter, const QString& folder)>;
    void SetSongFileAsker(SongFileAsker asker) { m_GetSongFileName = std::move(asker); }
    // The open song view voices chords on the instrument and tuning of the shape on view, and
    // reads chord symbols in the window's spelling.
    void FollowShapeTuning();
    void FollowSpelling(NoteSpelling spelling);

    // The song view's Keep {define} chords: the song's {define} shapes kept as chord files of the
    // user's own folder, as `quorvel-tool song --import-defines` keeps them, and the chord list
    // made again with them. Answers the files made (none for shapes the list already shows).
    QStringList KeepSongDefines();

private:
    void SaveSongAs();
    // The song view's PDF… and Print…: its songbook page into the file asked for, or on the
    // printer the print dialog sets up; a failure is said over the song view.
    void ExportSongPdf();
    void PrintSong();
    QString AskWithFileDialog(const QString& filter, const QString& folder) const;

    CommandHost m_Host;
    const CShapeDocument& m_Document;
    const CViewState& m_ViewState;
    const CSettingsRecord& m_Settings;
    CExportCommands& m_Exports;
    CVoicingCommands& m_Voicings;
    Hooks m_Hooks;
    SongFileAsker m_GetSongFileName;
    CSongDlg* m_pDialog = nullptr; // a child of the window, made on first use

    QString m_sTError;
    QString m_sTPdfFilter;
    QString m_sTSongFilterName;
    QString m_sTSongNotRead;
    QString m_sTSongPdfNotSaved;
    QString m_sTSongNotPrinted;
};
