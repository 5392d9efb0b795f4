#pragma once

#include <array>

// The drawn layout of the main window (ResourceIds::kDialogMain), in dialog units of the dialog font: one
// unit is a quarter of the average character width horizontally and an eighth of the character
// height vertically. The window converts these once with the dialog-unit helper, so the layout
// keeps its proportions on every screen density and font.

struct DluRect {
    int x;
    int y;
    int cx;
    int cy;
};

namespace MainTemplate {

inline constexpr DluRect kDialog{0, 0, 505, 265};

inline constexpr DluRect kFrame{0, 53, 505, 188};
// The band above the white frame: the base-note buttons and the chord list.
inline constexpr DluRect kChordBrowser{0, 0, 505, 53};
inline constexpr DluRect kBaseNoteFilterCaption{7, 12, 46, 12};
inline constexpr std::array<int, 12> kBaseNoteButtonX{65, 85, 104, 123, 142, 162, 182, 201, 220, 239, 259, 279};
inline constexpr int kBaseNoteButtonY = 10;
inline constexpr int kBaseNoteButtonCx = 18;
inline constexpr int kBaseNoteButtonCy = 15;
inline constexpr DluRect kNone{299, 10, 26, 15};
inline constexpr DluRect kAvailableChordCaption{7, 34, 92, 12};
// The chord list's height includes its drop-down part; Qt sizes the drop-down itself.
inline constexpr DluRect kAvailableChord{105, 32, 127, 94};
inline constexpr DluRect kChordBack{239, 32, 17, 14};
inline constexpr DluRect kChordForward{259, 32, 17, 14};
// Wide enough for "(1000000/1000000)": a counter is never cut, whatever the list holds.
inline constexpr DluRect kChordCount{279, 33, 90, 12};
// The shape's attributes: the name row above the grid and the fields below it, over the white
// frame.
inline constexpr DluRect kShapeAttributes{0, 53, 505, 188};
inline constexpr DluRect kChordNameCaption{5, 65, 84, 12};
inline constexpr DluRect kChordNameEdit{90, 63, 115, 12};
inline constexpr DluRect kChordNameView{91, 65, 112, 12};
inline constexpr DluRect kBaseNoteCaption{208, 66, 60, 12};
inline constexpr DluRect kBaseNoteEdit{274, 63, 17, 12};
inline constexpr DluRect kBaseNoteView{275, 66, 14, 12};
inline constexpr DluRect kTabPosCaption{5, 82, 52, 16};
inline constexpr DluRect kTabPosEdit{59, 80, 25, 12};
inline constexpr DluRect kTabBack{460, 79, 18, 14};
inline constexpr DluRect kTabForward{481, 79, 18, 14};
inline constexpr DluRect kDifficultyCaption{7, 189, 86, 12};
inline constexpr DluRect kDifficulty{101, 186, 82, 82};
inline constexpr DluRect kMoveable{197, 189, 95, 12};
inline constexpr DluRect kIsScale{197, 203, 95, 12};
inline constexpr DluRect kContainedNotesCaption{6, 204, 84, 12};
inline constexpr DluRect kContainedNotesList{6, 216, 306, 21};
// The name of what the marks sound, beside the caption of the notes it names, and the button
// listing its other names.
inline constexpr DluRect kFoundName{92, 204, 86, 12};
inline constexpr DluRect kFoundNames{180, 202, 14, 12};
// The band below the white frame: the play buttons and Options.
inline constexpr DluRect kPlayBar{0, 243, 505, 18};
inline constexpr DluRect kPlayNotes{167, 243, 77, 18};
inline constexpr DluRect kPlayChord{250, 243, 78, 18};
inline constexpr DluRect kOptions{432, 243, 62, 18};

constexpr DluRect BaseNoteButton(int i)
{
    return {kBaseNoteButtonX[static_cast<size_t>(i)], kBaseNoteButtonY, kBaseNoteButtonCx, kBaseNoteButtonCy};
}
// Fret number of column i + 1.
constexpr DluRect FretLabel(int i) { return {99 + 32 * i, 81, 12, 12}; }
constexpr DluRect StringLine(int k) { return {47, 105 + 14 * k, 449, 2}; }
// Line k is the left border of column k; line 12 the right border of column 11.
constexpr DluRect FretLine(int k) { return {55 + 32 * k, 106, 1, 69}; }
// Wide enough for a sharp (C#, F#), centred where a single letter always stood.
constexpr DluRect StringName(int s) { return {26, 101 + 14 * s, 16, 12}; }
constexpr DluRect TuningEdit(int s) { return {26, 99 + 14 * s, 17, 12}; }
constexpr DluRect CellEdit(int s, int c) { return {59 + 32 * c, 99 + 14 * s, 25, 12}; }
constexpr DluRect CellLabel(int s, int c) { return {60 + 32 * c, 101 + 14 * s, 20, 10}; }

} // namespace MainTemplate
