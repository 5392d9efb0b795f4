#pragma once

#include "library/ChordLibrary.h"
#include "midi/MIDIOutDevice.h"
#include "midi/MIDIPlayer.h"
#include "model/ChordNamer.h"
#include "model/ChordShape.h"
#include "model/ShapeView.h"
#include "settings/ProgramSettings.h"
#include "resources/ControlIds.h"
#include "ui/controllers/ChordListController.h"
#include "ui/controllers/PlaybackController.h"
#include "ui/commands/ChordBrowsing.h"
#include "ui/commands/EditMode.h"
#include "ui/commands/FileCommands.h"
#include "ui/commands/InstrumentChoice.h"
#include "ui/controls/CommandBindings.h"
#include "ui/document/SettingsRecord.h"
#include "ui/document/ShapeDocument.h"
#include "ui/document/ViewState.h"
#include "ui/controls/DialogUnits.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QUrl;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolButton;
class CColorStatic;
class CFontSettings;
class CFretboardView;
class CShadeButtonST;
class QWidget;
class CWindowPrompt;
class CChordBrowserView;
class CPlayBarView;
class CShapeAttributesView;
class CCopyCommands;
class CExportCommands;
class CHelpMenu;
class CSongCommands;
class CVoicingCommands;
// The program's one window: the views (ui/views: the fretboard, the chord browser above it, the
// shape's attributes, the play bar) and the menu.
//
// The parts own their state and bind the menu commands that change it (the view state, the
// settings record, the views) or that they run (ui/commands: the file commands, chord browsing,
// the instrument choice, edit mode, the exports and printing, the copies, the songs, the voicing
// finder, the "?" menu); the window runs the rest and wires the parts once (Wire).
//
// The controls stand at the positions of the drawn layout (resources/MainTemplate.h); the code
// moves them itself (LayoutFretArea, OnSize), so no Qt layout manager is used inside the client
// area. The class is split over several source files by concern:
//   QuorvelDlg.cpp          construction of the controls, sizing, keyboard, closing
//   QuorvelDlgMenu.cpp      menu 129, accelerators 131, command dispatch
//   QuorvelDlgWiring.cpp    every connection between the window's parts
//   QuorvelDlgGrid.cpp      what the window follows of the document and the view state, and the
//                           width of the fret area
//   QuorvelDlgTexts.cpp     the language texts of the window and the language choice
//   QuorvelDlgStartup.cpp   the start-up sequence
//   QuorvelDlgFile.cpp      the caption, closing by Quit, dropped files
//   QuorvelDlgSettings.cpp  taking the settings record at start-up, the font, the language
//   QuorvelDlgOptions.cpp   the options dialog and taking over what it edited
class CQuorvelDlg : public QDialog {
    Q_OBJECT

public:
    explicit CQuorvelDlg(QStringList arguments = {}, QWidget* parent = nullptr);
    ~CQuorvelDlg() override;

    // Start-up: everything that must happen before the window is first shown.
    void OnInitDialog();

    // The prompt for modal questions; the window keeps a message-box prompt unless given another.
    void SetPrompt(std::shared_ptr<CWindowPrompt> prompt);
    CWindowPrompt& Prompt() const { return *m_pPrompt; }

    // --- controls and commands by number
    QWidget* GetDlgItem(int id) const;
    // The fretboard: the grid of cells, tuning, fret numbers and tab arrows, and the tab position.
    CFretboardView& Fretboard() const { return *m_pFretboard; }
    QAction* GetCommand(int id) const;
    bool IsCommandChecked(int id) const;
    void SetCommandChecked(int id, bool checked);
    void SetCommandEnabled(int id, bool enabled);
    // Runs a menu or accelerator command; greyed commands do nothing.
    void OnCommand(int id);
    QMenuBar* MenuBar() const { return m_pMenuBar; }
    // File > Recent: the recent files are listed above its Clear and Deactivate commands.
    QMenu* RecentMenu() const { return m_pRecentMenu; }

    // --- layout
    // Lays out the fretboard's columns and fits the window's width to them.
    void LayoutFretArea();
    // Places every control again from its drawn layout in the window's present font, as after
    // a font chosen in Options: dialog units follow the font, so a larger font spreads the
    // layout instead of crowding the old places.
    void RelayoutControls();
    // Client width and height changed (the client area excludes the menu bar).
    void OnSize(int cx, int cy);

    // --- the parts that run menu commands of their own (ui/commands)
    // The diagram and chord sheet exports and printing, with the file and print questions.
    CExportCommands& Exports() const { return *m_pExports; }
    // The copies of the shape on view, and the capo's line.
    CCopyCommands& Copies() const { return *m_pCopies; }
    // Songs beside the window.
    CSongCommands& Songs() const { return *m_pSongs; }
    // The voicing finder.
    CVoicingCommands& Voicings() const { return *m_pVoicings; }
    // The "?" menu and the file properties.
    CHelpMenu& Help() const { return *m_pHelp; }

    // --- texts
    void ApplyLanguageTexts(const QString& languageFile);
    void OnLanguage();

    void OnOptions();

    // --- the parts that bind their own commands (ui/commands)
    // The save prompt, New, Open, Save, the recent files, dropped files.
    CFileCommands& Files() { return m_Files; }
    // The base-note buttons, the chord list shown in the browser and opening its entries.
    CChordBrowsing& ChordBrowsing() { return *m_pChordBrowsing; }
    // The instrument and tuning the user works in.
    CInstrumentChoice& InstrumentChoice() { return m_Instrument; }
    CEditMode& EditMode() { return *m_pEditMode; }
    // The caption names the file on view and its instrument.
    void UpdateCaption();

    // The chord folders, the list's filter and its entries.
    CChordListController& ChordList() { return m_ChordList; }

    // --- playback (its port source is chosen before OnInitDialog; the system's otherwise)
    CPlaybackController& Playback() { return m_Playback; }

    // --- settings and language
    void LoadSettings();
    void SaveSettings();
    // Moves the window back inside the available area of the screen it is mostly on.
    void KeepOnScreen();
    void LoadLanguage(const std::string& languageName);
    QString SettingsFilePath() const;
    // Tests run the window on a program folder of their own.
    void SetProgramDir(const QString& dir) { m_strProgramDirOverride = dir; }

    // --- what the window shows and keeps, read-only
    // The shape on view, its file and its modified and editing flags.
    const CShapeDocument& Document() const { return m_Document; }
    // How the shape is shown: labels, spelling, capo, mirrored views, frets on view.
    const CViewState& ViewState() const { return m_ViewState; }
    // The language file whose texts are shown; empty for the built-in English.
    const QString& LanguageFile() const { return m_strLanguageFile; }
    // The user's choices as they stand; closing writes them to the settings file.
    const CProgramSettings& Settings() const { return m_Settings.Value(); }
    // Takes over the values the options dialog edits, as OK there does: each part follows the
    // sections that changed (the port is reopened, the chord list made again, the font laid out).
    void ApplyOptions(const CProgramSettings& settings);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Short forms of what the parts hold, for the window's own files.
    bool IsEditMode() const { return m_Document.IsEditing(); }
    NoteSpelling GetNoteSpelling() const { return m_ViewState.Value().spelling; }

    // --- the window's state, shared by its source files
    // The user's choices, the font, the recent files and the language among them; the settings
    // file is read into it at start-up and written from it on closing.
    CSettingsRecord m_Settings;
    CShapeDocument m_Document;
    CViewState m_ViewState;
    bool m_bShownOnce = false;
    CInstrumentChoice m_Instrument{this, m_Settings, m_Document};
    CFileCommands m_Files{this, m_Document, m_Settings, m_ViewState, m_Instrument};
    QStringList m_Arguments;
    CChordListController m_ChordList;

    QString m_strProgramDir;
    QString m_strStorageDir;
    QString m_strLanguageFile;
    bool m_bUpdating = false;

    std::unique_ptr<CFontSettings> m_pFontSettings;
    QIcon m_hIcon;

    // Message texts, filled by ApplyLanguageTexts.
    QString m_sTError;
    QString m_sTSettingsNotRead;
    QString m_sTMIDIDeviceChangeFailed;
    QString m_sTNoMIDIDevice;
    QString m_sTPlaybackFailed;
    QString m_sTSongFilterName;

    // --- controls (ids in resources/ControlIds.h)
    CChordBrowserView* m_pBrowser = nullptr;
    CShapeAttributesView* m_pAttributes = nullptr;
    QWidget* m_STCFrame = nullptr;
    CPlayBarView* m_pPlayBar = nullptr;


    // QuorvelDlg.cpp
    void CreateControls();
    QRect ToPixels(const struct DluRect& rect) const;
    // The dialog units of the window's font, measured again only when the font has changed:
    // measuring takes a text layout, and every control is placed through them.
    mutable std::optional<CDialogUnits> m_Units;
    mutable QFont m_UnitsFont;
    void Register(QWidget* control, int id);
    // Puts a control at its drawn rectangle and remembers it for RelayoutControls.
    void PlaceControl(QWidget* control, const struct DluRect& rect);
    // Where a control of the drawn rectangle units (dialog units) stands in its parent.
    QRect DrawnGeometry(const QWidget* control, const QRect& units) const;
    // Makes room below the grid for the rows of an instrument of more than six strings.
    void FitToStringRows();
    // The sizes that follow the font once every control has its place.
    void FitDrawnSizes();
    // QuorvelDlgMenu.cpp
    void CreateMenu();
    void CreateAccelerators();
    bool IsAccelerator(const QKeyEvent* event) const;
    // The check marks of the commands the parts bound, as the parts have them now.
    void ShowCheckMarks();
    // QuorvelDlgWiring.cpp: every connection between the parts, and the parts that run commands
    // of their own, made with what they need of the window.
    void Wire();
    void CreateCommandParts();
    // QuorvelDlgGrid.cpp
    // The window's width follows the fret area's columns.
    void FitFretAreaWidth();
    // The views and the menu follow edit mode switched on or off.
    void OnEditingChanged(bool on);
    // What the window shows beside the views follows the document.
    void OnShapeChanged(CShapeDocument::Change change);
    // The menu, the browser and the songs follow the view state; the settings keep the choices
    // that outlast the run.
    void OnViewChanged(const ViewStateValue& before);
    // QuorvelDlgSettings.cpp
    // The window and the grid's cells take the font of the settings.
    void ApplyFont();
    // The font section changed: the font object, the window and the layout follow it.
    void FollowFontSettings();
    // The chord folder the list shows: the chosen one, else the one installed with the program.
    std::string ChordFolder() const;
    // QuorvelDlgStartup.cpp
    void ApplyButtonPictures();
    // The closing steps shared by the close button and Quit; false when the user cancelled.
    bool RunClosingSteps();
    // QuorvelDlgFile.cpp
    // File > Quit: the closing steps (the save prompt among them), then the window closes.
    void OnFileQuit();
    // QuorvelDlgWiring.cpp
    // The open voicing finder and song view voice chords on the instrument and tuning of the
    // shape on view.
    void FollowShapeTuning();

    QString m_strProgramDirOverride;
    bool m_bClosed = false;
    CPlaybackController m_Playback;

    QWidget* m_pClient = nullptr; // the client area below the menu bar
    CFretboardView* m_pFretboard = nullptr;
    QMenuBar* m_pMenuBar = nullptr;
    QMenu* m_pRecentMenu = nullptr;
    QHash<int, QWidget*> m_Controls;
    // Each placed control's drawn rectangle in dialog units (x, y, width, height).
    QHash<QWidget*, QRect> m_DrawnUnits;
    QHash<int, QAction*> m_Commands;
    // What the parts' commands run and the marks they show (Wire binds them).
    CCommandBindings m_Bindings;
    // Menu titles in the order of the menu bar (File, Edit, View, ?).
    std::array<QMenu*, 4> m_pMenus{};
    // Every popup of the menu table, in table order (the top-level menus and the submenus).
    std::vector<QMenu*> m_PopupMenus;
    std::shared_ptr<CWindowPrompt> m_pPrompt;
    // Made once the views they show into exist; they go before the views and the chord list.
    std::unique_ptr<CChordBrowsing> m_pChordBrowsing;
    std::unique_ptr<CEditMode> m_pEditMode;

    // The parts that run commands of their own; last, so that they go before what they use.
    std::unique_ptr<CCopyCommands> m_pCopies;
    std::unique_ptr<CExportCommands> m_pExports;
    std::unique_ptr<CVoicingCommands> m_pVoicings;
    std::unique_ptr<CSongCommands> m_pSongs;
    std::unique_ptr<CHelpMenu> m_pHelp;
};
