#pragma once

// quorvel-tool is two programs. The one on the PATH links only the core libraries, so that the
// commands a script calls a thousand times (name, list, show, ...) start in a few milliseconds;
// the commands that draw with Qt or make sound (a PNG diagram, sheet, play, ports) live in
// quorvel-tool-render beside it, which the first hands such a command to by exec. The user sees
// one program: the same --help, arguments, output and exit codes.

// The helper's file name, in the program folder.
inline constexpr const char* kRenderHelperName = "quorvel-tool-render";

// Kept by main: the command line, handed to the helper as it is.
void RememberToolCommandLine(int argc, char** argv);

// Replaces this process with the helper running the remembered command line; returns only when
// the helper cannot be started (after saying why), with the exit code for that.
int RunInRenderHelper();
