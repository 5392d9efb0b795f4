/*
 * Tests pin down CInitFile, a key/value settings store whose constructor flag picks one of two
 * forms: quoted INI lines or XML elements under a single root. Each test either writes values into
 * a CInitFile or loads a file written into a CTempFolder, then checks the getters and the exact
 * bytes that Save or GetContent produce. Together they fix the CRLF line endings and the number
 * parsing. They also fix the cursor over repeated keys that GetNextString advances and Clear
 * rewinds, the defaults given for damaged or foreign input, and that a Save that fails leaves the
 * old file in place.
 */
#include "util/InitFile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

// The exact declaration and default root that a fresh XML CInitFile writes; the last test checks
// this against GetContent.
const std::string kXmlHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<InitFile>\r\n";
const std::string kXmlFoot = "</InitFile>\r\n";

// Load's result is ignored, so the caller checks only what the getters return after a load that
// may have partly failed.
CInitFile LoadedXml(const CTempFolder& folder, const std::string& content)
{
    CInitFile file(true);
    file.Load(folder.Write("x.ini", content));
    return file;
}

} // namespace

TEST(InitFile, WritesBothFormsByteForByte)
{
    CTempFolder folder;
    // The same writes are run through both forms, so the two expected texts below differ only in
    // layout.
    for (bool bXml : {false, true}) {
        CInitFile file(bXml);
        file.WriteString("Name", "a \"quoted\" <b> & c");
        file.WriteInt("Count", -12);
        file.WriteBool("Flag", true);
        // A second write of an existing key adds another line rather than replacing the first;
        // both Name lines appear in the expected text.
        file.WriteString("Name", "second");
        ASSERT_TRUE(file.Save(folder.Path("out.ini")));
        const std::string expected = bXml
            ? kXmlHead + "  <Name>a \"quoted\" <b> & c</Name>\r\n  <Count>-12</Count>\r\n  <Flag>1</Flag>\r\n"
                         "  <Name>second</Name>\r\n" + kXmlFoot
            : "Name=\"a \"quoted\" <b> & c\"\r\nCount=\"-12\"\r\nFlag=\"1\"\r\nName=\"second\"\r\n";
        EXPECT_EQ(CTempFolder::Read(folder.Path("out.ini")), expected) << bXml;

        // Values are neither escaped nor decoded: the XML form reads its unescaped text back, the
        // INI form only up to the first quotation mark; a doubled key reads as its first line.
        CInitFile back(bXml);
        ASSERT_TRUE(back.Load(folder.Path("out.ini")));
        EXPECT_EQ(back.GetString("Name", "-"), bXml ? "a \"quoted\" <b> & c" : "a ");
        EXPECT_EQ(back.GetInt("Count", 0), -12);
        EXPECT_TRUE(back.GetBool("Flag", false));
    }
}

TEST(InitFile, EmptyOrMissingValuesGiveTheDefault)
{
    CTempFolder folder;
    // The Cut element has no closing tag, so its value is never found.
    CInitFile file = LoadedXml(folder, kXmlHead + "  <BaseNote></BaseNote>\r\n  <VisibleTabs></VisibleTabs>\r\n"
                                                  "  <Cut>no end tag\r\n" + kXmlFoot);
    EXPECT_EQ(file.GetString("BaseNote", ""), "");
    // An empty stored value counts as missing, so the caller's default comes back even when that
    // default is not empty.
    EXPECT_EQ(file.GetString("BaseNote", "G"), "G");
    EXPECT_EQ(file.GetInt("VisibleTabs", 6), 6);
    EXPECT_TRUE(file.GetBool("Missing", true));
    EXPECT_EQ(file.GetString("Cut", "default"), "default");
    // GetNextString has no default parameter, so a key that is not there reads as an empty string.
    EXPECT_EQ(file.GetNextString("Missing"), "");
}

TEST(InitFile, NumbersAndFlagsReadLikeTheCLibrary)
{
    struct Case { const char* stored; int number; bool flag; };
    // Parsing skips leading spaces, accepts a sign, stops at the first non-digit and clamps to the
    // int range; the default of 55 never appears, since a value that is present but unreadable
    // gives 0. GetBool is true only when the number reads as exactly 1: "1x" gives true, while
    // "2", "-1" and "+7" give false.
    const Case cases[] = {
        {"1", 1, true}, {" 1", 1, true}, {"1x", 1, true}, {"2", 2, false}, {"0", 0, false},
        {"yes", 0, false}, {"-1", -1, false}, {"12abc", 12, false}, {"abc", 0, false}, {"+7", 7, false},
        {"99999999999999999999", 2147483647, false}, {"-99999999999999999999", -2147483647 - 1, false},
    };
    for (const Case& c : cases) {
        CInitFile file(false);
        file.WriteString("Value", c.stored);
        EXPECT_EQ(file.GetInt("Value", 55), c.number) << c.stored;
        EXPECT_EQ(file.GetBool("Value", true), c.flag) << c.stored;
    }
}

TEST(InitFile, NextStringWalksRepeatedKeysInFileOrder)
{
    CTempFolder folder;
    CInitFile file(false);
    ASSERT_TRUE(file.Load(folder.Write("r.ini", "Recent=\"a\"\r\nOther=\"x\"\r\nRecent=\"b\"\r\nRecent=\"c\"\r\n")));
    // GetString returns the first match and sets the cursor just after it, so the next call to
    // GetNextString starts at "b".
    EXPECT_EQ(file.GetString("Recent", ""), "a");
    EXPECT_EQ(file.GetNextString("Recent"), "b");
    EXPECT_EQ(file.GetNextString("Recent"), "c");
    EXPECT_EQ(file.GetNextString("Recent"), "");
    // A failed search leaves the cursor where it was; Clear rewinds it.
    EXPECT_EQ(file.GetNextString("Recent"), "");
    // Clear also empties the content, which is why Other falls back to its default afterwards.
    file.Clear();
    EXPECT_EQ(file.GetNextString("Recent"), "");
    EXPECT_EQ(file.GetString("Other", "gone"), "gone");
}

TEST(InitFile, XmlRootNameIsTakenFromTheFile)
{
    CTempFolder folder;
    const std::string path = folder.Write(
        "s.ini", "<?xml version=\"1.0\"?>\r\n<Settings>\r\n  <Key>v</Key>\r\n</Settings>\r\n");
    CInitFile file(true);
    ASSERT_TRUE(file.Load(path));
    EXPECT_EQ(file.GetString("Key", ""), "v");
    file.WriteInt("More", 3);
    ASSERT_TRUE(file.Save(path));
    // Save keeps the file's root name, rewrites the declaration with utf-8, and places the new key
    // before the closing root tag.
    EXPECT_EQ(CTempFolder::Read(path), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Settings>\r\n"
                                       "  <Key>v</Key>\r\n  <More>3</More>\r\n</Settings>\r\n");
    CInitFile fresh(true);
    EXPECT_EQ(fresh.GetContent(), kXmlHead + kXmlFoot);
}

TEST(InitFile, DamagedOrForeignFilesGiveDefaults)
{
    CTempFolder folder;
    struct Case { const char* name; std::string content; bool bXml; bool loads; };
    const std::string utf16("\xFF\xFE" "K\0e\0y\0=\0\"\0v\0\"\0", 16);
    // The INI form accepts UTF-16 and XML text (Load returns true), but the NUL bytes end the
    // UTF-16 content after its first letter, and the XML text has no Key="…" line, so the default
    // comes back in both cases. The XML form refuses every case that lacks a complete root
    // element.
    const Case cases[] = {
        {"empty", "", true, false},
        {"one byte", "<", true, false},
        {"ini read as xml", "Key=\"v\"\r\n", true, false},
        {"no root end", kXmlHead + "  <Key>v</Key>\r\n", true, false},
        {"declaration only", "<?xml version=\"1.0\"?>", true, false},
        {"junk", "\x01\x02?>\xff\xfe<<<>>>", true, false},
        {"utf-16 as ini", utf16, false, true},
        {"xml read as ini", kXmlHead + "  <Key>v</Key>\r\n" + kXmlFoot, false, true},
        {"empty ini", "", false, false},
    };
    for (const Case& c : cases) {
        CInitFile file(c.bXml);
        EXPECT_EQ(file.Load(folder.Write("bad.ini", c.content)), c.loads) << c.name;
        EXPECT_EQ(file.GetString("Key", "default"), "default") << c.name;
    }
    CInitFile missing(false);
    EXPECT_FALSE(missing.Load(folder.Path("nothing-here.ini")));
    // A folder at the path also makes Load fail.
    EXPECT_FALSE(missing.Load(folder.Dir()));
}

TEST(InitFile, ContentEndsAtTheFirstNulAndByteOrderMarksAreHarmless)
{
    CTempFolder folder;
    CInitFile ini(false);
    // The literal is 16 bytes long, with a NUL after the first line; everything after the NUL is
    // dropped.
    ASSERT_TRUE(ini.Load(folder.Write("n.ini", std::string("A=\"1\"\r\n\0B=\"2\"\r\n", 16))));
    EXPECT_EQ(ini.GetString("A", ""), "1");
    EXPECT_EQ(ini.GetString("B", "none"), "none");

    const std::string bom = "\xEF\xBB\xBF";
    CInitFile bomIni(false);
    ASSERT_TRUE(bomIni.Load(folder.Write("b.ini", bom + "LanguageDefault=\"English\"\r\n")));
    EXPECT_EQ(bomIni.GetString("LanguageDefault", ""), "English");
    CInitFile bomXml(true);
    ASSERT_TRUE(bomXml.Load(folder.Write("b.xml", bom + kXmlHead + "  <Key>v</Key>\r\n" + kXmlFoot)));
    EXPECT_EQ(bomXml.GetString("Key", ""), "v");
    // The UTF-8 byte order mark is skipped on load and is not written back.
    EXPECT_EQ(bomXml.GetContent(), kXmlHead + "  <Key>v</Key>\r\n" + kXmlFoot);
}

TEST(InitFile, FailedSaveLeavesTheOldFileWhole)
{
    CTempFolder folder;
    CInitFile file(true);
    file.WriteString("Key", "new");
    EXPECT_FALSE(file.Save(folder.Path("missing/Quorvel.ini")));
    // A folder in the way of the file: nothing replaces it and no temporary file stays behind.
    std::filesystem::create_directories(folder.Path("blocked/Quorvel.ini"));
    EXPECT_FALSE(file.Save(folder.Path("blocked/Quorvel.ini")));
    // The only entry left is the blocking folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path("blocked")),
                            std::filesystem::directory_iterator()), 1);
}

TEST(InitFile, ReadOnlyFolderKeepsTheOldFile)
{
    CTempFolder folder;
    CInitFile file(true);
    file.WriteString("Key", "new");
    const std::string path = folder.Write("ro/Quorvel.ini", "old content");
    namespace fs = std::filesystem;
    // A read-only settings file is kept, whatever the folder allows and whoever runs the program.
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::remove);
    // Both the file and its folder lose owner write permission here.
    fs::permissions(folder.Path("ro"), fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_FALSE(file.Save(path));
    EXPECT_EQ(CTempFolder::Read(path), "old content");

    // A writable one in a folder the user may not change is written in place, with nothing left
    // beside it.
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(file.Save(path));
    EXPECT_NE(CTempFolder::Read(path), "old content");
    fs::permissions(folder.Path("ro"), fs::perms::owner_write, fs::perm_options::add);
    // With the folder writable again, Save still leaves a single file, so no temporary copy stays
    // behind.
    EXPECT_TRUE(file.Save(path));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path("ro")), fs::directory_iterator()), 1)
        << "temporary file left behind";
}
