#pragma once

// Command numbers of the main window's menu and keyboard shortcuts. Each menu QAction carries its
// number (QAction::data), so handlers, language keys (FrmMain.ID_MEN_...) and tests all use these.
enum CommandId : int {
    ID_MEN_NEW = 32771,
    ID_MEN_OPEN = 32772,
    ID_MEN_SAVE = 32773,
    ID_MEN_SAVEAS = 32774,
    ID_MEN_RELOAD = 32775,
    ID_MEN_CLEAR = 32776,
    ID_MEN_DEACTIVATE = 32777,
    ID_MEN_QUIT = 32778,
    ID_MEN_CLEARROW = 32779,
    ID_MEN_CLEARTAB = 32780,
    ID_MEN_COPY = 32781,
    ID_MEN_COPYVERT = 32782,
    ID_MEN_NOTES = 32783,
    ID_MEN_NOTESSTRIPED = 32784,
    ID_MEN_EDITMODE = 32785,
    ID_MEN_REFRESH = 32786,
    ID_MEN_INFO = 32787,
    ID_MEN_USAGE = 32788,
    ID_MEN_PROPERTIES = 32790,
    ID_MEN_OPTIONS = 32794,
    ID_MEN_COPYTABCHORD = 32798,
    ID_MEN_README = 32805,
    ID_MEN_LICENSE = 32806,
    ID_MEN_LANGUAGE = 32807,
    ID_MEN_CHECKUPDATE = 32808,
    ID_MEN_REFRESHCHORDS = 32809,
    ID_MEN_FINDVOICINGS = 32830,
    // Naming what is on the fretboard, the note spelling and the capo.
    ID_MEN_USENAME = 32840,
    ID_MEN_INTERVALS = 32841,
    ID_MEN_SPELLSHARPS = 32842, // followed by flats and German, in NoteSpelling's order
    ID_MEN_SPELLFLATS = 32843,
    ID_MEN_SPELLGERMAN = 32844,
    ID_MEN_CAPONONE = 32850,    // ID_MEN_CAPONONE + n: the capo on fret n
    ID_MEN_CAPOLAST = 32861,
    // The fretboard's views, the diagram of the shape and the chord sheet of the list.
    ID_MEN_LEFTHANDED = 32870,
    ID_MEN_FLIPSTRINGS = 32871,
    ID_MEN_EXPORTDIAGRAM = 32872,
    ID_MEN_PRINTSHEET = 32873,
    ID_MEN_EXPORTSHEET = 32874,
    ID_MEN_EXAMPLESONGS = 32875,
    // The instrument and tuning new shapes are made for and the chord list shows.
    ID_MEN_INSTRUMENT = 32876,
    // The shape on view as a song's {define} line.
    ID_MEN_COPYDEFINE = 32877,
    // The recent-file entries of File > Recent.
    ID_FILE_MRU_FIRST = 57617,
    ID_FILE_MRU_LAST = 57631,
};

inline constexpr int kRecentFileMax = ID_FILE_MRU_LAST - ID_FILE_MRU_FIRST + 1;
