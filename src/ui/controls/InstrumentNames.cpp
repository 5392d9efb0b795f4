/*
 * Turns instrument and tuning ids into names for display. Two fixed tables pair each preset id
 * with a language key. Fill turns a table into an id-to-text map: the constructor fills it in
 * English, and Load fills it in the store's language, so Load can be called again to switch
 * language. Name and TuningName look an id up in those maps and fall back to the model's own name
 * for ids the tables lack; TuningOf and DiagramsOf build their texts on top of them.
 */
#include "ui/controls/InstrumentNames.h"

#include "i18n/LanguageText.h"
#include "util/InitFile.h"

#include <array>
#include <utility>

namespace {

using enum ELanguageText;

// The ids must match the presets' ids exactly. A preset whose id is missing here is shown by its
// model name, untranslated.
constexpr std::array<std::pair<std::string_view, ELanguageText>, 13> kInstrumentKeys = {{
    {"guitar", FrmInstrument_m_sTGuitar},
    {"guitar-7", FrmInstrument_m_sTGuitar7},
    {"guitar-8", FrmInstrument_m_sTGuitar8},
    {"baritone", FrmInstrument_m_sTBaritone},
    {"bass", FrmInstrument_m_sTBass},
    {"bass-5", FrmInstrument_m_sTBass5},
    {"bass-6", FrmInstrument_m_sTBass6},
    {"ukulele", FrmInstrument_m_sTUkulele},
    {"ukulele-low-g", FrmInstrument_m_sTUkuleleLowG},
    {"baritone-ukulele", FrmInstrument_m_sTBaritoneUkulele},
    {"mandolin", FrmInstrument_m_sTMandolin},
    {"tenor-banjo", FrmInstrument_m_sTTenorBanjo},
    {"irish-banjo", FrmInstrument_m_sTIrishBanjo},
}};

constexpr std::array<std::pair<std::string_view, ELanguageText>, 17> kTuningKeys = {{
    {"standard", FrmInstrument_m_sTTuningStandard},
    {"drop-d", FrmInstrument_m_sTTuningDropD},
    {"double-drop-d", FrmInstrument_m_sTTuningDoubleDropD},
    {"dadgad", FrmInstrument_m_sTTuningDADGAD},
    {"open-d", FrmInstrument_m_sTTuningOpenD},
    {"open-e", FrmInstrument_m_sTTuningOpenE},
    {"open-g", FrmInstrument_m_sTTuningOpenG},
    {"open-a", FrmInstrument_m_sTTuningOpenA},
    {"open-c", FrmInstrument_m_sTTuningOpenC},
    {"half-step-down", FrmInstrument_m_sTTuningHalfStepDown},
    {"whole-step-down", FrmInstrument_m_sTTuningWholeStepDown},
    {"c-standard", FrmInstrument_m_sTTuningCStandard},
    {"b-standard", FrmInstrument_m_sTTuningBStandard},
    {"drop-c", FrmInstrument_m_sTTuningDropC},
    {"drop-b", FrmInstrument_m_sTTuningDropB},
    {"drop-a", FrmInstrument_m_sTTuningDropA},
    {"d-tuning", FrmInstrument_m_sTTuningDTuning},
}};

// A linear scan over a small table. An id that no entry has, such as "drop-e", answers Count.
template <class Table>
ELanguageText KeyOf(const Table& table, std::string_view id)
{
    for (const auto& [entryId, key] : table) {
        if (entryId == id)
            return key;
    }
    return Count;
}

// Without a store the key's English text is used. This is how the constructor fills the maps
// before any language is loaded.
QString Text(CInitFile* store, ELanguageText key)
{
    if (store == nullptr)
        return QString::fromUtf8(EnglishText(key));
    return QString::fromStdU16String(GetLanguageText(*store, key));
}

template <class Table>
void Fill(std::map<std::string, QString, std::less<>>& names, const Table& table, CInitFile* store)
{
    // Clearing first means a second Load replaces every name instead of keeping texts from an
    // earlier language.
    names.clear();
    for (const auto& [id, key] : table)
        names.emplace(std::string(id), Text(store, key));
}

} // namespace

CInstrumentNames::CInstrumentNames()
{
    Fill(m_Instruments, kInstrumentKeys, nullptr);
    Fill(m_Tunings, kTuningKeys, nullptr);
}

void CInstrumentNames::Load(CInitFile& store)
{
    Fill(m_Instruments, kInstrumentKeys, &store);
    Fill(m_Tunings, kTuningKeys, &store);
}

QString CInstrumentNames::Name(const Instrument& instrument) const
{
    // An id outside the table falls back to the instrument's own model name, which is not
    // translated.
    const auto found = m_Instruments.find(instrument.Id());
    return found != m_Instruments.end() ? found->second : QString::fromStdString(instrument.Name());
}

QString CInstrumentNames::TuningName(const TuningPreset& tuning) const
{
    const auto found = m_Tunings.find(tuning.id);
    return found != m_Tunings.end() ? found->second : QString::fromStdString(tuning.name);
}

QString CInstrumentNames::TuningOf(const Instrument& instrument, const StringPitches& pitches) const
{
    // A null preset means the pitches match none of the instrument's tunings, so the note list is
    // shown instead of a name.
    if (const TuningPreset* preset = instrument.TuningOf(pitches))
        return TuningName(*preset);
    return QString::fromStdString(instrument.TuningText(pitches));
}

QString CInstrumentNames::DiagramsOf(const Instrument& instrument, const StringPitches& pitches) const
{
    // Standard tuning is left implied, so a standard guitar gives just its name. Otherwise a
    // matching preset gives "Name, Tuning (notes)" and any other pitches give "Name, notes".
    if (instrument.IsStandard(pitches))
        return Name(instrument);
    const QString notes = QString::fromStdString(instrument.TuningText(pitches));
    const TuningPreset* preset = instrument.TuningOf(pitches);
    return Name(instrument) + QStringLiteral(", ") +
           (preset != nullptr ? QStringLiteral("%1 (%2)").arg(TuningName(*preset), notes) : notes);
}

ELanguageText CInstrumentNames::InstrumentKey(std::string_view id)
{
    return KeyOf(kInstrumentKeys, id);
}

ELanguageText CInstrumentNames::TuningKey(std::string_view id)
{
    return KeyOf(kTuningKeys, id);
}
