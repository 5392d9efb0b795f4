#include "ui/document/ShapeDocument.h"

#include "ui/controls/Utf8Text.h"
#include "util/TextEncoding.h"

CShapeDocument::CShapeDocument(QObject* parent)
    : QObject(parent)
{
    m_View = ShapeView(m_Shape);
}

ShapeAttributes CShapeDocument::Attributes() const
{
    int difficulty = m_Shape.GetDifficulty();
    if (difficulty < 0 || difficulty > 2)
        difficulty = 0;
    return {.chordName = m_Shape.GetChordName(),
            .baseNote = m_Shape.GetStoredBaseNoteName(),
            .difficulty = difficulty,
            .moveable = m_Shape.IsMoveable(),
            .isScale = m_Shape.IsScale()};
}

void CShapeDocument::SetFileOptions(int charset, bool saveBinary)
{
    m_nCharset = charset;
    m_bSaveBinary = saveBinary;
    m_Shape.Table().SetCharset(ResolveCharset(charset));
}

void CShapeDocument::New(const Instrument& instrument, const StringPitches& tuning)
{
    m_Shape.ResetForNew();
    m_Shape.SetInstrument(instrument);
    m_Shape.SetTuningPitches(tuning);
    MadeNew();
}

void CShapeDocument::New()
{
    m_Shape.ResetForNew();
    MadeNew();
}

void CShapeDocument::MadeNew()
{
    // The name goes with the marks: a new shape has none until the user gives it one.
    m_Shape.SetChordName(std::string());
    m_Shape.Table().SetCharset(ResolveCharset(m_nCharset));
    SetFilePath(QString());
    SetModified(false);
    Changed(Change::Replaced);
}

bool CShapeDocument::Open(const QString& path, int baseNote)
{
    // Read into a copy: a file that neither form accepts must not replace the shape on view, nor
    // become the file the next Save would overwrite.
    CChordShape loaded;
    loaded.Table().SetCharset(ResolveCharset(m_nCharset));
    if (loaded.LoadChordFile(ToUtf8(path)) == ChordFileForm::None)
        return false;
    if (baseNote >= 0 && baseNote < kNoteCount)
        loaded.SetBaseNote(baseNote);
    m_Shape = std::move(loaded);
    SetFilePath(path);
    SetModified(false);
    Changed(Change::Replaced);
    return true;
}

bool CShapeDocument::Save(const QString& path, int tabPos)
{
    m_Shape.SetTabPosStart(tabPos);
    // The saved shape is shown at the base note it was saved with.
    m_Shape.SetBaseNote(-1);
    const std::string file = ToUtf8(path);
    const bool saved = m_bSaveBinary ? m_Shape.SaveBinaryFile(file) : m_Shape.SaveXmlFile(file);
    if (saved) {
        SetFilePath(path);
        SetModified(false);
    }
    Changed(Change::Replaced);
    return saved;
}

void CShapeDocument::ShowUnsaved(const CChordShape& shape)
{
    m_Shape = shape;
    m_Shape.Table().SetCharset(ResolveCharset(m_nCharset));
    SetFilePath(QString());
    SetModified(false);
    Changed(Change::Replaced);
}

void CShapeDocument::AdoptFile(const QString& path, const std::string& chordName)
{
    m_Shape.SetChordName(chordName);
    SetFilePath(path);
    Changed(Change::Attributes);
}

void CShapeDocument::SetMark(int string, int fret, const std::string& text)
{
    m_Shape.SetMark(string, fret, text);
    SetModified(true);
    Changed(Change::Cells);
}

void CShapeDocument::SetTuning(int string, const std::string& text)
{
    m_Shape.SetTuning(string, text);
    SetModified(true);
    Changed(Change::Cells);
}

void CShapeDocument::SetAttributes(const ShapeAttributes& attributes)
{
    if (attributes == Attributes())
        return;
    m_Shape.SetChordName(attributes.chordName);
    m_Shape.SetDifficulty(attributes.difficulty);
    m_Shape.SetMoveable(attributes.moveable);
    m_Shape.SetIsScale(attributes.isScale);
    if (attributes.baseNote != m_Shape.GetStoredBaseNoteName()) {
        // The shape being edited is shown as stored: its selected base note follows the typed one,
        // so the marks stay where they were typed and the base-note cells follow the field.
        m_Shape.SetStoredBaseNoteName(attributes.baseNote);
        m_Shape.SetBaseNote(-1);
    }
    SetModified(true);
    Changed(Change::Attributes);
}

void CShapeDocument::NoteEdit()
{
    SetModified(true);
}

void CShapeDocument::DiscardChanges()
{
    SetModified(false);
}

void CShapeDocument::SetEditing(bool editing)
{
    if (editing == m_bEditing)
        return;
    m_bEditing = editing;
    emit editingChanged(editing);
}

void CShapeDocument::SetModified(bool modified)
{
    if (modified == m_bModified)
        return;
    m_bModified = modified;
    emit modifiedChanged(modified);
}

void CShapeDocument::SetFilePath(const QString& path)
{
    if (path == m_strFilePath)
        return;
    m_strFilePath = path;
    emit fileChanged(path);
}

void CShapeDocument::Changed(Change change)
{
    m_View = ShapeView(m_Shape);
    emit shapeChanged(change);
}
