#include "ui/main/QuorvelDlg.h"

#include "model/Notes.h"
#include "settings/StorageFolders.h"
#include "ui/main/ChordBoxModel.h"
#include "ui/controls/ShadeButtonST.h"
#include "ui/controls/Utf8Text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>


namespace {

// The selected base-note button is tinted blue; the others keep their plain face.
const QColor kSelectedButtonColour(0, 110, 200);
constexpr int kSelectedButtonColouring = 12;

} // namespace

void CQuorvelDlg::ConnectChordList()
{
    for (size_t i = 0; i < m_pBaseNoteButtons.size(); ++i)
        connect(m_pBaseNoteButtons[i], &QPushButton::clicked, this, [this, i] { OnBaseNoteButton(static_cast<int>(i)); });
    connect(m_CBBAvailableChord, &QComboBox::activated, this, [this] { OnSelChangeChord(); });
    connect(m_BTNChordBack, &QPushButton::clicked, this, [this] { OnChordBack(); });
    connect(m_BTNChordForward, &QPushButton::clicked, this, [this] { OnChordForward(); });
    connect(&m_ChordList, &CChordListController::listReady, this, &CQuorvelDlg::ShowChordList);
}

void CQuorvelDlg::ApplyChordListSettings()
{
    ChordListFilter filter;
    filter.strBaseNote = m_Settings.m_strBaseNote;
    filter.nFilterType = m_Settings.m_nFilterType;
    filter.nFilterDifficulty = m_Settings.m_nFilterDifficulty;
    filter.strFilterString = m_Settings.m_strFilterString;
    filter.nCharset = m_Settings.m_nCharset;
    m_ChordList.SetFilter(filter);
    m_ChordList.SetFolders(ChordFolder(), UserChordDir());
    m_ChordList.SetOwnEntryText(m_sTOwnChord);
}

void CQuorvelDlg::ShadeBaseNoteButtons(int selected)
{
    for (size_t i = 0; i < m_pBaseNoteButtons.size(); ++i) {
        CShadeButtonST* button = m_pBaseNoteButtons[i];
        if (static_cast<int>(i) == selected)
            button->ApplyShade(CShadeButtonST::kShadeSoftBump, 8, 10, kSelectedButtonColouring, kSelectedButtonColour);
        else
            button->ApplyShade(CShadeButtonST::kShadeSoftBump, 8, 10, 0);
        button->update();
    }
}

void CQuorvelDlg::OnBaseNoteButton(int index)
{
    // The clicked button decides (index 12 is "All"); start-up passes the stored choice.
    if (index < 0 || index >= static_cast<int>(m_pBaseNoteButtons.size()))
        return;
    const QString caption = ChooseBaseNoteButton(index);
    // Keeps the same chord type when the base note changes: "Dm" then "G" selects "Gm".
    UpdateChordList(caption + QString::fromUtf8(m_Document.Shape().GetChordName()), true);
}

QString CQuorvelDlg::ChooseBaseNoteButton(int index)
{
    // The buttons show the notes in the chosen spelling; the list, the settings and the names it
    // selects by keep the sharp names. The last button is "All".
    const std::string note = index < kNoteCount ? NoteName(index) : std::string();
    m_Settings.m_strBaseNote = note;
    m_ChordList.ChooseBaseNote(note);
    ShadeBaseNoteButtons(index);
    return QString::fromUtf8(note);
}

void CQuorvelDlg::StartChordListInBackground(int index)
{
    const QString selectName = ChooseBaseNoteButton(index) + FromUtf8(m_Document.Shape().GetChordName());
    ApplyChordListSettings();
    m_ChordList.RebuildInBackground(selectName);
}

void CQuorvelDlg::FinishChordList()
{
    m_ChordList.Finish();
}

void CQuorvelDlg::UpdateChordList(const QString& selectName, bool selectFirst)
{
    ApplyChordListSettings();
    m_ChordList.Rebuild(selectName, selectFirst);
}

void CQuorvelDlg::ShowChordList(int selectIndex, bool selectFirst, const QString& selectName)
{
    // The names are handed to the box whole, with no item made per name.
    CChordListController::BoxNames box = m_ChordList.TakeBoxNames();
    m_pChordBoxModel->SetNames(std::move(box.names), std::move(box.ownTooltips));
    ShowChordBoxEntry(-1);
    m_nEntryBeforeEditing = -1;

    if (IsEditMode() || !selectFirst) {
        // A list made again around the shape on view (Options, Refresh) keeps showing its entry
        // where the new list still holds it, and the counter says what the box shows rather than
        // what the old list showed.
        ShowChordBoxEntry(selectName.isEmpty() ? -1 : selectIndex);
        return;
    }
    if (m_CBBAvailableChord->count() == 0) {
        OnFileNew();
        m_LBLChordCount->setText(QStringLiteral("0/0"));
        return;
    }
    m_CBBAvailableChord->setCurrentIndex(selectIndex >= 0 ? selectIndex : 0);
    OnSelChangeChord();
}

void CQuorvelDlg::OnSelChangeChord()
{
    OpenBoxEntry(m_CBBAvailableChord->currentIndex());
}

void CQuorvelDlg::OpenBoxEntry(int index)
{
    const QString text = m_CBBAvailableChord->itemText(index);
    // A moveable entry names the base note it is shown at; the file is moved there as it opens.
    const ChordListEntry* entry = m_ChordList.EntryAt(index);
    const int baseNote = entry ? entry->nBaseNote : ChordListEntry::kOwnBaseNote;
    if (!entry || !OpenFile(FromUtf8(entry->Path()), baseNote)) {
        // Kept from opening (the save prompt cancelled, a file gone): the box goes back to the
        // entry still on view, so that box, counter and grid agree.
        ShowChordBoxEntry(m_nShownEntry);
        return;
    }
    ShowChordBoxEntry(index);
    if (baseNote != ChordListEntry::kOwnBaseNote)
        m_LBLChordNameView->setText(text);
}

void CQuorvelDlg::ShowChordBoxEntry(int index)
{
    if (index >= m_CBBAvailableChord->count())
        index = -1;
    m_nShownEntry = index;
    m_CBBAvailableChord->setCurrentIndex(index);
    m_LBLChordCount->setText(QStringLiteral("(%1/%2)").arg(index + 1).arg(m_CBBAvailableChord->count()));
}

void CQuorvelDlg::OnChordBack()
{
    const int index = m_CBBAvailableChord->currentIndex() - 1;
    if (index < 0)
        return;
    m_CBBAvailableChord->setCurrentIndex(index);
    OnSelChangeChord();
}

void CQuorvelDlg::OnChordForward()
{
    const int index = m_CBBAvailableChord->currentIndex() + 1;
    if (index >= m_CBBAvailableChord->count())
        return;
    m_CBBAvailableChord->setCurrentIndex(index);
    OnSelChangeChord();
}

void CQuorvelDlg::OnRefreshChords()
{
    // Refreshing reads every file again.
    ApplyChordListSettings();
    m_ChordList.Rebuild(m_pChordBoxModel->RawName(m_CBBAvailableChord->currentIndex()), false, true);
}
