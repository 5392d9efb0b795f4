#include "ui/document/SettingsRecord.h"

#include "resources/CommandIds.h"
#include "settings/DamagedSettingsFile.h"
#include "ui/controls/CommandBindings.h"

CSettingsRecord::CSettingsRecord(QObject* parent) : QObject(parent) {}

void CSettingsRecord::Set(const CProgramSettings& value)
{
    const std::vector<SettingsSection> sections = ChangedSections(m_Value, value);
    m_Value = value;
    for (SettingsSection section : sections)
        emit changed(section);
}

void CSettingsRecord::Change(const std::function<void(CProgramSettings&)>& change)
{
    CProgramSettings value = m_Value;
    change(value);
    Set(value);
}

void CSettingsRecord::BindCommands(CCommandBindings& commands)
{
    commands.Bind(ID_MEN_CLEAR, [this] { Change([](CProgramSettings& settings) { settings.m_Recent.clear(); }); });
    commands.Bind(
        ID_MEN_DEACTIVATE,
        [this] { Change([](CProgramSettings& settings) { settings.m_bDeactivate = !settings.m_bDeactivate; }); },
        [this] { return m_Value.m_bDeactivate; });
}

CSettingsRecord::LoadOutcome CSettingsRecord::Load(const std::string& path, CProgramSettings defaults)
{
    m_strPath = path;
    m_bKeepFile = false;
    LoadOutcome outcome;
    // A missing or damaged file leaves every value at its default.
    if (!path.empty() && !LoadProgramSettings(path, defaults) && IsDamagedSettingsFile(path)) {
        outcome.damaged = true;
        outcome.keptCopy = KeepDamagedSettingsFile(path);
        m_bKeepFile = outcome.keptCopy.empty();
    }
    m_Value = std::move(defaults);
    return outcome;
}

bool CSettingsRecord::Save() const
{
    // The choices of this run are lost when the folder cannot be written; the window is closing
    // and there is no one left to tell.
    if (m_strPath.empty() || m_bKeepFile)
        return false;
    return SaveProgramSettings(m_strPath, m_Value);
}
