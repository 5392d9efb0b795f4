#pragma once

#include "model/Notes.h"

// Numbers of the main window's controls. They stay the numbers the window has always used, so that
// the grid formulas (cell of string s, column c = first + 6 c + s) and the colour rule for the
// white grid area (1300..1350) keep working on them.
enum ControlId : int {
    IDC_BTNBaseNoteFirst = 1000, // C .. B are 1000 .. 1011
    IDC_BTNBaseNoteLast = 1011,
    IDC_EDTTuningFirst = 1018, // strings e .. E are 1018 .. 1023
    IDC_EDTTuningLast = 1023,
    IDC_BTNNone = 1024,
    IDC_EDTCellFirst = 1025, // 1025 + 6 c + s
    IDC_EDTCellLast = 1096,
    IDC_LBLCellFirst = 1101, // 1101 + 6 c + s
    IDC_LBLCellLast = 1172,
    IDC_EDTTabPos = 1200,
    IDC_LBLTabPos = 1300,
    IDC_LBLFretFirst = 1301, // fret numbers of columns 1 .. 11
    IDC_LBLFretLast = 1311,
    IDC_LBLBaseNote = 1312,
    IDC_LBLChordName = 1313,
    IDC_LBLContainedNotes = 1314,
    IDC_LBLContainedNotesList = 1315,
    IDC_LBLChordNameView = 1316,
    IDC_LBLBaseNoteView = 1317,
    IDC_LBLStringFirst = 1318, // string names e .. E
    IDC_LBLStringLast = 1323,
    IDC_LBLDifficulty = 1324,
    IDC_CHKIsScale = 1325,
    IDC_CHKMoveable = 1350,
    IDC_BTNTabBack = 1400,
    IDC_BTNTabForward = 1401,
    IDC_EDTBaseNote = 1402,
    IDC_CBBAvailableChord = 1403,
    IDC_BTNChordBack = 1406,
    IDC_BTNChordForward = 1408,
    IDC_LBLChordCount = 1423,
    IDC_EDTChordName = 1427,
    IDC_LBLBaseNoteFilter = 1429,
    IDC_LBLAvailableChord = 1430,
    IDC_BTNPlayNotes = 1431,
    IDC_BTNPlayChord = 1433,
    IDC_BTNOptions = 1438,
    IDC_STCFrame = 1460,
    IDC_CBBDifficulty = 1465,
    IDC_STCStringLineFirst = 1469, // 1469 + 2 k, k = 0 .. 5
    IDC_STCFretLineFirst = 1480,   // 1480 + k, k = 0 .. 12
    IDC_STCFretLineLast = 1492,
    IDC_LBLFoundName = 1500,
    IDC_BTNFoundNames = 1501,
    // Strings 6 and 7 of instruments with more than six strings, past the numbers of the six
    // rows the formulas above cover.
    IDC_EDTTuningExtraFirst = 1600, // 1600 + (s - 6)
    IDC_LBLStringExtraFirst = 1602, // 1602 + (s - 6)
    IDC_STCStringLineExtraFirst = 1604, // 1604 + (k - 6)
    IDC_EDTCellExtraFirst = 1610,   // 1610 + 2 c + (s - 6)
    IDC_LBLCellExtraFirst = 1640,   // 1640 + 2 c + (s - 6)
};

inline constexpr int kMaxVisibleTabs = 12;
inline constexpr int kMinVisibleTabs = 3;
inline constexpr int kFretLabelCount = 11;
inline constexpr int kFretLineCount = 13;
inline constexpr int kBaseNoteButtonCount = 13; // C .. B, then "All"

constexpr int CellEditId(int string, int column)
{
    return string < kStringCount ? IDC_EDTCellFirst + kStringCount * column + string
                                 : IDC_EDTCellExtraFirst + 2 * column + string - kStringCount;
}
constexpr int CellLabelId(int string, int column)
{
    return string < kStringCount ? IDC_LBLCellFirst + kStringCount * column + string
                                 : IDC_LBLCellExtraFirst + 2 * column + string - kStringCount;
}
constexpr int TuningEditId(int string)
{
    return string < kStringCount ? IDC_EDTTuningFirst + string : IDC_EDTTuningExtraFirst + string - kStringCount;
}
constexpr int StringLabelId(int string)
{
    return string < kStringCount ? IDC_LBLStringFirst + string : IDC_LBLStringExtraFirst + string - kStringCount;
}
constexpr int StringLineId(int string)
{
    return string < kStringCount ? IDC_STCStringLineFirst + 2 * string
                                 : IDC_STCStringLineExtraFirst + string - kStringCount;
}

// Controls in this range stand on the white grid area and show no background of their own.
constexpr bool IsOnWhiteArea(int id) { return id >= 1300 && id <= 1350; }
