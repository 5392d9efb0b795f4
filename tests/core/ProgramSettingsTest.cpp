/*
 * Exercises saving and loading of the settings record: a full record must write the golden file
 * byte for byte, and a round trip must keep every value except the two informational folders and
 * recent files that vanished. Unreadable files must give the defaults. Further tests pin how
 * hand-edited numbers are clamped or reset, when font, language, instrument and tuning are read or
 * written, and how damaged files are recognised and copied aside. They also cover the
 * window-position, changed-section and recent-list helpers. FullRecord supplies the populated
 * record that both the golden and round-trip tests start from.
 */
#include "settings/DamagedSettingsFile.h"
#include "settings/ProgramSettings.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The golden file lives under the test data folder the build passes in; any change to the written
// layout has to be made there too.
const std::string kGolden = std::string(QUORVEL_TEST_DATA) + "/settings/Quorvel.ini";

// The record the golden file holds, with its recent files rooted in a folder of choice.
CProgramSettings FullRecord(const std::string& recentDir)
{
    // These values must match the golden file exactly, since the golden test compares the written
    // bytes with it.
    CProgramSettings s;
    s.m_strFilterString = "maj";
    s.m_nFilterDifficulty = 2;
    s.m_nFilterType = 0;
    s.m_strBaseNote = "F#";
    s.m_bDeactivate = true;
    s.m_bStripedNotes = true;
    s.m_bSaveBinary = true;
    s.m_nCharset = 1252;
    s.m_bSpecifyChordDir = true;
    s.m_strChordDir = "/home/ana/Griffe & Akkorde/";
    s.m_nCurMIDIDevice = 1;
    s.m_nMIDIInterval = 750;
    s.m_nMIDIInstrument = 24;
    s.m_nMIDITone = 5;
    s.m_nMIDIBaseTone = 7;
    s.m_bUseBuildInFont = false;
    s.m_bUseFontSettings = true;
    s.m_bUseFontHeight = true;
    s.m_strFontDefName = "DejaVu Sans";
    s.m_nFontDefCharset = 0;
    s.m_nFontDefHeight = -13;
    s.m_nFontDefPitch = 34;
    s.m_strLanguageName = "Fran\xC3\xA7" "ais";
    s.m_bLanguageUnset = false;
    s.m_strWinPos = "100;50;900;700";
    // Recent paths are joined to recentDir so the round-trip test can root them in the temp
    // folder, where real files must exist for them to survive loading.
    s.m_Recent = {recentDir + "A-Dur.vquor", recentDir + "Barr\xC3\xA9 F.vquor", recentDir + "E-Moll.vquor"};
    s.m_nVisibleTabs = 8;
    s.m_bShowIntervals = true;
    s.m_nNoteSpelling = 2;
    s.m_nCapo = 3;
    s.m_bLeftHanded = true;
    s.m_bFlippedStrings = true;
    s.m_strFolderHomeBase = "/opt/quorvel/lib/quorvel/";
    s.m_strFolderAppDir = "/home/ana/.config/Vantory/Quorvel/";
    return s;
}

} // namespace

TEST(ProgramSettings, WritesTheKnownLayoutByteForByte)
{
    CTempFolder folder;
    // This folder must equal the one the golden file's recent entries name, or the byte comparison
    // fails.
    ASSERT_TRUE(SaveProgramSettings(folder.Path("Quorvel.ini"), FullRecord("/home/ana/Griffe & Akkorde/")));
    EXPECT_EQ(CTempFolder::Read(folder.Path("Quorvel.ini")), CTempFolder::Read(kGolden));
}

TEST(ProgramSettings, RoundTripKeepsEveryValueAndDropsDeletedRecentFiles)
{
    CTempFolder folder;
    CProgramSettings written = FullRecord(folder.Dir());
    for (const std::string& recent : written.m_Recent)
        folder.Write(recent.substr(folder.Dir().size()), "chord");
    ASSERT_TRUE(SaveProgramSettings(folder.Path("Quorvel.ini"), written));
    // The second file is removed only after saving, which shows the entry is dropped while
    // loading, not while writing.
    std::filesystem::remove(written.m_Recent[1]);

    CProgramSettings read;
    ASSERT_TRUE(LoadProgramSettings(folder.Path("Quorvel.ini"), read));
    CProgramSettings expected = written;
    // The two remaining entries keep their order.
    expected.m_Recent = {written.m_Recent[0], written.m_Recent[2]};
    // The two folders are written for the reader's information only; the program never reads them.
    expected.m_strFolderHomeBase.clear();
    expected.m_strFolderAppDir.clear();
    // Whole-record equality, so any field the reader misses or mangles fails here.
    EXPECT_EQ(read, expected);
}

TEST(ProgramSettings, UnreadableFilesGiveTheDefaults)
{
    CTempFolder folder;
    // A valid XML head, reused below for a file that stops inside an element.
    const std::string xmlHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<InitFile>\r\n";
    const std::string utf16("<\0?\0x\0m\0l\0", 10);
    struct Case { const char* name; std::string content; };
    const Case cases[] = {
        {"empty", ""},
        {"cut off", xmlHead + "  <VisibleTabs>9</VisibleTabs>\r\n  <MIDITone>4"},
        {"utf-16", utf16},
        {"ini form", "VisibleTabs=\"9\"\r\nMIDITone=\"4\"\r\n"},
        {"junk", "\x7f" "ELF\x02\x01\x01?><\x00\x01>>\xff\xff"},
    };
    for (const Case& c : cases) {
        CProgramSettings read;
        // A stale recent entry proves a failed load resets the whole record instead of only
        // leaving fields unread.
        read.m_Recent = {"stale"};
        // The return value is not checked here; only the resulting record must equal the defaults.
        LoadProgramSettings(folder.Write("Quorvel.ini", c.content), read);
        EXPECT_EQ(read, CProgramSettings()) << c.name;
    }
    CProgramSettings read;
    // A file in a folder that doesn't exist makes loading return false, yet the record still holds
    // the defaults pinned below.
    EXPECT_FALSE(LoadProgramSettings(folder.Path("none/Quorvel.ini"), read));
    EXPECT_EQ(read, CProgramSettings());
    EXPECT_TRUE(read.m_bLanguageUnset);
    EXPECT_EQ(read.m_nVisibleTabs, 6);
    EXPECT_EQ(read.m_nCharset, 65001);
    EXPECT_EQ(read.m_nMIDIInstrument, 25);
}

TEST(ProgramSettings, HandEditedValuesAreBroughtIntoTheirRanges)
{
    CTempFolder folder;
    // Each case stores one key, and member points at the field to check, so one loop covers every
    // setting.
    struct Case { const char* key; const char* stored; int CProgramSettings::*member; int expected; };
    // Some keys clamp an out-of-range value: VisibleTabs 20 becomes 12 and -3 becomes 3. Others
    // fall back to a fixed value: Capo 12 or -2 becomes 0, and NoteSpelling 3 becomes 0. Text that
    // is no number, such as abc, reads like a value below the range, and an overflowing number
    // counts as out of range.
    const Case cases[] = {
        {"VisibleTabs", "20", &CProgramSettings::m_nVisibleTabs, 12},
        {"VisibleTabs", "-3", &CProgramSettings::m_nVisibleTabs, 3},
        {"VisibleTabs", "abc", &CProgramSettings::m_nVisibleTabs, 3},
        {"VisibleTabs", "3", &CProgramSettings::m_nVisibleTabs, 3},
        {"MIDITone", "99", &CProgramSettings::m_nMIDITone, 12},
        {"MIDIBaseTone", "12", &CProgramSettings::m_nMIDIBaseTone, 11},
        {"MIDIBaseTone", "-1", &CProgramSettings::m_nMIDIBaseTone, 0},
        {"MIDIInstrument", "128", &CProgramSettings::m_nMIDIInstrument, 127},
        {"MIDIInstrument", "0", &CProgramSettings::m_nMIDIInstrument, 0},
        {"NoteSpelling", "3", &CProgramSettings::m_nNoteSpelling, 0},
        {"NoteSpelling", "1", &CProgramSettings::m_nNoteSpelling, 1},
        {"Capo", "12", &CProgramSettings::m_nCapo, 0},
        {"Capo", "-2", &CProgramSettings::m_nCapo, 0},
        {"Capo", "11", &CProgramSettings::m_nCapo, 11},
        // Every interval the player accepts (10..20000 ms) stays; any other reads as the 500 ms
        // the player would use for it.
        {"MIDIInterval", "10", &CProgramSettings::m_nMIDIInterval, 10},
        {"MIDIInterval", "15000", &CProgramSettings::m_nMIDIInterval, 15000},
        {"MIDIInterval", "20000", &CProgramSettings::m_nMIDIInterval, 20000},
        {"MIDIInterval", "9", &CProgramSettings::m_nMIDIInterval, 500},
        {"MIDIInterval", "20001", &CProgramSettings::m_nMIDIInterval, 500},
        {"MIDIInterval", "30000", &CProgramSettings::m_nMIDIInterval, 500},
        {"MIDIInterval", "-250", &CProgramSettings::m_nMIDIInterval, 500},
        {"MIDIInterval", "0", &CProgramSettings::m_nMIDIInterval, 500},
        {"MIDIInterval", "99999999999", &CProgramSettings::m_nMIDIInterval, 500},
        {"FilterType", "2", &CProgramSettings::m_nFilterType, -1},
        {"FilterType", "1", &CProgramSettings::m_nFilterType, 1},
        {"FilterDifficulty", "-2", &CProgramSettings::m_nFilterDifficulty, -1},
        {"FilterDifficulty", "2", &CProgramSettings::m_nFilterDifficulty, 2},
        {"Charset", "1249", &CProgramSettings::m_nCharset, 65001},
        {"Charset", "-1", &CProgramSettings::m_nCharset, -1},
        {"Charset", "950", &CProgramSettings::m_nCharset, 950},
        // A code page typed into the options is kept as long as this system can convert it.
        {"Charset", "437", &CProgramSettings::m_nCharset, 437},
        {"Charset", "28605", &CProgramSettings::m_nCharset, 28605},
        {"Charset", "12345", &CProgramSettings::m_nCharset, 65001},
        {"FontDefHeight", "-400", &CProgramSettings::m_nFontDefHeight, -72},
        {"FontDefHeight", "-1000", &CProgramSettings::m_nFontDefHeight, -72},
        {"FontDefHeight", "900", &CProgramSettings::m_nFontDefHeight, 72},
        {"FontDefHeight", "-13", &CProgramSettings::m_nFontDefHeight, -13},
        {"CurMIDIDevice", "7", &CProgramSettings::m_nCurMIDIDevice, 7},
    };
    for (const Case& c : cases) {
        // A minimal file with one element and no encoding attribute, so every other setting keeps
        // its default and only the tested value differs.
        const std::string content = std::string("<?xml version=\"1.0\"?>\r\n<InitFile>\r\n  <") + c.key + ">" +
                                    c.stored + "</" + c.key + ">\r\n</InitFile>\r\n";
        CProgramSettings read;
        // The file is well formed, so loading must succeed even when the value is off.
        ASSERT_TRUE(LoadProgramSettings(folder.Write("Quorvel.ini", content), read));
        EXPECT_EQ(read.*c.member, c.expected) << c.key << "=" << c.stored;
    }
}

TEST(ProgramSettings, FontDescriptionIsReadOnlyWhenItIsUsed)
{
    CTempFolder folder;
    // With the font settings off, the stored name and height are skipped and the values already in
    // the record survive the load. With them on, the stored ones replace those values.
    for (bool bUse : {true, false}) {
        CProgramSettings written;
        written.m_bUseFontSettings = bUse;
        written.m_strFontDefName = "Stored Face";
        written.m_nFontDefHeight = -20;
        ASSERT_TRUE(SaveProgramSettings(folder.Path("Quorvel.ini"), written));

        CProgramSettings read;
        read.m_strFontDefName = "Current Face";
        read.m_nFontDefHeight = -11;
        LoadProgramSettings(folder.Path("Quorvel.ini"), read);
        EXPECT_EQ(read.m_strFontDefName, bUse ? "Stored Face" : "Current Face");
        EXPECT_EQ(read.m_nFontDefHeight, bUse ? -20 : -11);
    }
}

TEST(ProgramSettings, UnsetLanguageIsWrittenEmpty)
{
    CTempFolder folder;
    CProgramSettings written;
    written.m_strLanguageName = "Deutsch";
    // Unset wins over the held name, so the file gets an empty LanguageName.
    written.m_bLanguageUnset = true;
    ASSERT_TRUE(SaveProgramSettings(folder.Path("Quorvel.ini"), written));
    EXPECT_NE(CTempFolder::Read(folder.Path("Quorvel.ini")).find("  <LanguageName></LanguageName>\r\n"),
              std::string::npos);
    // The default record has no recent files, so no Recent element is written at all.
    EXPECT_EQ(CTempFolder::Read(folder.Path("Quorvel.ini")).find("<Recent>"), std::string::npos);
    CProgramSettings read;
    LoadProgramSettings(folder.Path("Quorvel.ini"), read);
    EXPECT_TRUE(read.m_bLanguageUnset);
    EXPECT_EQ(read.m_strLanguageName, "");
}

TEST(ProgramSettings, WindowPositionMovesOnlyForASoundRectangle)
{
    struct Case { const char* stored; bool moves; int left, top; };
    // A rectangle is accepted only when left and top are not negative, the third field exceeds the
    // first and the fourth exceeds the second. Fewer than four fields or plain text fail, and
    // fields past the fourth are ignored, as 5;6;7;8;9 shows.
    const Case cases[] = {
        {"100;50;900;700", true, 100, 50}, {"0;0;1;1", true, 0, 0},
        {"-8;-8;900;700", false, 0, 0}, {"100;50;20;700", false, 0, 0}, {"100;50;900;50", false, 0, 0},
        {"100;50;900", false, 0, 0}, {"", false, 0, 0}, {"junk", false, 0, 0}, {"5;6;7;8;9", true, 5, 6},
    };
    for (const Case& c : cases) {
        const std::optional<SWinRect> rect = ParseWinPos(c.stored);
        ASSERT_EQ(rect.has_value(), c.moves) << c.stored;
        if (rect) {
            EXPECT_EQ(rect->m_nLeft, c.left) << c.stored;
            EXPECT_EQ(rect->m_nTop, c.top) << c.stored;
        }
    }
    // Formatting joins the four fields with semicolons as given, negatives included.
    EXPECT_EQ(FormatWinPos({-8, -8, 1288, 1008}), "-8;-8;1288;1008");
}

TEST(ProgramSettings, DamagedFileIsToldApartAndKept)
{
    CTempFolder folder;
    const std::string path = folder.Path("Quorvel.ini");
    ASSERT_TRUE(SaveProgramSettings(path, CProgramSettings()));
    const std::string good = CTempFolder::Read(path);
    // A good file, a missing one and an empty one are not damaged; only content that is present
    // but unreadable counts.
    EXPECT_FALSE(IsDamagedSettingsFile(path));
    EXPECT_FALSE(IsDamagedSettingsFile(folder.Path("missing.ini")));
    EXPECT_FALSE(IsDamagedSettingsFile(folder.Write("empty.ini", "")));

    struct Case { const char* what; std::string bytes; };
    std::string nul = good;
    // One byte in the middle is turned into NUL.
    nul[nul.size() / 2] = '\0';
    // The good text in UTF-16: two marker bytes, then each byte followed by a zero byte.
    std::string utf16("\xFF\xFE", 2);
    for (char ch : good)
        utf16 += std::string{ch, '\0'};
    // The root-tag case erases the character at find plus 9, the tenth character of <InitFile>,
    // which is its closing >.
    const Case cases[] = {
        {"last line missing", good.substr(0, good.rfind("</InitFile>"))},
        {"one NUL byte", nul},
        {"root tag without >", std::string(good).erase(good.find("<InitFile>") + 9, 1)},
        {"UTF-16", utf16},
        {"INI form", "BaseNote=\"C\"\r\n"},
    };
    // Each damage is kept in a copy of its own; one an earlier start kept is never replaced.
    int n = 1;
    for (const Case& c : cases) {
        folder.Write("Quorvel.ini", c.bytes);
        EXPECT_TRUE(IsDamagedSettingsFile(path)) << c.what;
        // The first copy is named path.damaged; each later one gets .2, .3 and so on, because the
        // earlier copies still exist.
        const std::string kept = path + ".damaged" + (n == 1 ? std::string() : "." + std::to_string(n));
        EXPECT_EQ(KeepDamagedSettingsFile(path), kept) << c.what;
        // The copy holds the damaged bytes exactly.
        EXPECT_EQ(CTempFolder::Read(kept), c.bytes) << c.what;
        ++n;
    }
    // After all five cases, the first copy still holds the first damage, so keeping a copy never
    // overwrites an earlier one.
    EXPECT_EQ(CTempFolder::Read(path + ".damaged"), cases[0].bytes);
}

// The instrument and tuning join the file only once chosen: a file written before they existed,
// read and written again with no choice made, stays byte for byte as it was.
TEST(ProgramSettings, InstrumentAndTuningAreWrittenOnlyWhenChosen)
{
    CTempFolder folder;
    CProgramSettings read;
    // The golden file has no instrument or tuning, so loading gives guitar and standard.
    ASSERT_TRUE(LoadProgramSettings(kGolden, read));
    EXPECT_EQ(read.m_strInstrument, "guitar");
    EXPECT_EQ(read.m_strTuning, "standard");

    struct Case { const char* instrument; const char* tuning; const char* written; };
    const Case cases[] = {
        {"guitar", "standard", ""},
        {"ukulele", "standard", "  <Instrument>ukulele</Instrument>\r\n"},
        {"guitar", "drop-d", "  <Tuning>drop-d</Tuning>\r\n"},
        {"bass-5", "standard", "  <Instrument>bass-5</Instrument>\r\n"},
        {"guitar-7", "drop-a", "  <Instrument>guitar-7</Instrument>\r\n  <Tuning>drop-a</Tuning>\r\n"},
    };
    // Chosen values must sit between FlippedStrings and FolderHomeBase; for the default pair
    // nothing at all is written between them.
    const std::string before = "  <FlippedStrings>0</FlippedStrings>\r\n";
    for (const Case& c : cases) {
        CProgramSettings written;
        written.m_strInstrument = c.instrument;
        written.m_strTuning = c.tuning;
        ASSERT_TRUE(SaveProgramSettings(folder.Path("Quorvel.ini"), written));
        const std::string bytes = CTempFolder::Read(folder.Path("Quorvel.ini"));
        EXPECT_NE(bytes.find(before + c.written + "  <FolderHomeBase>"), std::string::npos) << c.instrument;
        CProgramSettings back;
        ASSERT_TRUE(LoadProgramSettings(folder.Path("Quorvel.ini"), back));
        EXPECT_EQ(back.m_strInstrument, c.instrument);
        EXPECT_EQ(back.m_strTuning, c.tuning);
    }
}

// Each setting belongs to the section whose followers take it up; a record compared with itself
// announces nothing, and several changes are announced each once, in the sections' order.
TEST(ProgramSettings, ChangesAreNamedByTheirSections)
{
    using Section = SettingsSection;
    struct Case {
        const char* what;
        void (*change)(CProgramSettings&);
        std::vector<Section> sections;
    };
    const Case cases[] = {
        {"nothing", [](CProgramSettings&) {}, {}},
        {"capo", [](CProgramSettings& s) { s.m_nCapo = 2; }, {Section::View}},
        {"port", [](CProgramSettings& s) { s.m_nCurMIDIDevice = 1; }, {Section::Playback}},
        {"filter", [](CProgramSettings& s) { s.m_strFilterString = "7"; }, {Section::ChordList}},
        {"charset", [](CProgramSettings& s) { s.m_nCharset = 1252; }, {Section::ChordList}},
        {"binary", [](CProgramSettings& s) { s.m_bSaveBinary = true; }, {Section::Saving}},
        {"font height", [](CProgramSettings& s) { s.m_nFontDefHeight = -15; }, {Section::Font}},
        {"recent", [](CProgramSettings& s) { s.m_Recent = {"/a.vquor"}; }, {Section::Recent}},
        {"deactivate", [](CProgramSettings& s) { s.m_bDeactivate = true; }, {Section::Recent}},
        {"language chosen", [](CProgramSettings& s) { s.m_bLanguageUnset = false; }, {Section::Language}},
        {"base note", [](CProgramSettings& s) { s.m_strBaseNote = "C"; }, {Section::Browsing}},
        {"tuning", [](CProgramSettings& s) { s.m_strTuning = "drop-d"; }, {Section::Instrument}},
        {"window", [](CProgramSettings& s) { s.m_strWinPos = "1;2;3;4"; }, {Section::Window}},
        {"font, frets and filter", [](CProgramSettings& s) {
             // These four changes span three sections. Font name and font-height use both belong
             // to Font and are announced once, after View and ChordList.
             s.m_strFontDefName = "DejaVu Serif";
             s.m_nFilterType = 1;
             s.m_nVisibleTabs = 12;
             s.m_bUseFontHeight = true;
         },
         {Section::View, Section::ChordList, Section::Font}},
    };
    for (const Case& c : cases) {
        CProgramSettings after;
        c.change(after);
        EXPECT_EQ(ChangedSections(CProgramSettings(), after), c.sections) << c.what;
        // The arguments are swapped too, so the changed sections must not depend on which record
        // comes first.
        EXPECT_EQ(ChangedSections(after, CProgramSettings()), c.sections) << c.what;
    }
}

// The recent list: a file goes first (opened) or last (read back), never twice, and the last
// entry makes room when the list is full.
TEST(ProgramSettings, RecentListTakesEachFileOnce)
{
    struct Case {
        std::vector<std::string> before;
        const char* path;
        bool atTop;
        std::vector<std::string> after;
    };
    // With a capacity of 3, an existing path moves instead of being added again. A new path into a
    // full list drops the last entry, whether the new path then goes first or takes the freed last
    // place.
    const Case cases[] = {
        {{}, "a", true, {"a"}},
        {{"a", "b"}, "c", true, {"c", "a", "b"}},
        {{"a", "b"}, "c", false, {"a", "b", "c"}},
        {{"a", "b", "c"}, "b", true, {"b", "a", "c"}},
        {{"a", "b", "c"}, "a", false, {"b", "c", "a"}},
        {{"a", "b", "c"}, "d", true, {"d", "a", "b"}},
        {{"a", "b", "c"}, "d", false, {"a", "b", "d"}},
        {{"a", "b", "c"}, "c", true, {"c", "a", "b"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> list = c.before;
        // The last argument is the list's maximum length.
        AddToRecentList(list, c.path, c.atTop, 3);
        EXPECT_EQ(list, c.after) << c.path << (c.atTop ? " first" : " last");
    }
}
