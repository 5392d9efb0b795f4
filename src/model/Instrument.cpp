/*
 * Holds the fixed table of instrument presets and converts tunings between text and StringPitches.
 * Tunings are written low string first, while StringPitches put string 0 first, so PitchesFromText
 * and ParseTuning reverse the order and TuningText reverses it back. Presets is one function-local
 * static built on first use. The references and pointers that Guitar, Find, FindTuning and
 * TuningOf return point into it for the rest of the program.
 */
#include "model/Instrument.h"

#include "model/NoteSpelling.h"

#include <algorithm>
#include <cctype>

namespace {

// Pitches written as players list them, low string first ("E2 A2 D3 G3 B3 E4"), into string
// order (string 0 first).
StringPitches PitchesFromText(std::string_view text)
{
    std::vector<int> listed;
    size_t at = 0;
    while (at < text.size()) {
        // A token ends at the next space or at the end of the text; doubled spaces give empty
        // tokens, which are skipped.
        const size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) {
            const TypedPitch typed = ReadTypedPitch(text.substr(at, end - at));
            // E2 gives (2 + 1) * 12 + 4 = 40; a token without an octave gives -1.
            listed.push_back(typed.pitch);
        }
        at = end + 1;
    }
    StringPitches pitches;
    pitches.fill(-1);
    for (size_t i = 0; i < listed.size() && i < pitches.size(); ++i)
        pitches[listed.size() - 1 - i] = listed[i];
    return pitches;
}

// "Drop D" -> "drop-d", "DADGAD" -> "dadgad".
std::string IdOf(std::string_view name)
{
    std::string id;
    for (const char c : name)
        id += c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return id;
}

std::vector<std::string_view> SplitTuningText(std::string_view text)
{
    std::vector<std::string_view> parts;
    size_t at = 0;
    // The loop also runs when at equals the size, which takes a last part with no separator after
    // it. Empty parts, as between the comma and the space of "D, A", are dropped.
    while (at <= text.size()) {
        size_t end = text.find_first_of(" ,", at);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > at)
            parts.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return parts;
}

} // namespace

bool IsReentrant(const StringPitches& pitches, int strings)
{
    // Ukulele G4 C4 E4 A4 is stored A4 E4 C4 G4: entry 2 (C4, 60) lies below entry 3 (G4, 67), so
    // the tuning is re-entrant. Strings at -1 are passed over.
    for (int s = 0; s + 1 < strings && s + 1 < kMaxStringCount; ++s) {
        const int higher = pitches[static_cast<size_t>(s)];
        const int lower = pitches[static_cast<size_t>(s + 1)];
        if (higher >= 0 && lower >= 0 && higher < lower)
            return true;
    }
    return false;
}

Instrument::Instrument(std::string id, std::string name, InstrumentReach reach,
                       std::initializer_list<std::pair<std::string_view, std::string_view>> tunings)
    : m_strId(std::move(id)), m_strName(std::move(name)), m_Reach(reach)
{
    for (const auto& [tuningName, pitches] : tunings)
        m_Tunings.push_back({IdOf(tuningName), std::string(tuningName), PitchesFromText(pitches)});
    // This must come after the loop, since StandardPitches is the first tuning. Its non-negative
    // pitches give the count: 6 for the guitar.
    m_nStringCount = static_cast<int>(std::count_if(StandardPitches().begin(), StandardPitches().end(),
                                                    [](int pitch) { return pitch >= 0; }));
}

const std::vector<Instrument>& Instrument::Presets()
{
    // Reaches: a ukulele's and a mandolin's short frets let the hand span five; a bass is played
    // as two- to four-note shapes. Chords on the seven- and eight-string guitars sound up to six
    // strings, as their players mostly finger them (the low strings as a bass below a six-string
    // shape); searching every seven- and eight-string spread as well multiplies the voicings
    // found several times over for little use.
    static const std::vector<Instrument> presets = {
        Instrument("guitar", "Guitar", {4, 3, 6},
                   {{"Standard", "E2 A2 D3 G3 B3 E4"},
                    {"Drop D", "D2 A2 D3 G3 B3 E4"},
                    {"Double drop D", "D2 A2 D3 G3 B3 D4"},
                    {"DADGAD", "D2 A2 D3 G3 A3 D4"},
                    {"Open D", "D2 A2 D3 F#3 A3 D4"},
                    {"Open E", "E2 B2 E3 G#3 B3 E4"},
                    {"Open G", "D2 G2 D3 G3 B3 D4"},
                    {"Open A", "E2 A2 E3 A3 C#4 E4"},
                    {"Open C", "C2 G2 C3 G3 C4 E4"},
                    {"Half-step down", "D#2 G#2 C#3 F#3 A#3 D#4"},
                    {"Whole-step down", "D2 G2 C3 F3 A3 D4"},
                    {"C standard", "C2 F2 A#2 D#3 G3 C4"},
                    {"B standard", "B1 E2 A2 D3 F#3 B3"},
                    {"Drop C", "C2 G2 C3 F3 A3 D4"},
                    {"Drop B", "B1 F#2 B2 E3 G#3 C#4"}}),
        Instrument("guitar-7", "7-string guitar", {4, 3, 6},
                   {{"Standard", "B1 E2 A2 D3 G3 B3 E4"}, {"Drop A", "A1 E2 A2 D3 G3 B3 E4"}}),
        Instrument("guitar-8", "8-string guitar", {4, 3, 6}, {{"Standard", "F#1 B1 E2 A2 D3 G3 B3 E4"}}),
        Instrument("baritone", "Baritone guitar", {4, 3, 6}, {{"Standard", "B1 E2 A2 D3 F#3 B3"}}),
        Instrument("bass", "Bass", {4, 2, 4}, {{"Standard", "E1 A1 D2 G2"}, {"Drop D", "D1 A1 D2 G2"}}),
        Instrument("bass-5", "5-string bass", {4, 2, 4}, {{"Standard", "B0 E1 A1 D2 G2"}}),
        Instrument("bass-6", "6-string bass", {4, 2, 4}, {{"Standard", "B0 E1 A1 D2 G2 C3"}}),
        Instrument("ukulele", "Ukulele", {5, 3, 4}, {{"Standard", "G4 C4 E4 A4"}, {"D tuning", "A4 D4 F#4 B4"}}),
        Instrument("ukulele-low-g", "Ukulele (low G)", {5, 3, 4}, {{"Standard", "G3 C4 E4 A4"}}),
        Instrument("baritone-ukulele", "Baritone ukulele", {5, 3, 4}, {{"Standard", "D3 G3 B3 E4"}}),
        Instrument("mandolin", "Mandolin", {5, 3, 4}, {{"Standard", "G3 D4 A4 E5"}}),
        Instrument("tenor-banjo", "Tenor banjo", {5, 3, 4}, {{"Standard", "C3 G3 D4 A4"}}),
        Instrument("irish-banjo", "Irish tenor banjo", {5, 3, 4}, {{"Standard", "G2 D3 A3 E4"}}),
    };
    return presets;
}

const Instrument& Instrument::Guitar()
{
    return Presets().front();
}

const Instrument* Instrument::Find(std::string_view id)
{
    for (const Instrument& instrument : Presets()) {
        // Ids match exactly, letter case included.
        if (instrument.Id() == id)
            return &instrument;
    }
    return nullptr;
}

int Instrument::StandardPitch(int string) const
{
    return HasString(string) ? StandardPitches()[static_cast<size_t>(string)] : -1;
}

const TuningPreset* Instrument::FindTuning(std::string_view id) const
{
    for (const TuningPreset& tuning : m_Tunings) {
        // Only the id is compared: "drop-d" finds Drop D, the name "Drop D" does not.
        if (tuning.id == id)
            return &tuning;
    }
    return nullptr;
}

const TuningPreset* Instrument::TuningOf(const StringPitches& pitches) const
{
    for (const TuningPreset& tuning : m_Tunings) {
        // Whole arrays are compared, including the -1 entries past the string count.
        if (tuning.pitches == pitches)
            return &tuning;
    }
    return nullptr;
}

std::string Instrument::StringName(int string) const
{
    return NoteName(NoteOfPitch(StandardPitch(string)));
}

int Instrument::StringPitchFromText(int string, std::string_view text, NoteSpelling spelling) const
{
    if (!HasString(string))
        return -1;
    const TypedPitch typed = ReadTypedPitch(text, spelling);
    if (typed.note < 0)
        return -1;
    // A pitch with its octave stands whatever the string: "B1" gives 35.
    if (typed.pitch >= 0)
        return typed.pitch;
    // An octave that fits no pitch fails instead of falling back to the nearest octave.
    return typed.hasOctave ? -1 : NearestPitch(typed.note, StandardPitch(string));
}

bool Instrument::ParseTuning(std::string_view text, StringPitches& pitches, std::string& error) const
{
    // A preset id wins over reading the text note by note.
    if (const TuningPreset* preset = FindTuning(text)) {
        pitches = preset->pitches;
        return true;
    }
    const std::vector<std::string_view> parts = SplitTuningText(text);
    // "E A D G B" gives five parts on a guitar and fails; the error lists the preset ids as the
    // other accepted form.
    if (static_cast<int>(parts.size()) != m_nStringCount) {
        error = "a " + m_strName + " tuning names " + std::to_string(m_nStringCount) + " strings (or a tuning: ";
        for (size_t i = 0; i < m_Tunings.size(); ++i)
            error += (i == 0 ? "" : ", ") + m_Tunings[i].id;
        error += "), not \"" + std::string(text) + "\"";
        return false;
    }
    StringPitches read;
    read.fill(-1);
    for (int i = 0; i < m_nStringCount; ++i) {
        // Part 0 is the lowest-listed string, the last one: a guitar's "E2" fills string 5.
        const int string = m_nStringCount - 1 - i;
        const int pitch = StringPitchFromText(string, parts[static_cast<size_t>(i)]);
        if (pitch < 0) {
            error = "\"" + std::string(parts[static_cast<size_t>(i)]) + "\" is no note or pitch (E, Eb, E2)";
            return false;
        }
        read[static_cast<size_t>(string)] = pitch;
    }
    // Pitches are written only once every part has been read, so a failed text leaves the caller's
    // pitches as they were.
    pitches = read;
    return true;
}

std::string Instrument::TuningText(const StringPitches& pitches, std::string_view separator) const
{
    std::string text;
    for (int string = m_nStringCount - 1; string >= 0; --string) {
        if (!text.empty())
            text += separator;
        const std::string name = ScientificPitchName(pitches[static_cast<size_t>(string)]);
        // An empty name is shown as "?".
        text += name.empty() ? std::string("?") : name;
    }
    return text;
}
