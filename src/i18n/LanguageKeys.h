/*
 * Keeps every interface text as one enumerator and one constexpr table row, both in the same
 * order, so a text is found by indexing the table with its enumerator. Each row pairs the
 * enumerator with the key a language file may use and the English fallback. A compile-time check
 * stops the build unless each row's enumerator equals its position. LanguageKey and EnglishText
 * read one row by enumerator, and a second EnglishText scans the rows for a key given as text. A
 * new text needs an enumerator before Count and a row at the same position.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Every text of the user interface, by the key under which a language file may replace it, with
// the built-in English text shown when no language file (or no value for the key) is there.
// Keys are a form prefix, a dot and a member or menu name. Menu texts hold a real TAB before their
// accelerator, which the menu shows right-aligned.
//
// The windows and dialogs take their default texts from here and nowhere else, so the English
// texts and the keys a translator has to provide are kept in one place.

enum class ELanguageText : int {
    // Main window: controls, menu (in the order they are applied), then the eight message texts
    FrmMain_m_LBLContainedNotes,
    // Its English text is "All", whatever the key's wording suggests.
    FrmMain_m_BTNNone,
    FrmMain_m_LBLBaseNote,
    FrmMain_m_LBLAvailableChord,
    FrmMain_m_LBLTabPos,
    FrmMain_m_LBLChordName,
    FrmMain_m_LBLDifficulty,
    // The digits follow the text order: 0 Easy, 1 Intermediate, 2 Advanced.
    FrmMain_m_CBBDifficulty0,
    FrmMain_m_CBBDifficulty1,
    FrmMain_m_CBBDifficulty2,
    // The two check box captions, "Moveable" and "Is scale".
    FrmMain_m_CHKMoveable,
    FrmMain_m_CHKIsScale,
    // Forward and Back pairs: "Next chord" and "Last chord", then "Next tab.-pos." and "Last
    // tab.-pos.".
    FrmMain_m_BTNChordForward,
    FrmMain_m_BTNChordBack,
    FrmMain_m_BTNTabForward,
    FrmMain_m_BTNTabBack,
    FrmMain_m_BTNPlayNotes,
    FrmMain_m_BTNPlayChord,
    FrmMain_m_BTNOptions,
    // The menu entries begin here; File, Edit, View and the other top-level names carry no
    // accelerator.
    FrmMain_ID_MEN_FILE,
    // Entries with a shortcut hold it after the TAB, for example "Open\tCtrl+O", so a translation
    // should keep the tab and the shortcut text.
    FrmMain_ID_MEN_NEW,
    FrmMain_ID_MEN_OPEN,
    FrmMain_ID_MEN_RELOAD,
    // "Save as..." has no shortcut, so it holds no TAB.
    FrmMain_ID_MEN_SAVEAS,
    FrmMain_ID_MEN_SAVE,
    FrmMain_ID_MEN_RECENT,
    FrmMain_ID_MEN_PROPERTIES,
    FrmMain_ID_MEN_QUIT,
    FrmMain_ID_MEN_CLEAR,
    FrmMain_ID_MEN_DEACTIVATE,
    FrmMain_ID_MEN_EDIT,
    FrmMain_ID_MEN_CLEARROW,
    FrmMain_ID_MEN_CLEARTAB,
    // The three copy commands share Ctrl and Alt variants of C plus Ctrl+T. A translation that
    // changes only the label keeps the same shortcut text.
    FrmMain_ID_MEN_COPY,
    FrmMain_ID_MEN_COPYVERT,
    FrmMain_ID_MEN_COPYTABCHORD,
    FrmMain_ID_MEN_FINDVOICINGS,
    FrmMain_ID_MEN_VIEW,
    FrmMain_ID_MEN_NOTES,
    FrmMain_ID_MEN_NOTESSTRIPED,
    FrmMain_ID_MEN_REFRESH,
    FrmMain_ID_MEN_REFRESHCHORDS,
    FrmMain_ID_MEN_EDITMODE,
    FrmMain_ID_MEN_OPTIONS,
    FrmMain_ID_MEN_LANGUAGE,
    FrmMain_ID_MEN_USAGE,
    FrmMain_ID_MEN_INFO,
    FrmMain_ID_MEN_LICENSE,
    FrmMain_ID_MEN_README,
    FrmMain_ID_MEN_CHECKUPDATE,
    // The message texts begin here; m_sTBtnOk at 774 closes the first group of eight.
    FrmMain_m_sTQuitWithoutSaving,
    // The extension alone, "vquor", with no dot.
    FrmMain_m_sTFileFilter,
    // A display name and its pattern "*.vquor" separated by '|', with "||" ending the text.
    FrmMain_m_sTFileFilterName,
    FrmMain_m_sTError,
    FrmMain_m_sTMIDIDeviceChangeFailed,
    FrmMain_m_sTNoMIDIDevice,
    FrmMain_m_sTPlaybackFailed,
    FrmMain_m_sTBtnOk,
    // This and the next text are whole sentences shown as they stand, without a placeholder.
    FrmMain_m_sTFileNotRead,
    FrmMain_m_sTFileNotSaved,
    // Ends in a colon because the path of the kept copy is placed after it.
    FrmMain_m_sTSettingsNotRead,
    FrmMain_m_sTOwnChord,
    // These texts were added after the first message texts. They still sit in the main window
    // group, so they keep that group's prefix.
    FrmMain_ID_MEN_USENAME,
    FrmMain_ID_MEN_INTERVALS,
    FrmMain_ID_MEN_SPELLING,
    // Each spelling label carries examples of the notes it writes, such as "Sharps (C#, D#)".
    FrmMain_ID_MEN_SPELLSHARPS,
    FrmMain_ID_MEN_SPELLFLATS,
    FrmMain_ID_MEN_SPELLGERMAN,
    FrmMain_ID_MEN_CAPO,
    FrmMain_ID_MEN_CAPONONE,
    FrmMain_m_sTSoundsAs,
    // With a capo at fret 3 the line reads "Capo 3".
    FrmMain_m_sTCapoLine,
    FrmMain_m_sTOtherNames,
    // Language selection dialog
    FrmLanguage_Caption,
    // The language dialog has four texts; its caption sits at index 73, directly after the main
    // window's 73 texts at 0 to 72.
    FrmLanguage_m_LBLCurrentLanguage,
    FrmLanguage_m_BTNOk,
    FrmLanguage_m_BTNCancel,
    // Options dialog
    FrmOpt_Caption,
    // The options dialog texts start at index 77 with the caption.
    FrmOpt_m_CHKChordFolder,
    FrmOpt_m_LBLChordFolder,
    FrmOpt_m_LBLFilter,
    FrmOpt_m_LBLFilterType,
    // 0 All, 1 Chords, 2 Scales.
    FrmOpt_m_CBBFilterType0,
    FrmOpt_m_CBBFilterType1,
    FrmOpt_m_CBBFilterType2,
    FrmOpt_m_LBLFilterDifficulty,
    // Unlike the main window's difficulty list, 0 here is "All", so Easy is 1, Intermediate 2 and
    // Advanced 3, one higher than m_CBBDifficulty0 to 2.
    FrmOpt_m_CBBFilterDifficulty0,
    FrmOpt_m_CBBFilterDifficulty1,
    FrmOpt_m_CBBFilterDifficulty2,
    FrmOpt_m_CBBFilterDifficulty3,
    // The key says tabs but the English text says "Visible frets:".
    FrmOpt_m_LBLVisibleTabs,
    FrmOpt_m_LBLMIDIDevice,
    // The unit is given in the text itself as "[msec]".
    FrmOpt_m_LBLMIDIInterval,
    FrmOpt_m_LBLMIDIInstrument,
    FrmOpt_m_LBLMIDITone,
    FrmOpt_m_LBLMIDIBaseTone,
    FrmOpt_m_LBLFont,
    FrmOpt_m_LBLCharset,
    // "OK" and "Cancel" recur under several prefixes, so a translator can word them per dialog.
    FrmOpt_m_BTNOk,
    FrmOpt_m_BTNCancel,
    // Properties dialog
    FrmProp_Caption,
    // The properties dialog starts at index 100 with the caption; these four labels describe the
    // file rather than the shape.
    FrmProp_m_LBLFilename,
    FrmProp_m_LBLPath,
    FrmProp_m_LBLDate,
    FrmProp_m_LBLSize,
    FrmProp_m_LBLName,
    FrmProp_m_LBLTabPos,
    FrmProp_m_CHKMoveable,
    FrmProp_m_LBLBaseNote,
    FrmProp_m_LBLContainedNotes,
    FrmProp_m_LBLEntryCount,
    FrmProp_m_CHKIsScale,
    FrmProp_m_LBLDifficulty,
    FrmProp_m_LBLCharset,
    FrmProp_m_BTNOk,
    // Same English words as the main window's difficulty list, but separate keys, so each can be
    // translated on its own.
    FrmProp_m_sTDifficultyVal0,
    FrmProp_m_sTDifficultyVal1,
    FrmProp_m_sTDifficultyVal2,
    // Find voicings dialog
    FrmVoicings_Caption,
    FrmVoicings_m_LBLChordName,
    FrmVoicings_m_LBLLowestFret,
    FrmVoicings_m_LBLHighestFret,
    FrmVoicings_m_LBLStretch,
    FrmVoicings_m_LBLStrings,
    FrmVoicings_m_LBLStringsTo,
    FrmVoicings_m_CHKOpenStrings,
    FrmVoicings_m_CHKInversions,
    FrmVoicings_m_BTNPlayNotes,
    FrmVoicings_m_BTNPlayChord,
    FrmVoicings_m_BTNKeep,
    FrmVoicings_m_BTNClose,
    // Three single-word texts: "Frets", "Fingers" and "Difficulty".
    FrmVoicings_m_sTFrets,
    FrmVoicings_m_sTFingers,
    FrmVoicings_m_sTDifficulty,
    FrmVoicings_m_sTDifficultyVal0,
    FrmVoicings_m_sTDifficultyVal1,
    FrmVoicings_m_sTDifficultyVal2,
    // With 12 voicings the text reads "12 voicings, the easiest first".
    FrmVoicings_m_sTCount,
    FrmVoicings_m_sTNoneFound,
    FrmVoicings_m_sTEmpty,
    // %1 is the text that could not be read, for example "'H7' does not begin with a root note".
    FrmVoicings_m_sTNoRoot,
    FrmVoicings_m_sTUnknownSuffix,
    FrmVoicings_m_sTBadBass,
    // The only error text here with no %1, since there is nothing after the slash to quote.
    FrmVoicings_m_sTNoBass,
    FrmVoicings_m_sTKept,
    // Ends in a colon, with no %1, so any detail comes after it.
    FrmVoicings_m_sTNotKept,
    // Not a text. Enumerators count from 0 with no gaps, so Count is the number of texts, 146. It
    // sizes kLanguageTexts and must stay last.
    Count
};

// One table row; the three fields are tied together only by sharing a row.
struct SLanguageText {
    // Must equal the row's position; LanguageTextsInOrder checks this.
    ELanguageText m_nId;
    // Form prefix, dot, member name, for example "FrmOpt.m_BTNOk". A lookup by key takes the first
    // row that matches.
    std::string_view m_strKey;
    // Views of string literals with static storage, so a returned view stays valid for the whole
    // run.
    std::string_view m_strEnglish;
};

// The outer braces belong to std::array, the inner ones to its built-in array. More than Count
// rows will not compile. Fewer rows leave the trailing rows value-initialized with id 0, and the
// order check then fails on them.
inline constexpr std::array<SLanguageText, static_cast<std::size_t>(ELanguageText::Count)> kLanguageTexts = {{
    // Main window: controls, menu (in the order they are applied), then the eight message texts
    {ELanguageText::FrmMain_m_LBLContainedNotes, "FrmMain.m_LBLContainedNotes", "Contained notes:"},
    {ELanguageText::FrmMain_m_BTNNone, "FrmMain.m_BTNNone", "All"},
    {ELanguageText::FrmMain_m_LBLBaseNote, "FrmMain.m_LBLBaseNote", "Base note:"},
    {ELanguageText::FrmMain_m_LBLAvailableChord, "FrmMain.m_LBLAvailableChord", "Available chords:"},
    {ELanguageText::FrmMain_m_LBLTabPos, "FrmMain.m_LBLTabPos", "Tab.pos.:"},
    {ELanguageText::FrmMain_m_LBLChordName, "FrmMain.m_LBLChordName", "Chord name:"},
    {ELanguageText::FrmMain_m_LBLDifficulty, "FrmMain.m_LBLDifficulty", "Difficulty:"},
    {ELanguageText::FrmMain_m_CBBDifficulty0, "FrmMain.m_CBBDifficulty0", "Easy"},
    {ELanguageText::FrmMain_m_CBBDifficulty1, "FrmMain.m_CBBDifficulty1", "Intermediate"},
    {ELanguageText::FrmMain_m_CBBDifficulty2, "FrmMain.m_CBBDifficulty2", "Advanced"},
    {ELanguageText::FrmMain_m_CHKMoveable, "FrmMain.m_CHKMoveable", "Moveable"},
    {ELanguageText::FrmMain_m_CHKIsScale, "FrmMain.m_CHKIsScale", "Is scale"},
    {ELanguageText::FrmMain_m_BTNChordForward, "FrmMain.m_BTNChordForward", "Next chord"},
    {ELanguageText::FrmMain_m_BTNChordBack, "FrmMain.m_BTNChordBack", "Last chord"},
    {ELanguageText::FrmMain_m_BTNTabForward, "FrmMain.m_BTNTabForward", "Next tab.-pos."},
    {ELanguageText::FrmMain_m_BTNTabBack, "FrmMain.m_BTNTabBack", "Last tab.-pos."},
    {ELanguageText::FrmMain_m_BTNPlayNotes, "FrmMain.m_BTNPlayNotes", "Play"},
    {ELanguageText::FrmMain_m_BTNPlayChord, "FrmMain.m_BTNPlayChord", "Play chord"},
    {ELanguageText::FrmMain_m_BTNOptions, "FrmMain.m_BTNOptions", "Options"},
    {ELanguageText::FrmMain_ID_MEN_FILE, "FrmMain.ID_MEN_FILE", "File"},
    {ELanguageText::FrmMain_ID_MEN_NEW, "FrmMain.ID_MEN_NEW", "New\tCtrl+N"},
    {ELanguageText::FrmMain_ID_MEN_OPEN, "FrmMain.ID_MEN_OPEN", "Open\tCtrl+O"},
    {ELanguageText::FrmMain_ID_MEN_RELOAD, "FrmMain.ID_MEN_RELOAD", "Reload\tCtrl+R"},
    {ELanguageText::FrmMain_ID_MEN_SAVEAS, "FrmMain.ID_MEN_SAVEAS", "Save as..."},
    {ELanguageText::FrmMain_ID_MEN_SAVE, "FrmMain.ID_MEN_SAVE", "Save\tCtrl+S"},
    {ELanguageText::FrmMain_ID_MEN_RECENT, "FrmMain.ID_MEN_RECENT", "Recent"},
    {ELanguageText::FrmMain_ID_MEN_PROPERTIES, "FrmMain.ID_MEN_PROPERTIES", "Properties\tCtrl+I"},
    {ELanguageText::FrmMain_ID_MEN_QUIT, "FrmMain.ID_MEN_QUIT", "Quit\tCtrl+Q"},
    {ELanguageText::FrmMain_ID_MEN_CLEAR, "FrmMain.ID_MEN_CLEAR", "Clear"},
    {ELanguageText::FrmMain_ID_MEN_DEACTIVATE, "FrmMain.ID_MEN_DEACTIVATE", "Deactivate"},
    {ELanguageText::FrmMain_ID_MEN_EDIT, "FrmMain.ID_MEN_EDIT", "Edit"},
    {ELanguageText::FrmMain_ID_MEN_CLEARROW, "FrmMain.ID_MEN_CLEARROW", "Clear current string\tCtrl+Del"},
    {ELanguageText::FrmMain_ID_MEN_CLEARTAB, "FrmMain.ID_MEN_CLEARTAB", "Clear current tab\tCtrl+Ins"},
    {ELanguageText::FrmMain_ID_MEN_COPY, "FrmMain.ID_MEN_COPY", "Copy (horizontally)\tCtrl+Shift+C"},
    {ELanguageText::FrmMain_ID_MEN_COPYVERT, "FrmMain.ID_MEN_COPYVERT", "Copy (vertically)\tAlt+C"},
    {ELanguageText::FrmMain_ID_MEN_COPYTABCHORD, "FrmMain.ID_MEN_COPYTABCHORD", "Copy as tab chord\tCtrl+T"},
    {ELanguageText::FrmMain_ID_MEN_FINDVOICINGS, "FrmMain.ID_MEN_FINDVOICINGS", "Find voicings…\tCtrl+F"},
    {ELanguageText::FrmMain_ID_MEN_VIEW, "FrmMain.ID_MEN_VIEW", "View"},
    {ELanguageText::FrmMain_ID_MEN_NOTES, "FrmMain.ID_MEN_NOTES", "Show notes\tCtrl+W"},
    {ELanguageText::FrmMain_ID_MEN_NOTESSTRIPED, "FrmMain.ID_MEN_NOTESSTRIPED", "Show notes striped\tCtrl+D"},
    {ELanguageText::FrmMain_ID_MEN_REFRESH, "FrmMain.ID_MEN_REFRESH", "Refresh\tF5"},
    {ELanguageText::FrmMain_ID_MEN_REFRESHCHORDS, "FrmMain.ID_MEN_REFRESHCHORDS", "Refresh chords\tCtrl+F5"},
    {ELanguageText::FrmMain_ID_MEN_EDITMODE, "FrmMain.ID_MEN_EDITMODE", "Edit mode\tCtrl+E"},
    {ELanguageText::FrmMain_ID_MEN_OPTIONS, "FrmMain.ID_MEN_OPTIONS", "Options\tF12"},
    {ELanguageText::FrmMain_ID_MEN_LANGUAGE, "FrmMain.ID_MEN_LANGUAGE", "Language"},
    {ELanguageText::FrmMain_ID_MEN_USAGE, "FrmMain.ID_MEN_USAGE", "Usage\tF1"},
    {ELanguageText::FrmMain_ID_MEN_INFO, "FrmMain.ID_MEN_INFO", "Info"},
    {ELanguageText::FrmMain_ID_MEN_LICENSE, "FrmMain.ID_MEN_LICENSE", "License"},
    {ELanguageText::FrmMain_ID_MEN_README, "FrmMain.ID_MEN_README", "Changes"},
    {ELanguageText::FrmMain_ID_MEN_CHECKUPDATE, "FrmMain.ID_MEN_CHECKUPDATE", "Check for update"},
    {ELanguageText::FrmMain_m_sTQuitWithoutSaving, "FrmMain.m_sTQuitWithoutSaving", "You made changes! Do you want to save them?"},
    {ELanguageText::FrmMain_m_sTFileFilter, "FrmMain.m_sTFileFilter", "vquor"},
    {ELanguageText::FrmMain_m_sTFileFilterName, "FrmMain.m_sTFileFilterName", "Vantory Quorvel files(*.vquor)|*.vquor||"},
    {ELanguageText::FrmMain_m_sTError, "FrmMain.m_sTError", "Error"},
    {ELanguageText::FrmMain_m_sTMIDIDeviceChangeFailed, "FrmMain.m_sTMIDIDeviceChangeFailed", "MIDI device change failed!"},
    {ELanguageText::FrmMain_m_sTNoMIDIDevice, "FrmMain.m_sTNoMIDIDevice", "No MIDI device present!"},
    {ELanguageText::FrmMain_m_sTPlaybackFailed, "FrmMain.m_sTPlaybackFailed", "MIDI playback failed!"},
    {ELanguageText::FrmMain_m_sTBtnOk, "FrmMain.m_sTBtnOk", "OK"},
    // The two messages of a chord file that cannot be opened or saved.
    {ELanguageText::FrmMain_m_sTFileNotRead, "FrmMain.m_sTFileNotRead", "This chord file could not be read."},
    {ELanguageText::FrmMain_m_sTFileNotSaved, "FrmMain.m_sTFileNotSaved", "The chord file could not be saved."},
    // A settings file that is there but cannot be read; the path of the kept copy follows.
    {ELanguageText::FrmMain_m_sTSettingsNotRead, "FrmMain.m_sTSettingsNotRead",
     "These settings could not be read. The program starts with its standard settings and keeps the damaged file as:"},
    // The tooltip of a chord list entry from the user's own chord folder.
    {ELanguageText::FrmMain_m_sTOwnChord, "FrmMain.m_sTOwnChord", "From your own chord folder"},
    // Naming the marked notes, the note spelling and the capo. %1 and %2 are the names the
    // fingered shape and the capo give ("G — sounds A"); %1 of the copy texts' line is the fret.
    {ELanguageText::FrmMain_ID_MEN_USENAME, "FrmMain.ID_MEN_USENAME", "Use this name\tCtrl+Shift+N"},
    {ELanguageText::FrmMain_ID_MEN_INTERVALS, "FrmMain.ID_MEN_INTERVALS", "Intervals"},
    {ELanguageText::FrmMain_ID_MEN_SPELLING, "FrmMain.ID_MEN_SPELLING", "Note spelling"},
    {ELanguageText::FrmMain_ID_MEN_SPELLSHARPS, "FrmMain.ID_MEN_SPELLSHARPS", "Sharps (C#, D#)"},
    {ELanguageText::FrmMain_ID_MEN_SPELLFLATS, "FrmMain.ID_MEN_SPELLFLATS", "Flats (Db, Eb)"},
    {ELanguageText::FrmMain_ID_MEN_SPELLGERMAN, "FrmMain.ID_MEN_SPELLGERMAN", "German (H, B)"},
    {ELanguageText::FrmMain_ID_MEN_CAPO, "FrmMain.ID_MEN_CAPO", "Capo"},
    {ELanguageText::FrmMain_ID_MEN_CAPONONE, "FrmMain.ID_MEN_CAPONONE", "None"},
    {ELanguageText::FrmMain_m_sTSoundsAs, "FrmMain.m_sTSoundsAs", "%1 \u2014 sounds %2"},
    {ELanguageText::FrmMain_m_sTCapoLine, "FrmMain.m_sTCapoLine", "Capo %1"},
    {ELanguageText::FrmMain_m_sTOtherNames, "FrmMain.m_sTOtherNames", "Other names of these notes"},
    // Language selection dialog
    {ELanguageText::FrmLanguage_Caption, "FrmLanguage.Caption", "Select language"},
    {ELanguageText::FrmLanguage_m_LBLCurrentLanguage, "FrmLanguage.m_LBLCurrentLanguage", "Current language:"},
    {ELanguageText::FrmLanguage_m_BTNOk, "FrmLanguage.m_BTNOk", "OK"},
    {ELanguageText::FrmLanguage_m_BTNCancel, "FrmLanguage.m_BTNCancel", "Cancel"},
    // Options dialog
    {ELanguageText::FrmOpt_Caption, "FrmOpt.Caption", "Options"},
    {ELanguageText::FrmOpt_m_CHKChordFolder, "FrmOpt.m_CHKChordFolder", "Specify chord-folder"},
    {ELanguageText::FrmOpt_m_LBLChordFolder, "FrmOpt.m_LBLChordFolder", "Folder to load chord files from"},
    {ELanguageText::FrmOpt_m_LBLFilter, "FrmOpt.m_LBLFilter", "Filter:"},
    {ELanguageText::FrmOpt_m_LBLFilterType, "FrmOpt.m_LBLFilterType", "Type:"},
    {ELanguageText::FrmOpt_m_CBBFilterType0, "FrmOpt.m_CBBFilterType0", "All"},
    {ELanguageText::FrmOpt_m_CBBFilterType1, "FrmOpt.m_CBBFilterType1", "Chords"},
    {ELanguageText::FrmOpt_m_CBBFilterType2, "FrmOpt.m_CBBFilterType2", "Scales"},
    {ELanguageText::FrmOpt_m_LBLFilterDifficulty, "FrmOpt.m_LBLFilterDifficulty", "Difficulty:"},
    {ELanguageText::FrmOpt_m_CBBFilterDifficulty0, "FrmOpt.m_CBBFilterDifficulty0", "All"},
    {ELanguageText::FrmOpt_m_CBBFilterDifficulty1, "FrmOpt.m_CBBFilterDifficulty1", "Easy"},
    {ELanguageText::FrmOpt_m_CBBFilterDifficulty2, "FrmOpt.m_CBBFilterDifficulty2", "Intermediate"},
    {ELanguageText::FrmOpt_m_CBBFilterDifficulty3, "FrmOpt.m_CBBFilterDifficulty3", "Advanced"},
    {ELanguageText::FrmOpt_m_LBLVisibleTabs, "FrmOpt.m_LBLVisibleTabs", "Visible frets:"},
    {ELanguageText::FrmOpt_m_LBLMIDIDevice, "FrmOpt.m_LBLMIDIDevice", "MIDI device:"},
    {ELanguageText::FrmOpt_m_LBLMIDIInterval, "FrmOpt.m_LBLMIDIInterval", "Interval [msec]:"},
    {ELanguageText::FrmOpt_m_LBLMIDIInstrument, "FrmOpt.m_LBLMIDIInstrument", "MIDI instrument:"},
    {ELanguageText::FrmOpt_m_LBLMIDITone, "FrmOpt.m_LBLMIDITone", "Tone height:"},
    {ELanguageText::FrmOpt_m_LBLMIDIBaseTone, "FrmOpt.m_LBLMIDIBaseTone", "Base tone:"},
    {ELanguageText::FrmOpt_m_LBLFont, "FrmOpt.m_LBLFont", "Font:"},
    {ELanguageText::FrmOpt_m_LBLCharset, "FrmOpt.m_LBLCharset", "Charset:"},
    {ELanguageText::FrmOpt_m_BTNOk, "FrmOpt.m_BTNOk", "OK"},
    {ELanguageText::FrmOpt_m_BTNCancel, "FrmOpt.m_BTNCancel", "Cancel"},
    // Properties dialog
    {ELanguageText::FrmProp_Caption, "FrmProp.Caption", "Properties"},
    {ELanguageText::FrmProp_m_LBLFilename, "FrmProp.m_LBLFilename", "Filename:"},
    {ELanguageText::FrmProp_m_LBLPath, "FrmProp.m_LBLPath", "Path:"},
    {ELanguageText::FrmProp_m_LBLDate, "FrmProp.m_LBLDate", "Date:"},
    {ELanguageText::FrmProp_m_LBLSize, "FrmProp.m_LBLSize", "Size:"},
    {ELanguageText::FrmProp_m_LBLName, "FrmProp.m_LBLName", "Chord name:"},
    {ELanguageText::FrmProp_m_LBLTabPos, "FrmProp.m_LBLTabPos", "Tab start position:"},
    {ELanguageText::FrmProp_m_CHKMoveable, "FrmProp.m_CHKMoveable", "Is moveable:"},
    {ELanguageText::FrmProp_m_LBLBaseNote, "FrmProp.m_LBLBaseNote", "Base note:"},
    {ELanguageText::FrmProp_m_LBLContainedNotes, "FrmProp.m_LBLContainedNotes", "Contained notes:"},
    {ELanguageText::FrmProp_m_LBLEntryCount, "FrmProp.m_LBLEntryCount", "Number of entries:"},
    {ELanguageText::FrmProp_m_CHKIsScale, "FrmProp.m_CHKIsScale", "Is scale"},
    {ELanguageText::FrmProp_m_LBLDifficulty, "FrmProp.m_LBLDifficulty", "Difficulty:"},
    {ELanguageText::FrmProp_m_LBLCharset, "FrmProp.m_LBLCharset", "Charset:"},
    {ELanguageText::FrmProp_m_BTNOk, "FrmProp.m_BTNOk", "OK"},
    {ELanguageText::FrmProp_m_sTDifficultyVal0, "FrmProp.m_sTDifficultyVal0", "Easy"},
    {ELanguageText::FrmProp_m_sTDifficultyVal1, "FrmProp.m_sTDifficultyVal1", "Intermediate"},
    {ELanguageText::FrmProp_m_sTDifficultyVal2, "FrmProp.m_sTDifficultyVal2", "Advanced"},
    // Find voicings dialog
    {ELanguageText::FrmVoicings_Caption, "FrmVoicings.Caption", "Find voicings"},
    {ELanguageText::FrmVoicings_m_LBLChordName, "FrmVoicings.m_LBLChordName", "Chord name:"},
    {ELanguageText::FrmVoicings_m_LBLLowestFret, "FrmVoicings.m_LBLLowestFret", "Lowest fret:"},
    {ELanguageText::FrmVoicings_m_LBLHighestFret, "FrmVoicings.m_LBLHighestFret", "Highest fret:"},
    {ELanguageText::FrmVoicings_m_LBLStretch, "FrmVoicings.m_LBLStretch", "Maximum stretch:"},
    {ELanguageText::FrmVoicings_m_LBLStrings, "FrmVoicings.m_LBLStrings", "Sounding strings:"},
    {ELanguageText::FrmVoicings_m_LBLStringsTo, "FrmVoicings.m_LBLStringsTo", "to"},
    {ELanguageText::FrmVoicings_m_CHKOpenStrings, "FrmVoicings.m_CHKOpenStrings", "Open strings"},
    {ELanguageText::FrmVoicings_m_CHKInversions, "FrmVoicings.m_CHKInversions", "Any inversion (not only the root in the bass)"},
    {ELanguageText::FrmVoicings_m_BTNPlayNotes, "FrmVoicings.m_BTNPlayNotes", "Play"},
    {ELanguageText::FrmVoicings_m_BTNPlayChord, "FrmVoicings.m_BTNPlayChord", "Play chord"},
    {ELanguageText::FrmVoicings_m_BTNKeep, "FrmVoicings.m_BTNKeep", "Keep"},
    {ELanguageText::FrmVoicings_m_BTNClose, "FrmVoicings.m_BTNClose", "Close"},
    {ELanguageText::FrmVoicings_m_sTFrets, "FrmVoicings.m_sTFrets", "Frets"},
    {ELanguageText::FrmVoicings_m_sTFingers, "FrmVoicings.m_sTFingers", "Fingers"},
    {ELanguageText::FrmVoicings_m_sTDifficulty, "FrmVoicings.m_sTDifficulty", "Difficulty"},
    {ELanguageText::FrmVoicings_m_sTDifficultyVal0, "FrmVoicings.m_sTDifficultyVal0", "Easy"},
    {ELanguageText::FrmVoicings_m_sTDifficultyVal1, "FrmVoicings.m_sTDifficultyVal1", "Intermediate"},
    {ELanguageText::FrmVoicings_m_sTDifficultyVal2, "FrmVoicings.m_sTDifficultyVal2", "Advanced"},
    {ELanguageText::FrmVoicings_m_sTCount, "FrmVoicings.m_sTCount", "%1 voicings, the easiest first"},
    {ELanguageText::FrmVoicings_m_sTNoneFound, "FrmVoicings.m_sTNoneFound", "No voicing fits these filters."},
    {ELanguageText::FrmVoicings_m_sTEmpty, "FrmVoicings.m_sTEmpty", "Type a chord name, such as Cmaj7, F#m7b5 or G/B."},
    {ELanguageText::FrmVoicings_m_sTNoRoot, "FrmVoicings.m_sTNoRoot", "'%1' does not begin with a root note (C, D, E, F, G, A or B, with # or b)."},
    {ELanguageText::FrmVoicings_m_sTUnknownSuffix, "FrmVoicings.m_sTUnknownSuffix", "'%1' is not a chord type (such as m, 7, maj7, m7b5, sus4, add9)."},
    {ELanguageText::FrmVoicings_m_sTBadBass, "FrmVoicings.m_sTBadBass", "'%1' after the slash is not a bass note."},
    {ELanguageText::FrmVoicings_m_sTNoBass, "FrmVoicings.m_sTNoBass", "No bass note after the slash."},
    {ELanguageText::FrmVoicings_m_sTKept, "FrmVoicings.m_sTKept", "Kept in your own chord folder as %1"},
    {ELanguageText::FrmVoicings_m_sTNotKept, "FrmVoicings.m_sTNotKept", "The voicing could not be kept in your own chord folder:"},
}};

// The table is indexed by its enumeration; a row out of place would hand a window the wrong text.
consteval bool LanguageTextsInOrder()
{
    // consteval, so this loop runs only while compiling and costs nothing at run time.
    for (std::size_t i = 0; i < kLanguageTexts.size(); ++i) {
        // For example, row 73 must hold FrmLanguage_Caption; a row left out or moved shifts every
        // later row and fails here.
        if (static_cast<std::size_t>(kLanguageTexts[i].m_nId) != i)
            return false;
    }
    // Reached only when every one of the 146 rows sits at the position of its enumerator.
    return true;
}
// Stops the build instead of letting a window show the wrong text at run time.
static_assert(LanguageTextsInOrder(), "kLanguageTexts must follow the order of ELanguageText");

// Indexes directly by enumerator value, which the static_assert makes correct. nId must be a text,
// not Count, since Count equals the table's size.
constexpr const SLanguageText& LanguageTextEntry(ELanguageText nId)
{
    return kLanguageTexts[static_cast<std::size_t>(nId)];
}

// For example, FrmOpt_m_BTNOk gives "FrmOpt.m_BTNOk".
constexpr std::string_view LanguageKey(ELanguageText nId)
{
    return LanguageTextEntry(nId).m_strKey;
}

// For example, FrmMain_m_BTNNone gives "All".
constexpr std::string_view EnglishText(ELanguageText nId)
{
    return LanguageTextEntry(nId).m_strEnglish;
}

// The built-in English text of a key given as text; empty for a key the program does not know.
constexpr std::string_view EnglishText(std::string_view strKey)
{
    // Scans all rows in order, since the table is ordered by enumerator, not by key; usable at
    // compile time with a literal key.
    for (const SLanguageText& entry : kLanguageTexts) {
        // Compared byte for byte, so "frmopt.m_btnok" does not match "FrmOpt.m_BTNOk".
        if (entry.m_strKey == strKey)
            return entry.m_strEnglish;
    }
    // Reached for an unknown key. No row has an empty English text, so an empty result always
    // means the key is not in the table.
    return {};
}
