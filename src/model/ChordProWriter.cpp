/*
 * Turns a Song into ChordPro text by appending to one output string: the song's non-empty facts
 * first, then one line per chord definition from ChordProDefineLine, then each section's lines.
 * WriteLine renders each line by its kind, and SectionDirective decides whether a section gets
 * start and end directives around it.
 */
#include "model/ChordProWriter.h"

#include <algorithm>

namespace {

// An empty value writes nothing, so an unset fact leaves no directive behind.
void Fact(std::string& out, const char* name, const std::string& value)
{
    if (!value.empty())
        out += std::string("{") + name + ": " + value + "}\n";
}

const char* SectionDirective(SongSection::Kind kind)
{
    switch (kind) {
    case SongSection::Kind::Verse: return "verse";
    case SongSection::Kind::Chorus: return "chorus";
    case SongSection::Kind::Bridge: return "bridge";
    case SongSection::Kind::Tab: return "tab";
    case SongSection::Kind::None: break;
    }
    // Kind None yields null, so its lines are written bare, with no start or end directive.
    return nullptr;
}

void WriteLine(std::string& out, const SongLine& line)
{
    switch (line.kind) {
    case SongLine::Kind::Lyrics: {
        // Chords are spliced in list order: for text "Hello" with Am at 0 and C at 3, the output
        // is "[Am]Hel[C]lo".
        size_t written = 0;
        for (const SongChordAt& placed : line.chords) {
            // A position past the end of the text is clamped, so that chord lands after the last
            // character.
            const size_t position = std::min(placed.position, line.text.size());
            out.append(line.text, written, position - written);
            written = position;
            out += '[' + placed.chord.text + ']';
        }
        // Copies whatever text follows the last chord.
        out.append(line.text, written);
        break;
    }
    case SongLine::Kind::Comment:
        out += line.commentStyle == SongLine::CommentStyle::Italic ? "{comment_italic: "
               : line.commentStyle == SongLine::CommentStyle::Box  ? "{comment_box: "
                                                                   : "{comment: ";
        out += line.text + "}";
        break;
    case SongLine::Kind::Chorus:
        out += line.text.empty() ? "{chorus}" : "{chorus: " + line.text + "}";
        break;
    // Verbatim lines are written back exactly as stored.
    case SongLine::Kind::Verbatim:
        out += line.text;
        break;
    }
    out += '\n';
}

} // namespace

std::string ChordProDefineLine(const SongDefine& define)
{
    std::string line = "{define: " + define.name;
    // Without frets, the base fret is written only when it is not 1; with frets it is always
    // written, e.g. "base-fret 1 frets x 0 2".
    if (define.frets.empty() && define.baseFret != 1)
        line += " base-fret " + std::to_string(define.baseFret);
    if (!define.frets.empty()) {
        line += " base-fret " + std::to_string(define.baseFret) + " frets";
        for (const int fret : define.frets)
            line += fret < 0 ? std::string(" x") : " " + std::to_string(fret);
        if (!define.fingers.empty()) {
            line += " fingers";
            for (const int finger : define.fingers)
                line += " " + std::to_string(finger);
        }
    }
    if (!define.rest.empty())
        line += " " + define.rest;
    return line + "}";
}

std::string WriteChordPro(const Song& song)
{
    std::string out;
    Fact(out, "title", song.title);
    Fact(out, "subtitle", song.subtitle);
    Fact(out, "artist", song.artist);
    Fact(out, "key", song.key);
    // A capo or transpose of 0 counts as unset and is left out.
    if (song.capo != 0)
        Fact(out, "capo", std::to_string(song.capo));
    Fact(out, "tempo", song.tempo);
    Fact(out, "time", song.time);
    if (song.transpose != 0)
        Fact(out, "transpose", std::to_string(song.transpose));
    // Instrument and tuning have no directive of their own, so each goes out as a {meta} line.
    if (!song.instrument.empty())
        Fact(out, "meta", "instrument " + song.instrument);
    if (!song.tuning.empty())
        Fact(out, "meta", "tuning " + song.tuning);
    for (const SongDefine& define : song.defines)
        out += ChordProDefineLine(define) + '\n';
    for (const SongSection& section : song.sections) {
        const char* directive = SectionDirective(section.kind);
        if (directive)
            out += std::string("{start_of_") + directive + (section.label.empty() ? "" : ": " + section.label) + "}\n";
        for (const SongLine& line : section.lines)
            WriteLine(out, line);
        if (directive)
            out += std::string("{end_of_") + directive + "}\n";
    }
    return out;
}
