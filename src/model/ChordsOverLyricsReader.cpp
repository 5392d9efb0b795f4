#include "model/ChordsOverLyricsReader.h"

#include "model/SongText.h"

#include <algorithm>
#include <optional>

namespace {

struct WordAt {
    size_t column = 0;
    std::string_view word;
};

std::vector<WordAt> WordsWithColumns(std::string_view line)
{
    std::vector<WordAt> words;
    size_t column = 0;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ') {
            ++i;
            ++column;
            continue;
        }
        const size_t end = std::min(line.find(' ', i), line.size());
        const std::string_view word = line.substr(i, end - i);
        words.push_back({column, word});
        column += CharacterCount(word);
        i = end;
    }
    return words;
}

bool IsBarMark(std::string_view word)
{
    return word.find_first_not_of("|:/.%-") == std::string_view::npos;
}

// The chords of a chord line, or nullopt when the line is lyrics. At least one word is a chord or a
// no-chord mark, and every other word is a bar mark or looks like a chord.
std::optional<std::vector<WordAt>> ChordLineWords(std::string_view line, NoteSpelling spelling)
{
    const std::vector<WordAt> words = WordsWithColumns(line);
    bool anyChord = false;
    for (const WordAt& word : words) {
        const SongChord chord = ReadSongChord(word.word, spelling);
        if (chord.kind != SongChord::Kind::Text) {
            anyChord = true;
            continue;
        }
        if (!IsBarMark(word.word) && !LooksLikeChordSymbol(word.word, spelling))
            return std::nullopt;
    }
    if (!anyChord)
        return std::nullopt;
    return words;
}

// "[Chorus]", "[Verse 2]", "Chorus:" as a whole line.
std::optional<std::string> SectionHeading(std::string_view line)
{
    line = TrimmedSongText(line);
    if (line.size() > 2 && line.front() == '[' && line.back() == ']')
        return std::string(TrimmedSongText(line.substr(1, line.size() - 2)));
    return std::nullopt;
}

SongSection::Kind HeadingKind(std::string_view heading)
{
    std::string lowered;
    for (const char c : heading.substr(0, heading.find(' ')))
        lowered += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lowered == "chorus" || lowered == "refrain")
        return SongSection::Kind::Chorus;
    if (lowered == "verse")
        return SongSection::Kind::Verse;
    if (lowered == "bridge")
        return SongSection::Kind::Bridge;
    return SongSection::Kind::None;
}

} // namespace

Song ReadChordsOverLyrics(std::string_view text, NoteSpelling spelling)
{
    Song song;
    song.spelling = spelling;
    song.sections.emplace_back();
    std::vector<std::string> lines;
    for (const std::string_view line : SongTextLines(text))
        lines.push_back(ExpandTabs(line));

    for (size_t i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        const std::string& line = lines[i];
        if (const auto heading = SectionHeading(line); heading && !ReadSongChord(*heading, spelling).IsChord()) {
            const SongSection::Kind kind = HeadingKind(*heading);
            if (kind == SongSection::Kind::None) {
                // "[Intro]", "[Solo]": a part of the song this program has no section for.
                if (song.sections.back().kind != SongSection::Kind::None)
                    song.sections.emplace_back();
                song.sections.back().lines.push_back({SongLine::Kind::Comment, *heading, {}, {}});
            } else {
                SongSection section;
                section.kind = kind;
                section.label = *heading;
                song.sections.push_back(std::move(section));
            }
            continue;
        }
        const auto chordWords = ChordLineWords(line, spelling);
        if (!chordWords) {
            song.sections.back().lines.push_back({SongLine::Kind::Lyrics, line, {}, {}});
            continue;
        }
        // The lyric line the chords stand over: the next line, unless it is empty, another chord
        // line or a heading.
        SongLine lyrics;
        const bool overLyrics = i + 1 < lines.size() && !TrimmedSongText(lines[i + 1]).empty() &&
                                !ChordLineWords(lines[i + 1], spelling) && !SectionHeading(lines[i + 1]);
        if (overLyrics)
            lyrics.text = lines[++i];
        // The byte where each column of the lyrics begins; a chord past their end stands over
        // spaces added to them, so that it keeps its column.
        std::vector<size_t> columnStart;
        for (size_t b = 0; b < lyrics.text.size(); ++b)
            if ((static_cast<unsigned char>(lyrics.text[b]) & 0xC0) != 0x80)
                columnStart.push_back(b);
        for (const WordAt& word : *chordWords) {
            SongChord chord = ReadSongChord(word.word, spelling);
            if (chord.kind == SongChord::Kind::Text && !IsBarMark(word.word))
                song.Warn(lineNumber, "'" + std::string(word.word) + "' is not read as a chord; it is shown as text");
            while (columnStart.size() < word.column) {
                columnStart.push_back(lyrics.text.size());
                lyrics.text += ' ';
            }
            const size_t position = word.column < columnStart.size() ? columnStart[word.column] : lyrics.text.size();
            lyrics.chords.push_back({position, std::move(chord)});
        }
        song.sections.back().lines.push_back(std::move(lyrics));
    }
    if (song.sections.front().lines.empty() && song.sections.size() > 1)
        song.sections.erase(song.sections.begin());
    return song;
}
