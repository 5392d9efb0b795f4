#pragma once

#include "settings/ProgramSettings.h"

#include <QObject>

#include <functional>

class CCommandBindings;
#include <string>

// The user's choices while the program runs, and the settings file they come from and go back to.
// It is the one owner of every lasting choice, the font, the recent files and the language among
// them: whoever changes a choice changes it here, and every part that uses a section follows the
// announcement instead of being called by the changer. The file is read and written only here.
class CSettingsRecord : public QObject {
    Q_OBJECT

public:
    explicit CSettingsRecord(QObject* parent = nullptr);

    const CProgramSettings& Value() const { return m_Value; }
    // Takes a whole record: once it is in place, changed is emitted for each section that differs,
    // in the sections' order.
    void Set(const CProgramSettings& value);
    // Changes a copy of the record and takes it, as Set does.
    void Change(const std::function<void(CProgramSettings&)>& change);

    // File > Recent's Clear and Deactivate, with Deactivate's mark.
    void BindCommands(CCommandBindings& commands);

    // What reading the file found.
    struct LoadOutcome {
        bool damaged = false;  // the file is there but could not be read
        std::string keptCopy;  // where a damaged file was kept; empty when no copy could be made
    };
    // Reads the file at path over defaults (the font in use fills the font description's
    // defaults). A damaged file is kept as a copy first, since closing writes over it; when no
    // copy can be made, closing leaves the file alone rather than replace the user's values with
    // this run's defaults. Start-up takes the record in its own order: nothing is announced. An
    // empty path reads and writes nothing.
    LoadOutcome Load(const std::string& path, CProgramSettings defaults);
    // Writes the record to the file it was read from; false when nothing was written.
    bool Save() const;

signals:
    void changed(SettingsSection section);

private:
    CProgramSettings m_Value;
    std::string m_strPath;
    bool m_bKeepFile = false;
};
