#pragma once

#include <string>

// A settings file that is there but cannot be read (its last line cut off, a stray NUL byte, saved
// as UTF-16 by an editor) would be replaced by the defaults at the next save, and every value the
// user had would be gone. Such a file is kept beside the new one, for the user or a later version
// to take the values from.

inline constexpr const char* kDamagedFileSuffix = ".damaged";

// True for a regular file with content that the settings file's XML form cannot load. A missing
// or empty file holds nothing to lose and is not damaged.
bool IsDamagedSettingsFile(const std::string& strPath);

// Copies the file to strPath + ".damaged"; a copy an earlier start kept is never replaced, the next
// one is ".damaged.2", ".damaged.3" ... Answers the copy's path, or an empty text when no copy
// could be made.
std::string KeepDamagedSettingsFile(const std::string& strPath);
