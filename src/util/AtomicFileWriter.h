#pragma once

#include <string>
#include <string_view>

// Writes a whole file so that it is never left half-written, and only where a plain write would
// be allowed:
// - A file the user may not write (no write permission, or none for anyone: a read-only file is
//   read-only even for the administrator) is not written; the answer is false.
// - Anything that is not a regular file (a folder, a named pipe, a device) is never written.
// - A symbolic link is followed: the regular file it points to is written, the link stays.
// - Usually the bytes go to a hidden temporary file in the target's folder, which is flushed to
//   disk and renamed over the target (the folder is flushed too) only when every byte was
//   written; on any failure (disk full, file-size limit) the temporary file is removed, the old
//   file stays as it was and the answer is false. The target keeps its permissions.
// - A file that cannot be replaced that way without changing what it is (its folder is not
//   writable, it has a second hard link, it belongs to someone else) is written in place: the
//   whole image is ready in memory and its room reserved before the first byte is overwritten,
//   then the file is flushed to disk.
// Temporary files that an earlier save of the same target left behind when it was killed are
// removed. An exceeded file-size limit is an ordinary write error, not the end of the program.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// What CreateNewFile did.
enum class NewFileResult { Created, Exists, Failed };

// Makes a new file with the whole of `bytes`, only where no file of that name is: of two programs
// that choose the same free name at the same moment, one gets Created and the other Exists, so a
// caller that numbers its names takes the next one. The file appears complete or not at all
// (written under a temporary name and linked to its own; where the file system has no links,
// created exclusively and removed again when a write fails).
NewFileResult CreateNewFile(const std::string& path, std::string_view bytes);
