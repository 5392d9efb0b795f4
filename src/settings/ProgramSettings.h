#pragma once

#include <optional>
#include <string>
#include <vector>

// The milliseconds between two notes the player accepts; for any other value it plays at the
// standard interval. Settings keep every value the player accepts and read any other one as the
// interval it plays at.
inline constexpr int kMinMIDIInterval = 10;
inline constexpr int kMaxMIDIInterval = 20000;
inline constexpr int kStandardMIDIInterval = 500;

constexpr int EffectiveMIDIInterval(int nInterval)
{
    return (nInterval < kMinMIDIInterval || nInterval > kMaxMIDIInterval) ? kStandardMIDIInterval : nInterval;
}

// The frets a capo can be put on: 1..kMaxCapo, 0 for none.
inline constexpr int kMaxCapo = 11;
// A capo off the neck (a hand-edited settings file, a value set from code) is read as none,
// wherever the capo is shown or played.
constexpr int CapoOnNeck(int fret)
{
    return fret >= 0 && fret <= kMaxCapo ? fret : 0;
}
// The largest font height the settings keep, in pixels (a 54-point font at 96 dpi).
inline constexpr int kMaxFontHeight = 72;

// The groups of settings that change together, each followed by the parts of the window that use
// it. The order is the order in which a change of several groups is announced: the view's
// choices before the font, so that a new font lays out the fret columns already chosen.
enum class SettingsSection {
    View,       // how shapes are shown: the view state's lasting choices
    Recent,     // the recent files and whether the list takes new ones
    Playback,   // the port, the instrument, tempo and pitch
    ChordList,  // the chord folder, the list's filters, the code page chord files are read in
    Saving,     // the form chord files are saved in
    Font,
    Language,
    Browsing,   // the base note chosen in the chord browser
    Instrument, // the instrument and tuning new shapes take
    Window,     // where the window stood, where the program and its settings were
};

// The user's choices that persist between runs. The record moves them to and from "Quorvel.ini"
// (XML form of CInitFile, root "InitFile", one line per key in a fixed order); one table in
// ProgramSettings.cpp names each field's key, default and valid range, and drives the defaults,
// the reading, the writing and the range checks. Texts are UTF-8; the window converts at its
// boundary.
struct CProgramSettings {
    // Every value at its default, as the settings file's field table gives it.
    CProgramSettings();

    std::string m_strFilterString;          // FilterStringDummy: text chord names must contain
    int m_nFilterDifficulty = {};           // FilterDifficulty: -1 none, else 0..2
    int m_nFilterType = {};                 // FilterType: -1 none, 0 chords, 1 scales
    std::string m_strBaseNote;              // BaseNote: caption of the chosen base-note button
    bool m_bDeactivate = {};                // Deactivate: check mark of "Deactivate" (recent list)
    bool m_bStripedNotes = {};              // StripedNotes: check mark of "Show notes striped"
    bool m_bSaveBinary = {};                // SaveBinary: chord files are saved in binary form
    int m_nCharset = {};                    // Charset: 65001, -1 (system) or a Windows code page
    bool m_bSpecifyChordDir = {};           // SpecifyChordDir: use m_strChordDir
    std::string m_strChordDir;              // ChordDirFolder
    int m_nCurMIDIDevice = {};              // CurMIDIDevice: MIDI port number
    int m_nMIDIInterval = {};               // MIDIInterval: milliseconds between notes
    int m_nMIDIInstrument = {};             // MIDIInstrument: General MIDI program 0..127
    int m_nMIDITone = {};                   // MIDITone: tone height 0..12
    int m_nMIDIBaseTone = {};               // MIDIBaseTone: 0..11, C..B
    bool m_bUseBuildInFont = {};            // UseBuildInFont
    bool m_bUseFontSettings = {};           // UseFontSettings: use the stored font description
    bool m_bUseFontHeight = {};             // UseFontHeight: use the stored height too
    // The font description. Its defaults are the font object's current values, so the window
    // fills these four before reading; they are read only while m_bUseFontSettings is on.
    std::string m_strFontDefName;           // FontDefName
    int m_nFontDefCharset = {};             // FontDefCharset
    int m_nFontDefHeight = {};              // FontDefHeight (logical units, may be negative)
    int m_nFontDefPitch = {};               // FontDefPitch
    std::string m_strLanguageName;          // LanguageName
    // True while no language was chosen (none in the file, none picked in the language dialog):
    // the catalogue's default language is shown, and an empty name is written back.
    bool m_bLanguageUnset = true;
    std::string m_strWinPos;                // WinPos: "left;top;right;bottom" of the window
    std::vector<std::string> m_Recent;      // Recent: full paths, in menu order
    int m_nVisibleTabs = {};                // VisibleTabs: visible fret columns 3..12
    bool m_bShowIntervals = {};             // ShowIntervals: cells name their interval from the root
    int m_nNoteSpelling = {};               // NoteSpelling: 0 sharps, 1 flats, 2 German (display only)
    int m_nCapo = {};                       // Capo: the fret a capo sits on, 0 none .. 11
    bool m_bLeftHanded = {};                // LeftHanded: the fretboard mirrored, nut on the right
    bool m_bFlippedStrings = {};            // FlippedStrings: the low E string on top
    // The instrument and tuning new shapes are made for and the chord list shows, by the
    // preset ids of model/Instrument; the window reads an id it does not know as the guitar in
    // standard tuning.
    std::string m_strInstrument;            // Instrument: "guitar", "ukulele", ...
    std::string m_strTuning;                // Tuning: "standard", "drop-d", ...
    std::string m_strFolderHomeBase;        // FolderHomeBase: program folder, written only
    std::string m_strFolderAppDir;          // FolderAppDir: storage folder, written only

    bool operator==(const CProgramSettings&) const = default;
};

inline constexpr const char* kSettingsFileName = "Quorvel.ini";


// Reads the record from a settings file. Every key missing from the file (or the whole file being
// missing, empty, damaged or in the other form) leaves the record's default; a number that cannot
// be parsed reads as 0 and is then brought into its range. Values outside the ranges the options
// dialog offers are brought into them, so a hand-edited file cannot upset the window; recent files
// that no longer exist are dropped. The font description keeps the values the caller put into the
// record when m_bUseFontSettings is off. Answers whether the file was read.
bool LoadProgramSettings(const std::string& strPath, CProgramSettings& settings);

// Writes every key in its fixed order, "Recent" once per entry; true when the file was written.
bool SaveProgramSettings(const std::string& strPath, const CProgramSettings& settings);

// The rectangle stored under WinPos.
struct SWinRect {
    int m_nLeft = 0;
    int m_nTop = 0;
    int m_nRight = 0;
    int m_nBottom = 0;
};

std::string FormatWinPos(const SWinRect& rect);

// The stored rectangle when the window should be moved to its top-left corner: four numbers
// separated by semicolons (a missing one counts as 0) with left and top not negative and a
// rectangle that is not empty. Anything else (a maximized window's -8;-8;..., junk) leaves the
// window where it is.
std::optional<SWinRect> ParseWinPos(const std::string& strWinPos);

// Brings the values the options dialog offers as lists into those lists' ranges.
void ClampProgramSettings(CProgramSettings& settings);

// The sections in which two records differ, each once, in the sections' order.
std::vector<SettingsSection> ChangedSections(const CProgramSettings& before, const CProgramSettings& after);

// Puts a file into a recent list: first (a file just opened or saved) or last (the stored list
// being read back), never twice, and never more than the menu's kRecentFileMax entries.
void AddToRecentList(std::vector<std::string>& list, const std::string& path, bool atTop, size_t max);
