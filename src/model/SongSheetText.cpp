/*
 * Lays a parsed Song out for printing. SongSheetBlocks turns each section into SheetLines and
 * groups them into blocks that a page may not split. The lines are headings, lyrics with their
 * chords as the `shown` callback writes them, comments and tab lines. SongSheetText renders those
 * blocks as plain text, with ChordLineOver setting each chord line in character columns over its
 * lyrics.
 */
#include "model/SongSheetText.h"

#include "model/SongText.h"

#include <algorithm>

namespace {

// Kind::None answers nullptr, so lines outside any section get no heading.
const char* SectionHeading(SongSection::Kind kind)
{
    switch (kind) {
    case SongSection::Kind::Verse: return "Verse";
    case SongSection::Kind::Chorus: return "Chorus";
    case SongSection::Kind::Bridge: return "Bridge";
    case SongSection::Kind::Tab: return "Tab";
    case SongSection::Kind::None: break;
    }
    return nullptr;
}

} // namespace

std::vector<SheetBlock> SongSheetBlocks(const Song& song, const std::function<std::string(const SongChord&)>& shown)
{
    std::vector<SheetBlock> blocks;
    for (const SongSection& section : song.sections) {
        SheetBlock block;
        // A section's own label, when it has one, replaces the generic heading.
        if (const char* heading = SectionHeading(section.kind))
            block.lines.push_back({SheetLine::Kind::Heading, section.label.empty() ? heading : section.label, {}});
        for (const SongLine& line : section.lines) {
            switch (line.kind) {
            case SongLine::Kind::Lyrics: {
                SheetLine lyrics {SheetLine::Kind::Lyrics, line.text, {}};
                for (const SongChordAt& placed : line.chords) {
                    // "[*Coda]" is an annotation: printed above the lyrics without its star.
                    const bool annotation = placed.chord.kind == SongChord::Kind::Text && placed.chord.text.starts_with('*');
                    // Any other chord is printed as `shown` writes it, so the caller decides
                    // between written and fingered names.
                    lyrics.chords.push_back({placed.position, annotation ? placed.chord.text.substr(1) : shown(placed.chord)});
                }
                // A line of chords alone prints no line of spaces under them.
                if (!lyrics.chords.empty() && TrimmedSongText(lyrics.text).empty())
                    lyrics.text.clear();
                block.lines.push_back(std::move(lyrics));
                break;
            }
            case SongLine::Kind::Comment:
                block.lines.push_back({SheetLine::Kind::Comment, line.text, {}});
                break;
            case SongLine::Kind::Chorus:
                // A chorus sung again prints as a heading only: its own text, or "Chorus" when it
                // has none.
                block.lines.push_back({SheetLine::Kind::Heading, line.text.empty() ? "Chorus" : line.text, {}});
                break;
            case SongLine::Kind::Verbatim:
                // Verbatim lines outside a Tab section are dropped.
                if (section.kind == SongSection::Kind::Tab)
                    block.lines.push_back({SheetLine::Kind::Tab, line.text, {}});
                break;
            }
        }
        // Lines outside any section are separated by empty lines: each run between them is a block
        // of its own, so a page may break there.
        if (section.kind == SongSection::Kind::None) {
            SheetBlock run;
            for (SheetLine& line : block.lines) {
                // The empty line stays as the last line of its run, so the gap still prints.
                const bool empty = line.kind == SheetLine::Kind::Lyrics && line.text.empty() && line.chords.empty();
                run.lines.push_back(std::move(line));
                if (empty) {
                    blocks.push_back(std::move(run));
                    run = {};
                }
            }
            if (!run.lines.empty())
                blocks.push_back(std::move(run));
        } else {
            blocks.push_back(std::move(block));
        }
    }
    return blocks;
}

std::string ChordLineOver(const SheetLine& line)
{
    std::string chords;
    size_t width = 0;   // characters in `chords`
    size_t counted = 0; // bytes of the lyrics counted into `before`
    size_t before = 0;  // characters of the lyrics before the chord (chords come in order)
    for (const SheetLine::Chord& chord : line.chords) {
        // min caps the position at the text's end, and max keeps end from falling below what was
        // already counted, so the substr length never underflows.
        const size_t end = std::max(counted, std::min(chord.position, line.text.size()));
        before += CharacterCount(std::string_view(line.text).substr(counted, end - counted));
        counted = end;
        size_t column = before;
        // A chord past the end of the lyrics stands that many bytes further right, each byte
        // counted as one column.
        if (chord.position > line.text.size())
            column += chord.position - line.text.size();
        // Each chord after the first sits at least one space after the one before. For example,
        // with text "Hello" and chords "G" at 0 and "Am" at 1, G takes column 0 and width 1; Am
        // wants column 1, is pushed to 2, and the line becomes "G Am".
        if (width > 0 && column < width + 1)
            column = width + 1;
        chords.append(column - width, ' ');
        chords += chord.text;
        width = column + CharacterCount(chord.text);
    }
    return chords;
}

std::string SongSheetText(const Song& song, const std::function<std::string(const SongChord&)>& shown)
{
    std::string out;
    for (const SheetBlock& block : SongSheetBlocks(song, shown)) {
        for (const SheetLine& line : block.lines) {
            switch (line.kind) {
            case SheetLine::Kind::Lyrics:
                if (!line.chords.empty())
                    out += ChordLineOver(line) + '\n';
                // A line of chords alone prints only its chord line.
                if (!line.chords.empty() && line.text.empty())
                    break;
                out += line.text + '\n';
                break;
            case SheetLine::Kind::Heading:
                out += "[" + line.text + "]\n";
                break;
            case SheetLine::Kind::Comment:
                out += "(" + line.text + ")\n";
                break;
            case SheetLine::Kind::Tab:
                out += line.text + '\n';
                break;
            }
        }
    }
    return out;
}
