#include "model/SongSheetText.h"

#include "model/SongText.h"

namespace {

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

std::string ChordLineOver(const SongLine& line, const std::function<std::string(const SongChord&)>& shown)
{
    std::string chords;
    size_t width = 0; // characters in `chords`
    for (const SongChordAt& placed : line.chords) {
        size_t column = CharacterCount(std::string_view(line.text).substr(0, placed.position));
        if (width > 0 && column < width + 1)
            column = width + 1;
        chords.append(column - width, ' ');
        const std::string text = shown(placed.chord);
        chords += text;
        width = column + CharacterCount(text);
    }
    return chords;
}

std::string SongSheetText(const Song& song, const std::function<std::string(const SongChord&)>& shown)
{
    std::string out;
    for (const SongSection& section : song.sections) {
        if (const char* heading = SectionHeading(section.kind))
            out += "[" + (section.label.empty() ? std::string(heading) : section.label) + "]\n";
        for (const SongLine& line : section.lines) {
            switch (line.kind) {
            case SongLine::Kind::Lyrics:
                if (!line.chords.empty())
                    out += ChordLineOver(line, shown) + '\n';
                if (!line.chords.empty() && TrimmedSongText(line.text).empty())
                    break;
                out += line.text + '\n';
                break;
            case SongLine::Kind::Comment:
                out += "(" + line.text + ")\n";
                break;
            case SongLine::Kind::Chorus:
                out += "[" + (line.text.empty() ? std::string("Chorus") : line.text) + "]\n";
                break;
            case SongLine::Kind::Verbatim:
                if (section.kind == SongSection::Kind::Tab)
                    out += line.text + '\n';
                break;
            }
        }
    }
    return out;
}
