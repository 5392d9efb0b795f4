#include "model/ChordName.h"

namespace {

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string ChordName::Text(NoteSpelling spelling) const
{
    if (root < 0 || !formula)
        return {};
    std::string text = SpelledNoteName(root, spelling);
    text += formula->suffix;
    if (bass >= 0) {
        text += '/';
        text += SpelledNoteName(bass, spelling);
    }
    return text;
}

IntervalSet ChordName::Notes() const
{
    if (root < 0 || !formula)
        return 0;
    IntervalSet notes = RotateFromRoot(formula->tones, root);
    if (bass >= 0)
        notes |= IntervalBit(bass);
    return notes;
}

IntervalSet ChordName::RequiredNotes() const
{
    if (root < 0 || !formula)
        return 0;
    IntervalSet notes = RotateFromRoot(formula->Required(), root);
    if (bass >= 0)
        notes |= IntervalBit(bass);
    return notes;
}

IntervalSet ChordName::OmittableNotes() const
{
    if (root < 0 || !formula)
        return 0;
    // A slash bass that is also an omittable tone ("C/G") has to sound: it is the bass.
    IntervalSet notes = RotateFromRoot(formula->omittable, root);
    if (bass >= 0)
        notes &= static_cast<IntervalSet>(~IntervalBit(bass));
    return notes;
}

std::string ChordNameError::Message() const
{
    switch (kind) {
    case Kind::Empty:
        return "no chord name given";
    case Kind::NoRoot:
        return "'" + part + "' does not begin with a root note (C, D, E, F, G, A or B, with # or b)";
    case Kind::UnknownSuffix:
        return "'" + part + "' is not a chord type (such as m, 7, maj7, m7b5, sus4, add9)";
    case Kind::MixedAccidentals:
        return "'" + part + "' mixes a sharp and a flat in one note; write it with one of them";
    case Kind::NoChord:
        return "'" + part + "' marks a place where no chord is played, not a chord";
    case Kind::BadBass:
        if (part.empty())
            return "no bass note after the slash";
        return "'" + part + "' after the slash is not a bass note";
    }
    return {};
}

bool IsNoChordMark(std::string_view text)
{
    text = Trimmed(text);
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')')
        text = Trimmed(text.substr(1, text.size() - 2));
    for (std::string_view mark : {"N.C.", "N.C", "NC", "n.c.", "nc", "N/C", "no chord"}) {
        if (text == mark)
            return true;
    }
    return false;
}

std::variant<ChordName, ChordNameError> ParseChordName(std::string_view text, NoteSpelling spelling)
{
    using Kind = ChordNameError::Kind;
    text = Trimmed(text);
    if (text.empty())
        return ChordNameError {Kind::Empty, {}};
    if (IsNoChordMark(text))
        return ChordNameError {Kind::NoChord, std::string(text)};
    const NoteNameRead root = ReadNoteName(text, spelling);
    if (root.note < 0)
        return ChordNameError {Kind::NoRoot, std::string(text)};
    const std::string_view rest = text.substr(root.length);

    ChordName name;
    name.root = root.note;
    // The whole rest is tried as a suffix first, so that "6/9" is a chord type; only then does
    // the last slash part a suffix from its bass note.
    name.formula = FindChordFormula(Trimmed(rest));
    if (name.formula)
        return name;
    const size_t slash = rest.rfind('/');
    const std::string_view suffix = Trimmed(rest.substr(0, slash));
    name.formula = FindChordFormula(suffix);
    // A flat straight after a sharp root is no second accidental: "F#b5" is F# with a flat
    // fifth, as "F#(b5)". Anything else there ("C#b", "C#b9") mixes a sharp and a flat in one
    // note, which no spelling does, so it is refused rather than guessed.
    if (!name.formula && root.length > 1 && text[root.length - 1] == '#' && suffix.starts_with('b')) {
        name.formula = FindChordFormula("(" + std::string(suffix) + ")");
        if (!name.formula)
            return ChordNameError {Kind::MixedAccidentals, std::string(text.substr(0, root.length + 1))};
    }
    if (!name.formula)
        return ChordNameError {Kind::UnknownSuffix, std::string(suffix)};
    if (slash == std::string_view::npos)
        return name;
    const std::string_view bassText = Trimmed(rest.substr(slash + 1));
    const NoteNameRead bass = ReadNoteName(bassText, spelling);
    if (bass.note < 0 || bass.length != bassText.size())
        return ChordNameError {Kind::BadBass, std::string(bassText)};
    name.bass = bass.note == name.root ? -1 : bass.note;
    return name;
}
