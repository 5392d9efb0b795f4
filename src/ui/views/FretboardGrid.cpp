/*
 * Builds the fretboard grid's controls once for the largest instrument and the widest column
 * count, then shows only the rows and columns in use. Each control's dialog-unit rectangle is kept
 * in m_DrawnUnits. Relayout converts these to pixel rectangles in m_DrawnRect, and Arrange places
 * every control from its pixel rectangle, moving rows when flipped and mirroring across the width
 * when left-handed. Show fills tuning and cells from a ShapeView with m_bFilling set, so the
 * resulting textChanged signals are not reported as user edits. User edits leave as markEdited and
 * tuningEdited, with the grid's appended note names stripped.
 */
#include "ui/views/FretboardGrid.h"

#include "model/NoteSpelling.h"

#include "resources/MainTemplate.h"
#include "ui/controls/Utf8Text.h"
#include "ui/controls/ColorStatic.h"
#include "ui/controls/ControlPlacer.h"
#include "ui/controls/ShadeButtonST.h"
#include "ui/controls/EtchedLine.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <vector>

CFretboardGrid::CFretboardGrid(QWidget* client, const ToPixels& toPixels, const Registrar& registrar)
    : QWidget(client), m_ToPixels(toPixels)
{
    using namespace MainTemplate;
    // Each control's drawn rectangle; Relayout turns them into places.
    const auto place = [&](QWidget* control, const DluRect& rect, int id) {
        // The place lambda only records the rectangle and never sets geometry; Relayout and
        // Arrange do that.
        m_DrawnUnits.insert(control, QRect(rect.x, rect.y, rect.cx, rect.cy));
        registrar(control, id);
        return control;
    };
    const auto label = [&](const DluRect& rect, int id) {
        auto* result = new QLabel(this);
        result->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Labels made here go through the same recording as those the placer makes.
        place(result, rect, id);
        return result;
    };
    const CControlPlacer placer(this, place);
    const auto edit = [&](const DluRect& rect, int id, Qt::Alignment alignment) { return placer.Edit(rect, id, alignment); };
    const auto button = [&](const DluRect& rect, int id) { return placer.Button(rect, id); };

    for (int i = 0; i < kFretLabelCount; ++i)
        m_LBLFret[static_cast<size_t>(i)] = label(MainTemplate::FretLabel(i), IDC_LBLFretFirst + i);
    m_BTNTabBack = button(kTabBack, IDC_BTNTabBack);
    m_BTNTabForward = button(kTabForward, IDC_BTNTabForward);
    // Every row an instrument can have is made once; SetStringCount shows the rows in use.
    for (int k = 0; k < kMaxStringCount; ++k) {
        place(m_STCStringLine[static_cast<size_t>(k)] = new CEtchedLine(Qt::Horizontal, this),
              MainTemplate::StringLine(k), StringLineId(k));
        // The string lines join their row in m_RowOf, so FitHeight leaves out lines of rows past
        // the string count.
        m_RowOf.insert(m_STCStringLine[static_cast<size_t>(k)], k);
    }
    // Fret lines, fret numbers and arrows have no row in m_RowOf, so RowOf gives -1 and FitHeight
    // always counts them.
    for (int k = 0; k < kFretLineCount; ++k)
        place(m_STCFretLine[static_cast<size_t>(k)] = new CEtchedLine(Qt::Vertical, this), MainTemplate::FretLine(k),
              IDC_STCFretLineFirst + k);
    for (int s = 0; s < kMaxStringCount; ++s) {
        const auto si = static_cast<size_t>(s);
        // The captions are the open strings' notes, filled in by Show.
        m_LBLString[si] = label(MainTemplate::StringName(s), StringLabelId(s));
        m_EDTTuning[si] = edit(MainTemplate::TuningEdit(s), TuningEditId(s), Qt::AlignLeft);
        m_RowOf.insert(m_LBLString[si], s);
        m_RowOf.insert(m_EDTTuning[si], s);
        connect(m_EDTTuning[si], &QLineEdit::textChanged, this, [this, s](const QString& text) {
            // Text set by Show arrives while m_bFilling is true and is not reported.
            if (!m_bFilling)
                emit tuningEdited(s, text);
        });
        for (int c = 0; c < kMaxVisibleTabs; ++c) {
            const auto ci = static_cast<size_t>(c);
            m_EDTCell[si][ci] = edit(MainTemplate::CellEdit(s, c), CellEditId(s, c), Qt::AlignHCenter);
            connect(m_EDTCell[si][ci], &QLineEdit::textChanged, this, [this, s, c] { OnCellEdited(s, c); });
            m_LBLCell[si][ci] = new CColorStatic(this);
            m_LBLCell[si][ci]->setAlignment(Qt::AlignCenter);
            place(m_LBLCell[si][ci], MainTemplate::CellLabel(s, c), CellLabelId(s, c));
            m_RowOf.insert(m_EDTCell[si][ci], s);
            m_RowOf.insert(m_LBLCell[si][ci], s);
        }
    }
    connect(m_BTNTabBack, &QPushButton::clicked, this, [this] {
        // The arrows only ask for a new position; the grid moves once the window calls Show or
        // ShowColumns. Back stops at fret 0.
        if (m_nTabPos > 0)
            emit tabPosChanged(m_nTabPos - 1);
    });
    connect(m_BTNTabForward, &QPushButton::clicked, this, [this] {
        // Forward stops once the last visible column reaches the last fret, the same bound
        // SetColumns clamps to.
        if (m_nTabPos < kFretCount - m_nVisibleFrets)
            emit tabPosChanged(m_nTabPos + 1);
    });

    // Relayout must run first: Drawn, used by FitHeight and Arrange, reads the pixel rectangles it
    // records.
    Relayout();
    // All root flags are still false here, so every label gets the plain text colour.
    SetCellColours(m_crCellBack, m_crCellText, m_crCellPlaying);
    // A guitar until a shape says otherwise.
    SetStringCount(kStringCount);
}

void CFretboardGrid::Relayout()
{
    using namespace MainTemplate;
    // The grid starts at the top of the tab arrows, its highest controls.
    const int top = m_ToPixels(kTabBack).top();
    // Each rectangle is shifted up by the arrows' top, so the grid's own y = 0 sits at that top.
    // The grid itself is then placed at y = top, which keeps every control at its drawn client
    // position.
    for (auto it = m_DrawnUnits.cbegin(); it != m_DrawnUnits.cend(); ++it) {
        const QRect& units = it.value();
        const QRect drawn = m_ToPixels(DluRect{units.x(), units.y(), units.width(), units.height()}).translated(0, -top);
        m_DrawnRect.insert(it.key(), drawn);
    }
    // Fret-area controls belong to the grid's parent, so their present geometry is kept as their
    // drawn place instead of being converted.
    for (QWidget* control : m_FretAreaControls)
        m_DrawnRect.insert(control, control->geometry());
    // The height is kept for now; FitHeight sets it from the rows in use.
    setGeometry(0, top, m_ToPixels(kDialog).width(), height());
    FitHeight();
}

void CFretboardGrid::FitHeight()
{
    // The grid reaches down to the lowest control of the rows in use.
    QRect bounds;
    for (auto it = m_DrawnUnits.cbegin(); it != m_DrawnUnits.cend(); ++it) {
        // Controls with row -1 always count; rows past the string count do not.
        if (RowOf(it.key()) < m_nStringCount)
            bounds |= Drawn(it.key());
    }
    // bottom() is inclusive, hence +1.
    resize(width(), bounds.bottom() + 1);
    Arrange();
}

void CFretboardGrid::SetStringCount(int strings)
{
    // A count outside kMinStringCount..kMaxStringCount is clamped to the nearest bound.
    m_nStringCount = std::clamp(strings, kMinStringCount, kMaxStringCount);
    FitHeight();
    OrderTabs();
    // Re-applying the current mode shows or hides the controls of rows that came into use or left
    // it.
    SetEditMode(m_bEditMode);
}

int CFretboardGrid::ExtraHeight() const
{
    const auto lastRow = static_cast<size_t>(m_nStringCount - 1);
    // This is how far the last row in use lies below row kStringCount - 1. With fewer strings the
    // value is negative, and the max below turns it into 0.
    const int below = Drawn(m_STCStringLine[lastRow]).top() - Drawn(m_STCStringLine[kStringCount - 1]).top();
    return std::max(0, below);
}

QLineEdit* CFretboardGrid::CellEdit(int string, int column) const
{
    return m_EDTCell[static_cast<size_t>(string)][static_cast<size_t>(column)];
}

CColorStatic* CFretboardGrid::CellLabel(int string, int column) const
{
    return m_LBLCell[static_cast<size_t>(string)][static_cast<size_t>(column)];
}

void CFretboardGrid::Show(const ShapeView& view, int tabPos, int visibleFrets, ShapeView::NoteLabel label,
                          const NoteDisplay& display)
{
    // Tab position and column count are clamped before any cell is filled, so cells and fret
    // numbers use the same range.
    SetColumns(tabPos, visibleFrets);
    // Stays set until the end, so every setText below skips the tuningEdited and markEdited
    // signals.
    m_bFilling = true;
    for (int s = 0; s < kMaxStringCount; ++s) {
        const auto si = static_cast<size_t>(s);
        if (s >= m_nStringCount) {
            // Root flags of unused rows are cleared, so IsRootShown and SetCellColours see no
            // stale roots.
            m_bRootShown[si].fill(false);
            continue;
        }
        const QString tuning = FromUtf8(view.TuningName(s));
        // The caption is spelled as every other note on screen; the edit field keeps the name a
        // file stores.
        m_LBLString[si]->setText(FromUtf8(RespelledLeadingNote(view.TuningName(s), display.spelling)));
        m_EDTTuning[si]->setText(tuning);
        for (int c = 0; c < kMaxVisibleTabs; ++c) {
            const auto ci = static_cast<size_t>(c);
            QLineEdit* edit = m_EDTCell[si][ci];
            CColorStatic* cellLabel = m_LBLCell[si][ci];
            // Columns past the visible count are hidden and lose their root flag.
            if (c >= m_nVisibleFrets) {
                m_bRootShown[si][ci] = false;
                edit->hide();
                cellLabel->hide();
                continue;
            }
            const int fret = m_nTabPos + c;
            const ShapeView::Cell& cell = view.At(s, fret);
            const QString mark = FromUtf8(cell.mark);
            const QString shown = FromUtf8(view.CellText(s, fret, label, display));
            const bool root = label == ShapeView::NoteLabel::Interval && view.IsRootCell(s, fret, display);
            m_bRootShown[si][ci] = root;
            cellLabel->SetForegroundColor(root ? m_crRootText : m_crCellText);
            QPalette palette = edit->palette();
            // A non-root edit returns to the application's default text colour for line edits.
            palette.setColor(QPalette::Text, root ? m_crRootText : QApplication::palette(edit).color(QPalette::Text));
            edit->setPalette(palette);
            // The cell text begins with the mark, so what follows it is the note name the grid
            // added. For example, mark "1" shown as "1 D" leaves " D"; with no name shown, nothing
            // is left.
            m_strAppendedNote[si][ci] = shown.mid(mark.size());
            edit->setText(shown);
            cellLabel->setText(shown);
            edit->setFont(cell.baseNote ? m_fontBold : m_fontNormal);
            cellLabel->setFont(cell.baseNote ? m_fontBold : m_fontNormal);
            edit->setVisible(m_bEditMode);
            // Resetting the background clears any sounding colour left from ColourCell.
            if (!m_bEditMode)
                cellLabel->SetBackgroundColor(m_crCellBack);
            // In browse mode, a cell with no mark shows no label.
            cellLabel->setVisible(!m_bEditMode && !mark.isEmpty());
        }
    }
    ArrangeColumns();
    m_bFilling = false;
}

void CFretboardGrid::ShowColumns(int tabPos, int visibleFrets)
{
    SetColumns(tabPos, visibleFrets);
    ArrangeColumns();
}

void CFretboardGrid::SetColumns(int tabPos, int visibleFrets)
{
    m_nVisibleFrets = std::clamp(visibleFrets, kMinVisibleTabs, kMaxVisibleTabs);
    // The upper bound depends on the clamped column count, so the order matters: with 6 columns,
    // the tab position is at most kFretCount - 6.
    m_nTabPos = std::clamp(tabPos, 0, kFretCount - m_nVisibleFrets);
}

void CFretboardGrid::ArrangeColumns()
{
    // Column 0 has no fret number: the window's tab position edit stands above it.
    for (int i = 0; i < kFretLabelCount; ++i) {
        QLabel* fretLabel = m_LBLFret[static_cast<size_t>(i)];
        // Label i stands over column i + 1 and reads fret tabPos + 1 + i. With tab position 3 and
        // 6 columns, labels 0..4 read 4..8; the rest are hidden.
        const bool visible = i <= m_nVisibleFrets - 2;
        if (visible)
            fretLabel->setText(QString::number(m_nTabPos + 1 + i));
        fretLabel->setVisible(visible);
    }
    Arrange();
    update();
}

void CFretboardGrid::Arrange()
{
    for (int k = 2; k < kFretLineCount; ++k)
        m_STCFretLine[static_cast<size_t>(k)]->setVisible(k <= m_nVisibleFrets);
    // The right-handed drawing first: the string lines reach 30 pixels past the last visible fret
    // line, and the arrows follow it.
    const QRect last = Drawn(m_STCFretLine[static_cast<size_t>(m_nVisibleFrets)]);
    QRect back = Drawn(m_BTNTabBack);
    // Back goes 5 pixels right of the last visible fret line, and forward 5 pixels past back;
    // right() + 1 is the first pixel after a rectangle.
    back.moveLeft(last.left() + 5);
    QRect forward = Drawn(m_BTNTabForward);
    forward.moveLeft(back.right() + 1 + 5);
    // The extent is taken before mirroring, as the right-handed width.
    m_nRightEdge = forward.right() + 1;

    // Then the view: flipped, each string's controls take the row of the string opposite it;
    // left-handed, every rectangle is mirrored across the grid's width.
    const auto put = [this](QWidget* control, QRect rect, const QWidget* rowOf = nullptr) {
        // When a row control is given, the rectangle takes that control's drawn top; this is how
        // flipping swaps rows. Mirroring is then applied by InView.
        if (rowOf != nullptr)
            rect.moveTop(Drawn(rowOf).top());
        control->setGeometry(InView(rect));
    };
    for (int s = 0; s < kMaxStringCount; ++s) {
        const auto si = static_cast<size_t>(s);
        m_STCStringLine[si]->setVisible(s < m_nStringCount);
        // Only the string lines are hidden here; the other controls of unused rows are hidden by
        // SetEditMode.
        if (s >= m_nStringCount)
            continue;
        // Flipped, string s takes the drawn row of string count - 1 - s. For example, with 6
        // strings, string 0 takes row 5.
        const auto row = static_cast<size_t>(m_bFlipped ? m_nStringCount - 1 - s : s);
        QRect line = Drawn(m_STCStringLine[si]);
        // Each string line stretches from its drawn left edge to 30 pixels past the last visible
        // fret line.
        line.setWidth(last.left() - line.left() + 30);
        put(m_STCStringLine[si], line, m_STCStringLine[row]);
        put(m_LBLString[si], Drawn(m_LBLString[si]), m_LBLString[row]);
        put(m_EDTTuning[si], Drawn(m_EDTTuning[si]), m_EDTTuning[row]);
        // Mirrored, the string names read towards the nut.
        m_EDTTuning[si]->setAlignment((m_bLeftHanded ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        for (size_t c = 0; c < static_cast<size_t>(kMaxVisibleTabs); ++c) {
            put(m_EDTCell[si][c], Drawn(m_EDTCell[si][c]), m_EDTCell[row][c]);
            put(m_LBLCell[si][c], Drawn(m_LBLCell[si][c]), m_LBLCell[row][c]);
        }
    }
    for (QLabel* label : m_LBLFret)
        put(label, Drawn(label));
    // The frets start on the top string's line rather than just below it: the drawn gap is one
    // dialog unit, which at 1.5x leaves a visible step between the frets and the top string.
    const int topString = Drawn(m_STCStringLine[0]).top();
    // The frets end on the last string's line, wherever the instrument's last row stands.
    const int lastString = Drawn(m_STCStringLine[static_cast<size_t>(m_nStringCount - 1)]).top()
                           - Drawn(m_STCStringLine[kStringCount - 1]).top();
    for (CEtchedLine* line : m_STCFretLine) {
        QRect rect = Drawn(line);
        rect.setTop(std::min(rect.top(), topString));
        // The fret lines' drawn bottom belongs to the six-string drawing; adding the last row's
        // offset lengthens them for more strings and shortens them for fewer.
        rect.setBottom(rect.bottom() + lastString);
        put(line, rect);
    }
    put(m_BTNTabBack, back);
    put(m_BTNTabForward, forward);
    for (QWidget* control : m_FretAreaControls)
        put(control, Drawn(control));
}

void CFretboardGrid::AddToFretArea(QWidget* control)
{
    // The present geometry becomes the drawn place, and Arrange then mirrors it when left-handed.
    m_DrawnRect.insert(control, control->geometry());
    m_FretAreaControls.push_back(control);
    Arrange();
}

QRect CFretboardGrid::InView(const QRect& drawn) const
{
    if (!m_bLeftHanded)
        return drawn;
    // The rectangle is mirrored across the grid's width. For example, width 600 with left 10 and
    // width 50 gives left 540, so the right edge lands 10 pixels from the grid's right.
    return {width() - drawn.left() - drawn.width(), drawn.top(), drawn.width(), drawn.height()};
}

void CFretboardGrid::SetWidth(int width)
{
    resize(width, height());
    // Mirrored places depend on the width, so every control is placed again.
    Arrange();
}

void CFretboardGrid::SetView(bool leftHanded, bool flipped)
{
    m_bLeftHanded = leftHanded;
    m_bFlipped = flipped;
    ApplyArrowPictures();
    Arrange();
    // Flipping reverses the row order on screen, so the Tab order is rebuilt.
    OrderTabs();
    update();
}

void CFretboardGrid::OrderTabs()
{
    // Tab walks a string from its name along its frets, then the string shown below it.
    QWidget* previous = nullptr;
    for (int row = 0; row < m_nStringCount; ++row) {
        // Rows are taken in screen order from the top, so when flipped the chain starts at the
        // last string.
        const auto si = static_cast<size_t>(m_bFlipped ? m_nStringCount - 1 - row : row);
        std::vector<QWidget*> line {m_EDTTuning[si]};
        // All kMaxVisibleTabs cells of the row join the chain, including hidden ones.
        line.insert(line.end(), m_EDTCell[si].begin(), m_EDTCell[si].end());
        for (QWidget* control : line) {
            if (previous != nullptr)
                setTabOrder(previous, control);
            previous = control;
        }
    }
}

void CFretboardGrid::SetArrowPictures(const QImage& pointingLeft, const QImage& pointingRight)
{
    m_imgArrowLeft = pointingLeft;
    m_imgArrowRight = pointingRight;
    ApplyArrowPictures();
}

void CFretboardGrid::ApplyArrowPictures()
{
    // Mirrored, the back arrow stands right of the forward one, and the nut it moves towards is
    // on the right: both pictures keep pointing where their button goes.
    const QImage& back = m_bLeftHanded ? m_imgArrowRight : m_imgArrowLeft;
    const QImage& forward = m_bLeftHanded ? m_imgArrowLeft : m_imgArrowRight;
    // Before SetArrowPictures has run, both images are null and the buttons are left unchanged;
    // this is the case when SetView is called first.
    if (!back.isNull())
        m_BTNTabBack->SetPictures(back, QColor(Qt::white), QImage(), QColor(), true);
    if (!forward.isNull())
        m_BTNTabForward->SetPictures(forward, QColor(Qt::white), QImage(), QColor(), true);
}

bool CFretboardGrid::IsRootShown(int string, int column) const
{
    // A string or column outside the rows and columns in use reads as no root.
    if (string < 0 || string >= m_nStringCount || column < 0 || column >= m_nVisibleFrets)
        return false;
    return m_bRootShown[static_cast<size_t>(string)][static_cast<size_t>(column)];
}

void CFretboardGrid::SetEditMode(bool on)
{
    m_bEditMode = on;
    for (int s = 0; s < kMaxStringCount; ++s) {
        const auto si = static_cast<size_t>(s);
        const bool visibleRow = s < m_nStringCount;
        m_EDTTuning[si]->setVisible(visibleRow && on);
        m_LBLString[si]->setVisible(visibleRow && !on);
        for (int c = 0; c < kMaxVisibleTabs; ++c) {
            const auto ci = static_cast<size_t>(c);
            // Controls outside the rows in use or the visible columns stay hidden in either mode.
            const bool visibleColumn = visibleRow && c < m_nVisibleFrets;
            m_EDTCell[si][ci]->setVisible(visibleColumn && on);
            m_LBLCell[si][ci]->setVisible(visibleColumn && !on);
        }
    }
}

void CFretboardGrid::SetFonts(const QFont& normal, const QFont& bold)
{
    m_fontNormal = normal;
    // The fonts are only stored; cells take them at the next Show.
    m_fontBold = bold;
}

void CFretboardGrid::SetCellColours(QColor background, QColor text, QColor playing)
{
    m_crCellBack = background;
    m_crCellText = text;
    m_crCellPlaying = playing;
    // Every label is recoloured, hidden ones included. This resets any sounding background, and
    // the foreground follows the root flags from the last Show.
    for (size_t s = 0; s < m_LBLCell.size(); ++s) {
        for (size_t c = 0; c < m_LBLCell[s].size(); ++c) {
            m_LBLCell[s][c]->SetBackgroundColor(m_crCellBack);
            m_LBLCell[s][c]->SetForegroundColor(m_bRootShown[s][c] ? m_crRootText : m_crCellText);
        }
    }
}

void CFretboardGrid::ColourCell(int string, int fret, bool sounding)
{
    // The fret is turned into a column: at tab position 5, fret 7 is column 2, and fret 4 (column
    // -1) is ignored.
    const int column = fret - m_nTabPos;
    if (string < 0 || string >= m_nStringCount || column < 0 || column >= m_nVisibleFrets)
        return;
    CellLabel(string, column)->SetBackgroundColor(sounding ? m_crCellPlaying : m_crCellBack);
}

QString CFretboardGrid::MarkFromCellText(const QString& text, int string, int column) const
{
    // With the note names shown, a cell reads "1 D"; the name is the program's addition, not
    // part of what the user marked, so it is not stored. The name the grid appended is the one
    // taken off, even when the tuning has changed since.
    const QString& appended = m_strAppendedNote[static_cast<size_t>(string)][static_cast<size_t>(column)];
    // The grid's own name is removed only while the text still ends with it. For example, "1 D"
    // with " D" appended gives "1"; if the user typed over it, say "2", the text comes back whole.
    if (!appended.isEmpty() && text.endsWith(appended))
        return text.chopped(appended.size());
    return text;
}

void CFretboardGrid::OnCellEdited(int string, int column)
{
    // Text put in by Show is not an edit.
    if (m_bFilling)
        return;
    const QString text = CellEdit(string, column)->text();
    // The label is updated too, so browse mode shows what was typed.
    CellLabel(string, column)->setText(text);
    emit markEdited(string, m_nTabPos + column, MarkFromCellText(text, string, column));
}

bool CFretboardGrid::ClearCells(const std::vector<QLineEdit*>& cells, bool& changed)
{
    changed = false;
    for (QLineEdit* cell : cells) {
        changed = changed || !cell->text().isEmpty();
        // Each setText fires textChanged and, through OnCellEdited, sends a markEdited for that
        // cell.
        cell->setText(QString());
    }
    // Always true: the callers have already found the focused cell.
    return true;
}

bool CFretboardGrid::ClearFocusedString(bool& changed)
{
    // The focus widget is looked up in the whole window, because focus may be outside the grid.
    const QWidget* focused = window()->focusWidget();
    // Only the rows in use: the hidden rows are no strings of the shape.
    for (int s = 0; s < m_nStringCount; ++s) {
        const auto& row = m_EDTCell[static_cast<size_t>(s)];
        // Only the visible columns are searched and cleared, so focus on the tuning edit or a
        // hidden cell finds nothing.
        if (std::find(row.begin(), row.begin() + m_nVisibleFrets, focused) != row.begin() + m_nVisibleFrets)
            return ClearCells({row.begin(), row.begin() + m_nVisibleFrets}, changed);
    }
    return false;
}

bool CFretboardGrid::ClearFocusedColumn(bool& changed)
{
    const QWidget* focused = window()->focusWidget();
    // A column is built from the rows in use, and the first column holding the focused edit is
    // cleared.
    for (int c = 0; c < m_nVisibleFrets; ++c) {
        std::vector<QLineEdit*> column;
        bool found = false;
        for (int s = 0; s < m_nStringCount; ++s) {
            const auto& row = m_EDTCell[static_cast<size_t>(s)];
            column.push_back(row[static_cast<size_t>(c)]);
            found = found || column.back() == focused;
        }
        if (found)
            return ClearCells(column, changed);
    }
    return false;
}
