#include "ui/commands/ChordBrowsing.h"

#include "library/ChordLibrary.h"
#include "model/Notes.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "settings/StorageFolders.h"
#include "ui/commands/FileCommands.h"
#include "ui/commands/InstrumentChoice.h"
#include "ui/controllers/ChordListController.h"
#include "ui/controls/CommandBindings.h"
#include "ui/controls/Utf8Text.h"
#include "ui/document/SettingsRecord.h"
#include "ui/document/ShapeDocument.h"
#include "ui/views/ChordBrowserView.h"
#include "ui/views/ShapeAttributesView.h"

CChordBrowsing::CChordBrowsing(CChordListController& list, CChordBrowserView& browser, CShapeAttributesView& attributes,
                               CSettingsRecord& settings, const CShapeDocument& document, CFileCommands& files,
                               const CInstrumentChoice& instrument)
    : m_List(list), m_Browser(browser), m_Attributes(attributes), m_Settings(settings), m_Document(document),
      m_Files(files), m_Instrument(instrument)
{
}

void CChordBrowsing::BindCommands(CCommandBindings& commands)
{
    commands.Bind(ID_MEN_REFRESHCHORDS, [this] { OnRefreshChords(); });
}

void CChordBrowsing::ApplyTexts(const LanguageTextOf& text)
{
    m_sTOwnChord = text(ELanguageText::FrmMain_m_sTOwnChord);
}

std::string CChordBrowsing::ChordFolder() const
{
    const CProgramSettings& settings = m_Settings.Value();
    return CChordLibrary::ChooseFolder(settings.m_bSpecifyChordDir, settings.m_strChordDir, m_strInstalledFolder);
}

void CChordBrowsing::ApplySettings()
{
    const CProgramSettings& settings = m_Settings.Value();
    ChordListFilter filter;
    filter.strBaseNote = settings.m_strBaseNote;
    filter.nFilterType = settings.m_nFilterType;
    filter.nFilterDifficulty = settings.m_nFilterDifficulty;
    filter.strFilterString = settings.m_strFilterString;
    filter.nCharset = settings.m_nCharset;
    filter.strInstrument = m_Instrument.CurrentInstrument().Id();
    m_List.SetFilter(filter);
    m_List.SetFolders(ChordFolder(), UserChordDir());
    m_List.SetOwnEntryText(m_sTOwnChord);
}

void CChordBrowsing::OnBaseNoteButton(int index)
{
    // The clicked button decides (index 12 is "All"); start-up passes the stored choice.
    if (index < 0 || index >= kBaseNoteButtonCount)
        return;
    const QString caption = ChooseBaseNoteButton(index);
    // Keeps the same chord type when the base note changes: "Dm" then "G" selects "Gm".
    Update(caption + FromUtf8(m_Document.Shape().GetChordName()), true);
}

QString CChordBrowsing::ChooseBaseNoteButton(int index)
{
    // The buttons show the notes in the chosen spelling; the list, the settings and the names it
    // selects by keep the sharp names. The last button is "All".
    const std::string note = index < kNoteCount ? NoteName(index) : std::string();
    // Every build takes the base note from the settings (ApplySettings).
    m_Settings.Change([&note](CProgramSettings& settings) { settings.m_strBaseNote = note; });
    m_Browser.ShadeBaseNote(index);
    return FromUtf8(note);
}

void CChordBrowsing::StartInBackground(int index)
{
    const QString selectName = ChooseBaseNoteButton(index) + FromUtf8(m_Document.Shape().GetChordName());
    ApplySettings();
    m_List.RebuildInBackground(selectName);
}

void CChordBrowsing::Finish()
{
    m_List.Finish();
}

void CChordBrowsing::Update(const QString& selectName, bool selectFirst)
{
    ApplySettings();
    m_List.Rebuild(selectName, selectFirst);
}

void CChordBrowsing::UpdateAroundShownEntry()
{
    Update(m_Browser.RawName(m_Browser.ShownEntry()), false);
}

void CChordBrowsing::ShowList(int selectIndex, bool selectFirst, const QString& selectName)
{
    CChordListController::BoxNames box = m_List.TakeBoxNames();
    m_Browser.SetNames(std::move(box.names), std::move(box.ownTooltips));
    m_Browser.ShowEntry(-1);
    emit listShown();

    if (m_Document.IsEditing() || !selectFirst) {
        // A list made again around the shape on view (Options, Refresh) keeps showing its entry
        // where the new list still holds it, and the counter says what the box shows rather than
        // what the old list showed.
        m_Browser.ShowEntry(selectName.isEmpty() ? -1 : selectIndex);
        return;
    }
    if (m_Browser.Count() == 0) {
        m_Files.New();
        m_Browser.ShowEmpty();
        return;
    }
    OpenEntry(selectIndex >= 0 ? selectIndex : 0);
}

void CChordBrowsing::OpenEntry(int index)
{
    // A moveable entry names the base note it is shown at; the file is moved there as it opens.
    const ChordListEntry* entry = m_List.EntryAt(index);
    const int baseNote = entry ? entry->nBaseNote : ChordListEntry::kOwnBaseNote;
    if (!entry || !m_Files.OpenFile(FromUtf8(entry->Path()), baseNote)) {
        // Kept from opening (the save prompt cancelled, a file gone): the box goes back to the
        // entry still on view, so that box, counter and grid agree.
        m_Browser.ShowEntry(m_Browser.ShownEntry());
        return;
    }
    m_Browser.ShowEntry(index);
    if (baseNote != ChordListEntry::kOwnBaseNote)
        m_Attributes.ShowListedName(m_Browser.ShownName());
}

void CChordBrowsing::OnRefreshChords()
{
    // Refreshing reads every file again.
    ApplySettings();
    m_List.Rebuild(m_Browser.RawName(m_Browser.ShownEntry()), false, true);
}
