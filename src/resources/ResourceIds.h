#pragma once

// Numbers of the program's resources: dialog layouts, menu, shortcut table, icon and pictures.
// They keep the numbering the rest of the program (and its documentation) uses, so that a
// picture or a dialog can be traced from any place that names it.
namespace ResourceIds {

// Dialog layouts.
constexpr int kDialogAbout = 100;
constexpr int kDialogMain = 102;
constexpr int kDialogOptions = 103;
constexpr int kDialogProperties = 104;
constexpr int kDialogLanguage = 105;

constexpr int kIconProgram = 128;
constexpr int kMenuMain = 129;
constexpr int kAcceleratorsMain = 131;

// Pictures (16 × 16 button pictures, and the information box's picture).
constexpr int kBitmapArrowLeft = 141;
constexpr int kBitmapArrowRight = 142;
constexpr int kBitmapPlay = 143;
constexpr int kBitmapAbout = 145;

} // namespace ResourceIds
