#pragma once

#include "../core/TempFolder.h"

#include "model/ChordShape.h"
#include "settings/ProgramSettings.h"

#include <QString>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <ostream>

// Readable values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// The folders a window test runs on: a program folder of its own with an empty "Chords" folder,
// a per-user configuration folder ($XDG_CONFIG_HOME) for the settings file and a cache folder
// ($XDG_CACHE_HOME) for the chord folder's index, so that no test reads or writes the settings or
// the cache of the person running the tests.
class CWindowTestFolders {
public:
    CWindowTestFolders()
    {
        std::filesystem::create_directories(m_program.Path("Chords"));
        setenv("XDG_CONFIG_HOME", m_config.Dir().c_str(), 1);
        setenv("XDG_CACHE_HOME", m_cache.Dir().c_str(), 1);
        // The user's own chord folder is listed too: a test's, never the tester's.
        setenv("XDG_DATA_HOME", m_data.Dir().c_str(), 1);
    }

    QString ProgramDir() const { return QString::fromStdString(m_program.Dir()); }
    std::string ChordDir() const { return m_program.Path("Chords/"); }
    std::string SettingsFile() const { return m_config.Path("Vantory/Quorvel/Quorvel.ini"); }
    std::string IndexDir() const { return m_cache.Path("Vantory/Quorvel/"); }
    std::string OwnChordDir() const { return m_data.Path("Vantory/Quorvel/Chords/"); }
    const CTempFolder& Files() const { return m_files; }

    struct Mark {
        int string;
        int fret;
        const char* text;
    };

    // A chord file in the chord folder (or at a full path), written by the program's own writer.
    std::string WriteChord(const std::string& name, const std::string& chordName, const std::string& baseNote,
                           bool moveable, std::initializer_list<Mark> marks = {}, bool scale = false,
                           int difficulty = 0) const
    {
        CChordShape shape;
        shape.SetChordName(chordName);
        shape.SetStoredBaseNoteName(baseNote);
        shape.SetMoveable(moveable);
        shape.SetIsScale(scale);
        shape.SetDifficulty(difficulty);
        for (const Mark& mark : marks)
            shape.SetMark(mark.string, mark.fret, mark.text);
        const std::string path = name.find('/') == std::string::npos ? ChordDir() + name : name;
        shape.SaveXmlFile(path);
        return path;
    }

    // The shipped language files in the program folder, so that a language can be chosen by name.
    void CopyShippedLanguages() const
    {
        const std::filesystem::path shipped = std::filesystem::path(QUORVEL_SOURCE_DIR) / "data" / "lang";
        for (const auto& file : std::filesystem::directory_iterator(shipped))
            std::filesystem::copy_file(file.path(), m_program.Path(file.path().filename().string()),
                                       std::filesystem::copy_options::overwrite_existing);
    }

    // A settings file naming the language, as a user's choice leaves it; false when not written.
    bool WriteLanguageSetting(const std::string& language) const
    {
        CProgramSettings settings;
        settings.m_strLanguageName = language;
        settings.m_bLanguageUnset = false;
        std::filesystem::create_directories(std::filesystem::path(SettingsFile()).parent_path());
        return SaveProgramSettings(SettingsFile(), settings);
    }

private:
    CTempFolder m_program;
    CTempFolder m_config;
    CTempFolder m_cache;
    CTempFolder m_data;
    CTempFolder m_files;
};
