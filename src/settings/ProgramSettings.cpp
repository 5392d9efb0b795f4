#include "settings/ProgramSettings.h"

#include "util/DecimalText.h"
#include "util/InitFile.h"
#include "util/TextEncoding.h"
#include "settings/SettingsKeys.h"
#include "util/FileHelpers.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <type_traits>
#include <variant>

namespace {

using IntMember = int CProgramSettings::*;
using BoolMember = bool CProgramSettings::*;
using TextMember = std::string CProgramSettings::*;
using ListMember = std::vector<std::string> CProgramSettings::*;

// What a number outside its range becomes: the nearest end of the range, or its default (a
// filter the lists do not offer would hide every chord without the user seeing why).
enum class OutOfRange { Clamp, Default };

// How a key is read and written besides its value.
enum class Use {
    Plain,
    FontDescription, // read only while UseFontSettings is on; its default is the font in use
    Language,        // empty while no language was chosen
    RecentList,      // one line per entry; entries whose file is gone are dropped on reading
    WriteOnly,       // where the program and its settings were, for the user's information
    // Written only when it differs from its default: a key added to the file for a choice the user
    // never made would change a settings file that earlier versions wrote and the user may keep
    // under version control or compare.
    WrittenWhenChosen,
};

struct Field {
    const char* key;
    std::variant<IntMember, BoolMember, TextMember, ListMember> member;
    int defaultNumber = 0; // of a number or a flag (0/1)
    const char* defaultText = "";
    int low = INT_MIN;     // the valid range of a number
    int high = INT_MAX;
    OutOfRange outOfRange = OutOfRange::Clamp;
    bool (*offered)(int value) = nullptr; // a number that must be one of a list's values
    Use use = Use::Plain;
    SettingsSection section = SettingsSection::Window;
};


using S = CProgramSettings;
using namespace SettingsKey;

// Every key of the settings file, in the order it is written, with the section whose followers
// take it up when it changes. A new setting is one line here (and its member in
// CProgramSettings).
const Field kFields[] = {
    {.key = kFilterString, .member = &S::m_strFilterString, .section = SettingsSection::ChordList},
    {.key = kFilterDifficulty, .member = &S::m_nFilterDifficulty, .defaultNumber = -1, .low = -1, .high = 2,
     .outOfRange = OutOfRange::Default, .section = SettingsSection::ChordList},
    {.key = kFilterType, .member = &S::m_nFilterType, .defaultNumber = -1, .low = -1, .high = 1,
     .outOfRange = OutOfRange::Default, .section = SettingsSection::ChordList},
    {.key = kBaseNote, .member = &S::m_strBaseNote, .section = SettingsSection::Browsing},
    {.key = kDeactivate, .member = &S::m_bDeactivate, .section = SettingsSection::Recent},
    {.key = kStripedNotes, .member = &S::m_bStripedNotes, .section = SettingsSection::View},
    {.key = kSaveBinary, .member = &S::m_bSaveBinary, .section = SettingsSection::Saving},
    // Any code page the options accept (one typed in as well as one of its list) stays; one this
    // system cannot convert reads as UTF-8.
    {.key = kCharset, .member = &S::m_nCharset, .defaultNumber = kCharsetUtf8, .outOfRange = OutOfRange::Default,
     .offered = IsUsableCharset, .section = SettingsSection::ChordList},
    {.key = kSpecifyChordDir, .member = &S::m_bSpecifyChordDir, .section = SettingsSection::ChordList},
    {.key = kChordDirFolder, .member = &S::m_strChordDir, .section = SettingsSection::ChordList},
    {.key = kCurMIDIDevice, .member = &S::m_nCurMIDIDevice, .section = SettingsSection::Playback},
    // Every interval the player accepts stays; any other (0 is what the options dialog writes for
    // a text that is no number) reads as the standard interval the player would use for it.
    {.key = kMIDIInterval, .member = &S::m_nMIDIInterval, .defaultNumber = kStandardMIDIInterval,
     .low = kMinMIDIInterval, .high = kMaxMIDIInterval, .outOfRange = OutOfRange::Default,
     .section = SettingsSection::Playback},
    {.key = kMIDIInstrument, .member = &S::m_nMIDIInstrument, .defaultNumber = 25, .low = 0, .high = 127,
     .section = SettingsSection::Playback},
    {.key = kMIDITone, .member = &S::m_nMIDITone, .defaultNumber = 3, .low = 0, .high = 12,
     .section = SettingsSection::Playback},
    {.key = kMIDIBaseTone, .member = &S::m_nMIDIBaseTone, .defaultNumber = 0, .low = 0, .high = 11,
     .section = SettingsSection::Playback},
    {.key = kUseBuildInFont, .member = &S::m_bUseBuildInFont, .section = SettingsSection::Font},
    {.key = kUseFontSettings, .member = &S::m_bUseFontSettings, .defaultNumber = 1, .section = SettingsSection::Font},
    {.key = kUseFontHeight, .member = &S::m_bUseFontHeight, .section = SettingsSection::Font},
    {.key = kFontDefName, .member = &S::m_strFontDefName, .use = Use::FontDescription,
     .section = SettingsSection::Font},
    {.key = kFontDefCharset, .member = &S::m_nFontDefCharset, .use = Use::FontDescription,
     .section = SettingsSection::Font},
    // A font height in pixels (negative: of the characters, positive: of the cells, 0: the
    // default). A hand-edited one past 72 would make a window larger than any screen.
    {.key = kFontDefHeight, .member = &S::m_nFontDefHeight, .low = -kMaxFontHeight, .high = kMaxFontHeight,
     .use = Use::FontDescription, .section = SettingsSection::Font},
    {.key = kFontDefPitch, .member = &S::m_nFontDefPitch, .use = Use::FontDescription,
     .section = SettingsSection::Font},
    {.key = kLanguageName, .member = &S::m_strLanguageName, .use = Use::Language, .section = SettingsSection::Language},
    {.key = kWinPos, .member = &S::m_strWinPos, .section = SettingsSection::Window},
    {.key = kRecent, .member = &S::m_Recent, .use = Use::RecentList, .section = SettingsSection::Recent},
    {.key = kVisibleTabs, .member = &S::m_nVisibleTabs, .defaultNumber = 6, .low = 3, .high = 12,
     .section = SettingsSection::View},
    {.key = kShowIntervals, .member = &S::m_bShowIntervals, .section = SettingsSection::View},
    {.key = kNoteSpelling, .member = &S::m_nNoteSpelling, .low = 0, .high = 2, .outOfRange = OutOfRange::Default,
     .section = SettingsSection::View},
    // A capo the menu does not offer would silently transpose everything: it reads as none.
    {.key = kCapo, .member = &S::m_nCapo, .low = 0, .high = kMaxCapo, .outOfRange = OutOfRange::Default,
     .section = SettingsSection::View},
    {.key = kLeftHanded, .member = &S::m_bLeftHanded, .section = SettingsSection::View},
    {.key = kFlippedStrings, .member = &S::m_bFlippedStrings, .section = SettingsSection::View},
    {.key = kInstrument, .member = &S::m_strInstrument, .defaultText = "guitar", .use = Use::WrittenWhenChosen,
     .section = SettingsSection::Instrument},
    {.key = kTuning, .member = &S::m_strTuning, .defaultText = "standard", .use = Use::WrittenWhenChosen,
     .section = SettingsSection::Instrument},
    {.key = kFolderHomeBase, .member = &S::m_strFolderHomeBase, .use = Use::WriteOnly,
     .section = SettingsSection::Window},
    {.key = kFolderAppDir, .member = &S::m_strFolderAppDir, .use = Use::WriteOnly, .section = SettingsSection::Window},
};

} // namespace

CProgramSettings::CProgramSettings()
{
    for (const Field& field : kFields) {
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(this->*member)>;
                if constexpr (std::is_same_v<T, int>)
                    this->*member = field.defaultNumber;
                else if constexpr (std::is_same_v<T, bool>)
                    this->*member = field.defaultNumber != 0;
                else if constexpr (std::is_same_v<T, std::string>)
                    this->*member = field.defaultText;
            },
            field.member);
    }
}

void ClampProgramSettings(CProgramSettings& settings)
{
    for (const Field& field : kFields) {
        const auto* member = std::get_if<IntMember>(&field.member);
        if (member == nullptr)
            continue;
        int& value = settings.*(*member);
        const bool valid = field.offered != nullptr ? field.offered(value) : value >= field.low && value <= field.high;
        if (valid)
            continue;
        if (field.outOfRange == OutOfRange::Default || field.offered != nullptr)
            value = field.defaultNumber;
        else
            value = std::clamp(value, field.low, field.high);
    }
}

bool LoadProgramSettings(const std::string& strPath, CProgramSettings& settings)
{
    CInitFile file(true);
    const bool bLoaded = file.Load(strPath);
    for (const Field& field : kFields) {
        if (field.use == Use::WriteOnly || (field.use == Use::FontDescription && !settings.m_bUseFontSettings))
            continue;
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(settings.*member)>;
                // The font description's defaults are the font in use, which the caller put in.
                const bool keepCurrent = field.use == Use::FontDescription;
                if constexpr (std::is_same_v<T, int>) {
                    settings.*member = file.GetInt(field.key, keepCurrent ? settings.*member : field.defaultNumber);
                } else if constexpr (std::is_same_v<T, bool>) {
                    settings.*member = file.GetBool(field.key, field.defaultNumber != 0);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    settings.*member = file.GetString(field.key, keepCurrent ? settings.*member : field.defaultText);
                } else {
                    (settings.*member).clear();
                    for (std::string strEntry = file.GetString(field.key, ""); !strEntry.empty();
                         strEntry = file.GetNextString(field.key)) {
                        if (FileExists(strEntry))
                            (settings.*member).push_back(strEntry);
                    }
                }
            },
            field.member);
    }
    settings.m_bLanguageUnset = settings.m_strLanguageName.empty();
    ClampProgramSettings(settings);
    return bLoaded;
}

bool SaveProgramSettings(const std::string& strPath, const CProgramSettings& settings)
{
    CInitFile file(true);
    for (const Field& field : kFields) {
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(settings.*member)>;
                if constexpr (std::is_same_v<T, int>) {
                    file.WriteInt(field.key, settings.*member);
                } else if constexpr (std::is_same_v<T, bool>) {
                    file.WriteBool(field.key, settings.*member);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    const bool unset = field.use == Use::Language && settings.m_bLanguageUnset;
                    if (field.use == Use::WrittenWhenChosen && settings.*member == field.defaultText)
                        return;
                    file.WriteString(field.key, unset ? std::string() : settings.*member);
                } else {
                    for (const std::string& strEntry : settings.*member)
                        file.WriteString(field.key, strEntry);
                }
            },
            field.member);
    }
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

std::vector<SettingsSection> ChangedSections(const CProgramSettings& before, const CProgramSettings& after)
{
    std::vector<SettingsSection> sections;
    const auto add = [&sections](SettingsSection section) {
        if (std::find(sections.begin(), sections.end(), section) == sections.end())
            sections.push_back(section);
    };
    for (const Field& field : kFields) {
        if (std::visit([&](auto member) { return before.*member != after.*member; }, field.member))
            add(field.section);
    }
    if (before.m_bLanguageUnset != after.m_bLanguageUnset)
        add(SettingsSection::Language);
    std::sort(sections.begin(), sections.end());
    return sections;
}

void AddToRecentList(std::vector<std::string>& list, const std::string& path, bool atTop, size_t max)
{
    list.erase(std::remove(list.begin(), list.end(), path), list.end());
    if (max == 0)
        return;
    // The last entry makes room, whichever end the new one goes to.
    if (list.size() >= max)
        list.resize(max - 1);
    list.insert(atTop ? list.begin() : list.end(), path);
}
