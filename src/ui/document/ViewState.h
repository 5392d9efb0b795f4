#pragma once

#include "model/NoteSpelling.h"
#include "model/ShapeView.h"
#include "resources/ControlIds.h"

#include <QObject>

class CCommandBindings;
struct CProgramSettings;

// How the shape is shown, apart from the shape itself: the labels of the marks, the spelling of
// every note, the capo, the mirrored views, how many frets are on view and where they start.
// A plain value, so that a view can compare what it last drew with what is asked now.
struct ViewStateValue {
    bool showNotes = false;      // the marks carry their note names (not kept between runs)
    bool stripedNotes = false;   // ...with octave marks, and the contained notes as pitches
    bool showIntervals = false;  // intervals from the named root instead of note names
    NoteSpelling spelling = NoteSpelling::Sharps;
    int capo = 0;                // the capo's fret, 0 for none
    bool leftHanded = false;
    bool flipped = false;
    int visibleFrets = kMinVisibleTabs;
    int tabPos = 0;              // the first fret column on view

    bool operator==(const ViewStateValue&) const = default;

    // What a marked cell adds to its mark: intervals take the place of note names; where
    // nothing is named the notes stay.
    ShapeView::NoteLabel NoteLabel() const;
    // The last first column that still shows visibleFrets columns of the neck.
    int LastTabPos() const { return kFretCount - visibleFrets; }
};

// The view state of the window, announced as one change: every view redraws from the value.
// Values from outside (a settings file edited by hand, a typed tab position) are brought into
// range here, once.
class CViewState : public QObject {
    Q_OBJECT

public:
    explicit CViewState(QObject* parent = nullptr);

    const ViewStateValue& Value() const { return m_Value; }
    // Takes a whole value; changed is emitted once when anything differs.
    void Set(ViewStateValue value);
    // A tab position off the neck for the frets on view is read as 0.
    void SetTabPos(int pos);

    // The View menu's commands that change the view state, with the marks that show it: show
    // notes, striped notes, intervals, left-handed, flipped strings, the spellings and the capo.
    void BindCommands(CCommandBindings& commands);

    // The choices the settings file keeps; the tab position and "show notes" are this run's.
    void TakeSettings(const CProgramSettings& settings);
    void StoreSettings(CProgramSettings& settings) const;

signals:
    void changed(const ViewStateValue& before);

private:
    ViewStateValue m_Value;
};

Q_DECLARE_METATYPE(ViewStateValue)
