/*
 * Checks CSettingsRecord against real files in a temporary folder: saving and reloading, the
 * changed signal per section, damaged files, and running without a path. Chosen builds a full
 * settings value that tests save, load or set, then compare with Value.
 */
#include "ui/document/SettingsRecord.h"

#include "TestFiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace {

class SettingsRecordTest : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return m_Folder.filePath(name).toStdString(); }

    // A record with a choice in every section, its recent files present.
    CProgramSettings Chosen() const
    {
        CProgramSettings settings;
        settings.m_strFilterString = "maj";
        settings.m_nCharset = 1252;
        settings.m_bSaveBinary = true;
        settings.m_nCurMIDIDevice = 1;
        settings.m_nMIDIInterval = 750;
        settings.m_bUseFontHeight = true;
        settings.m_strFontDefName = "DejaVu Sans";
        settings.m_nFontDefHeight = -13;
        settings.m_nFontDefPitch = 34;
        // The non-ASCII name is written as escaped UTF-8 bytes, and the literal is split so the
        // hex escape stops before the following letters.
        settings.m_strLanguageName = "Fran\xC3\xA7" "ais";
        settings.m_bLanguageUnset = false;
        settings.m_strWinPos = "100;50;900;700";
        for (const char* name : {"A-Dur.vquor", "Barr\xC3\xA9 F.vquor"}) {
            std::ofstream(Path(name)) << "chord";
            settings.m_Recent.push_back(Path(name));
        }
        settings.m_nVisibleTabs = 8;
        settings.m_nCapo = 3;
        settings.m_bLeftHanded = true;
        settings.m_strInstrument = "ukulele";
        return settings;
    }

    QTemporaryDir m_Folder;
    CSettingsRecord m_Record;
};

TEST_F(SettingsRecordTest, ReadAndWrittenUnchangedTheFileStaysByteForByte)
{
    const std::string path = Path("Quorvel.ini");
    ASSERT_TRUE(SaveProgramSettings(path, Chosen()));
    const std::string before = FileBytes(path);
    QSignalSpy changes(&m_Record, &CSettingsRecord::changed);
    // The second argument is the value taken when the file gives none; for a sound file, damaged
    // stays false.
    const CSettingsRecord::LoadOutcome outcome = m_Record.Load(path, CProgramSettings());
    EXPECT_FALSE(outcome.damaged);
    // Start-up takes the record in its own order: reading announces nothing.
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(m_Record.Value().m_Recent, Chosen().m_Recent);
    // Save writes back to the path given to Load, and here it must reproduce the original bytes
    // exactly.
    ASSERT_TRUE(m_Record.Save());
    EXPECT_EQ(FileBytes(path), before);
}

// Each changed section is announced once, in the sections' order, with the whole record already
// in place; a change to the same values announces nothing.
TEST_F(SettingsRecordTest, ChangesAreAnnouncedBySection)
{
    std::vector<std::pair<SettingsSection, CProgramSettings>> heard;
    QObject::connect(&m_Record, &CSettingsRecord::changed,
                     [&](SettingsSection section) { heard.emplace_back(section, m_Record.Value()); });
    const CProgramSettings chosen = Chosen();
    // Setting a value that differs in every section announces all nine sections, and each handler
    // already sees the complete new value.
    m_Record.Set(chosen);
    const std::vector<SettingsSection> expected = {SettingsSection::View,      SettingsSection::Recent,
                                                   SettingsSection::Playback,  SettingsSection::ChordList,
                                                   SettingsSection::Saving,    SettingsSection::Font,
                                                   SettingsSection::Language,  SettingsSection::Instrument,
                                                   SettingsSection::Window};
    ASSERT_EQ(heard.size(), expected.size());
    for (size_t i = 0; i < heard.size(); ++i) {
        EXPECT_EQ(heard[i].first, expected[i]) << i;
        EXPECT_EQ(heard[i].second, chosen) << i;
    }

    heard.clear();
    m_Record.Set(chosen);
    // Setting capo to the 3 it already holds changes nothing, so nothing is announced.
    m_Record.Change([](CProgramSettings& settings) { settings.m_nCapo = 3; });
    EXPECT_TRUE(heard.empty());
    // m_bDeactivate is announced under the Recent section.
    m_Record.Change([](CProgramSettings& settings) { settings.m_bDeactivate = true; });
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, SettingsSection::Recent);
}

// A damaged file is kept as a copy before anything can write over it; without a path nothing is
// read or written.
TEST_F(SettingsRecordTest, DamagedFileIsKeptAndNoPathWritesNothing)
{
    const std::string path = Path("Quorvel.ini");
    // XML cut off inside an element, so reading fails and the record keeps the fallback value.
    std::ofstream(path, std::ios::binary) << "<?xml version=\"1.0\"?>\n<InitFile>\n  <Capo>3";
    const std::string damaged = FileBytes(path);
    const CSettingsRecord::LoadOutcome outcome = m_Record.Load(path, CProgramSettings());
    EXPECT_TRUE(outcome.damaged);
    EXPECT_EQ(FileBytes(outcome.keptCopy), damaged);
    EXPECT_EQ(m_Record.Value(), CProgramSettings());

    CSettingsRecord unplaced;
    // With an empty path the fallback becomes the value, and Save returns false.
    unplaced.Load(std::string(), Chosen());
    EXPECT_EQ(unplaced.Value(), Chosen());
    EXPECT_FALSE(unplaced.Save());
}

} // namespace
