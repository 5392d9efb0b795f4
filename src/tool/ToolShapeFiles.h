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

// The note index named by option `name`, in any spelling the namer reads ("C#", "Db", "db");
// nullopt without the option, a usage error for a text that names no note.
std::optional<int> NoteOption(const ToolArguments& args, const std::string& name);

// --capo N: the fret a capo sits on, 0..11 (0, no capo, without the option); anything else is a
// usage error.
int CapoOption(const ToolArguments& args);

// The copy texts' first line for a capo on fret `capo` ("Capo 2"), in the program's English.
std::string CapoLineText(int capo);

// The one-line reason printed when a chord file cannot be read (`problem`: the shape's LoadProblem).
std::string UnreadableShapeMessage(const std::string& command, const std::string& path,
                                   ChordFileProblem problem = ChordFileProblem::Unreadable);

// A whole number in [low, high]; anything else is a usage error that names `what`.
int IntInRange(const std::string& what, const std::string& text, int low, int high);

// --instrument ID: one of the presets (`quorvel-tool instruments`); the guitar without the option.
// Anything else is a usage error that lists the ids.
const Instrument& InstrumentOption(const ToolArguments& args);

// --instrument ID and --tuning NOTES for a shape built on the command line: the instrument with its
// standard tuning, then the tuning given as a preset's id (drop-d) or one note per string, listed
// as a diagram shows the strings from left to right (E,A,D,G,B,E on a guitar; G,C,E,A on a
// ukulele), with octaves (B1) or without (B: the octave nearest the instrument's string).
void ApplyInstrumentOptions(CChordShape& shape, const ToolArguments& args);
// The same for a shape read from a file, which keeps its own instrument: --instrument, when given,
// must be the file's; --tuning retunes the file's strings for what is shown, played or named.
void ApplyFileInstrumentOptions(CChordShape& shape, const ToolArguments& args, const std::string& path);
// The open pitches --tuning gives on `instrument` (its standard tuning without the option).
StringPitches TuningOption(const ToolArguments& args, const Instrument& instrument);

// --frets LIST [--fingers LIST]: the played strings' marks, listed as a diagram shows the strings
// from left to right (a guitar's low E string first) as one character a string ("x32010") or
// comma-separated ("x,3,2,0,1,0", needed for frets from 10 on). Each mark is the finger's text, or
// the fret number without --fingers.
void ApplyFretsOption(CChordShape& shape, const std::string& fretsText, const std::optional<std::string>& fingersText);
// --labels fingers|notes|intervals (fingers without the option) and --left-handed, for the
// commands that draw diagrams.
DiagramOptions DiagramOptionsFrom(const ToolArguments& args);
