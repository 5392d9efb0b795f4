#include "table/ClassTable.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

// Chord files come from other people. Every reader is fed every truncation and bit flips of the
// known-good files; none may crash or read outside the bytes (run under the address sanitizer to
// see the latter), and whatever a reader accepts must be a table the writers can write and read
// back unchanged.

namespace {

std::string Golden(const std::string& name)
{
    return CTempFolder::Read(std::string(QUORVEL_TEST_DATA) + "/table/" + name);
}

std::vector<std::string> Variants(const std::string& good)
{
    std::vector<std::string> variants;
    for (std::size_t length = 0; length < good.size(); ++length)
        variants.push_back(good.substr(0, length));
    for (std::size_t i = 0; i < good.size(); ++i) {
        std::string flipped = good;
        flipped[i] = static_cast<char>(flipped[i] ^ (1 << (i % 8)));
        variants.push_back(flipped);
        std::string high = good;
        high[i] = static_cast<char>(0x80 | (i * 37 % 128));
        variants.push_back(high);
    }
    // A few hundred files damaged in several places at once, the same ones on every run.
    std::mt19937 random(12345);
    for (int n = 0; n < 300 && !good.empty(); ++n) {
        std::string damaged = good;
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int k = 0; k < changes; ++k)
            damaged[random() % damaged.size()] = static_cast<char>(random() % 256);
        variants.push_back(damaged);
    }
    return variants;
}

bool SameVisibleCells(const CClassTable& a, const CClassTable& b)
{
    if (a.GetRowCount() != b.GetRowCount() || a.GetColumnCount() != b.GetColumnCount())
        return false;
    for (int r = 0; r < a.GetRowCount(); ++r) {
        for (int c = 0; c < a.GetColumnCount(); ++c) {
            if (a.GetText(c, r) != b.GetText(c, r))
                return false;
        }
    }
    return true;
}

} // namespace

TEST(ClassTableDamagedFile, BinaryReaderSurvivesEveryDamage)
{
    for (const char* name : {"one-row.bin", "one-row-1252.bin", "two-rows.xml"}) {
        for (int charset : {65001, 1252}) {
            for (const std::string& bytes : Variants(Golden(name))) {
                CClassTable table;
                table.SetCharset(charset);
                if (!table.ParseBinaryImage(bytes)) {
                    ASSERT_EQ(table.GetRowCount(), 0);
                    ASSERT_EQ(table.GetColumnCount(), 0);
                    continue;
                }
                // What was accepted is held by the table the way the writer will record it.
                CClassTable again;
                again.SetCharset(charset);
                ASSERT_TRUE(again.ParseBinaryImage(table.BuildBinaryImage())) << name;
                ASSERT_TRUE(SameVisibleCells(table, again)) << name;
            }
        }
    }
}

TEST(ClassTableDamagedFile, XmlReadersSurviveEveryDamage)
{
    using Parse = std::function<bool(CClassTable&, const std::string&)>;
    const std::vector<Parse> readers = {
        [](CClassTable& t, const std::string& s) { return t.ParseXmlText(s); },
        [](CClassTable& t, const std::string& s) { return t.ParseXml2Text(s); },
    };
    for (const char* name : {"two-rows.xml", "two-rows.xml2", "one-cell-1252.xml", "empty.xml", "one-row.bin"}) {
        const std::string good = Golden(name);
        for (const Parse& parse : readers) {
            for (int charset : {65001, 1252}) {
                for (const std::string& bytes : Variants(good)) {
                    CClassTable table;
                    table.SetCharset(charset);
                    parse(table, bytes);
                    // Every visible cell came from inside the text (three UTF-8 bytes at most for
                    // each byte of a code page).
                    ASSERT_GE(table.GetRowCount(), 0);
                    for (int r = 0; r < table.GetRowCount(); ++r) {
                        for (int c = 0; c < table.GetColumnCount(); ++c)
                            ASSERT_LE(table.GetLength(c, r), static_cast<int>(3 * bytes.size())) << name;
                    }
                }
            }
        }
    }
}

TEST(ClassTableDamagedFile, FileReadersRefuseTinyAndForeignFiles)
{
    CTempFolder folder;
    const std::vector<std::string> contents = {"", "x", std::string(1, '\0'), "\xFF\xFE<\0C\0",
                                               std::string(5000, '\xAA')};
    for (const std::string& bytes : contents) {
        const std::string path = folder.Write("f.vquor", bytes);
        CClassTable table;
        EXPECT_FALSE(table.ReadBinary(path));
        EXPECT_FALSE(table.ReadXml(path));
        EXPECT_FALSE(table.ReadXml2(path));
        EXPECT_EQ(table.GetRowCount(), 0);
    }
}
