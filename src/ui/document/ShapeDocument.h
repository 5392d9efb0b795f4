#pragma once

#include "model/ChordShape.h"
#include "model/ShapeView.h"

#include <QObject>
#include <QString>

#include <string>

// The attributes of a shape the window lets the user edit beside its marks.
struct ShapeAttributes {
    std::string chordName;
    std::string baseNote;  // the stored base note's name ("" for none)
    int difficulty = 0;    // 0 easy .. 2 advanced
    bool moveable = false;
    bool isScale = false;

    bool operator==(const ShapeAttributes&) const = default;
};

// The shape on view and what goes with it: the chord file it came from, whether it has changes
// not yet saved and whether it is being edited. Every change goes through here, so that the
// displayed view is computed once per change and every part of the window is told the same way.
// It asks nothing and shows nothing: questions (the save prompt) and errors belong to the window.
class CShapeDocument : public QObject {
    Q_OBJECT

public:
    // What a change touched, so that a view showing the edit as it is typed need not be refilled.
    enum class Change {
        Replaced,    // a new, opened, moved or found shape: every view is filled again
        Cells,       // a mark or a tuning cell typed in the grid
        Attributes,  // a field of the shape's attributes
    };
    Q_ENUM(Change)

    explicit CShapeDocument(QObject* parent = nullptr);

    const CChordShape& Shape() const { return m_Shape; }
    // The shape as displayed, computed once per change.
    const ShapeView& View() const { return m_View; }
    // The chord file on view; empty for a shape that has none yet.
    const QString& FilePath() const { return m_strFilePath; }
    bool IsModified() const { return m_bModified; }
    bool IsEditing() const { return m_bEditing; }
    ShapeAttributes Attributes() const;

    // How files are read and written: the charset of text cells and the binary or XML form.
    void SetFileOptions(int charset, bool saveBinary);

    // An empty shape without a file, unmodified; its instrument and tuning stay.
    void New();
    // An empty shape of that instrument without a file, unmodified, tuned as given.
    void New(const Instrument& instrument, const StringPitches& tuning);
    // Reads a chord file, shown moved to baseNote when one is given (0..11). A file that neither
    // reader accepts leaves the shape, the file and the flags as they were: false.
    bool Open(const QString& path, int baseNote = -1);
    // Writes the shape, opening at tabPos, to path, which becomes its file; false when it could
    // not be written (the changes then stay marked unsaved). The saved shape is shown at its own
    // base note.
    bool Save(const QString& path, int tabPos);
    // A shape with no file behind it (a voicing from the finder), unmodified: Save asks for one.
    void ShowUnsaved(const CChordShape& shape);
    // The shape on view was written elsewhere under chordName: path becomes its file.
    void AdoptFile(const QString& path, const std::string& chordName);

    // The user's edits; each marks the shape modified.
    void SetMark(int string, int fret, const std::string& text);
    void SetTuning(int string, const std::string& text);
    void SetAttributes(const ShapeAttributes& attributes);
    // An edit that left the marks as they were (cleared cells that were empty) still counts.
    void NoteEdit();
    // The user let the changes go (a "No" at the save prompt).
    void DiscardChanges();

    void SetEditing(bool editing);

signals:
    void shapeChanged(CShapeDocument::Change change);
    void fileChanged(const QString& path);
    void modifiedChanged(bool modified);
    void editingChanged(bool editing);

private:
    void SetModified(bool modified);
    // What every New does once the shape is emptied.
    void MadeNew();
    void SetFilePath(const QString& path);
    // Computes the view again and tells the views.
    void Changed(Change change);

    CChordShape m_Shape;
    ShapeView m_View;
    QString m_strFilePath;
    int m_nCharset = 0;
    bool m_bSaveBinary = false;
    bool m_bModified = false;
    bool m_bEditing = false;
};
