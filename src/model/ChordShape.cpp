#include "model/ChordShape.h"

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

bool ValidString(int string)
{
    return string >= 0 && string < CChordShape::kStringCount;
}

} // namespace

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
    ResetTuning();
    m_nBaseNote = -1;
    m_Extent = Extent {};
    m_bExtentStale = false;
}

bool CChordShape::ValidPosition(int string, int fret)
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
    for (int string = 0; string < kStringCount; ++string) {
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

void CChordShape::SetStoredBaseNoteName(std::string_view name)
{
    m_Table.SetInt(kBaseNoteColumn, kAttributeRow, NoteFromName(name));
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

void CChordShape::ResetTuning()
{
    m_nTuning = kStandardTuning;
    for (int string = 0; string < kStringCount; ++string)
        m_Table.SetText(string, kTuningRow, NoteName(m_nTuning[static_cast<size_t>(string)]));
}

void CChordShape::SetTuning(int string, std::string_view name)
{
    if (!ValidString(string))
        return;
    const int note = NoteFromName(name);
    m_nTuning[static_cast<size_t>(string)] = note;
    // The tuning row is what a chord file keeps, so a tuning changed in the grid must land there
    // too; a text that names no note is stored as "" rather than as typed.
    m_Table.SetText(string, kTuningRow, NoteName(note));
}

void CChordShape::LoadTuning()
{
    // Only the first cell decides whether the row holds a tuning at all: files written before the
    // tuning row existed have anything there.
    if (NoteFromName(m_Table.GetText(0, kTuningRow)) < 0) {
        ResetTuning();
        return;
    }
    for (int string = 0; string < kStringCount; ++string)
        m_nTuning[static_cast<size_t>(string)] = NoteFromName(m_Table.GetText(string, kTuningRow));
}

std::string CChordShape::TuningName(int string) const
{
    if (!ValidString(string))
        return {};
    return NoteName(m_nTuning[static_cast<size_t>(string)]);
}

int CChordShape::NoteAt(int string, int fret) const
{
    if (!ValidString(string))
        return -1;
    return AddSemitones(m_nTuning[static_cast<size_t>(string)], fret);
}

int CChordShape::PitchAt(int string, int fret) const
{
    if (!ValidString(string))
        return -1;
    const int note = m_nTuning[static_cast<size_t>(string)];
    if (note >= 0)
        return AddSemitones60(OpenStringPitch(string, note), fret);
    // A string whose tuning names no note has no open note, and fret f steps to note f - 1 (see
    // NoteAt): its pitch says the same, so that the namer and the contained notes, which read
    // pitches and notes, never disagree about it.
    return fret <= 0 ? -1 : AddSemitones60(OpenStringPitch(string, 0), fret - 1);
}

int CChordShape::OpenStringPitch(int string, int note)
{
    // A string whose tuning names no note sounds nothing: no pitch for the namer or the player.
    if (note < 0 || note >= kNoteCount)
        return -1;
    // Open strings of standard tuning land on pitches 28, 23, 19, 14, 9 and 4: the e string two
    // octaves above the low E, so that the pitch index rises with the sounding pitch.
    if (string == 0)
        return note + 24;
    if (string <= 3)
        return note + 12;
    return note;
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
