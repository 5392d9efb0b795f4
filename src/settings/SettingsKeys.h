/*
 * Holds the key of each settings-file entry as one constant; the field table in
 * ProgramSettings.cpp pairs each key with its member, default, range and section, and that table's
 * order, not this one, is the order keys are written.
 */
#pragma once

// The keys of "Quorvel.ini". The names are those earlier versions wrote (including the odd
// "FilterStringDummy" and "UseBuildInFont"), so that existing settings files keep working.
namespace SettingsKey {

inline constexpr const char* kFilterString = "FilterStringDummy";
inline constexpr const char* kFilterDifficulty = "FilterDifficulty";
inline constexpr const char* kFilterType = "FilterType";
inline constexpr const char* kBaseNote = "BaseNote";
inline constexpr const char* kDeactivate = "Deactivate";
inline constexpr const char* kStripedNotes = "StripedNotes";
inline constexpr const char* kSaveBinary = "SaveBinary";
// Holds a code page number; one that IsUsableCharset rejects reads as the UTF-8 default.
inline constexpr const char* kCharset = "Charset";
inline constexpr const char* kSpecifyChordDir = "SpecifyChordDir";
inline constexpr const char* kChordDirFolder = "ChordDirFolder";
inline constexpr const char* kCurMIDIDevice = "CurMIDIDevice";
// A value outside 10..20000 reads as 500.
inline constexpr const char* kMIDIInterval = "MIDIInterval";
inline constexpr const char* kMIDIInstrument = "MIDIInstrument";
inline constexpr const char* kMIDITone = "MIDITone";
inline constexpr const char* kMIDIBaseTone = "MIDIBaseTone";
inline constexpr const char* kUseBuildInFont = "UseBuildInFont";
inline constexpr const char* kUseFontSettings = "UseFontSettings";
inline constexpr const char* kUseFontHeight = "UseFontHeight";
inline constexpr const char* kFontDefName = "FontDefName";
inline constexpr const char* kFontDefCharset = "FontDefCharset";
// Read only while UseFontSettings is on, and brought into -72..72.
inline constexpr const char* kFontDefHeight = "FontDefHeight";
inline constexpr const char* kFontDefPitch = "FontDefPitch";
// Written empty while no language was chosen.
inline constexpr const char* kLanguageName = "LanguageName";
inline constexpr const char* kWinPos = "WinPos";
// Written once per entry; on reading, entries whose file is gone are dropped.
inline constexpr const char* kRecent = "Recent";
inline constexpr const char* kVisibleTabs = "VisibleTabs";
inline constexpr const char* kShowIntervals = "ShowIntervals";
inline constexpr const char* kNoteSpelling = "NoteSpelling";
// A fret outside 0..11 reads as 0.
inline constexpr const char* kCapo = "Capo";
inline constexpr const char* kLeftHanded = "LeftHanded";
inline constexpr const char* kFlippedStrings = "FlippedStrings";
// Instrument and Tuning are left out of the file while they equal "guitar" and "standard".
inline constexpr const char* kInstrument = "Instrument";
inline constexpr const char* kTuning = "Tuning";
// These two keys are written but never read back.
inline constexpr const char* kFolderHomeBase = "FolderHomeBase";
inline constexpr const char* kFolderAppDir = "FolderAppDir";

} // namespace SettingsKey
