#pragma once

#include "i18n/LanguageKeys.h"
#include "ui/controls/ControlPlacer.h"
#include "ui/controls/LanguageTextOf.h"
#include "ui/document/ShapeDocument.h"
#include "ui/document/ViewState.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class CCommandBindings;

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// The shape's attributes around the fretboard: the name and base-note row above it, and below
// it the difficulty, "moveable", "is a scale", the contained notes and the name of what the marks
// sound with a button listing its other names. Browsing shows the name and the base note as
// labels, edit mode as fields.
//
// It shows the document's shape as displayed and the view state's spelling and capo, following
// their signals itself, and hands every edit of a field to the document at once, so that Save
// writes what the fields show and leaving unsaved edits is asked about.
//
// Its controls are drawn in the window's coordinates and keep their numbers
// (resources/ControlIds.h): the placer the window passes in puts each one at its drawn place
// inside the view and registers it. The view spans the white frame; the fretboard in its middle
// is another view, stacked above this one.
class CShapeAttributesView : public QWidget {
    Q_OBJECT

public:
    using Placer = CControlPlacer::Place;

    CShapeAttributesView(QWidget* client, const Placer& place, CShapeDocument& document, const CViewState& viewState);

    // The view spans the client area's width; the contained notes reach to 15 pixels from its
    // right edge.
    void SetWidth(int width);
    // The captions, the difficulty items (left without a selection), the "sounds as" line and
    // the refusal of a typed base note, in the language given.
    void ApplyTexts(const LanguageTextOf& text);
    // A listed entry is named as the chord list names it (a moveable entry at the base note it
    // is shown at: "C (A shape)"), where the shape's own name would name where it is stored.
    void ShowListedName(const QString& name);
    // The names found for the marks, best first, in the chosen spelling, of the shape as
    // fingered (whatever capo is on); empty when nothing can be named.
    QStringList FoundNames() const;
    // Edit mode: puts a found name into the chord-name field as if the user had typed it.
    void UseFoundName(const QString& label);
    // Edit > Use found name takes the best found name.
    void BindCommands(CCommandBindings& commands);

signals:
    // Whether a found name can be taken into the chord-name field now (edit mode, a name).
    void foundNameUsable(bool usable);

private:
    void OnShapeChanged(CShapeDocument::Change change);
    void OnViewChanged(const ViewStateValue& before);
    void OnEditingChanged(bool editing);
    // The user edited a field: the document takes the fields' values.
    void OnFieldsEdited();
    void ShowFields();
    void ShowLabels();
    void ShowContainedNotes();
    void ShowFoundName();
    // Tells in the base-note field whether its typed text was refused: a text that names no
    // note leaves the stored base note as it was, and the field is marked with the reason (its
    // tooltip, shown at once) until it names one again.
    void ShowBaseNoteRefusal(bool refused, const QString& typed);
    NoteSpelling Spelling() const { return m_ViewState.Value().spelling; }

    CShapeDocument& m_Document;
    const CViewState& m_ViewState;
    // Set while the fields' own edit goes to the document: its change is shown already.
    bool m_bHandingOn = false;
    QString m_sTSoundsAs;
    QString m_sTNotANote;

    QLabel* m_LBLChordName = nullptr;
    QLineEdit* m_EDTChordName = nullptr;
    QLabel* m_LBLChordNameView = nullptr;
    QLabel* m_LBLBaseNote = nullptr;
    QLineEdit* m_EDTBaseNote = nullptr;
    QLabel* m_LBLBaseNoteView = nullptr;
    QLabel* m_LBLDifficulty = nullptr;
    QComboBox* m_CBBDifficulty = nullptr;
    QCheckBox* m_CHKMoveable = nullptr;
    QCheckBox* m_CHKIsScale = nullptr;
    QLabel* m_LBLContainedNotes = nullptr;
    QLabel* m_LBLContainedNotesList = nullptr;
    // The name of what the marks sound, with the other names in the button's menu.
    QLabel* m_LBLFoundName = nullptr;
    QToolButton* m_BTNFoundNames = nullptr;
};
