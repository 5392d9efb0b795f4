#pragma once

#include "model/NoteSpelling.h"
#include "resources/ControlIds.h"
#include "ui/controls/ControlPlacer.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <utility>
#include <vector>

class CChordBoxModel;
class CShadeButtonST;
class QComboBox;
class QLabel;
struct DluRect;

// The band above the fretboard that browses the chord list: the base-note buttons (C .. B and
// "All"), the chord box with its arrows and the counter. It says what the user chose as signals
// and shows what it is told; which entry is on view is the window's to decide.
//
// Its controls stand at the window's drawn layout: the band lies at the client area's origin, so
// the drawn positions are its own. They keep their numbers (resources/ControlIds.h), registered
// through the placer the window passes in.
class CChordBrowserView : public QWidget {
    Q_OBJECT

public:
    // Places a control at its drawn rectangle and registers it under its number.
    using Placer = CControlPlacer::Place;

    CChordBrowserView(QWidget* client, const Placer& place);

    // A new list: the names in the box's order and the tooltips of the user's own entries. No
    // entry is shown until ShowEntry.
    void SetNames(QStringList names, std::vector<std::pair<int, QString>> ownTooltips);
    // Shows the box's entry at row as the one on view (-1: none), with the counter.
    void ShowEntry(int row);
    // The entry shown, -1 for none.
    int ShownEntry() const { return m_nShownEntry; }
    int Count() const;
    // An empty list: the counter says so.
    void ShowEmpty();
    // A name as the list holds it (sharp names, whatever the spelling shows).
    QString RawName(int row) const;
    // The name the box shows for the entry on view ("" for none).
    QString ShownName() const;

    // The selected base-note button is tinted (index 12 is "All").
    void ShadeBaseNote(int selected);
    // The buttons, the box's notes and the tips in the spelling.
    void SetSpelling(NoteSpelling spelling);
    void ApplyTexts(const QString& baseNoteCaption, const QString& allText, const QString& listCaption,
                    const QString& backTip, const QString& forwardTip);
    void SetArrowPictures(const QImage& back, const QImage& forward);
    // Browsing would replace a shape being edited: edit mode greys the band.
    void SetBrowsingEnabled(bool enabled);
    CShadeButtonST* BaseNoteButton(int index) const { return m_pBaseNoteButtons[static_cast<size_t>(index)]; }
    // The right edge of the band's controls, in the client area.
    int ControlsRight() const;

signals:
    // A base-note button was clicked: 0 = C .. 11 = B, 12 = "All".
    void baseNoteChosen(int index);
    // The user chose the box's entry at row (from the list or by an arrow).
    void rowChosen(int row);

private:
    void ChooseStep(int step);

    QLabel* m_LBLBaseNoteFilter = nullptr;
    // Base-note buttons C .. B, then "All".
    std::array<CShadeButtonST*, kBaseNoteButtonCount> m_pBaseNoteButtons{};
    QLabel* m_LBLAvailableChord = nullptr;
    QComboBox* m_CBBAvailableChord = nullptr;
    CChordBoxModel* m_pModel = nullptr;  // what the box lists
    CShadeButtonST* m_BTNChordBack = nullptr;
    CShadeButtonST* m_BTNChordForward = nullptr;
    QLabel* m_LBLChordCount = nullptr;
    int m_nShownEntry = -1;
};
