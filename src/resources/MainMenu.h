/*
 * Describes the main window's menu bar as one flat constexpr table, and its shortcut keys as a
 * second table. Each MenuEntry is a popup, the end of a popup, a command or a separator. A popup
 * holds the entries up to its matching EndPopup, so popups nest (Recent inside File, Spelling and
 * Capo inside View), and the order of the table is the order of the menus. Commands carry their
 * CommandId and a language key, and CapoEntry makes the capo entries from the fret number.
 */
#pragma once

#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "i18n/LanguageKeys.h"

// The main window's menu (ResourceIds::kMenuMain) and keys (ResourceIds::kAcceleratorsMain). The window builds its QMenuBar from
// this table; the texts come from the language texts (FrmMain.ID_MEN_...), applied at start-up.

enum class MenuEntryKind { Popup, EndPopup, Command, Separator };

struct MenuEntry {
    MenuEntryKind kind;
    // For commands this is the number the QAction carries; popups, EndPopups and separators all
    // leave it 0.
    int command;             // 0 for popups and separators
    ELanguageText text; // Count: the text is not translated ("?", the capo's fret numbers)
    // True for the toggles: Deactivate, Notes, striped notes, intervals, the three spellings, each
    // capo fret, left-handed, flipped strings and edit mode. It is false for every popup and
    // separator.
    bool checkable;
};

// The capo submenu's entry for fret n: its text is the number.
constexpr MenuEntry CapoEntry(int fret)
{
    // Fret n gets command ID_MEN_CAPONONE + n, so CapoEntry(11) is 32850 + 11 = 32861, which is
    // ID_MEN_CAPOLAST and the table's last capo entry. The text stays ELanguageText::Count because
    // the entry shows the fret number.
    return {MenuEntryKind::Command, ID_MEN_CAPONONE + fret, ELanguageText::Count, true};
}

// Order matters here. The Recent popup sits at position 6 of File, counting New, Open, Reload,
// Save, Save As and the separator from 0, so an entry added above it moves it. Each Popup is
// closed by the next unmatched EndPopup. Fret 0 is written out as ID_MEN_CAPONONE with a
// translated text, while frets 1 to 11 come from CapoEntry.
inline constexpr MenuEntry kMainMenu[] = {
    {MenuEntryKind::Popup, 0, ELanguageText::FrmMain_ID_MEN_FILE, false},
    {MenuEntryKind::Command, ID_MEN_NEW, ELanguageText::FrmMain_ID_MEN_NEW, false},
    {MenuEntryKind::Command, ID_MEN_OPEN, ELanguageText::FrmMain_ID_MEN_OPEN, false},
    {MenuEntryKind::Command, ID_MEN_RELOAD, ELanguageText::FrmMain_ID_MEN_RELOAD, false},
    {MenuEntryKind::Command, ID_MEN_SAVE, ELanguageText::FrmMain_ID_MEN_SAVE, false},
    {MenuEntryKind::Command, ID_MEN_SAVEAS, ELanguageText::FrmMain_ID_MEN_SAVEAS, false},
    {MenuEntryKind::Separator, 0, ELanguageText::Count, false},
    // Position 6 of the File menu: the recent files are listed here, above a separator and the two
    // commands.
    {MenuEntryKind::Popup, 0, ELanguageText::FrmMain_ID_MEN_RECENT, false},
    {MenuEntryKind::Separator, 0, ELanguageText::Count, false},
    {MenuEntryKind::Command, ID_MEN_CLEAR, ELanguageText::FrmMain_ID_MEN_CLEAR, false},
    {MenuEntryKind::Command, ID_MEN_DEACTIVATE, ELanguageText::FrmMain_ID_MEN_DEACTIVATE, true},
    {MenuEntryKind::EndPopup, 0, ELanguageText::Count, false},
    {MenuEntryKind::Separator, 0, ELanguageText::Count, false},
    {MenuEntryKind::Command, ID_MEN_PROPERTIES, ELanguageText::FrmMain_ID_MEN_PROPERTIES, false},
    {MenuEntryKind::Separator, 0, ELanguageText::Count, false},
    {MenuEntryKind::Command, ID_MEN_PRINTSHEET, ELanguageText::FrmMain_ID_MEN_PRINTSHEET, false},
    {MenuEntryKind::Command, ID_MEN_EXPORTSHEET, ELanguageText::FrmMain_ID_MEN_EXPORTSHEET, false},
    {MenuEntryKind::Separator, 0, ELanguageText::Count, false},
    {MenuEntryKind::Command, ID_MEN_QUIT, ELanguageText::FrmMain_ID_MEN_QUIT, false},
    {MenuEntryKind::EndPopup, 0, ELanguageText::Count, false},

    {MenuEntryKind::Popup, 0, ELanguageText::FrmMain_ID_MEN_EDIT, false},
    {MenuEntryKind::Command, ID_MEN_CLEARROW, ELanguageText::FrmMain_ID_MEN_CLEARROW, false},
    {MenuEntryKind::Command, ID_MEN_CLEARTAB, ELanguageText::FrmMain_ID_MEN_CLEARTAB, false},
    {MenuEntryKind::Separator, 0, ELanguageText::Count, false},
    {MenuEntryKind::Command, ID_MEN_COPY, ELanguageText::FrmMain_ID_MEN_COPY, false},
    {MenuEntryKind::Command, ID_MEN_COPYVERT, ELanguageText::FrmMain_ID_MEN_COPYVERT, false},
    {MenuEntryKind::Command, ID_MEN_COPYTABCHORD, ELanguageText::FrmMain_ID_MEN_COPYTABCHORD, false},
    {MenuEntryKind::Command, ID_MEN_COPYDEFINE, ELanguageText::FrmMain_ID_MEN_COPYDEFINE, false},
    {MenuEntryKind::Command, ID_MEN_EXPORTDIAGRAM, ELanguageText::FrmMain_ID_MEN_EXPORTDIAGRAM, false},
    {MenuEntryKind::Separator, 0, ELanguageText::Count, false},
    {MenuEntryKind::Command, ID_MEN_USENAME, ELanguageText::FrmMain_ID_MEN_USENAME, false},
    {MenuEntryKind::Command, ID_MEN_FINDVOICINGS, ELanguageText::FrmMain_ID_MEN_FINDVOICINGS, false},
    {MenuEntryKind::EndPopup, 0, ELanguageText::Count, false},

    {MenuEntryKind::Popup, 0, ELanguageText::FrmMain_ID_MEN_VIEW, false},
    {MenuEntryKind::Command, ID_MEN_NOTES, ELanguageText::FrmMain_ID_MEN_NOTES, true},
    {MenuEntryKind::Command, ID_MEN_NOTESSTRIPED, ELanguageText::FrmMain_ID_MEN_NOTESSTRIPED, true},
    {MenuEntryKind::Command, ID_MEN_INTERVALS, ELanguageText::FrmMain_ID_MEN_INTERVALS, true},
    {MenuEntryKind::Popup, 0, ELanguageText::FrmMain_ID_MEN_SPELLING, false},
    {MenuEntryKind::Command, ID_MEN_SPELLSHARPS, ELanguageText::FrmMain_ID_MEN_SPELLSHARPS, true},
    {MenuEntryKind::Command, ID_MEN_SPELLFLATS, ELanguageText::FrmMain_ID_MEN_SPELLFLATS, true},
    {MenuEntryKind::Command, ID_MEN_SPELLGERMAN, ELanguageText::FrmMain_ID_MEN_SPELLGERMAN, true},
    {MenuEntryKind::EndPopup, 0, ELanguageText::Count, false},
    {MenuEntryKind::Popup, 0, ELanguageText::FrmMain_ID_MEN_CAPO, false},
    {MenuEntryKind::Command, ID_MEN_CAPONONE, ELanguageText::FrmMain_ID_MEN_CAPONONE, true},
    CapoEntry(1), CapoEntry(2), CapoEntry(3), CapoEntry(4),
    CapoEntry(5), CapoEntry(6), CapoEntry(7), CapoEntry(8),
    CapoEntry(9), CapoEntry(10), CapoEntry(11),
    {MenuEntryKind::EndPopup, 0, ELanguageText::Count, false},
    {MenuEntryKind::Separator, 0, ELanguageText::Count, false},
    {MenuEntryKind::Command, ID_MEN_INSTRUMENT, ELanguageText::FrmMain_ID_MEN_INSTRUMENT, false},
    {MenuEntryKind::Command, ID_MEN_LEFTHANDED, ELanguageText::FrmMain_ID_MEN_LEFTHANDED, true},
    {MenuEntryKind::Command, ID_MEN_FLIPSTRINGS, ELanguageText::FrmMain_ID_MEN_FLIPSTRINGS, true},
    {MenuEntryKind::Separator, 0, ELanguageText::Count, false},
    {MenuEntryKind::Command, ID_MEN_EDITMODE, ELanguageText::FrmMain_ID_MEN_EDITMODE, true},
    {MenuEntryKind::Command, ID_MEN_REFRESH, ELanguageText::FrmMain_ID_MEN_REFRESH, false},
    {MenuEntryKind::Command, ID_MEN_REFRESHCHORDS, ELanguageText::FrmMain_ID_MEN_REFRESHCHORDS, false},
    {MenuEntryKind::Separator, 0, ELanguageText::Count, false},
    {MenuEntryKind::Command, ID_MEN_OPTIONS, ELanguageText::FrmMain_ID_MEN_OPTIONS, false},
    {MenuEntryKind::Command, ID_MEN_LANGUAGE, ELanguageText::FrmMain_ID_MEN_LANGUAGE, false},
    {MenuEntryKind::EndPopup, 0, ELanguageText::Count, false},

    {MenuEntryKind::Popup, 0, ELanguageText::Count, false}, // "?"
    {MenuEntryKind::Command, ID_MEN_USAGE, ELanguageText::FrmMain_ID_MEN_USAGE, false},
    {MenuEntryKind::Command, ID_MEN_LICENSE, ELanguageText::FrmMain_ID_MEN_LICENSE, false},
    {MenuEntryKind::Command, ID_MEN_README, ELanguageText::FrmMain_ID_MEN_README, false},
    {MenuEntryKind::Command, ID_MEN_EXAMPLESONGS, ELanguageText::FrmMain_ID_MEN_EXAMPLESONGS, false},
    {MenuEntryKind::Command, ID_MEN_CHECKUPDATE, ELanguageText::FrmMain_ID_MEN_CHECKUPDATE, false},
    {MenuEntryKind::Separator, 0, ELanguageText::Count, false},
    {MenuEntryKind::Command, ID_MEN_INFO, ELanguageText::FrmMain_ID_MEN_INFO, false},
    {MenuEntryKind::EndPopup, 0, ELanguageText::Count, false},
};

// The help popup's title. Its table row carries ELanguageText::Count, so its text is not taken
// from the language texts.
inline constexpr const char* kHelpMenuTitle = "?";

// One shortcut: a key sequence and the number it triggers.
struct Accelerator {
    // Usually a CommandId, but the last two rows hold the play buttons' control numbers
    // (IDC_BTNPlayNotes 1431, IDC_BTNPlayChord 1433). Command numbers start at 32771, so the two
    // kinds never share a value.
    int command;
    // Read as QKeySequence portable text, so a key such as "Ctrl+Del" is written in English
    // whatever the interface language.
    const char* keys; // QKeySequence portable text
};

// Play (1431) and Play chord (1433) have keys but no menu item: their keys press the buttons.
inline constexpr Accelerator kMainAccelerators[] = {
    {ID_MEN_NEW, "Ctrl+N"},
    {ID_MEN_OPEN, "Ctrl+O"},
    {ID_MEN_RELOAD, "Ctrl+R"},
    {ID_MEN_SAVE, "Ctrl+S"},
    {ID_MEN_PROPERTIES, "Ctrl+I"},
    {ID_MEN_QUIT, "Ctrl+Q"},
    {ID_MEN_CLEARROW, "Ctrl+Del"},
    {ID_MEN_CLEARTAB, "Ctrl+Ins"},
    {ID_MEN_COPY, "Ctrl+Shift+C"},
    {ID_MEN_COPYVERT, "Alt+C"},
    {ID_MEN_COPYTABCHORD, "Ctrl+T"},
    {ID_MEN_EXPORTDIAGRAM, "Ctrl+Shift+E"},
    {ID_MEN_USENAME, "Ctrl+Shift+N"},
    {ID_MEN_FINDVOICINGS, "Ctrl+F"},
    {ID_MEN_NOTES, "Ctrl+W"},
    {ID_MEN_NOTESSTRIPED, "Ctrl+D"},
    {ID_MEN_EDITMODE, "Ctrl+E"},
    {ID_MEN_REFRESH, "F5"},
    {ID_MEN_REFRESHCHORDS, "Ctrl+F5"},
    {ID_MEN_OPTIONS, "F12"},
    {ID_MEN_USAGE, "F1"},
    {IDC_BTNPlayNotes, "Ctrl+P"},
    {IDC_BTNPlayChord, "Alt+P"},
};
