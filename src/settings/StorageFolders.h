#pragma once

#include "util/HelpDocuments.h"

#include <string>

// Where the program's files are: the program folder (the executable's folder; the language files,
// the licence, the help and the default chord folder live beside it and are only read) and the
// storage folder that holds "Quorvel.ini".
//
// The storage folder is the per-user folder $XDG_CONFIG_HOME/Vantory/Quorvel/ (~/.config/... by
// default) unless a "SavePath.ini" beside the program redirects it: UseExeFilePath="1" keeps the
// settings beside the program (a portable installation), ApplicationStorage="<folder>" names an
// existing folder, absolute or relative to the program folder. The program never writes
// "SavePath.ini".

inline constexpr const char* kRedirectionFileName = "SavePath.ini";
inline constexpr const char* kInstallationFileName = "Installation.ini";
inline constexpr const char* kAllUsersDataDir = "/var/lib/Vantory/Quorvel/";
// The installation record names the version the about box shows.
inline constexpr const char* kInstallationVersion = kProgramVersionLine;

struct CStorageFolders {
    std::string m_strProgramDir;   // ends with "/"
    std::string m_strStorageDir;   // ends with "/"; empty when no per-user folder can be named
    bool m_bCustomStorage = false; // true when "SavePath.ini" chose the storage folder

    // The settings file; empty (so nothing is read or written) without a storage folder.
    std::string SettingsFilePath() const;
};

// The running program's folder, from the system (/proc/self/exe) or, when that names no existing
// folder, from the first command-line argument; ends with "/" unless nothing could be found.
std::string FindProgramDir(const char* szArgv0);

// The per-user configuration folder: $XDG_CONFIG_HOME when it is an absolute path, else
// $HOME/.config; empty when neither can be found. Ends with "/".
std::string PerUserConfigDir();

// The per-user cache folder, for files that can always be made again: $XDG_CACHE_HOME when it is
// an absolute path, else $HOME/.cache; empty when neither can be found. Ends with "/".
std::string PerUserCacheDir();

// Decides the storage folder for a program folder. Without redirection it creates the per-user
// folders and keeps the installation record in strAllUsersDir up to date; failures to create or
// write either only mean that nothing is written later.
CStorageFolders InitStorage(const std::string& strProgramDir, const std::string& strAllUsersDir = kAllUsersDataDir);

// Writes "Installation.ini" into strAllUsersDir (created when missing) unless a record of this
// version is already there; true when the record is current afterwards.
bool WriteInstallationRecord(const std::string& strProgramDir, const std::string& strAllUsersDir = kAllUsersDataDir);

// The user's own chord folder, $XDG_DATA_HOME/Vantory/Quorvel/Chords/ (~/.local/share/... by
// default): the chords the user keeps, listed together with the chosen chord folder, so that the
// bundled library stays as installed and the user's shapes never mix into it. Ends with "/";
// empty when no home folder can be found. Only named here: CreateUserChordDir makes it when a
// chord is first kept.
std::string UserChordDir();

// Creates the user's chord folder when it is missing; true when it is a folder afterwards.
bool CreateUserChordDir();
