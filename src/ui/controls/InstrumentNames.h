#pragma once

#include "i18n/LanguageKeys.h"
#include "model/Instrument.h"

#include <QString>

#include <functional>
#include <map>
#include <string>
#include <string_view>

class CInitFile;

// The names of the instruments and their tunings in the user's language. The presets carry their
// English names for the command line and the files; the window shows these instead, each one a
// language key, so that a translator sees them beside the window's other texts.
class CInstrumentNames {
public:
    // Every preset and tuning named in English, as without a language file.
    CInstrumentNames();

    // Takes the names of a language store; a key the store lacks keeps its English text.
    void Load(CInitFile& store);

    QString Name(const Instrument& instrument) const;
    QString TuningName(const TuningPreset& tuning) const;
    // How a shape is tuned, for the user: the tuning's name when the pitches are one of the
    // instrument's tunings, else the pitches themselves ("C2 G2 C3 F3 C4 E4").
    QString TuningOf(const Instrument& instrument, const StringPitches& pitches) const;
    // The instrument and tuning a song's chord diagrams are drawn for, as its songbook page names
    // them: "Ukulele", "Guitar, Drop D (D2 A2 D3 G3 B3 E4)", "Bass, C1 G1 D2 A2" for a tuning of
    // the player's own.
    QString DiagramsOf(const Instrument& instrument, const StringPitches& pitches) const;

    // The language key of a preset's id ("ukulele") or a tuning's id ("drop-d"); Count for an id
    // that has none (that name is then shown in English).
    static ELanguageText InstrumentKey(std::string_view id);
    static ELanguageText TuningKey(std::string_view id);

private:
    std::map<std::string, QString, std::less<>> m_Instruments;
    std::map<std::string, QString, std::less<>> m_Tunings;
};
