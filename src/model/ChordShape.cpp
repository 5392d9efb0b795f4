#include "model/ChordShape.h"

#include <algorithm>

namespace {

// Attribute cells of row 0 and the tuning row.
constexpr int kAttributeRow = 0;
constexpr int kTuningRow = 1;
constexpr int kTabPosColumn = 0;
constexpr int kBaseNoteColumn = 1;
constexpr int kNameColumn = 2;
constexpr int kMoveableColumn = 3;
constexpr int kDifficultyColumn = 4;
constexpr int kScaleColumn = 5;

// The octave cells write a string without a note as this.
constexpr std::string_view kNoPitchCell = "x";

} // namespace

std::string ChordFileProblemText(ChordFileProblem problem)
{
    switch (problem) {
    case ChordFileProblem::None: return {};
    case ChordFileProblem::Unreadable: return "not a chord file, or a damaged one";
    case ChordFileProblem::NoStringRows: return "the chord file holds no rows";
    case ChordFileProblem::StringRowCount:
        return "the chord file's string rows fit no instrument it names (a six-string guitar has 6)";
    case ChordFileProblem::UnknownInstrument: return "the chord file is for an instrument this program does not know";
    case ChordFileProblem::TuningDisagrees: return "the chord file's tuning does not fit its strings";
    }
    return {};
}

CChordShape::CChordShape()
{
    BuildFresh();
}

void CChordShape::BuildFresh()
{
    m_Table.Clear();
    m_Table.SetSize(kColumnCount, kRowCount);
    // Exactly six attribute cells are stored: a file saved from this shape keeps the remaining
    // positions of row 0 absent, which the binary form records as such.
    m_Table.SetText(kTabPosColumn, kAttributeRow, "0");
    m_Table.SetText(kBaseNoteColumn, kAttributeRow, "");
    m_Table.SetText(kNameColumn, kAttributeRow, "");
    m_Table.SetText(kMoveableColumn, kAttributeRow, "0");
    m_Table.SetText(kDifficultyColumn, kAttributeRow, "0");
    m_Table.SetText(kScaleColumn, kAttributeRow, "0");
    m_pInstrument = &Instrument::Guitar();
    ResetTuning();
    m_nBaseNote = -1;
    m_Extent = Extent {};
    m_bExtentStale = false;
}

bool CChordShape::ValidPosition(int string, int fret) const
{
    return ValidString(string) && fret >= 0 && fret < kFretCount;
}

std::string CChordShape::GetMark(int string, int fret) const
{
    if (!ValidPosition(string, fret))
        return {};
    return m_Table.GetText(fret, string + kFirstMarkRow);
}

void CChordShape::SetMark(int string, int fret, const std::string& text)
{
    if (!ValidPosition(string, fret))
        return;
    m_Table.SetText(fret, string + kFirstMarkRow, text);
    m_bExtentStale = true;
}

void CChordShape::ClearMarks()
{
    for (int string = 0; string < StringCount(); ++string) {
        for (int fret = 0; fret < kFretCount; ++fret)
            m_Table.SetText(fret, string + kFirstMarkRow, "");
    }
}

int CChordShape::GetTabPosStart() const
{
    return m_Table.GetInt(kTabPosColumn, kAttributeRow);
}

void CChordShape::SetTabPosStart(int fret)
{
    m_Table.SetInt(kTabPosColumn, kAttributeRow, fret);
}

std::string CChordShape::GetStoredBaseNoteName() const
{
    return NoteName(m_Table.GetInt(kBaseNoteColumn, kAttributeRow));
}

bool CChordShape::SetStoredBaseNoteName(std::string_view name, NoteSpelling spelling)
{
    const int note = ReadTypedNote(name, spelling);
    if (note < 0)
        return false;
    m_Table.SetInt(kBaseNoteColumn, kAttributeRow, note);
    return true;
}

std::string CChordShape::GetChordName() const
{
    return m_Table.GetText(kNameColumn, kAttributeRow);
}

void CChordShape::SetChordName(const std::string& name)
{
    m_Table.SetText(kNameColumn, kAttributeRow, name);
}

bool CChordShape::IsMoveable() const
{
    return m_Table.GetBool(kMoveableColumn, kAttributeRow);
}

void CChordShape::SetMoveable(bool moveable)
{
    m_Table.SetInt(kMoveableColumn, kAttributeRow, moveable ? 1 : 0);
}

int CChordShape::GetDifficulty() const
{
    return m_Table.GetInt(kDifficultyColumn, kAttributeRow);
}

void CChordShape::SetDifficulty(int difficulty)
{
    m_Table.SetInt(kDifficultyColumn, kAttributeRow, difficulty);
}

bool CChordShape::IsScale() const
{
    return m_Table.GetInt(kScaleColumn, kAttributeRow) != 0;
}

void CChordShape::SetIsScale(bool scale)
{
    m_Table.SetInt(kScaleColumn, kAttributeRow, scale ? 1 : 0);
}

void CChordShape::SetInstrument(const Instrument& instrument)
{
    if (&instrument == m_pInstrument)
        return;
    // Marks of strings the new instrument does not have would come back, hidden in the table,
    // with a later instrument of more strings: they go now.
    for (int string = instrument.StringCount(); string < StringCount(); ++string) {
        for (int fret = 0; fret < kFretCount; ++fret)
            m_Table.SetText(fret, string + kFirstMarkRow, "");
    }
    m_pInstrument = &instrument;
    m_Table.SetSize(std::max(m_Table.GetColumnCount(), kColumnCount), kFirstMarkRow + StringCount());
    ResetTuning();
    m_bExtentStale = true;
}

void CChordShape::ResetTuning()
{
    m_nTuning = m_pInstrument->StandardPitches();
    StoreTuningCells();
}

void CChordShape::SetTuning(int string, std::string_view name, NoteSpelling spelling)
{
    if (!ValidString(string))
        return;
    SetTuningPitch(string, m_pInstrument->StringPitchFromText(string, name, spelling));
}

void CChordShape::SetTuningPitch(int string, int pitch)
{
    if (!ValidString(string))
        return;
    m_nTuning[static_cast<size_t>(string)] = pitch >= 0 && pitch < kPitchCount ? pitch : -1;
    // The tuning row is what a chord file keeps, so a tuning changed in the grid must land there
    // too; a text that names no note is stored as "" rather than as typed.
    StoreTuningCells();
}

void CChordShape::SetTuningPitches(const StringPitches& pitches)
{
    for (int string = 0; string < kMaxStringCount; ++string) {
        const int pitch = pitches[static_cast<size_t>(string)];
        m_nTuning[static_cast<size_t>(string)] = ValidString(string) && pitch >= 0 && pitch < kPitchCount ? pitch : -1;
    }
    StoreTuningCells();
}

int CChordShape::TuningPitch(int string) const
{
    return ValidString(string) ? m_nTuning[static_cast<size_t>(string)] : -1;
}

bool CChordShape::NeedsInstrumentCells() const
{
    if (m_pInstrument != &Instrument::Guitar())
        return true;
    // The names alone give a guitar string the octave nearest its standard pitch; any other
    // octave must be written out.
    for (int string = 0; string < StringCount(); ++string) {
        const int pitch = m_nTuning[static_cast<size_t>(string)];
        if (pitch >= 0 && NearestPitch(NoteOfPitch(pitch), m_pInstrument->StandardPitch(string)) != pitch)
            return true;
    }
    return false;
}

void CChordShape::StoreTuningCells()
{
    for (int string = 0; string < StringCount(); ++string)
        m_Table.SetText(string, kTuningRow, NoteName(NoteOfPitch(m_nTuning[static_cast<size_t>(string)])));
    const bool extended = NeedsInstrumentCells();
    // A guitar file stays byte for byte what it always was: the extra cells are only ever
    // emptied where they hold text, never stored empty where they were absent.
    const auto put = [this, extended](int column, int row, const std::string& text) {
        if (extended)
            m_Table.SetText(column, row, text);
        else if (m_Table.GetLength(column, row) > 0)
            m_Table.SetText(column, row, "");
    };
    if (extended && m_Table.GetColumnCount() < kTuningPitchColumn + kMaxStringCount)
        m_Table.SetSize(kColumnCount, m_Table.GetRowCount());
    put(kInstrumentColumn, kAttributeRow, m_pInstrument->Id());
    for (int string = 0; string < kMaxStringCount; ++string) {
        const int pitch = string < StringCount() ? m_nTuning[static_cast<size_t>(string)] : -1;
        std::string text;
        if (string < StringCount())
            text = pitch >= 0 ? ScientificPitchName(pitch) : std::string(kNoPitchCell);
        put(kTuningPitchColumn + string, kTuningRow, text);
    }
}

ChordFileProblem CChordShape::CheckStringRows() const
{
    const int rows = m_Table.GetRowCount();
    if (rows <= 0)
        return ChordFileProblem::NoStringRows;
    const std::string id = m_Table.GetText(kInstrumentColumn, kAttributeRow);
    const Instrument* instrument = id.empty() ? &Instrument::Guitar() : Instrument::Find(id);
    if (instrument == nullptr)
        return ChordFileProblem::UnknownInstrument;
    const int strings = instrument->StringCount();
    // A guitar file of the attribute row alone, or with its tuning row but no marks, is an older
    // file that grows to the whole neck; any other number of mark rows belongs to no instrument
    // the file names.
    const bool olderGuitarFile = id.empty() && rows <= kFirstMarkRow;
    if (!olderGuitarFile && rows != kFirstMarkRow + strings)
        return ChordFileProblem::StringRowCount;
    int octaveCells = 0;
    for (int column = kTuningPitchColumn; column < m_Table.GetColumnCount(); ++column) {
        if (m_Table.GetLength(column, kTuningRow) > 0)
            octaveCells = column - kTuningPitchColumn + 1;
    }
    if (octaveCells == 0)
        return id.empty() ? ChordFileProblem::None : ChordFileProblem::TuningDisagrees;
    if (octaveCells != strings)
        return ChordFileProblem::TuningDisagrees;
    for (int string = 0; string < strings; ++string) {
        const std::string cell = m_Table.GetText(kTuningPitchColumn + string, kTuningRow);
        const std::string name = m_Table.GetText(string, kTuningRow);
        if (cell == kNoPitchCell) {
            if (!name.empty())
                return ChordFileProblem::TuningDisagrees;
            continue;
        }
        const TypedPitch typed = ReadTypedPitch(cell);
        if (typed.pitch < 0 || (!name.empty() && NoteFromName(name) != typed.note))
            return ChordFileProblem::TuningDisagrees;
    }
    return ChordFileProblem::None;
}

bool CChordShape::LoadTuning()
{
    m_eLoadProblem = CheckStringRows();
    if (m_eLoadProblem != ChordFileProblem::None)
        return false;
    const std::string id = m_Table.GetText(kInstrumentColumn, kAttributeRow);
    m_pInstrument = id.empty() ? &Instrument::Guitar() : Instrument::Find(id);
    m_nTuning.fill(-1);
    if (m_Table.GetLength(kTuningPitchColumn, kTuningRow) > 0) {
        for (int string = 0; string < StringCount(); ++string)
            m_nTuning[static_cast<size_t>(string)] =
                ReadTypedPitch(m_Table.GetText(kTuningPitchColumn + string, kTuningRow)).pitch;
        return true;
    }
    // Only the first cell decides whether the row holds a tuning at all: files written before the
    // tuning row existed have anything there.
    if (NoteFromName(m_Table.GetText(0, kTuningRow)) < 0) {
        ResetTuning();
        return true;
    }
    for (int string = 0; string < StringCount(); ++string)
        m_nTuning[static_cast<size_t>(string)] =
            NearestPitch(NoteFromName(m_Table.GetText(string, kTuningRow)), m_pInstrument->StandardPitch(string));
    return true;
}

std::string CChordShape::TuningName(int string) const
{
    if (!ValidString(string))
        return {};
    return NoteName(NoteOfPitch(m_nTuning[static_cast<size_t>(string)]));
}

int CChordShape::NoteAt(int string, int fret) const
{
    if (!ValidString(string))
        return -1;
    const int pitch = m_nTuning[static_cast<size_t>(string)];
    if (pitch >= 0)
        return AddSemitones(NoteOfPitch(pitch), fret);
    // A string whose tuning names no note: the stepping of AddSemitones turns -1 into C at the
    // first fret, which older shapes rely on.
    return AddSemitones(-1, fret);
}

int CChordShape::PitchAt(int string, int fret) const
{
    if (!ValidString(string) || fret < 0)
        return -1;
    const int open = m_nTuning[static_cast<size_t>(string)];
    int pitch = open + fret;
    if (open < 0) {
        // A string whose tuning names no note has no open note, and fret f steps to note f - 1 (see
        // NoteAt): its pitch says the same, counted from the C at or below its standard pitch, so
        // that the namer and the contained notes, which read pitches and notes, never disagree.
        if (fret == 0)
            return -1;
        const int standard = m_pInstrument->StandardPitch(string);
        pitch = standard - standard % kNoteCount + fret - 1;
    }
    return pitch < kPitchCount ? pitch : -1;
}

int CChordShape::OpenStringPitch(int string, int note)
{
    // A string whose tuning names no note sounds nothing: no pitch for the namer or the player.
    return NearestPitch(note, Instrument::Guitar().StandardPitch(string));
}

std::string CChordShape::NoteNameAt(int string, int fret) const
{
    return NoteName(NoteAt(string, fret));
}

std::string CChordShape::PitchNameAt(int string, int fret) const
{
    return PitchName(PitchAt(string, fret));
}

void CChordShape::ResetForNew()
{
    ClearMarks();
    SetMoveable(false);
    SetTabPosStart(0);
    SetIsScale(false);
    SetDifficulty(static_cast<int>(Difficulty::Easy));
    // The stored base note first, so that the selected one becomes C as well and the new shape's
    // base-note cells and contained notes do not follow the shape shown before.
    SetStoredBaseNoteName("C");
    SetBaseNote(-1);
}
