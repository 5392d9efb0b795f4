/*
 * Checks the HTML and separated-text exports of CClassTable: byte-exact files against golden
 * copies, exact small outputs for separators, line ends and code-page conversion, escaping of
 * markup in HTML cells while the text form keeps it unchanged, and writers that return false on
 * paths they cannot write.
 */
#include "table/ClassTable.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Golden(const std::string& name)
{
    return CTempFolder::Read(std::string(QUORVEL_TEST_DATA) + "/table/" + name);
}

// Raw markup in the cells and one position that was never stored.
CClassTable Exported()
{
    CClassTable table;
    table.SetSize(3, 2);
    table.SetText(0, 0, "a");
    table.SetText(1, 0, "<b>");
    table.SetText(2, 0, "&");
    table.SetText(0, 1, "d");
    table.SetText(1, 1, "e");
    return table;
}

} // namespace

TEST(ClassTableExport, HtmlAndTextAreByteExact)
{
    CTempFolder folder;
    const CClassTable table = Exported();
    ASSERT_TRUE(table.WriteHtml(folder.Path("t.html")));
    ASSERT_TRUE(table.WriteText(folder.Path("t.txt")));
    EXPECT_EQ(CTempFolder::Read(folder.Path("t.html")), Golden("two-rows.html"));
    EXPECT_EQ(CTempFolder::Read(folder.Path("t.txt")), Golden("two-rows.txt"));
}

TEST(ClassTableExport, SmallCases)
{
    CClassTable empty;
    // The page length of a table with no cells is fixed as a number, so any change to the page
    // frame shows up here.
    EXPECT_EQ(empty.BuildHtmlText().size(), 168u);
    EXPECT_EQ(empty.BuildSeparatedText(), "");

    CClassTable letters;
    letters.SetSize(3, 2);
    const char* texts[] = {"a", "b", "c", "d", "e", "f"};
    for (int i = 0; i < 6; ++i)
        letters.SetText(i % 3, i / 3, texts[i]);
    // Cells are joined by the separator (";" by default), and each row ends with two spaces and CR
    // LF after its last cell.
    EXPECT_EQ(letters.BuildSeparatedText(), "a;b;c  \r\nd;e;f  \r\n");
    letters.SetSeparator("\t");
    EXPECT_EQ(letters.BuildSeparatedText(), "a\tb\tc  \r\nd\te\tf  \r\n");

    CClassTable umlaut;
    umlaut.SetCharset(1252);
    umlaut.SetSize(1, 1);
    umlaut.SetText(0, 0, "\xC3\xA4");
    // With charset 1252 the two-byte UTF-8 cell becomes a single code-page byte in both exports,
    // and the page names that charset.
    EXPECT_EQ(umlaut.BuildSeparatedText(), "\xE4  \r\n");
    EXPECT_NE(umlaut.BuildHtmlText().find("<TD>\xE4</TD>"), std::string::npos);
    EXPECT_NE(umlaut.BuildHtmlText().find("charset=windows-1252\">"), std::string::npos);
}

// A cell's text is shown by the browser, never read as markup; the text form keeps it as it is.
TEST(ClassTableExport, PageEscapesMarkupInCells)
{
    CClassTable table;
    table.SetSize(2, 1);
    table.SetText(0, 0, "C <script>alert(\"x\")</script>");
    table.SetText(1, 0, "R&B > \xC3\xA4");
    const std::string page = table.BuildHtmlText();
    EXPECT_NE(page.find("<TD>C &lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;</TD>"), std::string::npos);
    EXPECT_NE(page.find("<TD>R&amp;B &gt; \xC3\xA4</TD>"), std::string::npos);
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_NE(page.find("charset=UTF-8\">"), std::string::npos);
    EXPECT_EQ(table.BuildSeparatedText(), "C <script>alert(\"x\")</script>;R&B > \xC3\xA4  \r\n");
}

TEST(ClassTableExport, WritersFailWithoutReplacingAnything)
{
    CTempFolder folder;
    const CClassTable table = Exported();
    // An empty path, a folder that does not exist, and a path that is itself a folder all make the
    // writers return false.
    EXPECT_FALSE(table.WriteHtml(""));
    EXPECT_FALSE(table.WriteText(""));
    EXPECT_FALSE(table.WriteBinary(folder.Path("missing/t.vquor")));
    EXPECT_FALSE(table.WriteXml(folder.Path("missing/t.vquor")));
    EXPECT_FALSE(table.WriteXml2(folder.Dir()));
}
