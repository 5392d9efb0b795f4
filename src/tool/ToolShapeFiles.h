#pragma once

#include "model/ChordShape.h"
#include "tool/ToolArguments.h"

#include <optional>
#include <string>
#include <vector>

struct DiagramOptions;

// What the shape commands share: opening a chord file as the window does and reading the options
// that several commands take.

// "binary", "xml", or nullptr when neither reader accepted the file.
const char* ChordFileFormName(ChordFileForm form);

// --charset N: one of the charsets the options dialog offers (65001, -1 for the system code page,
// 1250..1258, 874, 932, 936, 949, 950), resolved to the code page a table uses; 65001 without the
// option. Anything else is a usage error.
int CharsetOption(const ToolArguments& args);

// The note index named by option `name` (exact note name such as "C#"); nullopt without the option,
// a usage error for a text that names no note.
std::optional<int> NoteOption(const ToolArguments& args, const std::string& name);

// --capo N: the fret a capo sits on, 0..11 (0, no capo, without the option); anything else is a
// usage error.
int CapoOption(const ToolArguments& args);

// The copy texts' first line for a capo on fret `capo` ("Capo 2"), in the program's English.
std::string CapoLineText(int capo);

// The one-line reason printed when a chord file cannot be read.
std::string UnreadableShapeMessage(const std::string& command, const std::string& path);

// A whole number in [low, high]; anything else is a usage error that names `what`.
int IntInRange(const std::string& what, const std::string& text, int low, int high);

// --tuning N0,N1,N2,N3,N4,N5: six note names for string rows 0..5 (high e first) set on the
// shape; nothing without the option.
void ApplyTuningOption(CChordShape& shape, const ToolArguments& args);

// --frets LIST [--fingers LIST]: the played strings' marks, listed from the low E string to the
// high e as six characters ("x32010") or comma-separated ("x,3,2,0,1,0", needed for frets from 10
// on). Each mark is the finger's text, or the fret number without --fingers.
void ApplyFretsOption(CChordShape& shape, const std::string& fretsText, const std::optional<std::string>& fingersText);
// --labels fingers|notes|intervals (fingers without the option) and --left-handed, for the
// commands that draw diagrams.
DiagramOptions DiagramOptionsFrom(const ToolArguments& args);
