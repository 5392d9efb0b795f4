/*
 * Reads ChordPro text into a Song, one line at a time. A line that is one whole "{...}" directive
 * goes to HandleDirective, a line starting with '#' is kept verbatim, and any other line is read
 * as lyrics with bracketed chords. ChordProParser keeps the song being built, the current line
 * number for warnings, whether the last section is still open, and which song facts are already
 * set. Lines outside an open section collect in an unnamed section that Current() creates on
 * demand. Inside a tab every line is kept exactly until its end directive.
 */
#include "model/ChordProReader.h"

#include "model/SongText.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

struct Directive {
    std::string name;  // lowered
    std::string value; // trimmed
};

// "{name: value}", "{name value}" or "{name}" filling the whole line.
std::optional<Directive> ReadDirective(std::string_view line)
{
    // Trimming first lets spaces around the braces pass, so "  {soc}  " is still a directive.
    line = TrimmedSongText(line);
    if (line.size() < 2 || line.front() != '{' || line.back() != '}')
        return std::nullopt;
    const std::string_view inner = line.substr(1, line.size() - 2);
    // The name ends at the first colon, space or tab: "{Title: My Song}" gives "title" and "My
    // Song". "{soc}" has no separator, so the name is "soc" and the value stays empty.
    const size_t end = inner.find_first_of(": \t");
    Directive directive;
    // Only ASCII letters are lowered; other bytes of the name are kept as they are.
    for (const char c : inner.substr(0, end))
        directive.name += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (end != std::string_view::npos) {
        std::string_view value = TrimmedSongText(inner.substr(end));
        // A space before the colon is allowed: "{title : X}" trims to ": X", then loses the colon,
        // leaving "X".
        if (value.starts_with(':'))
            value = TrimmedSongText(value.substr(1));
        directive.value = std::string(value);
    }
    return directive;
}

std::optional<int> WholeNumber(std::string_view text, int low, int high)
{
    // std::from_chars accepts no leading '+', so it is removed here and "+3" reads as 3.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number inside [low, high]. "3fr", "" and "25" with high 24 all
    // give nullopt.
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || value < low || value > high)
        return std::nullopt;
    return value;
}

// The words are views into `text`, so they live only as long as the text they were cut from.
std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    while (true) {
        text = TrimmedSongText(text);
        if (text.empty())
            return words;
        const size_t end = text.find_first_of(" \t");
        words.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return words;
        text.remove_prefix(end);
    }
}

// A fret of a {define}: a number, or x/X/-1/N for a string not played.
std::optional<int> DefineFret(std::string_view word)
{
    if (word == "x" || word == "X" || word == "-1" || word == "N" || word == "n")
        return -1;
    return WholeNumber(word, 0, 24);
}

// A finger of a {define}: 1..4 (5 for a thumb some charts write), 0 or x/X/- for none.
std::optional<int> DefineFinger(std::string_view word)
{
    if (word == "x" || word == "X" || word == "-" || word == "-1")
        return 0;
    return WholeNumber(word, 0, 5);
}

// {define: NAME base-fret B frets F... [fingers N...] [anything else]}, or the older
// {define: NAME B F...}. nullopt when the numbers cannot be read.
std::optional<SongDefine> ReadDefine(std::string_view value)
{
    // The first word is the chord's name. If the second word is a base fret from 1 to 24, the
    // older form is read: frets follow until a word is no fret. "Am 1 0 0 2 2 1 0" gives base fret
    // 1 and frets 0 0 2 2 1 0.
    const std::vector<std::string_view> words = Words(value);
    if (words.empty())
        return std::nullopt;
    SongDefine define;
    define.name = std::string(words[0]);
    size_t i = 1;
    if (i < words.size() && WholeNumber(words[i], 1, 24)) {
        define.baseFret = *WholeNumber(words[i], 1, 24);
        for (++i; i < words.size(); ++i) {
            const auto fret = DefineFret(words[i]);
            if (!fret)
                break;
            define.frets.push_back(*fret);
        }
    }
    // The keywords may come in any order. The first word that is no keyword, or a second "frets"
    // or "fingers", ends the loop, and that word and everything after it go to `rest`.
    while (i < words.size()) {
        if (words[i] == "base-fret") {
            // A "base-fret" without a number from 1 to 24 after it makes the whole define
            // unreadable.
            if (i + 1 >= words.size() || !WholeNumber(words[i + 1], 1, 24))
                return std::nullopt;
            define.baseFret = *WholeNumber(words[i + 1], 1, 24);
            i += 2;
        } else if (words[i] == "frets" && define.frets.empty()) {
            for (++i; i < words.size() && DefineFret(words[i]); ++i)
                define.frets.push_back(*DefineFret(words[i]));
            if (define.frets.empty())
                return std::nullopt;
        } else if (words[i] == "fingers" && define.fingers.empty()) {
            for (++i; i < words.size() && DefineFinger(words[i]); ++i)
                define.fingers.push_back(*DefineFinger(words[i]));
        } else {
            break;
        }
    }
    // Fingers are optional, but when given there must be one per fret. "frets x 0 2 2 1 0 fingers
    // 0 0 2 3 1" has six frets and five fingers, so it fails.
    if (!define.fingers.empty() && define.fingers.size() != define.frets.size())
        return std::nullopt;
    // The rest of the line is kept word for word.
    for (; i < words.size(); ++i) {
        if (!define.rest.empty())
            define.rest += ' ';
        define.rest += words[i];
    }
    return define;
}

// Each ReadChordPro call builds a fresh parser. Parse moves the song out at the end.
class ChordProParser {
public:
    explicit ChordProParser(NoteSpelling spelling) { m_song.spelling = spelling; }
    Song Parse(std::string_view text);

private:
    void Warn(std::string message) { m_song.Warn(m_lineNumber, std::move(message)); }
    SongSection& Current();
    void AddLine(SongLine line) { Current().lines.push_back(std::move(line)); }
    void Verbatim(std::string_view line) { AddLine({SongLine::Kind::Verbatim, std::string(line), {}, {}}); }
    void StartSection(SongSection::Kind kind, const std::string& label, std::string_view directive);
    void EndSection(SongSection::Kind kind, std::string_view directive);
    bool ReadFact(const Directive& directive, std::string_view line);
    bool ReadMeta(std::string_view value);
    void HandleDirective(const Directive& directive, std::string_view line);
    void ReadLyrics(std::string_view line);

    Song m_song;
    int m_lineNumber = 0;
    bool m_sectionOpen = false; // the last section is a verse, chorus, bridge or tab still open
    // The fact names ("title", "key", ...) that already got a value that counts, so later
    // directives for them are only kept as lines.
    std::vector<std::string> m_factsSeen;
};

SongSection& ChordProParser::Current()
{
    // A new unnamed section starts when there is none yet, or when the last one is a named section
    // that has been closed. Consecutive loose lines therefore share one unnamed section, and lines
    // after "{eoc}" start a new one.
    if (m_song.sections.empty() || (!m_sectionOpen && m_song.sections.back().kind != SongSection::Kind::None))
        m_song.sections.emplace_back();
    return m_song.sections.back();
}

const char* SectionName(SongSection::Kind kind)
{
    switch (kind) {
    case SongSection::Kind::Verse: return "verse";
    case SongSection::Kind::Chorus: return "chorus";
    case SongSection::Kind::Bridge: return "bridge";
    case SongSection::Kind::Tab: return "tab";
    case SongSection::Kind::None: break;
    }
    return "";
}

void ChordProParser::StartSection(SongSection::Kind kind, const std::string& label, std::string_view directive)
{
    // Opening a section while one is open warns and closes the old one implicitly. The old section
    // keeps the lines it has, and the new one is appended after it.
    if (m_sectionOpen)
        Warn("{" + std::string(directive) + "} inside a " + SectionName(m_song.sections.back().kind) +
             " that was not ended: the " + SectionName(m_song.sections.back().kind) + " ends here");
    SongSection section;
    section.kind = kind;
    section.label = label;
    m_song.sections.push_back(std::move(section));
    m_sectionOpen = true;
}

void ChordProParser::EndSection(SongSection::Kind kind, std::string_view directive)
{
    // An end must match the kind of the open section. A mismatched end is dropped with a warning,
    // and the open section stays open. Tabs are ended in Parse, not here.
    if (!m_sectionOpen || m_song.sections.back().kind != kind) {
        Warn("{" + std::string(directive) + "} ends no " + SectionName(kind) + " and is left out");
        return;
    }
    m_sectionOpen = false;
}

// The song's facts are read from their first directive; a repeated one (a key change) stays where
// it is, as written.
bool ChordProParser::ReadFact(const Directive& directive, std::string_view line)
{
    // Short and long directive names map to one fact name, so "{t:}" and "{title:}" count as the
    // same fact.
    static const std::pair<const char*, const char*> kFacts[] = {
        {"title", "title"}, {"t", "title"},   {"subtitle", "subtitle"}, {"st", "subtitle"},
        {"artist", "artist"}, {"key", "key"}, {"capo", "capo"},         {"tempo", "tempo"},
        {"time", "time"},   {"transpose", "transpose"},
    };
    const auto fact = std::find_if(std::begin(kFacts), std::end(kFacts),
                                   [&](const auto& entry) { return directive.name == entry.first; });
    if (fact == std::end(kFacts))
        return false;
    const std::string name = fact->second;
    if (std::find(m_factsSeen.begin(), m_factsSeen.end(), name) != m_factsSeen.end()) {
        // Only a repeated key, capo or transpose warns; any repeated fact is kept in place as a
        // verbatim line.
        if (name == "key" || name == "capo" || name == "transpose")
            Warn("a second {" + name + "} is kept as written; the song's first one applies to the whole song");
        Verbatim(line);
        return true;
    }
    if (name == "capo" || name == "transpose") {
        // Capo must be 0..24 and transpose -24..24. A value that is no number is kept verbatim and
        // is not marked as seen, so a later valid directive still sets the fact.
        const auto value = name == "capo" ? WholeNumber(directive.value, 0, 24) : WholeNumber(directive.value, -24, 24);
        if (!value) {
            Warn("{" + directive.name + ": " + directive.value + "} is no number of frets and is kept as written");
            Verbatim(line);
            return true;
        }
        (name == "capo" ? m_song.capo : m_song.transpose) = *value;
    } else if (name == "key") {
        // The key is stored even when it does not read as a chord; the warning only tells the
        // user. An empty key stays silent.
        if (!ReadSongChord(directive.value, m_song.spelling).IsChord() && !directive.value.empty())
            Warn("the key '" + directive.value + "' is no key; it is kept as written");
        m_song.key = directive.value;
    } else {
        std::string* fields[] = {&m_song.title, &m_song.subtitle, &m_song.artist, &m_song.tempo, &m_song.time};
        const char* names[] = {"title", "subtitle", "artist", "tempo", "time"};
        for (size_t i = 0; i < std::size(names); ++i)
            if (name == names[i])
                *fields[i] = directive.value;
    }
    // An empty fact ("{title:}", "{capo: 0}") says nothing, so a later one still counts.
    if (!directive.value.empty() && !(name == "capo" && m_song.capo == 0) && !(name == "transpose" && m_song.transpose == 0))
        m_factsSeen.push_back(name);
    return true;
}

// {meta: instrument ID} and {meta: tuning PITCHES} say what the song's {define} shapes are for;
// the first of each counts. Any other meta line, and a repeated one, is kept as written.
bool ChordProParser::ReadMeta(std::string_view value)
{
    // A meta with no word after its key, such as "{meta: instrument}", is not read and is kept
    // verbatim by the caller.
    const size_t end = value.find_first_of(" \t");
    if (end == std::string_view::npos)
        return false;
    const std::string_view key = value.substr(0, end);
    const std::string text(TrimmedSongText(value.substr(end)));
    std::string* field = key == "instrument" ? &m_song.instrument : key == "tuning" ? &m_song.tuning : nullptr;
    // Only the first instrument and the first tuning are stored; a repeat, another key or an empty
    // text returns false.
    if (field == nullptr || !field->empty() || text.empty())
        return false;
    *field = text;
    return true;
}

void ChordProParser::HandleDirective(const Directive& directive, std::string_view line)
{
    using Kind = SongSection::Kind;
    const std::string& name = directive.name;
    // Facts are tried first, so their names never reach the section and comment branches below.
    if (ReadFact(directive, line))
        return;
    if (name == "comment" || name == "c" || name == "comment_italic" || name == "ci" || name == "comment_box" ||
        name == "cb") {
        SongLine comment {SongLine::Kind::Comment, directive.value, {}, SongLine::CommentStyle::Plain};
        if (name == "comment_italic" || name == "ci")
            comment.commentStyle = SongLine::CommentStyle::Italic;
        else if (name == "comment_box" || name == "cb")
            comment.commentStyle = SongLine::CommentStyle::Box;
        AddLine(std::move(comment));
    } else if (name == "start_of_chorus" || name == "soc") {
        StartSection(Kind::Chorus, directive.value, name);
    } else if (name == "start_of_verse" || name == "sov") {
        StartSection(Kind::Verse, directive.value, name);
    } else if (name == "start_of_bridge" || name == "sob") {
        StartSection(Kind::Bridge, directive.value, name);
    } else if (name == "start_of_tab" || name == "sot") {
        StartSection(Kind::Tab, directive.value, name);
    } else if (name == "end_of_chorus" || name == "eoc") {
        EndSection(Kind::Chorus, name);
    } else if (name == "end_of_verse" || name == "eov") {
        EndSection(Kind::Verse, name);
    } else if (name == "end_of_bridge" || name == "eob") {
        EndSection(Kind::Bridge, name);
    } else if (name == "chorus") {
        // "{chorus}" does not open a section. It adds one Chorus line carrying its value.
        AddLine({SongLine::Kind::Chorus, directive.value, {}, {}});
    } else if (name == "meta" && ReadMeta(directive.value)) {
        return;
    } else if (name == "define") {
        if (auto define = ReadDefine(directive.value)) {
            m_song.defines.push_back(std::move(*define));
        } else {
            Warn("the chord definition '" + directive.value + "' cannot be read; it is kept as written");
            Verbatim(line);
        }
    } else {
        // Directives that are not recognised are kept as lines in place, so no text of the song is
        // lost.
        Verbatim(line);
    }
}

// Brackets are removed from the text, and each chord records the byte offset in the remaining text
// where it stood. "[G]Hello [C]world" gives "Hello world" with G at 0 and C at 6.
void ChordProParser::ReadLyrics(std::string_view line)
{
    SongLine lyrics;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '[') {
            // If another '[' comes before a ']', this '[' is kept as text and the scan goes on, so
            // the later '[' can still open a chord. "[a[G]b" gives "[ab" with G at offset 2.
            const size_t close = line.find_first_of("[]", i + 1);
            if (close != std::string_view::npos && line[close] == ']') {
                const std::string_view symbol = line.substr(i + 1, close - i - 1);
                SongChord chord = ReadSongChord(symbol, m_song.spelling);
                // "[*Coda]" is an annotation: text above the lyrics by intent.
                if (chord.kind == SongChord::Kind::Text && !symbol.starts_with('*'))
                    Warn("'" + std::string(symbol) + "' is not read as a chord; it is shown as text");
                lyrics.chords.push_back({lyrics.text.size(), std::move(chord)});
                i = close;
                continue;
            }
            Warn("a '[' without its ']' is kept as text");
        }
        lyrics.text += line[i];
    }
    AddLine(std::move(lyrics));
}

Song ChordProParser::Parse(std::string_view text)
{
    // m_lineNumber is 1 for the first line, so warnings carry 1-based line numbers.
    for (const std::string_view line : SongTextLines(text)) {
        ++m_lineNumber;
        const auto directive = ReadDirective(line);
        // Inside a tab even directives are kept verbatim; only "end_of_tab" or "eot" closes it.
        if (m_sectionOpen && m_song.sections.back().kind == SongSection::Kind::Tab) {
            // A tab's lines are kept exactly, brackets and all, up to its end.
            if (directive && (directive->name == "end_of_tab" || directive->name == "eot"))
                m_sectionOpen = false;
            else
                Verbatim(line);
            continue;
        }
        if (directive)
            HandleDirective(*directive, line);
        else if (line.starts_with('#'))
            Verbatim(line);
        else
            ReadLyrics(line);
    }
    // The count is raised once more so the warning about an unended section points just past the
    // last line.
    ++m_lineNumber;
    if (m_sectionOpen)
        Warn(std::string("the ") + SectionName(m_song.sections.back().kind) + " is not ended before the end of the song");
    return std::move(m_song);
}

} // namespace

// The spelling decides how chords in brackets and the key are read.
Song ReadChordPro(std::string_view text, NoteSpelling spelling)
{
    return ChordProParser(spelling).Parse(text);
}
