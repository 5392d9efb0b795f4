#include "ui/main/QuorvelDlg.h"

#include "model/NoteSpelling.h"
#include "ui/main/ChordBoxModel.h"

#include "model/ShapeView.h"
#include "resources/CommandIds.h"
#include "util/DecimalText.h"

#include <QCheckBox>
#include <QComboBox>
#include "ui/controls/ColorStatic.h"
#include "ui/controls/ShadeButtonST.h"
#include "ui/main/FretboardGrid.h"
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
    connect(m_pGrid, &CFretboardGrid::markEdited, this, &CQuorvelDlg::OnMarkEdited);
    connect(m_pGrid, &CFretboardGrid::tuningEdited, this, &CQuorvelDlg::OnTuningEdited);
    connect(m_pGrid, &CFretboardGrid::tabPosChanged, this, [this](int pos) { SetTabPosText(QString::number(pos)); });
    connect(m_EDTTabPos, &QLineEdit::textChanged, this, [this] { OnEnChangeTabPos(); });
    connect(m_CHKMoveable, &QCheckBox::clicked, this, [this] { OnClickMoveable(); });
    // The shape's attributes are part of the shape: a change of them is asked about before it
    // would be lost. Only the user's own edits count, not the window filling the fields.
    connect(m_EDTChordName, &QLineEdit::textEdited, this, [this] { m_bModified = true; });
    connect(m_EDTBaseNote, &QLineEdit::textEdited, this, [this] { m_bModified = true; });
    connect(m_CBBDifficulty, &QComboBox::activated, this, [this] { m_bModified = true; });
    connect(m_CHKIsScale, &QCheckBox::clicked, this, [this] { m_bModified = true; });
    connect(m_BTNOptions, &QPushButton::clicked, this, [this] { OnCommand(ID_MEN_OPTIONS); });
}

ShapeView::NoteLabel CQuorvelDlg::GridNoteLabel() const
{
    // Intervals take the place of the note names; where nothing is named the notes stay.
    if (m_Settings.m_bShowIntervals)
        return ShapeView::NoteLabel::Interval;
    if (!IsCommandChecked(ID_MEN_NOTES))
        return ShapeView::NoteLabel::None;
    return m_Settings.m_bStripedNotes ? ShapeView::NoteLabel::Pitch : ShapeView::NoteLabel::Note;
}

void CQuorvelDlg::ShowGrid()
{
    const ShapeView view(m_Shape);
    const int tabPos = GetTabPos();
    const SoundingNames names = NamesOfWhatSounds(view);
    m_pGrid->Show(view, tabPos, VisibleTabs(), GridNoteLabel(), DisplayOfNotes(&names));
    // A visible cell that sounds the selected base note names it beside the chord name.
    for (int s = 0; s < kStringCount; ++s) {
        for (int c = 0; c < VisibleTabs(); ++c) {
            if (view.At(s, tabPos + c).baseNote) {
                m_LBLBaseNoteView->setText(FromUtf8(SpelledNoteName(view.BaseNote(), GetNoteSpelling())));
                return;
            }
        }
    }
}

void CQuorvelDlg::UpdateGrid()
{
    if (m_bUpdating)
        return;
    m_bUpdating = true;
    ShowGrid();
    m_bUpdating = false;
}

void CQuorvelDlg::ShowContainedNotes()
{
    const bool striped = m_Settings.m_bStripedNotes;
    const ShapeView view(m_Shape);
    const NoteDisplay display = DisplayOfNotes(nullptr);
    m_LBLContainedNotesList->setText(
        FromUtf8(striped ? view.ContainedPitchesText(display) : view.ContainedNotesText(display)));
    ShowFoundName();
}

void CQuorvelDlg::ShowShapeLabels()
{
    // Browsing shows the name and the base note as labels: they always describe the shape on
    // screen, whether it was opened, chosen from the list, made new or just saved.
    // Every note shown follows the spelling (the fields being edited keep what a file stores).
    const NoteSpelling spelling = GetNoteSpelling();
    m_LBLChordNameView->setText(FromUtf8(RespelledLeadingNote(ToUtf8(m_EDTChordName->text()), spelling)));
    const std::string base = SpelledNoteName(m_Shape.GetBaseNote(), spelling);
    m_LBLBaseNoteView->setText(base.empty() ? m_EDTBaseNote->text() : FromUtf8(base));
    m_pChordBoxModel->SetSpelling(spelling);
    for (int note = 0; note < kNoteCount; ++note) {
        const QString name = FromUtf8(SpelledNoteName(note, spelling));
        CShadeButtonST* button = m_BTNBaseNote[static_cast<size_t>(note)];
        if (button->text() == name)
            continue;
        button->setText(name);
        button->SetTipText(QStringLiteral("%1 %2").arg(m_LBLBaseNoteFilter->text(), name));
    }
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

void CQuorvelDlg::OnMarkEdited(int string, int fret, const QString& text)
{
    if (m_bUpdating)
        return;
    m_Shape.SetMark(string, fret, ToUtf8(text));
    m_bModified = true;
    // The contained notes and the name follow every mark as it is typed.
    ShowContainedNotes();
}

void CQuorvelDlg::OnTuningEdited(int string, const QString& text)
{
    if (m_bUpdating)
        return;
    m_Shape.SetTuning(string, ToUtf8(text));
    m_bModified = true;
    ShowContainedNotes();
    FollowShapeTuning();
}

void CQuorvelDlg::OnClickMoveable()
{
    m_Shape.SetMoveable(m_CHKMoveable->isChecked());
    m_bModified = true;
}

void CQuorvelDlg::OnClearString()
{
    if (!m_bEditMode)
        return;
    // Clearing cells that were already empty is still an edit of the grid.
    bool changed = false;
    if (m_pGrid->ClearFocusedString(changed) && !changed)
        m_bModified = true;
}

void CQuorvelDlg::OnClearTab()
{
    if (!m_bEditMode)
        return;
    bool changed = false;
    if (m_pGrid->ClearFocusedColumn(changed) && !changed)
        m_bModified = true;
}

void CQuorvelDlg::Refresh()
{
    UpdateGrid();
    ShowContainedNotes();
    FollowShapeTuning();
}

int CQuorvelDlg::VisibleTabs() const
{
    // The grid has controls for 3..12 columns; any other count is read as the nearest one.
    return std::clamp(m_Settings.m_nVisibleTabs, kMinVisibleTabs, kMaxVisibleTabs);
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
    ShowContainedNotes();
}

void CQuorvelDlg::LayoutFretArea()
{
    if (const int pos = ReadInt(m_EDTTabPos); pos < 0 || pos > LastTabPos())
        m_EDTTabPos->setText(QStringLiteral("0"));
    // The fret numbers, the lines and the arrows follow the columns the grid shows.
    ShowGrid();
    const int right = VisibleTabs() >= 8 ? m_pGrid->RightEdge() : m_BTNNone->geometry().right() + 1;
    m_pClient->setFixedWidth(right + 15);
    // The client area is sized here and nowhere else, so its size handling follows at once,
    // whether or not the window is shown yet.
    OnSize(m_pClient->width(), m_pClient->height());
    // More visible frets widen the window; its right edge, with the close box, must stay
    // reachable.
    if (isVisible()) {
        adjustSize();
        KeepOnScreen();
    }
    update();
}
