#include "settings/ProgramSettings.h"

#include "util/DecimalText.h"
#include "util/InitFile.h"
#include "util/TextEncoding.h"
#include "settings/SettingsKeys.h"
#include "util/FileHelpers.h"

#include <algorithm>
#include <cstdio>

namespace {

int ClampTo(int nValue, int nLow, int nHigh)
{
    return std::clamp(nValue, nLow, nHigh);
}

bool IsOfferedCharset(int nCharset)
{
    return std::any_of(kCharsetChoices.begin(), kCharsetChoices.end(),
                       [nCharset](const CharsetChoice& choice) { return choice.value == nCharset; });
}

// The longest interval the player accepts between two notes; anything above is a typing slip.
constexpr int kMaxMIDIInterval = 10000;

} // namespace

void ClampProgramSettings(CProgramSettings& settings)
{
    const CProgramSettings defaults;
    settings.m_nVisibleTabs = ClampTo(settings.m_nVisibleTabs, 3, 12);
    settings.m_nMIDITone = ClampTo(settings.m_nMIDITone, 0, 12);
    settings.m_nMIDIBaseTone = ClampTo(settings.m_nMIDIBaseTone, 0, 11);
    settings.m_nMIDIInstrument = ClampTo(settings.m_nMIDIInstrument, 0, 127);
    // 0 stays: it is what the options dialog writes for an interval that is no number, and the
    // player then uses its standard interval.
    settings.m_nMIDIInterval = ClampTo(settings.m_nMIDIInterval, 0, kMaxMIDIInterval);
    // A filter the lists do not offer would hide every chord without the user seeing why.
    if (settings.m_nFilterType < -1 || settings.m_nFilterType > 1)
        settings.m_nFilterType = defaults.m_nFilterType;
    if (settings.m_nFilterDifficulty < -1 || settings.m_nFilterDifficulty > 2)
        settings.m_nFilterDifficulty = defaults.m_nFilterDifficulty;
    if (!IsOfferedCharset(settings.m_nCharset))
        settings.m_nCharset = defaults.m_nCharset;
}

bool LoadProgramSettings(const std::string& strPath, CProgramSettings& settings)
{
    using namespace SettingsKey;
    CInitFile file(true);
    const bool bLoaded = file.Load(strPath);
    const CProgramSettings defaults;

    settings.m_strFilterString = file.GetString(kFilterString, defaults.m_strFilterString);
    settings.m_nFilterDifficulty = file.GetInt(kFilterDifficulty, defaults.m_nFilterDifficulty);
    settings.m_nFilterType = file.GetInt(kFilterType, defaults.m_nFilterType);
    settings.m_strBaseNote = file.GetString(kBaseNote, defaults.m_strBaseNote);
    settings.m_nVisibleTabs = file.GetInt(kVisibleTabs, defaults.m_nVisibleTabs);
    settings.m_bSaveBinary = file.GetBool(kSaveBinary, defaults.m_bSaveBinary);
    settings.m_nCharset = file.GetInt(kCharset, defaults.m_nCharset);
    settings.m_bStripedNotes = file.GetBool(kStripedNotes, defaults.m_bStripedNotes);
    settings.m_bSpecifyChordDir = file.GetBool(kSpecifyChordDir, defaults.m_bSpecifyChordDir);
    settings.m_strChordDir = file.GetString(kChordDirFolder, defaults.m_strChordDir);
    settings.m_nCurMIDIDevice = file.GetInt(kCurMIDIDevice, defaults.m_nCurMIDIDevice);
    settings.m_nMIDIInterval = file.GetInt(kMIDIInterval, defaults.m_nMIDIInterval);
    settings.m_nMIDIInstrument = file.GetInt(kMIDIInstrument, defaults.m_nMIDIInstrument);
    settings.m_nMIDITone = file.GetInt(kMIDITone, defaults.m_nMIDITone);
    settings.m_nMIDIBaseTone = file.GetInt(kMIDIBaseTone, defaults.m_nMIDIBaseTone);
    settings.m_bUseBuildInFont = file.GetBool(kUseBuildInFont, defaults.m_bUseBuildInFont);
    settings.m_bUseFontSettings = file.GetBool(kUseFontSettings, defaults.m_bUseFontSettings);
    settings.m_bUseFontHeight = file.GetBool(kUseFontHeight, defaults.m_bUseFontHeight);
    if (settings.m_bUseFontSettings) {
        settings.m_strFontDefName = file.GetString(kFontDefName, settings.m_strFontDefName);
        settings.m_nFontDefCharset = file.GetInt(kFontDefCharset, settings.m_nFontDefCharset);
        settings.m_nFontDefHeight = file.GetInt(kFontDefHeight, settings.m_nFontDefHeight);
        settings.m_nFontDefPitch = file.GetInt(kFontDefPitch, settings.m_nFontDefPitch);
    }
    settings.m_strLanguageName = file.GetString(kLanguageName, "");
    settings.m_bLanguageUnset = settings.m_strLanguageName.empty();
    settings.m_strWinPos = file.GetString(kWinPos, "");

    settings.m_Recent.clear();
    for (std::string strRecent = file.GetString(kRecent, ""); !strRecent.empty();
         strRecent = file.GetNextString(kRecent)) {
        if (FileExists(strRecent))
            settings.m_Recent.push_back(strRecent);
    }
    settings.m_bDeactivate = file.GetBool(kDeactivate, defaults.m_bDeactivate);

    ClampProgramSettings(settings);
    return bLoaded;
}

bool SaveProgramSettings(const std::string& strPath, const CProgramSettings& settings)
{
    using namespace SettingsKey;
    CInitFile file(true);
    file.WriteString(kFilterString, settings.m_strFilterString);
    file.WriteInt(kFilterDifficulty, settings.m_nFilterDifficulty);
    file.WriteInt(kFilterType, settings.m_nFilterType);
    file.WriteString(kBaseNote, settings.m_strBaseNote);
    file.WriteBool(kDeactivate, settings.m_bDeactivate);
    file.WriteBool(kStripedNotes, settings.m_bStripedNotes);
    file.WriteBool(kSaveBinary, settings.m_bSaveBinary);
    file.WriteInt(kCharset, settings.m_nCharset);
    file.WriteBool(kSpecifyChordDir, settings.m_bSpecifyChordDir);
    file.WriteString(kChordDirFolder, settings.m_strChordDir);
    file.WriteInt(kCurMIDIDevice, settings.m_nCurMIDIDevice);
    file.WriteInt(kMIDIInterval, settings.m_nMIDIInterval);
    file.WriteInt(kMIDIInstrument, settings.m_nMIDIInstrument);
    file.WriteInt(kMIDITone, settings.m_nMIDITone);
    file.WriteInt(kMIDIBaseTone, settings.m_nMIDIBaseTone);
    file.WriteBool(kUseBuildInFont, settings.m_bUseBuildInFont);
    file.WriteBool(kUseFontSettings, settings.m_bUseFontSettings);
    file.WriteBool(kUseFontHeight, settings.m_bUseFontHeight);
    file.WriteString(kFontDefName, settings.m_strFontDefName);
    file.WriteInt(kFontDefCharset, settings.m_nFontDefCharset);
    file.WriteInt(kFontDefHeight, settings.m_nFontDefHeight);
    file.WriteInt(kFontDefPitch, settings.m_nFontDefPitch);
    file.WriteString(kLanguageName, settings.m_bLanguageUnset ? std::string() : settings.m_strLanguageName);
    file.WriteString(kWinPos, settings.m_strWinPos);
    for (const std::string& strRecent : settings.m_Recent)
        file.WriteString(kRecent, strRecent);
    file.WriteInt(kVisibleTabs, settings.m_nVisibleTabs);
    file.WriteString(kFolderHomeBase, settings.m_strFolderHomeBase);
    file.WriteString(kFolderAppDir, settings.m_strFolderAppDir);
    return file.Save(strPath);
}

std::string FormatWinPos(const SWinRect& rect)
{
    return std::to_string(rect.m_nLeft) + ";" + std::to_string(rect.m_nTop) + ";" +
           std::to_string(rect.m_nRight) + ";" + std::to_string(rect.m_nBottom);
}

std::optional<SWinRect> ParseWinPos(const std::string& strWinPos)
{
    if (strWinPos.empty())
        return std::nullopt;
    int values[4] = {0, 0, 0, 0};
    size_t nStart = 0;
    for (int i = 0; i < 4 && nStart <= strWinPos.size(); ++i) {
        size_t nEnd = strWinPos.find(';', nStart);
        if (nEnd == std::string::npos)
            nEnd = strWinPos.size();
        values[i] = ParseLeadingInt(strWinPos.substr(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
    const SWinRect rect{values[0], values[1], values[2], values[3]};
    if (rect.m_nLeft < 0 || rect.m_nTop < 0 || rect.m_nRight <= rect.m_nLeft || rect.m_nBottom <= rect.m_nTop)
        return std::nullopt;
    return rect;
}
