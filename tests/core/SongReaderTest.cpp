// Reading songs: ChordPro and chords over lyrics, what is kept, what is reported, and files that
// are no songs.
#include "model/ChordProReader.h"
#include "model/ChordProWriter.h"
#include "model/ChordsOverLyricsReader.h"
#include "model/SongFile.h"
#include "model/SongSheetText.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::string kSongs = std::string(QUORVEL_TEST_DATA) + "/songs/";

Song ReadFixture(const std::string& name)
{
    const SongFileRead read = ReadSongFile(kSongs + name);
    EXPECT_TRUE(read.song.has_value()) << name << ": " << read.error.message;
    return read.song.value_or(Song {});
}

// Each placed chord as "text@position" for a compact comparison.
std::vector<std::string> Placed(const SongLine& line)
{
    std::vector<std::string> placed;
    for (const SongChordAt& at : line.chords)
        placed.push_back(at.chord.text + "@" + std::to_string(at.position));
    return placed;
}

bool Warns(const Song& song, const std::string& part)
{
    return std::any_of(song.warnings.begin(), song.warnings.end(),
                       [&](const SongWarning& w) { return w.Text().find(part) != std::string::npos; });
}

} // namespace

TEST(SongReader, ChordProFactsSectionsAndChords)
{
    const Song song = ReadFixture("river.cho");
    EXPECT_EQ(song.title, "Down by the River");
    EXPECT_EQ(song.subtitle, "a test song");
    EXPECT_EQ(song.artist, "Nobody");
    EXPECT_EQ(song.key, "Am");
    EXPECT_EQ(song.capo, 2);
    EXPECT_EQ(song.tempo, "96");
    EXPECT_EQ(song.time, "3/4");
    ASSERT_EQ(song.defines.size(), 1u);
    EXPECT_EQ(song.defines[0].name, "Am");
    EXPECT_EQ(song.defines[0].frets, (std::vector<int> {-1, 0, 2, 2, 1, 0}));
    EXPECT_EQ(song.defines[0].fingers, (std::vector<int> {0, 0, 2, 3, 1, 0}));

    // Before the verse: the "#" remark, the unknown directive and an empty line, kept in place.
    ASSERT_EQ(song.sections.size(), 6u);
    const SongSection& before = song.sections[0];
    EXPECT_EQ(before.kind, SongSection::Kind::None);
    ASSERT_EQ(before.lines.size(), 3u);
    EXPECT_EQ(before.lines[0].kind, SongLine::Kind::Verbatim);
    EXPECT_EQ(before.lines[1].text, "{x_colour: blue}");

    const SongSection& verse = song.sections[1];
    EXPECT_EQ(verse.kind, SongSection::Kind::Verse);
    EXPECT_EQ(verse.label, "Verse 1");
    ASSERT_EQ(verse.lines.size(), 2u);
    EXPECT_EQ(verse.lines[0].text, "Down by the river the water runs slow,");
    EXPECT_EQ(Placed(verse.lines[0]), (std::vector<std::string> {"Am@0", "C@12", "D/F#@22", "F@33"}));
    // A no-chord mark is read as such; a symbol that is no chord stays as text at its place.
    const auto& second = verse.lines[1].chords;
    ASSERT_EQ(second.size(), 5u);
    EXPECT_EQ(second[1].chord.kind, SongChord::Kind::Text);
    EXPECT_EQ(second[1].chord.text, "Gsharp");
    EXPECT_EQ(second[4].chord.kind, SongChord::Kind::NoChord);
    EXPECT_EQ(second[4].position, verse.lines[1].text.size());

    const SongSection& chorus = song.sections[3];
    EXPECT_EQ(chorus.kind, SongSection::Kind::Chorus);
    EXPECT_EQ(chorus.lines[1].chords[0].chord.text, "*Coda");

    const SongSection& after = song.sections[4];
    EXPECT_EQ(after.kind, SongSection::Kind::None);
    EXPECT_EQ(after.lines[0].kind, SongLine::Kind::Comment);
    EXPECT_EQ(after.lines[0].text, "Twice");
    EXPECT_EQ(after.lines[1].kind, SongLine::Kind::Chorus);

    // A tab's lines are kept exactly, brackets and all.
    const SongSection& tab = song.sections[5];
    EXPECT_EQ(tab.kind, SongSection::Kind::Tab);
    ASSERT_EQ(tab.lines.size(), 2u);
    EXPECT_EQ(tab.lines[0].text, "e|-----0---[x]--|");
    EXPECT_TRUE(tab.lines[0].chords.empty());

    // Only the mistyped symbol is reported; the annotation is no mistake.
    ASSERT_EQ(song.warnings.size(), 1u) << song.warnings[0].Text();
    EXPECT_EQ(song.warnings[0].line, 14);
    EXPECT_TRUE(Warns(song, "'Gsharp' is not read as a chord"));
}

TEST(SongReader, ChordsOverLyricsPlacesChordsAtTheirColumns)
{
    const Song song = ReadFixture("river-plain.txt");
    ASSERT_EQ(song.sections.size(), 3u);
    const SongSection& verse = song.sections[0];
    EXPECT_EQ(verse.kind, SongSection::Kind::Verse);
    ASSERT_EQ(verse.lines.size(), 3u);
    EXPECT_EQ(verse.lines[0].text, "Down by the river the water runs slow");
    EXPECT_EQ(Placed(verse.lines[0]), (std::vector<std::string> {"Am@0", "C@12", "D/F#@19"}));
    // A word that means to be a chord keeps the line a chord line and is reported.
    EXPECT_EQ(Placed(verse.lines[1]), (std::vector<std::string> {"Am@5", "Gsusus@15"}));
    EXPECT_EQ(verse.lines[1].chords[1].chord.kind, SongChord::Kind::Text);
    EXPECT_TRUE(Warns(song, "line 4: 'Gsusus' is not read as a chord"));

    const SongSection& chorus = song.sections[1];
    EXPECT_EQ(chorus.kind, SongSection::Kind::Chorus);
    ASSERT_EQ(chorus.lines.size(), 2u);
    EXPECT_EQ(Placed(chorus.lines[0]), (std::vector<std::string> {"C@0", "G@8"}));
    // Chords with no lyric line under them stand over spaces, bar marks kept, no-chord read.
    EXPECT_EQ(Placed(chorus.lines[1]), (std::vector<std::string> {"N.C.@0", "|@9", "Am@12", "E7@17"}));
    EXPECT_EQ(chorus.lines[1].chords[0].chord.kind, SongChord::Kind::NoChord);

    const SongSection& intro = song.sections[2];
    EXPECT_EQ(intro.kind, SongSection::Kind::None);
    EXPECT_EQ(intro.lines[0].kind, SongLine::Kind::Comment);
    EXPECT_EQ(intro.lines[0].text, "Intro");
    EXPECT_EQ(Placed(intro.lines[1]), (std::vector<std::string> {"Am@0", "C@4", "Am@7"}));
    EXPECT_EQ(song.warnings.size(), 1u);
}

TEST(SongReader, ColumnsCountCharactersAndTabs)
{
    // "é" takes two bytes: the chord over column 5 stands before the byte where "x" begins.
    const Song song = ReadChordsOverLyrics("     G\ncafé x\n\tD\n1234567890\n");
    const auto& lines = song.sections[0].lines;
    EXPECT_EQ(Placed(lines[0]), (std::vector<std::string> {"G@6"}));
    EXPECT_EQ(Placed(lines[1]), (std::vector<std::string> {"D@8"}));
}

TEST(SongReader, DamagedChordProIsReportedAndKept)
{
    struct Case {
        const char* text;
        const char* warning;
    };
    const Case cases[] = {
        {"[Am Hello\n", "'[' without its ']'"},
        {"{soc}\nla\n", "the chorus is not ended"},
        {"{eoc}\n", "{eoc} ends no chorus"},
        {"{sov}\n{soc}\n{eoc}\n", "inside a verse"},
        {"{capo: many}\n", "no number of frets"},
        {"{define: Am base-fret}\n", "cannot be read"},
        {"{key: Q}\n", "the key 'Q' is no key"},
        {"[]x\n", "'' is not read as a chord"},
        {"{key: G}\n{key: D}\n", "a second {key}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Song song = ReadChordPro(c.text);
        EXPECT_TRUE(Warns(song, c.warning));
        // Whatever the reader could not use is written back as it came.
        const Song again = ReadChordPro(WriteChordPro(song));
        EXPECT_TRUE(again.SaysTheSameAs(song)) << WriteChordPro(song);
    }
}

TEST(SongReader, FilesThatAreNoSongsGiveAReason)
{
    CTempFolder folder;
    const std::string junk = folder.Write("junk.cho", std::string("\x7F" "ELF\0\0\x01\x02", 8));
    const std::string huge = folder.Write("huge.txt", std::string(kMaxSongFileBytes + 1, 'a'));
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {junk, "no text file"},
        {huge, "larger than a song file"},
        {folder.Dir(), "folder"},
        {folder.Path("missing.cho"), "no such file"},
    };
    for (const Case& c : cases) {
        const SongFileRead read = ReadSongFile(c.path);
        EXPECT_FALSE(read.song.has_value()) << c.path;
        EXPECT_NE(read.error.message.find(c.reason), std::string::npos) << c.path << ": " << read.error.message;
    }

    // A file typed in a Western code page is read, and the reader says how.
    const SongFileRead latin = ReadSongFile(folder.Write("latin.cho", "{title: Caf\xE9}\n[Am]Ol\xE9\n"));
    ASSERT_TRUE(latin.song.has_value());
    EXPECT_EQ(latin.song->title, "Caf\xC3\xA9");
    EXPECT_EQ(latin.song->sections[0].lines[0].text, "Ol\xC3\xA9");
    EXPECT_TRUE(Warns(*latin.song, "not UTF-8"));

    // "Unicode" as Windows editors save it: UTF-16 with a byte-order mark, either byte order.
    for (const bool little : {true, false}) {
        std::string wide = little ? "\xFF\xFE" : "\xFE\xFF";
        for (const char16_t c : std::u16string(u"{title: Caf\u00E9}\n[Am]x\n")) {
            const char low = static_cast<char>(c & 0xFF);
            const char high = static_cast<char>(c >> 8);
            wide += little ? std::string {low, high} : std::string {high, low};
        }
        const SongFileRead utf16 = ReadSongFile(folder.Write("wide.cho", wide));
        ASSERT_TRUE(utf16.song.has_value()) << utf16.error.message;
        EXPECT_EQ(utf16.song->title, "Caf\xC3\xA9");
        EXPECT_EQ(utf16.song->sections[0].lines[0].chords[0].chord.text, "Am");
    }
}

TEST(SongReader, FormIsToldByContent)
{
    EXPECT_TRUE(LooksLikeChordPro("{title: x}\n"));
    EXPECT_TRUE(LooksLikeChordPro("Hello [Am]world\n"));
    EXPECT_FALSE(LooksLikeChordPro("[Chorus]\nAm G\nla la\n"));
    EXPECT_FALSE(LooksLikeChordPro("Am  G\nla la [laughs]\n"));
    for (const char* extension : {".cho", ".chordpro", ".chopro", ".crd", ".pro", ".txt"})
        EXPECT_TRUE(IsSongFileExtension(extension)) << extension;
    EXPECT_FALSE(IsSongFileExtension(".vquor"));
}

TEST(SongWriter, WrittenSongsReadBackTheSame)
{
    for (const char* name : {"river.cho", "river-plain.txt"}) {
        SCOPED_TRACE(name);
        const Song song = ReadFixture(name);
        const std::string written = WriteChordPro(song);
        const Song again = ReadChordPro(written);
        EXPECT_TRUE(again.SaysTheSameAs(song)) << written;
        EXPECT_EQ(WriteChordPro(again), written);
    }
}

TEST(SongWriter, DefineLinesInTheStandardForm)
{
    SongDefine open {"Am", 1, {-1, 0, 2, 2, 1, 0}, {0, 0, 2, 3, 1, 0}, ""};
    EXPECT_EQ(ChordProDefineLine(open), "{define: Am base-fret 1 frets x 0 2 2 1 0 fingers 0 0 2 3 1 0}");
    SongDefine barre {"Bb", 6, {1, 3, 3, 2, 1, 1}, {}, "keys 0 4 7"};
    EXPECT_EQ(ChordProDefineLine(barre), "{define: Bb base-fret 6 frets 1 3 3 2 1 1 keys 0 4 7}");
    EXPECT_EQ(barre.AbsoluteFrets(), (std::vector<int> {6, 8, 8, 7, 6, 6}));
    // The older form without keywords reads the same shape.
    const Song old = ReadChordPro("{define: Bb 6 1 3 3 2 1 1}\n");
    ASSERT_EQ(old.defines.size(), 1u);
    EXPECT_EQ(old.defines[0].AbsoluteFrets(), barre.AbsoluteFrets());
}

// German charts write "H" for B natural and "B" for B flat; that is how symbols read only when
// German spelling is chosen. A German "B" with an accidental would read two ways and is refused.
// "-" is a symbol that is no chord; otherwise the chord read, in sharps.
TEST(SongReader, GermanChartSymbolsReadOnlyInGermanSpelling)
{
    struct Case {
        const char* symbol;
        const char* sharps;
        const char* german;
    };
    const Case cases[] = {
        {"H7", "-", "B7"},        {"Hm", "-", "Bm"},         {"Hmaj7", "-", "Bmaj7"},
        {"B7", "B7", "A#7"},      {"B", "B", "A#"},          {"Bm7b5", "Bm7b5", "A#m7b5"},
        {"Bb", "A#", "-"},        {"B#7", "C7", "-"},        {"Hb", "-", "A#"},
        {"G/H", "-", "G/B"},      {"C/B", "C/B", "C/A#"},    {"H/F#", "-", "B/F#"},
        {"Am7", "Am7", "Am7"},    {"Eb", "D#", "D#"},        {"h7", "-", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        for (const NoteSpelling spelling : {NoteSpelling::Sharps, NoteSpelling::Flats, NoteSpelling::German}) {
            const SongChord chord = ReadSongChord(c.symbol, spelling);
            const std::string read = chord.IsChord() ? chord.name.Text() : "-";
            EXPECT_EQ(read, spelling == NoteSpelling::German ? c.german : c.sharps);
            EXPECT_EQ(chord.text, c.symbol);
        }
    }
}

// A German chart read in German spelling: no warnings, and what is written back is the chart as it
// was. Read without German spelling, "H7" in brackets is reported and kept as text, and "B" is B
// natural.
TEST(SongReader, GermanChartsReadAndWriteBackInGermanSpelling)
{
    const std::string chordPro = "{key: E}\n[E]Alle [H7]meine [B]Ent[Hm]chen\n";
    const std::string plain = "E     H7    B  Hm\nAlle  meine Entchen\n";
    for (const std::string& text : {chordPro, plain}) {
        SCOPED_TRACE(text);
        const Song german = ReadSongText(text, NoteSpelling::German);
        EXPECT_TRUE(german.warnings.empty()) << german.warnings.front().Text();
        EXPECT_EQ(german.spelling, NoteSpelling::German);
        std::vector<std::string> read;
        for (const SongChordUse& use : ChordsInOrderOfUse(german))
            read.push_back(use.chord.name.Text());
        EXPECT_EQ(read, (std::vector<std::string> {"E", "B7", "A#", "Bm"}));
        const std::string written = WriteChordPro(german);
        EXPECT_NE(written.find("[H7]"), std::string::npos) << written;
        EXPECT_TRUE(ReadSongText(written, NoteSpelling::German).SaysTheSameAs(german)) << written;

    }
    const Song english = ReadSongText(chordPro);
    EXPECT_TRUE(Warns(english, "'H7' is not read as a chord"));
    EXPECT_TRUE(Warns(english, "'Hm' is not read as a chord"));
    EXPECT_EQ(ChordsInOrderOfUse(english).back().chord.name.Text(), "B");
}

TEST(SongReader, HugeDamagedLinesAreReadWhole)
{
    // Megabyte lines of chords, brackets or words: read in one pass, every chord kept, the
    // warnings cut short.
    std::string chordPro;
    std::string brackets(1 << 20, '[');
    std::string chordLine;
    for (int i = 0; i < 200000; ++i) {
        chordPro += "[C]a";
        chordLine += "C ";
    }
    const Song song = ReadChordPro(chordPro);
    EXPECT_EQ(song.sections[0].lines[0].chords.size(), 200000u);
    // Chords one letter apart are set one space apart over their lyrics.
    EXPECT_EQ(SongSheetText(song, [](const SongChord& c) { return c.text; }).size(), (2 * 200000u - 1 + 1) + (200000u + 1));

    const Song damaged = ReadChordPro(brackets + "]");
    EXPECT_EQ(damaged.warnings.size(), kMaxSongWarnings + 1);
    EXPECT_EQ(damaged.sections[0].lines[0].chords.size(), 1u);
    EXPECT_FALSE(LooksLikeChordPro(brackets + "]"));

    const Song plain = ReadChordsOverLyrics(chordLine + "\n" + std::string(300000, 'x') + "\n");
    EXPECT_EQ(plain.sections[0].lines[0].chords.size(), 200000u);
    EXPECT_EQ(plain.sections[0].lines[0].chords.back().position, 2 * 199999u);
}
