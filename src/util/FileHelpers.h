#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// File-system questions many parts of the program ask. Paths are UTF-8 strings; the path-splitting
// helpers treat "\" and "/" alike, so paths written by the Windows program still split correctly.
// None of these throws: each answers false, an empty text or 0 when the file system does not.

// The path as the file system takes it (UTF-8 on every platform).
std::filesystem::path PathFromUtf8(std::string_view path);
std::string PathToUtf8(const std::filesystem::path& path);

// True for an existing regular file, or a link to one. Folders, named pipes and devices are not
// files the program reads.
bool FileExists(const std::string& path);
// True for an existing folder.
bool FolderExists(const std::string& path);

// Everything up to and including the last separator ("C:\Data\x.vquor" -> "C:\Data\"); the
// whole path when it has none. The first character is never taken for a separator.
std::string GetFolderPart(const std::string& path);
// Everything after the last separator, a trailing separator passed over ("C:\a\b\" -> "b\").
std::string GetFileNamePart(const std::string& path);
// From the last dot to the end, dot included ("" without one). The search does not stop at
// separators and never looks at the first character, so ".hidden" has no extension.
std::string GetExtension(const std::string& path);
// The extension with every letter lowered, not only ASCII ones (".VQUOR" -> ".vquor",
// ".ÄKKORD" -> ".äkkord"). Bytes that are not UTF-8 stay as they are.
std::string GetExtensionLower(const std::string& path);

// Size of the file in bytes. Answers false (size 0) when the path does not exist. Sizes beyond
// the 32-bit range are reported as 0xFFFFFFFF rather than wrapped to a small number.
bool GetFileSizeValue(const std::string& path, std::uint32_t& size);
// Last-write time in local time as "YYYY-MM-DD hh:mm:ss"; empty when the path does not exist.
std::string GetFileDateText(const std::string& path);
// Last-write time in seconds since 1970-01-01 UTC; 0 when unknown.
std::int64_t GetFileTimeValue(const std::filesystem::path& path);

// Reads a whole regular file (a link to one is followed). Answers false when it cannot be opened
// or read, when it is no regular file (a named pipe, a device: reading would block or never end),
// or when it is larger than maxBytes (a guard against files that could not sensibly be held in
// memory). It never waits for a writer.
bool ReadWholeFile(const std::string& path, std::string& bytes,
                   std::size_t maxBytes = static_cast<std::size_t>(256) * 1024 * 1024);
