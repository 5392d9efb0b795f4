#pragma once

#include "model/NoteSpelling.h"
#include "model/Notes.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kMinStringCount = 4;

// A value per string, string 0 first: the first string of the instrument, the one a diagram shows
// rightmost and the fretboard's top row (a guitar's high e, a ukulele's A). Entries past the
// instrument's string count are -1.
using StringPitches = std::array<int, kMaxStringCount>;

// A named tuning of an instrument: the pitch of every open string.
struct TuningPreset {
    std::string id;   // "drop-d", as the command line takes it
    std::string name; // "Drop D"
    StringPitches pitches {};
};

// How a hand plays the instrument, as the voicing finder searches for it by default: the most
// frets between the lowest and the highest fretted note, and how many strings a chord sounds.
struct InstrumentReach {
    int stretch = 4;
    int fewestStrings = 3;
    int mostStrings = 6;
};

// True when the strings do not fall in pitch from the last string to the first: a re-entrant
// tuning such as the ukulele's G4 C4 E4 A4, whose lowest note is no bass.
bool IsReentrant(const StringPitches& pitches, int strings);

// A fretted instrument: 4..8 strings, each with an open pitch in its standard tuning, frets 0..24,
// and its usual tunings. Instruments are presets; a shape carries one together with a tuning of its
// own (any pitch per string). The guitar is the default everywhere.
class Instrument {
public:
    // The six-string guitar in standard tuning E2 A2 D3 G3 B3 E4.
    static const Instrument& Guitar();
    // Every preset, the guitar first.
    static const std::vector<Instrument>& Presets();
    // The preset of that id ("guitar", "ukulele", "bass-5", ...); nullptr for any other text.
    static const Instrument* Find(std::string_view id);

    const std::string& Id() const { return m_strId; }
    const std::string& Name() const { return m_strName; }
    int StringCount() const { return m_nStringCount; }
    bool HasString(int string) const { return string >= 0 && string < m_nStringCount; }

    // The standard tuning first, then the others.
    const std::vector<TuningPreset>& Tunings() const { return m_Tunings; }
    const StringPitches& StandardPitches() const { return m_Tunings.front().pitches; }
    int StandardPitch(int string) const;
    // The tuning of that id, nullptr when the instrument has none of that name.
    const TuningPreset* FindTuning(std::string_view id) const;
    // The preset these pitches are, nullptr for a tuning of the player's own.
    const TuningPreset* TuningOf(const StringPitches& pitches) const;
    bool IsStandard(const StringPitches& pitches) const { return pitches == StandardPitches(); }

    // The string's caption: the note of its open string in standard tuning ("E", "B", ... "E").
    std::string StringName(int string) const;
    const InstrumentReach& Reach() const { return m_Reach; }

    // The pitch a string is tuned to by a text: a pitch with its octave ("B1", "Bb1") as it stands,
    // a note name alone ("B", "Bb") at the octave nearest the string's standard pitch; -1 for a text
    // that names no note. Note names are read in every spelling ReadTypedNote reads.
    int StringPitchFromText(int string, std::string_view text, NoteSpelling spelling = NoteSpelling::Sharps) const;

    // Tuning texts as a diagram lists the strings, from the last string to the first (low E first
    // on a guitar), separated by spaces or commas: a tuning preset's id, or one note per string.
    // False, with `error` saying why, for a text that is neither.
    bool ParseTuning(std::string_view text, StringPitches& pitches, std::string& error) const;
    // Pitches as a diagram lists them, "E2 A2 D3 G3 B3 E4", "?" for a string without a note.
    std::string TuningText(const StringPitches& pitches, std::string_view separator = " ") const;

private:
    Instrument(std::string id, std::string name, InstrumentReach reach,
               std::initializer_list<std::pair<std::string_view, std::string_view>> tunings);

    std::string m_strId;
    std::string m_strName;
    int m_nStringCount = 0;
    InstrumentReach m_Reach;
    std::vector<TuningPreset> m_Tunings;
};
