#pragma once

#include "model/ShapeView.h"
#include "resources/ControlIds.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class CColorStatic;
class CEtchedLine;
class CShadeButtonST;
class QLabel;
class QLineEdit;
struct DluRect;

// The fretboard view's grid: the open-string names and tuning edits, one edit and one
// label per string and visible fret, the fret numbers, the string and fret lines and the two tab
// arrows. It shows one ShapeView from a tab position over a number of visible frets in one call,
// so the fret numbers, the cells and their labels always describe the same frets.
//
// What the user does is reported as signals; the window decides what it means for the shape.
// The controls keep the numbers the window has always given them (resources/ControlIds.h), and
// are registered under them through the function the window passes in, so that looking a control
// up by number and the window's accelerators keep working.
//
// The controls stand at the window's drawn layout, in the window's client coordinates: the grid
// spans the client area's full width from the top of the fret numbers to the bottom of the fret
// lines, so only its vertical offset differs from the drawn positions.
//
// Two views change where the controls stand, never what they mean: left-handed mirrors the fret
// area across the grid's width (nut and string names on the right, frets counting leftwards),
// flipped puts the last string (a guitar's low E) on top. Every control keeps its string, fret and number, so
// editing, colouring and everything the window reads from the grid work the same in each view.
class CFretboardGrid : public QWidget {
    Q_OBJECT

public:
    using Registrar = std::function<void(QWidget* control, int id)>;
    using ToPixels = std::function<QRect(const DluRect& rect)>;

    CFretboardGrid(QWidget* client, const ToPixels& toPixels, const Registrar& registrar);

    // Shows `view` from fret `tabPos` over `visibleFrets` columns (3..12): cell texts with the
    // note label asked for (names as `display` shows them), bold base-note cells, fret numbers,
    // tuning, lines and arrows. With interval labels the cells sounding the root stand out in
    // their own colour.
    void Show(const ShapeView& view, int tabPos, int visibleFrets, ShapeView::NoteLabel label,
              const NoteDisplay& display = {});
    // Lays out the columns from fret `tabPos` over `visibleFrets` (fret numbers, lines, arrows)
    // without filling the cells: start-up places the window before the shape it first shows is
    // there, and fills the cells once, when it is.
    void ShowColumns(int tabPos, int visibleFrets);
    // Whether a visible cell is shown as the root (interval labels only).
    bool IsRootShown(int string, int column) const;
    // Edit mode shows the edits, browse mode the labels.
    void SetEditMode(bool on);
    void SetFonts(const QFont& normal, const QFont& bold);
    void SetCellColours(QColor background, QColor text, QColor playing);
    QColor CellBackColour() const { return m_crCellBack; }
    QColor CellTextColour() const { return m_crCellText; }
    QColor CellPlayingColour() const { return m_crCellPlaying; }
    // The tab arrows' pictures. The arrow pointing towards the nut moves the tab position
    // towards it, so the left-handed view swaps the pictures along with the buttons' places.
    void SetArrowPictures(const QImage& pointingLeft, const QImage& pointingRight);
    // The instrument's strings (4..8) take the first rows; the controls of the rows past them are
    // hidden. Rows past the sixth stand below the six-string drawing, so that the guitar keeps
    // its place.
    void SetStringCount(int strings);
    int StringCount() const { return m_nStringCount; }
    // How far the rows past the sixth reach below the six-string drawing, in pixels (0 up to six
    // strings): the window moves what stands below the grid down by as much.
    int ExtraHeight() const;
    // Left-handed: the fret area mirrored; flipped: the last string on top.
    void SetView(bool leftHanded, bool flipped);
    bool IsLeftHanded() const { return m_bLeftHanded; }
    bool IsFlipped() const { return m_bFlipped; }
    // A control of the window that belongs to the fret area (the tab position above the first
    // column): from its present place, it is mirrored along with the grid. It must share the
    // grid's parent, whose coordinates differ from the grid's only vertically.
    void AddToFretArea(QWidget* control);
    // Colours the label of a sounding cell; frets outside the visible columns are ignored.
    void ColourCell(int string, int fret, bool sounding);

    // Empties the visible cells of the string or the column whose edit has the focus; false when
    // no cell edit has it. `changed` tells whether any cell held text.
    bool ClearFocusedString(bool& changed);
    bool ClearFocusedColumn(bool& changed);

    int TabPos() const { return m_nTabPos; }
    int VisibleFrets() const { return m_nVisibleFrets; }
    // The width the fret area needs: the right edge of its rightmost control (the forward arrow)
    // in the right-handed drawing. The left-handed view uses the same width from the right.
    int RightEdge() const { return m_nRightEdge; }
    // The grid spans the client area's width; the left-handed view mirrors across it.
    void SetWidth(int width);
    // Takes every control's drawn place again through the pixel conversion (the window's font
    // changed); the fret-area controls the window added keep their present, drawn places.
    void Relayout();

    // The controls, for the window's texts and pictures.
    QLineEdit* CellEdit(int string, int column) const;
    CColorStatic* CellLabel(int string, int column) const;
    QLabel* FretLabel(int index) const { return m_LBLFret[static_cast<size_t>(index)]; }
    QLineEdit* TuningEdit(int string) const { return m_EDTTuning[static_cast<size_t>(string)]; }
    QLabel* StringLabel(int string) const { return m_LBLString[static_cast<size_t>(string)]; }
    CEtchedLine* FretLine(int index) const { return m_STCFretLine[static_cast<size_t>(index)]; }
    CEtchedLine* StringLine(int index) const { return m_STCStringLine[static_cast<size_t>(index)]; }
    CShadeButtonST* TabBack() const { return m_BTNTabBack; }
    CShadeButtonST* TabForward() const { return m_BTNTabForward; }

signals:
    // The user typed into a cell: the mark as typed, without the note name the grid added.
    void markEdited(int string, int fret, const QString& text);
    void tuningEdited(int string, const QString& text);
    // An arrow asks for another tab position.
    void tabPosChanged(int pos);

private:
    void SetColumns(int tabPos, int visibleFrets);
    // The fret numbers of the columns on view, then every control in its place.
    void ArrangeColumns();
    void Arrange();
    void FitHeight();
    void OrderTabs();
    // The row a control of the grid belongs to; -1 for the fret numbers, fret lines and arrows.
    int RowOf(const QWidget* control) const { return m_RowOf.value(control, -1); }
    void ApplyArrowPictures();
    // Where a rectangle of the right-handed drawing stands in the view shown.
    QRect InView(const QRect& drawn) const;
    // The control's rectangle in the drawn layout, before any view moved it.
    QRect Drawn(const QWidget* control) const { return m_DrawnRect.value(control); }
    void OnCellEdited(int string, int column);
    QString MarkFromCellText(const QString& text, int string, int column) const;
    bool ClearCells(const std::vector<QLineEdit*>& cells, bool& changed);

    std::array<QLabel*, kMaxStringCount> m_LBLString {};
    std::array<QLineEdit*, kMaxStringCount> m_EDTTuning {};
    std::array<std::array<QLineEdit*, kMaxVisibleTabs>, kMaxStringCount> m_EDTCell {};
    std::array<std::array<CColorStatic*, kMaxVisibleTabs>, kMaxStringCount> m_LBLCell {};
    std::array<QLabel*, kFretLabelCount> m_LBLFret {};
    std::array<CEtchedLine*, kFretLineCount> m_STCFretLine {};
    std::array<CEtchedLine*, kMaxStringCount> m_STCStringLine {};
    CShadeButtonST* m_BTNTabBack = nullptr;
    CShadeButtonST* m_BTNTabForward = nullptr;
    // The note name the grid appended to each cell's mark (" D"), empty when it appended none.
    std::array<std::array<QString, kMaxVisibleTabs>, kMaxStringCount> m_strAppendedNote;

    QHash<const QWidget*, QRect> m_DrawnRect;
    QHash<const QWidget*, int> m_RowOf;
    int m_nStringCount = kStringCount;
    // The grid's own controls' drawn rectangles in dialog units (x, y, width, height).
    QHash<QWidget*, QRect> m_DrawnUnits;
    ToPixels m_ToPixels;
    std::vector<QWidget*> m_FretAreaControls;
    QImage m_imgArrowLeft;
    QImage m_imgArrowRight;
    bool m_bLeftHanded = false;
    bool m_bFlipped = false;
    int m_nRightEdge = 0;
    int m_nTabPos = 0;
    int m_nVisibleFrets = 6;
    bool m_bEditMode = false;
    bool m_bFilling = false;
    QFont m_fontNormal;
    QFont m_fontBold;
    QColor m_crCellBack {210, 230, 255};
    QColor m_crCellText {0, 0, 80};
    QColor m_crCellPlaying {255, 230, 210};
    QColor m_crRootText {190, 0, 0};
    std::array<std::array<bool, kMaxVisibleTabs>, kMaxStringCount> m_bRootShown {};
};
