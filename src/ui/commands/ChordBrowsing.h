#pragma once

#include "i18n/LanguageKeys.h"
#include "ui/controls/LanguageTextOf.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string>

class CChordBrowserView;
class CChordListController;
class CCommandBindings;
class CFileCommands;
class CInstrumentChoice;
class CSettingsRecord;
class CShapeAttributesView;
class CShapeDocument;

// Browsing the chord list: the base-note buttons, the list the browser shows, opening the entry
// chosen in it (through the save prompt) and Refresh chords. The controller makes the list from
// the folders and the filter of the settings; this part asks for it and shows it.
class CChordBrowsing : public QObject {
    Q_OBJECT

public:

    CChordBrowsing(CChordListController& list, CChordBrowserView& browser, CShapeAttributesView& attributes,
                   CSettingsRecord& settings, const CShapeDocument& document, CFileCommands& files,
                   const CInstrumentChoice& instrument);

    // Edit > Refresh chords.
    void BindCommands(CCommandBindings& commands);
    void ApplyTexts(const LanguageTextOf& text);
    // The folder the program installed its chord library in.
    void SetInstalledFolder(std::string folder) { m_strInstalledFolder = std::move(folder); }
    // The chord folder the list shows: the chosen one, else the one installed with the program.
    std::string ChordFolder() const;

    // A base-note button (index 12 is "All") lists that note's chords and opens the one of the
    // same type as the shape on view, else the first.
    void OnBaseNoteButton(int index);
    // Makes the list again and selects the entry named selectName (opening it, or the first
    // entry, when selectFirst).
    void Update(const QString& selectName, bool selectFirst);
    // The list made again around the entry on view.
    void UpdateAroundShownEntry();
    // Reads every file again.
    void OnRefreshChords();
    // Start-up lists the library on a worker, so that a large chord folder does not keep the
    // window from showing: the button at index is chosen and the list started.
    void StartInBackground(int index);
    // Waits for the list start-up began and shows it.
    void Finish();
    // Shows a list the controller has made: the box takes its names, and an entry is opened or
    // kept on view as the build asked.
    void ShowList(int selectIndex, bool selectFirst, const QString& selectName);
    // Opens the box's entry at index as choosing it does: its file, moved to its base note.
    void OpenEntry(int index);
    // The folders and the filter of the settings, for the next build or reading of the list.
    void ApplySettings();

signals:
    // The box shows a new list: what was on view before is no longer one of its entries.
    void listShown();

private:
    QString ChooseBaseNoteButton(int index);

    CChordListController& m_List;
    CChordBrowserView& m_Browser;
    CShapeAttributesView& m_Attributes;
    CSettingsRecord& m_Settings;
    const CShapeDocument& m_Document;
    CFileCommands& m_Files;
    const CInstrumentChoice& m_Instrument;
    std::string m_strInstalledFolder;
    QString m_sTOwnChord;
};
