#pragma once

#include "ui/controls/ControlPlacer.h"
#include "ui/views/FretboardGrid.h"

#include <QObject>
#include <QString>

class CCommandBindings;
class CShapeDocument;
class CViewState;
class QLabel;
class QLineEdit;
struct ViewStateValue;

// The fretboard: the grid of cells, tuning and fret numbers (CFretboardGrid), with the tab
// position's caption and edit box above its first column. It follows the document and the view
// state itself: whatever changes the shape, the edit mode or the view, the grid is filled again
// from the one ShapeView of the document. The user's edits go back the same way: typed cells and
// tuning to the document, a typed or stepped tab position to the view state.
//
// Its controls stand among the window's others in the client area (the grid spans its width,
// the attribute fields under it), so the view places them through the window's placer and
// registers them under their numbers (resources/ControlIds.h); the window only stacks them and
// fits its size to what the view announces.
class CFretboardView : public QObject {
    Q_OBJECT

public:
    using Placer = CControlPlacer::Place;

    CFretboardView(QWidget* client, const Placer& place, const CFretboardGrid::ToPixels& toPixels,
                   const CFretboardGrid::Registrar& registrar, CShapeDocument& document, CViewState& viewState);

    CFretboardGrid& Grid() const { return *m_pGrid; }
    // Made with the grid, the tab position must stand above what the window makes after it
    // (the attribute fields spanning the white frame).
    void RaiseTabPosition();
    void ApplyTexts(const QString& tabPosCaption, const QString& tabBackTip, const QString& tabForwardTip);

    // While held (the window's start-up), the columns are laid out but the cells stay unfilled:
    // the first shape and mode come in several steps, and the cells are filled once, on release.
    void Hold(bool held);
    // Lays out the columns the view state asks for, with the cells filled unless held.
    void ShowColumns();
    // Fills the cells from the shape's view at the tab position; nothing while held.
    void Fill();

    // Clear string and Clear tab (edit mode only) and Refresh.
    void BindCommands(CCommandBindings& commands);

signals:
    // The user typed a tuning: it is the one worked in from now on.
    void tuningTyped();
    // A shape with another string count was put on view: the grid has its rows, the window must
    // make room for them.
    void stringCountChanged();
    // Other columns or a mirrored view were laid out: the fret area may need another width.
    void columnsChanged();
    // Refresh filled the grid again; what else derives from the shape may follow.
    void refreshed();

private:
    void OnShapeReplaced();
    void OnViewChanged(const ViewStateValue& before);
    void OnTabPosTyped();
    void ShowTabPosText();
    // Clearing cells that were already empty is still an edit of the grid.
    void Clear(bool (CFretboardGrid::*clear)(bool& changed));

    CShapeDocument& m_Document;
    CViewState& m_ViewState;
    CFretboardGrid* m_pGrid = nullptr;
    QLabel* m_LBLTabPos = nullptr;
    QLineEdit* m_EDTTabPos = nullptr;
    bool m_bHeld = false;
    // Set while the view itself changes the grid or the view state, whose echoes it ignores.
    bool m_bFilling = false;
};
