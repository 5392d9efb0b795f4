/*
 * Builds and drives the chord-browsing band: twelve note buttons plus an "All" button, a combo box
 * backed by a CChordBoxModel, back and forward arrows, and a counter label. User actions go out
 * only as baseNoteChosen and rowChosen signals. The window answers by calling ShowEntry,
 * ShadeBaseNote and the other setters. The arrows and the box emit a row but leave the counter and
 * m_nShownEntry to ShowEntry. Spelling changes go to the model and to the note buttons' captions
 * and tips.
 */
#include "ui/views/ChordBrowserView.h"

#include "model/Notes.h"
#include "resources/MainTemplate.h"
#include "ui/controls/ControlPlacer.h"
#include "ui/controls/DropDownListStyle.h"
#include "ui/controls/ElidedLabel.h"
#include "ui/controls/ShadeButtonST.h"
#include "ui/controls/Utf8Text.h"
#include "ui/views/ChordBoxModel.h"

#include <QComboBox>
#include <QListView>

namespace {

// The selected base-note button is tinted blue; the others keep their plain face.
const QColor kSelectedButtonColour(0, 110, 200);
constexpr int kSelectedButtonColouring = 12;

} // namespace

CChordBrowserView::CChordBrowserView(QWidget* client, const Placer& place)
    : QWidget(client)
{
    using namespace MainTemplate;
    // The band is placed first, with id 0, so the controls placed after it sit in its coordinates.
    place(this, kChordBrowser, 0);
    const CControlPlacer placer(this, place);
    const auto label = [&](const DluRect& rect, int id) { return placer.Label(rect, id, Qt::AlignLeft | Qt::AlignVCenter); };
    const auto button = [&](const DluRect& rect, int id) { return placer.Button(rect, id); };

    m_LBLBaseNoteFilter = label(kBaseNoteFilterCaption, IDC_LBLBaseNoteFilter);
    for (int i = 0; i < kNoteCount; ++i) {
        // Button i gets id IDC_BTNBaseNoteFirst + i, so note index, array slot and control number
        // stay in step.
        m_pBaseNoteButtons[static_cast<size_t>(i)] = button(MainTemplate::BaseNoteButton(i), IDC_BTNBaseNoteFirst + i);
        m_pBaseNoteButtons[static_cast<size_t>(i)]->setText(FromUtf8(NoteName(i)));
    }
    // Slot kNoteCount (12) is the "All" button, which gets its caption later from ApplyTexts.
    m_pBaseNoteButtons[kNoteCount] = button(kNone, IDC_BTNNone);

    m_LBLAvailableChord = label(kAvailableChordCaption, IDC_LBLAvailableChord);
    m_CBBAvailableChord = new QComboBox(this);
    // The model is parented to the box, so it is destroyed with it.
    m_pModel = new CChordBoxModel(m_CBBAvailableChord);
    m_CBBAvailableChord->setModel(m_pModel);
    // Every name is one line of text: the list need not measure each of them to lay them out.
    if (auto* view = qobject_cast<QListView*>(m_CBBAvailableChord->view()))
        view->setUniformItemSizes(true);
    auto* listStyle = new CDropDownListStyle;
    // Parenting the style to the box makes the box own it; setStyle alone does not take ownership.
    listStyle->setParent(m_CBBAvailableChord);
    m_CBBAvailableChord->setStyle(listStyle);
    place(m_CBBAvailableChord, kAvailableChord, IDC_CBBAvailableChord);
    m_BTNChordBack = button(kChordBack, IDC_BTNChordBack);
    m_BTNChordForward = button(kChordForward, IDC_BTNChordForward);
    m_LBLChordCount = label(kChordCount, IDC_LBLChordCount);
    // Until ShowEntry runs, the counter reads as an empty list.
    m_LBLChordCount->setText(QStringLiteral("(0/0)"));

    for (size_t i = 0; i < m_pBaseNoteButtons.size(); ++i)
        connect(m_pBaseNoteButtons[i], &QPushButton::clicked, this, [this, i] { emit baseNoteChosen(static_cast<int>(i)); });
    // activated fires only on a user choice, not on setCurrentIndex, so ShowEntry and ChooseStep
    // do not trigger it.
    connect(m_CBBAvailableChord, &QComboBox::activated, this, [this] { emit rowChosen(m_CBBAvailableChord->currentIndex()); });
    connect(m_BTNChordBack, &QPushButton::clicked, this, [this] { ChooseStep(-1); });
    connect(m_BTNChordForward, &QPushButton::clicked, this, [this] { ChooseStep(1); });
}

// Moves the box by one entry and reports the new row. m_nShownEntry and the counter are left to
// the window's ShowEntry call.
void CChordBrowserView::ChooseStep(int step)
{
    const int row = m_CBBAvailableChord->currentIndex() + step;
    // Steps that would leave the list do nothing. For example, back from row 0 gives -1, and
    // forward from the last row gives count. From no entry (-1), forward reaches row 0 if the list
    // has any entry.
    if (row < 0 || row >= m_CBBAvailableChord->count())
        return;
    m_CBBAvailableChord->setCurrentIndex(row);
    emit rowChosen(row);
}

void CChordBrowserView::SetNames(QStringList names, std::vector<std::pair<int, QString>> ownTooltips)
{
    // The names are handed to the box whole, with no item made per name.
    m_pModel->SetNames(std::move(names), std::move(ownTooltips));
}

void CChordBrowserView::ShowEntry(int row)
{
    // A row past the list's end shows no entry. For example, row 5 of a 5-entry list becomes -1.
    if (row >= m_CBBAvailableChord->count())
        row = -1;
    m_nShownEntry = row;
    m_CBBAvailableChord->setCurrentIndex(row);
    // The counter is one-based. Row 2 of 5 reads "(3/5)", and no entry reads "(0/5)".
    m_LBLChordCount->setText(QStringLiteral("(%1/%2)").arg(row + 1).arg(m_CBBAvailableChord->count()));
}

int CChordBrowserView::Count() const
{
    return m_CBBAvailableChord->count();
}

void CChordBrowserView::ShowEmpty()
{
    // Only the counter changes; the box's selection and m_nShownEntry stay as they were.
    m_LBLChordCount->setText(QStringLiteral("0/0"));
}

QString CChordBrowserView::RawName(int row) const
{
    return m_pModel->RawName(row);
}

QString CChordBrowserView::ShownName() const
{
    // currentText is the name in the current spelling; RawName gives the stored one.
    return m_CBBAvailableChord->currentIndex() >= 0 ? m_CBBAvailableChord->currentText() : QString();
}

void CChordBrowserView::ShadeBaseNote(int selected)
{
    for (size_t i = 0; i < m_pBaseNoteButtons.size(); ++i) {
        CShadeButtonST* button = m_pBaseNoteButtons[i];
        // Every button is visited, "All" included. Only the one at selected gets the tint, so a
        // selected index out of range leaves all of them plain.
        if (static_cast<int>(i) == selected)
            button->ApplyShade(CShadeButtonST::kShadeSoftBump, 8, 10, kSelectedButtonColouring, kSelectedButtonColour);
        else
            button->ApplyShade(CShadeButtonST::kShadeSoftBump, 8, 10, 0);
        // The new shade is repainted at once.
        button->update();
    }
}

void CChordBrowserView::SetSpelling(NoteSpelling spelling)
{
    // The model respells its entries before the buttons are updated.
    m_pModel->SetSpelling(spelling);
    // The buttons show the notes in the chosen spelling; the list and the names it selects by
    // keep the sharp names.
    for (int note = 0; note < kNoteCount; ++note) {
        const QString name = FromUtf8(SpelledNoteName(note, spelling));
        CShadeButtonST* button = m_pBaseNoteButtons[static_cast<size_t>(note)];
        // Notes whose name is the same in both spellings keep their text and tip untouched.
        if (button->text() == name)
            continue;
        button->setText(name);
        // The tip joins the caption label's current text and the note name, matching the form
        // ApplyTexts builds.
        button->SetTipText(QStringLiteral("%1 %2").arg(m_LBLBaseNoteFilter->text(), name));
    }
}

void CChordBrowserView::ApplyTexts(const QString& baseNoteCaption, const QString& allText, const QString& listCaption,
                                   const QString& backTip, const QString& forwardTip)
{
    // The "All" text is set before the loop, so its tip already carries the new text.
    m_pBaseNoteButtons[kNoteCount]->setText(allText);
    m_LBLBaseNoteFilter->setText(baseNoteCaption);
    for (CShadeButtonST* button : m_pBaseNoteButtons) {
        button->UseBalloonTips();
        button->SetTipText(QStringLiteral("%1 %2").arg(baseNoteCaption, button->text()));
    }
    m_LBLAvailableChord->setText(listCaption);
    m_BTNChordForward->UseBalloonTips();
    m_BTNChordForward->SetTipText(forwardTip);
    m_BTNChordBack->UseBalloonTips();
    m_BTNChordBack->SetTipText(backTip);
}

void CChordBrowserView::SetArrowPictures(const QImage& back, const QImage& forward)
{
    m_BTNChordBack->SetPictures(back, QColor(Qt::white), QImage(), QColor(), true);
    m_BTNChordForward->SetPictures(forward, QColor(Qt::white), QImage(), QColor(), true);
    for (CShadeButtonST* button : {m_BTNChordBack, m_BTNChordForward})
        button->ApplyShade(CShadeButtonST::kShadeSoftBump, 8, 10);
}

void CChordBrowserView::SetBrowsingEnabled(bool enabled)
{
    // The loop covers the "All" button too; the labels stay enabled.
    for (CShadeButtonST* button : m_pBaseNoteButtons)
        button->setEnabled(enabled);
    m_CBBAvailableChord->setEnabled(enabled);
    m_BTNChordForward->setEnabled(enabled);
    m_BTNChordBack->setEnabled(enabled);
}

int CChordBrowserView::ControlsRight() const
{
    // QRect::right() is the last pixel inside the rectangle, so +1 gives the first pixel past the
    // "All" button.
    return m_pBaseNoteButtons[kNoteCount]->geometry().right() + 1;
}
