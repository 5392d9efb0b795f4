/*
 * Reads a chord table of TAB-separated lines into checked shape records and writes one record into
 * a chord shape. Load reads the file and hands its text to Parse. Parse skips blank and '#' lines
 * and checks each other line with ParseLine. A line that fails, or that reuses a file name,
 * becomes an error tagged with its line number and is left out, while good lines are kept. Parse
 * reports success only with no errors. WriteToShape then fills a CChordShape from one kept record.
 */
#include "library/ChordSourceTable.h"

#include "model/ChordShape.h"
#include "model/Notes.h"
#include "util/FileHelpers.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace {

// Every part is kept, empty ones included: "a\t\tb" gives three parts, and text without the
// separator gives one, so an empty line yields one empty field.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// Space-separated fields; runs of spaces count as one separator so the table may be aligned.
std::vector<std::string_view> Words(std::string_view text)
{
    // Leading, trailing and repeated spaces produce no empty words; all-space text gives none.
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        size_t start = i;
        while (i < text.size() && text[i] != ' ')
            ++i;
        if (i > start)
            words.push_back(text.substr(start, i - start));
    }
    return words;
}

bool ParseFret(std::string_view text, int& fret)
{
    // from_chars takes no sign or spaces, and the end check rejects trailing text such as "3a".
    // Empty text and values outside 0..kHighestFret fail too.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fret);
    return !text.empty() && error == std::errc() && end == text.data() + text.size()
        && fret >= 0 && fret <= CChordSourceTable::kHighestFret;
}

bool IsFingerMark(std::string_view mark)
{
    return mark == "1" || mark == "2" || mark == "3" || mark == "4" || mark == "T";
}

// File names end up in the chord folder and in install rules: keep them to characters that need
// no quoting anywhere.
bool IsPlainFileName(std::string_view name)
{
    if (name.empty() || name.front() == '.' || name.front() == '-')
        return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
               || c == '-' || c == '_' || c == '.';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

bool CChordSourceTable::ParseLine(int nLine, std::string_view line, ChordSourceShape& shape,
                                  std::string& strError) const
{
    // Field order: name, base note, moveable, scale, difficulty, frets, fingers, tuning, file
    // name.
    auto fields = Split(line, '\t');
    if (fields.size() != 9) {
        strError = "expected 9 TAB-separated fields, found " + std::to_string(fields.size());
        return false;
    }
    shape.nLine = nLine;
    shape.strName = std::string(fields[0]);
    if (shape.strName.empty()) {
        strError = "empty chord name";
        return false;
    }
    // NoteFromName returns a negative number for a name it does not know.
    shape.nBaseNote = NoteFromName(fields[1]);
    if (shape.nBaseNote < 0) {
        strError = "base note '" + std::string(fields[1]) + "' is no note name";
        return false;
    }
    // Only the exact strings "0" and "1" are accepted.
    if ((fields[2] != "0" && fields[2] != "1") || (fields[3] != "0" && fields[3] != "1")) {
        strError = "moveable and scale must be 0 or 1";
        return false;
    }
    shape.bMoveable = fields[2] == "1";
    shape.bScale = fields[3] == "1";
    if (fields[4] == "Easy")
        shape.nDifficulty = 0;
    else if (fields[4] == "Intermediate")
        shape.nDifficulty = 1;
    else if (fields[4] == "Advanced")
        shape.nDifficulty = 2;
    else {
        strError = "difficulty '" + std::string(fields[4]) + "' is not Easy, Intermediate or Advanced";
        return false;
    }

    // The tuning field names another instrument by its id, alone or followed by its tuning; it
    // decides how many strings the frets give.
    auto notes = Words(fields[7]);
    // Guitar unless the tuning field's first word is a known instrument id. That word is then
    // removed, so only tuning notes remain.
    shape.pInstrument = &Instrument::Guitar();
    if (!notes.empty()) {
        if (const Instrument* instrument = Instrument::Find(notes.front())) {
            shape.pInstrument = instrument;
            notes.erase(notes.begin());
        }
    }
    const Instrument& instrument = *shape.pInstrument;
    const int strings = instrument.StringCount();
    auto fretWords = Words(fields[5]);
    auto fingerWords = Words(fields[6]);
    // Both lists are indexed by string below, so their sizes must equal the instrument's string
    // count first.
    if (fretWords.size() != static_cast<size_t>(strings) || fingerWords.size() != static_cast<size_t>(strings)) {
        strError = "frets and fingers need " + std::to_string(strings) + " fields each, " + instrument.Id() +
                   " strings as a diagram shows them (" + instrument.TuningText(instrument.StandardPitches()) + ")";
        return false;
    }
    bool anyPlayed = false;
    for (int i = 0; i < strings; ++i) {
        // The table reads the last string first; a chord shape counts from the first.
        const int s = strings - 1 - i;
        // Cleared so the result never depends on what the shape held before.
        shape.frets[s].clear();
        shape.fingers[s].clear();
        // An "x" leaves the string with no frets and must stand in both lists.
        if (fretWords[i] == "x" || fingerWords[i] == "x") {
            if (fretWords[i] != fingerWords[i]) {
                strError = "string " + std::to_string(i + 1) + " (1 = the leftmost string of a diagram): 'x' in only one of frets and fingers";
                return false;
            }
            continue;
        }
        // One string may carry several comma-separated frets, each with its own mark, e.g. frets
        // "3,5" with fingers "1,3".
        auto frets = Split(fretWords[i], ',');
        auto marks = Split(fingerWords[i], ',');
        if (frets.size() != marks.size()) {
            strError = "string " + std::to_string(i + 1) + " (1 = the leftmost string of a diagram): " + std::to_string(frets.size())
                     + " frets but " + std::to_string(marks.size()) + " fingers";
            return false;
        }
        for (size_t k = 0; k < frets.size(); ++k) {
            int fret = 0;
            if (!ParseFret(frets[k], fret)) {
                strError = "fret '" + std::string(frets[k]) + "' is not a number from 0 to 24";
                return false;
            }
            // Frets must strictly rise, so "5,3" and "3,3" fail.
            if (!shape.frets[s].empty() && fret <= shape.frets[s].back()) {
                strError = "frets of one string must rise";
                return false;
            }
            const bool open = fret == 0;
            // Fret 0 needs kOpenMark; any other fret needs a finger mark.
            if (open ? marks[k] != kOpenMark : !IsFingerMark(marks[k])) {
                strError = "finger '" + std::string(marks[k]) + "' at fret " + std::to_string(fret)
                         + (open ? ": an open string is marked 0" : ": fingers are 1-4 or T");
                return false;
            }
            shape.frets[s].push_back(fret);
            shape.fingers[s].emplace_back(marks[k]);
            // Open frets count as played as well.
            anyPlayed = true;
        }
    }
    if (!anyPlayed) {
        strError = "no string is played";
        return false;
    }

    // Standard tuning by default, replaced only when tuning notes follow.
    shape.tuning = kStandardTuning;
    shape.pitches = instrument.StandardPitches();
    shape.bStandardTuning = true;
    if (!notes.empty()) {
        // Like the frets, the notes come low string first and are stored reversed.
        if (notes.size() != static_cast<size_t>(strings)) {
            strError = "tuning needs " + std::to_string(strings) + " note names, low string first";
            return false;
        }
        for (int i = 0; i < strings; ++i) {
            const int s = strings - 1 - i;
            int note = NoteFromName(notes[static_cast<size_t>(i)]);
            if (note < 0) {
                strError = "tuning note '" + std::string(notes[static_cast<size_t>(i)]) + "' is no note name";
                return false;
            }
            // The tuning array holds kStringCount entries; strings beyond that are recorded only
            // in pitches.
            if (s < kStringCount)
                shape.tuning[static_cast<size_t>(s)] = note;
            shape.pitches[static_cast<size_t>(s)] = NearestPitch(note, instrument.StandardPitch(s));
        }
        // Recomputed, so tuning notes that spell out the instrument's standard pitches still count
        // as standard.
        shape.bStandardTuning = instrument.IsStandard(shape.pitches);
    }

    shape.strFile = std::string(fields[8]);
    if (!IsPlainFileName(shape.strFile)) {
        strError = "file name '" + shape.strFile + "' must be letters, digits, '-', '_' or '.'";
        return false;
    }
    return true;
}

bool CChordSourceTable::Parse(std::string_view text)
{
    // Results of an earlier parse are discarded.
    m_Shapes.clear();
    m_Errors.clear();
    std::set<std::string> files;
    int nLine = 0;
    // Every line is counted, blank and comment lines included, so error numbers match the file.
    for (std::string_view line : Split(text, '\n')) {
        ++nLine;
        // Lines ending in CR LF are read like plain LF lines.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        ChordSourceShape shape;
        std::string strError;
        if (!ParseLine(nLine, line, shape, strError)) {
            m_Errors.push_back("line " + std::to_string(nLine) + ": " + strError);
            continue;
        }
        // The first line using a file name is kept; later ones are reported.
        if (!files.insert(shape.strFile).second) {
            m_Errors.push_back("line " + std::to_string(nLine) + ": file name '" + shape.strFile + "' used twice");
            continue;
        }
        m_Shapes.push_back(std::move(shape));
    }
    return m_Errors.empty();
}

bool CChordSourceTable::Load(const std::string& strPath)
{
    std::string text;
    // A read failure leaves no shapes and a single error.
    if (!ReadWholeFile(strPath, text)) {
        m_Shapes.clear();
        m_Errors = {"cannot read " + strPath};
        return false;
    }
    return Parse(text);
}

void CChordSourceTable::WriteToShape(const ChordSourceShape& source, CChordShape& shape)
{
    // Reset first so nothing from an earlier shape remains.
    shape.ResetForNew();
    shape.SetChordName(source.strName);
    shape.SetStoredBaseNoteName(NoteName(source.nBaseNote));
    shape.SetMoveable(source.bMoveable);
    shape.SetIsScale(source.bScale);
    shape.SetDifficulty(source.nDifficulty);
    // Set before the mark loop, which reads StringCount from the shape.
    shape.SetInstrument(*source.pInstrument);
    shape.SetTuningPitches(source.pitches);
    int lowest = kHighestFret;
    for (int s = 0; s < shape.StringCount(); ++s) {
        for (size_t k = 0; k < source.frets[s].size(); ++k) {
            shape.SetMark(s, source.frets[s][k], source.fingers[s][k]);
            lowest = std::min(lowest, source.frets[s][k]);
        }
    }
    // The tab starts one fret below the lowest marked fret, never below 0: frets 5 and 7 give 4,
    // and an open string gives 0.
    shape.SetTabPosStart(std::max(0, lowest - 1));
}
