#pragma once

#include "library/ChordLibrary.h"
#include "model/Instrument.h"
#include "ui/commands/CommandHost.h"
#include "ui/controls/LanguageTextOf.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class CChordShape;
class CCommandBindings;
class CPlaybackController;
class CSettingsRecord;
class CShapeDocument;
class CViewState;
class CVoicingsDlg;
struct ChordName;
struct Voicing;

// Edit > Find voicings: the voicing finder beside the window (made on first use) on the
// instrument and tuning of the shape on view. A voicing chosen there is shown on the fretboard
// as a new, unsaved shape (after the save prompt), played through the playback controller as
// the window's buttons play, and kept as a chord file of the user's own folder.
class CVoicingCommands : public QObject {
public:
    // What a voicing on view needs of the window: the save prompt and the chord list.
    struct Hooks {
        // The save prompt; false when the user kept the shape on view.
        std::function<bool()> querySave;
        // A voicing replaced the shape on view: no entry of the chord list is on view now.
        std::function<void()> shownUnsaved;
        // Every entry of every base note, of the folders and filter of the settings.
        std::function<std::vector<ChordListEntry>()> listEverything;
        // The chord list made again, showing the entry of that name.
        std::function<void(const QString& selectName)> rebuildList;
    };

    CVoicingCommands(CommandHost host, CShapeDocument& document, const CViewState& viewState,
                     const CSettingsRecord& settings, CPlaybackController& playback, Hooks hooks);

    void BindCommands(CCommandBindings& commands);
    // The finder takes the texts of the language in use.
    void ApplyTexts(const LanguageTextOf& text);

    // Opens the finder beside the window (made on first use).
    void OnFindVoicings();
    CVoicingsDlg* Dialog() const { return m_pDialog; }
    // The open finder voices chords on the instrument and tuning of the shape on view.
    void FollowShapeTuning();
    // The tuning chords are voiced on for a shape: a string whose tuning cell names no note is
    // searched as the standard tuning has it.
    static StringPitches TuningToVoice(const CChordShape& shape);

    // Shows the finder's chosen voicing on the fretboard as a new, unsaved shape; false when
    // nothing is chosen or the user kept the shape on view (save prompt cancelled).
    bool ShowChosenVoicing();
    // A voicing on the fretboard as a new, unsaved shape (edits on view are asked about first).
    bool ShowVoicing(const Voicing& voicing, const ChordName& chord);
    void OnPlayVoicing(bool chord);
    // Saves the chosen voicing into the user's own chord folder and lists it; the path, or empty.
    QString OnKeepVoicing();

private:
    CommandHost m_Host;
    CShapeDocument& m_Document;
    const CViewState& m_ViewState;
    const CSettingsRecord& m_Settings;
    CPlaybackController& m_Playback;
    Hooks m_Hooks;
    CVoicingsDlg* m_pDialog = nullptr; // a child of the window, made on first use
    QString m_sTError;
};
