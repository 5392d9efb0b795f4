#include "ui/main/QuorvelDlg.h"

#include "model/ShapeView.h"
#include "resources/CommandIds.h"
#include "util/DecimalText.h"

#include <QCheckBox>
#include <QComboBox>
#include "ui/controls/ColorStatic.h"
#include "ui/controls/ShadeButtonST.h"
#include "ui/main/EtchedLine.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <string>

namespace {

std::string ToUtf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The tab position edit is read as the C library reads numbers: "7 " and "7x" are 7.
int ReadInt(const QLineEdit* edit)
{
    return ParseLeadingInt(ToUtf8(edit->text()));
}

} // namespace

void CQuorvelDlg::ConnectGrid()
{
    for (int s = 0; s < kStringCount; ++s) {
        const auto si = static_cast<size_t>(s);
        connect(m_EDTTuning[si], &QLineEdit::textChanged, this, [this] { OnEnChangeTuning(); });
        for (QLineEdit* cell : m_EDTCell[si])
            connect(cell, &QLineEdit::textChanged, this, [this] { OnEnChangeCell(); });
    }
    connect(m_EDTTabPos, &QLineEdit::textChanged, this, [this] { OnEnChangeTabPos(); });
    connect(m_BTNTabBack, &QPushButton::clicked, this, [this] { OnTabBack(); });
    connect(m_BTNTabForward, &QPushButton::clicked, this, [this] { OnTabForward(); });
    connect(m_CHKMoveable, &QCheckBox::clicked, this, [this] { OnClickMoveable(); });
    connect(m_BTNOptions, &QPushButton::clicked, this, [this] { OnCommand(ID_MEN_OPTIONS); });
}

void CQuorvelDlg::UpdateGrid()
{
    if (m_bUpdating)
        return;
    m_bUpdating = true;

    const int tabPos = GetTabPos();
    const bool showNotes = IsCommandChecked(ID_MEN_NOTES);
    const bool striped = IsCommandChecked(ID_MEN_NOTESSTRIPED);
    const ShapeView::NoteLabel noteLabel = !showNotes ? ShapeView::NoteLabel::None
                                           : striped  ? ShapeView::NoteLabel::Pitch
                                                      : ShapeView::NoteLabel::Note;
    const ShapeView view(m_Shape);
    for (int s = 0; s < kStringCount; ++s) {
        const auto si = static_cast<size_t>(s);
        const QString tuning = FromUtf8(view.TuningName(s));
        m_LBLString[si]->setText(tuning);
        m_EDTTuning[si]->setText(tuning);
        for (int c = 0; c < VisibleTabs(); ++c) {
            const auto ci = static_cast<size_t>(c);
            const int fret = tabPos + c;
            QLineEdit* edit = m_EDTCell[si][ci];
            CColorStatic* label = m_LBLCell[si][ci];
            const ShapeView::Cell& cell = view.At(s, fret);
            const QString mark = FromUtf8(cell.mark);
            if (m_bEditMode) {
                edit->show();
            } else {
                label->SetBackgroundColor(m_crCellBack);
                label->setVisible(!mark.isEmpty());
            }
            const QString shown = FromUtf8(view.CellText(s, fret, noteLabel));
            m_strAppendedNote[si][ci] = shown.mid(mark.size());
            edit->setText(shown);
            label->setText(shown);
            const bool baseNoteCell = cell.baseNote;
            if (baseNoteCell)
                m_LBLBaseNoteView->setText(FromUtf8(NoteName(cell.note)));
            edit->setFont(baseNoteCell ? m_fontBold : m_fontNormal);
            label->setFont(baseNoteCell ? m_fontBold : m_fontNormal);
        }
        for (int c = VisibleTabs(); c < kMaxVisibleTabs; ++c) {
            const auto ci = static_cast<size_t>(c);
            m_EDTCell[si][ci]->hide();
            m_LBLCell[si][ci]->hide();
        }
    }
    if (!m_bEditMode) {
        for (const auto& row : m_LBLCell)
            for (CColorStatic* label : row)
                label->update();
    }
    m_bUpdating = false;
}

void CQuorvelDlg::ShowContainedNotes()
{
    const bool striped = IsCommandChecked(ID_MEN_NOTESSTRIPED);
    const ShapeView view(m_Shape);
    m_LBLContainedNotesList->setText(FromUtf8(striped ? view.ContainedPitchesText() : view.ContainedNotesText()));
}

void CQuorvelDlg::ShowShapeAttributes()
{
    const QString baseNote = FromUtf8(m_Shape.GetStoredBaseNoteName());
    m_EDTBaseNote->setText(baseNote);
    m_LBLBaseNoteView->setText(baseNote);
    ShowContainedNotes();
    const QString name = FromUtf8(m_Shape.GetChordName());
    m_EDTChordName->setText(name);
    m_LBLChordNameView->setText(name);
    SetTabPos(m_Shape.GetTabPosStart());
    int difficulty = m_Shape.GetDifficulty();
    if (difficulty < 0 || difficulty > 2)
        difficulty = 0;
    m_CHKMoveable->setChecked(m_Shape.IsMoveable());
    m_CHKIsScale->setChecked(m_Shape.IsScale());
    m_CBBDifficulty->setCurrentIndex(difficulty);
}

QString CQuorvelDlg::MarkFromCellText(const QString& text, int string, int column) const
{
    // With the note names shown, a cell reads "1 D"; the name is the program's addition, not
    // part of what the user marked, so it is not stored. The name the grid appended is the one
    // taken off, even when the tuning has changed since.
    const QString& appended = m_strAppendedNote[static_cast<size_t>(string)][static_cast<size_t>(column)];
    if (!appended.isEmpty() && text.endsWith(appended))
        return text.chopped(appended.size());
    return text;
}

void CQuorvelDlg::OnEnChangeCell()
{
    if (m_bUpdating)
        return;
    const int tabPos = GetTabPos();
    for (int s = 0; s < kStringCount; ++s) {
        const auto si = static_cast<size_t>(s);
        for (int c = 0; c < VisibleTabs(); ++c) {
            const auto ci = static_cast<size_t>(c);
            const QString text = m_EDTCell[si][ci]->text();
            m_LBLCell[si][ci]->setText(text);
            m_Shape.SetMark(s, tabPos + c, ToUtf8(MarkFromCellText(text, s, c)));
        }
    }
    m_bModified = true;
}

void CQuorvelDlg::OnEnChangeTuning()
{
    if (m_bUpdating)
        return;
    for (int s = 0; s < kStringCount; ++s)
        m_Shape.SetTuning(s, ToUtf8(m_EDTTuning[static_cast<size_t>(s)]->text()));
    m_bModified = true;
}

void CQuorvelDlg::OnClickMoveable()
{
    // Not a change the save prompt asks about: the flag is written with the other attributes.
    m_Shape.SetMoveable(m_CHKMoveable->isChecked());
}

void CQuorvelDlg::ClearCells(const std::vector<QLineEdit*>& cells)
{
    bool changed = false;
    for (QLineEdit* cell : cells) {
        changed = changed || !cell->text().isEmpty();
        cell->setText(QString());
    }
    // Clearing cells that were already empty is still an edit of the grid.
    if (!changed)
        OnEnChangeCell();
}

void CQuorvelDlg::OnClearString()
{
    if (!m_bEditMode)
        return;
    const QWidget* focused = focusWidget();
    for (int s = 0; s < kStringCount; ++s) {
        const auto& row = m_EDTCell[static_cast<size_t>(s)];
        if (std::find(row.begin(), row.end(), focused) == row.end())
            continue;
        ClearCells({row.begin(), row.begin() + VisibleTabs()});
        return;
    }
}

void CQuorvelDlg::OnClearTab()
{
    if (!m_bEditMode)
        return;
    const QWidget* focused = focusWidget();
    for (int c = 0; c < VisibleTabs(); ++c) {
        std::vector<QLineEdit*> column;
        bool found = false;
        for (const auto& row : m_EDTCell) {
            column.push_back(row[static_cast<size_t>(c)]);
            found = found || column.back() == focused;
        }
        if (found) {
            ClearCells(column);
            return;
        }
    }
}

void CQuorvelDlg::Refresh()
{
    UpdateGrid();
    ShowContainedNotes();
}

int CQuorvelDlg::VisibleTabs() const
{
    // The grid has controls for 3..12 columns; any other count is read as the nearest one.
    return std::clamp(m_nVisibleTabs, kMinVisibleTabs, kMaxVisibleTabs);
}

int CQuorvelDlg::LastTabPos() const
{
    return kFretCount - VisibleTabs();
}

int CQuorvelDlg::GetTabPos() const
{
    const int pos = ReadInt(m_EDTTabPos);
    return pos < 0 || pos > LastTabPos() ? 0 : pos;
}

void CQuorvelDlg::SetTabPosText(const QString& text)
{
    // Every write counts as a change, even of the same number: it re-lays and redraws the grid.
    if (m_EDTTabPos->text() == text)
        OnEnChangeTabPos();
    else
        m_EDTTabPos->setText(text);
}

void CQuorvelDlg::SetTabPos(int pos)
{
    SetTabPosText(QString::number(pos >= 0 && pos <= LastTabPos() ? pos : 0));
}

void CQuorvelDlg::OnTabBack()
{
    const int pos = GetTabPos();
    if (pos > 0)
        SetTabPosText(QString::number(pos - 1));
}

void CQuorvelDlg::OnTabForward()
{
    const int pos = GetTabPos();
    if (pos < LastTabPos())
        SetTabPosText(QString::number(pos + 1));
}

void CQuorvelDlg::OnEnChangeTabPos()
{
    if (m_bUpdating)
        return;
    LayoutFretArea();
    UpdateGrid();
    Refresh();
}

void CQuorvelDlg::LayoutFretArea()
{
    int pos = ReadInt(m_EDTTabPos);
    if (pos < 0 || pos > LastTabPos()) {
        pos = 0;
        m_EDTTabPos->setText(QStringLiteral("0"));
    }
    // Column 0 has no fret number: the tab position edit stands above it.
    for (int i = 0; i < kFretLabelCount; ++i) {
        QLabel* label = m_LBLFret[static_cast<size_t>(i)];
        const bool visible = i <= VisibleTabs() - 2;
        if (visible)
            label->setText(QString::number(pos + 1 + i));
        label->setVisible(visible);
    }
    for (int k = 2; k < kFretLineCount; ++k)
        m_STCFretLine[static_cast<size_t>(k)]->setVisible(k <= VisibleTabs());

    const QRect right = m_STCFretLine[static_cast<size_t>(VisibleTabs())]->geometry();
    for (CEtchedLine* line : m_STCStringLine) {
        QRect rect = line->geometry();
        rect.setWidth(right.left() - rect.left() + 30);
        line->setGeometry(rect);
    }
    m_BTNTabBack->move(right.left() + 5, m_BTNTabBack->y());
    m_BTNTabForward->move(m_BTNTabBack->geometry().right() + 1 + 5, m_BTNTabForward->y());

    const QWidget* widest = VisibleTabs() >= 8 ? static_cast<QWidget*>(m_BTNTabForward) : m_BTNNone;
    m_pClient->setFixedWidth(widest->geometry().right() + 1 + 15);
    // The client area is sized here and nowhere else, so its size handling follows at once,
    // whether or not the window is shown yet.
    OnSize(m_pClient->width(), m_pClient->height());
    update();
}
