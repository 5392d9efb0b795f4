#pragma once

#include <string>
#include <string_view>

// Writes a whole file so that it is never left half-written: the bytes go to a temporary file in
// the target's folder, which is flushed to disk and renamed over the target only when every byte
// was written. On any failure (unwritable folder, disk full) the temporary file is removed, the
// old file stays as it was and the answer is false. An existing target keeps its permissions; a
// target that is a symbolic link has the file it points to replaced.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);
