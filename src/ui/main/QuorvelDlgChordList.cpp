#include "ui/main/QuorvelDlg.h"
#include "ui/views/ShapeAttributesView.h"

#include "model/Notes.h"
#include "settings/StorageFolders.h"
#include "ui/views/ChordBrowserView.h"
#include "ui/controls/ShadeButtonST.h"
#include "ui/controls/Utf8Text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>


void CQuorvelDlg::ApplyChordListSettings()
{
    ChordListFilter filter;
    filter.strBaseNote = Settings().m_strBaseNote;
    filter.nFilterType = Settings().m_nFilterType;
    filter.nFilterDifficulty = Settings().m_nFilterDifficulty;
    filter.strFilterString = Settings().m_strFilterString;
    filter.nCharset = Settings().m_nCharset;
    filter.strInstrument = CurrentInstrument().Id();
    m_ChordList.SetFilter(filter);
    m_ChordList.SetFolders(ChordFolder(), UserChordDir());
    m_ChordList.SetOwnEntryText(m_sTOwnChord);
}

void CQuorvelDlg::OnBaseNoteButton(int index)
{
    // The clicked button decides (index 12 is "All"); start-up passes the stored choice.
    if (index < 0 || index >= kBaseNoteButtonCount)
        return;
    const QString caption = ChooseBaseNoteButton(index);
    // Keeps the same chord type when the base note changes: "Dm" then "G" selects "Gm".
    UpdateChordList(caption + FromUtf8(m_Document.Shape().GetChordName()), true);
}

QString CQuorvelDlg::ChooseBaseNoteButton(int index)
{
    // The buttons show the notes in the chosen spelling; the list, the settings and the names it
    // selects by keep the sharp names. The last button is "All".
    const std::string note = index < kNoteCount ? NoteName(index) : std::string();
    // Every build takes the base note from the settings (ApplyChordListSettings).
    m_Settings.Change([&note](CProgramSettings& settings) { settings.m_strBaseNote = note; });
    m_pBrowser->ShadeBaseNote(index);
    return FromUtf8(note);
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
    CChordListController::BoxNames box = m_ChordList.TakeBoxNames();
    m_pBrowser->SetNames(std::move(box.names), std::move(box.ownTooltips));
    m_pBrowser->ShowEntry(-1);
    m_nEntryBeforeEditing = -1;

    if (IsEditMode() || !selectFirst) {
        // A list made again around the shape on view (Options, Refresh) keeps showing its entry
        // where the new list still holds it, and the counter says what the box shows rather than
        // what the old list showed.
        m_pBrowser->ShowEntry(selectName.isEmpty() ? -1 : selectIndex);
        return;
    }
    if (m_pBrowser->Count() == 0) {
        OnFileNew();
        m_pBrowser->ShowEmpty();
        return;
    }
    OpenBoxEntry(selectIndex >= 0 ? selectIndex : 0);
}

void CQuorvelDlg::OpenBoxEntry(int index)
{
    // A moveable entry names the base note it is shown at; the file is moved there as it opens.
    const ChordListEntry* entry = m_ChordList.EntryAt(index);
    const int baseNote = entry ? entry->nBaseNote : ChordListEntry::kOwnBaseNote;
    if (!entry || !OpenFile(FromUtf8(entry->Path()), baseNote)) {
        // Kept from opening (the save prompt cancelled, a file gone): the box goes back to the
        // entry still on view, so that box, counter and grid agree.
        m_pBrowser->ShowEntry(m_pBrowser->ShownEntry());
        return;
    }
    m_pBrowser->ShowEntry(index);
    if (baseNote != ChordListEntry::kOwnBaseNote)
        m_pAttributes->ShowListedName(m_pBrowser->ShownName());
}

void CQuorvelDlg::OnRefreshChords()
{
    // Refreshing reads every file again.
    ApplyChordListSettings();
    m_ChordList.Rebuild(m_pBrowser->RawName(m_pBrowser->ShownEntry()), false, true);
}
