#include "ui/main/QuorvelDlg.h"

#include "library/UserChordList.h"
#include "model/Notes.h"
#include "settings/StorageFolders.h"
#include "ui/main/ChordBoxModel.h"
#include "ui/controls/ShadeButtonST.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>

#include <algorithm>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

// Milestones of the start, for measuring it from outside (bench/startup.sh):
// QT_LOGGING_RULES="quorvel.startup.info=true" writes them to the standard error.
Q_LOGGING_CATEGORY(lcStartup, "quorvel.startup", QtWarningMsg)

namespace {

// The selected base-note button is tinted blue; the others keep their plain face.
const QColor kSelectedButtonColour(0, 110, 200);
constexpr int kSelectedButtonColouring = 12;

// How far the first list's build stands back (the nice value of its threads).
constexpr int kBackgroundNice = 10;

// The first list is built while the window starts and takes every core for a large folder: on a
// busy machine the window (and the display server drawing it) go first. The threads the library
// starts for the build take this priority over.
void YieldToTheWindow()
{
#if defined(__linux__)
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kBackgroundNice);
#endif
}

} // namespace

void CQuorvelDlg::ConnectChordList()
{
    for (size_t i = 0; i < m_pBaseNoteButtons.size(); ++i)
        connect(m_pBaseNoteButtons[i], &QPushButton::clicked, this, [this, i] { OnBaseNoteButton(static_cast<int>(i)); });
    connect(m_CBBAvailableChord, &QComboBox::activated, this, [this] { OnSelChangeChord(); });
    connect(m_BTNChordBack, &QPushButton::clicked, this, [this] { OnChordBack(); });
    connect(m_BTNChordForward, &QPushButton::clicked, this, [this] { OnChordForward(); });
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
    ShadeBaseNoteButtons(index);
    return QString::fromUtf8(note);
}

std::function<std::unique_ptr<CQuorvelDlg::PreparedChordList>()> CQuorvelDlg::ChordListBuilder(const QString& selectName)
{
    // Everything the scan needs is copied here, so it may run on another thread.
    ChordListFilter filter;
    filter.strBaseNote = m_Settings.m_strBaseNote;
    filter.nFilterType = m_Settings.m_nFilterType;
    filter.nFilterDifficulty = m_Settings.m_nFilterDifficulty;
    filter.strFilterString = m_Settings.m_strFilterString;
    filter.nCharset = m_Settings.m_nCharset;
    const std::string folder = ChordFolder();
    return [this, folder, userFolder = UserChordDir(), filter, ownText = m_sTOwnChord, selectName] {
        auto list = std::make_unique<PreparedChordList>();
        // The box shows the names sorted; the table keeps the scan order. Entries of the user's
        // own folder say so in their tooltip, with the file they come from.
        list->entries = BuildChordListWithUserFolder(m_Library, folder, m_UserLibrary, userFolder, filter, &list->order);
        CChordLibrary::FillChordListTable(list->entries, list->table);
        const std::vector<bool> own = EntriesInFolder(list->entries, userFolder);
        list->names.reserve(static_cast<qsizetype>(list->order.size()));
        for (const int row : list->order) {
            const ChordListEntry& entry = list->entries[static_cast<size_t>(row)];
            if (own[static_cast<size_t>(row)])
                list->ownTooltips.emplace_back(static_cast<int>(list->names.size()),
                                               ownText + QStringLiteral("\n") + QString::fromUtf8(entry.Path()));
            list->names.append(QString::fromUtf8(entry.strDisplay));
        }
        // As the box's findText with Qt::MatchFixedString compares, without a QVariant per name.
        if (!selectName.isEmpty()) {
            const auto found = std::find_if(list->names.cbegin(), list->names.cend(), [&selectName](const QString& name) {
                return name.compare(selectName, Qt::CaseInsensitive) == 0;
            });
            if (found != list->names.cend())
                list->nSelectName = static_cast<int>(found - list->names.cbegin());
        }
        return list;
    };
}

void CQuorvelDlg::StartChordListInBackground(int index)
{
    const QString selectName = ChooseBaseNoteButton(index) + QString::fromUtf8(m_Document.Shape().GetChordName());
    const unsigned generation = ++m_nChordListGeneration;
    m_InitialChordList = std::jthread([this, build = ChordListBuilder(selectName), selectName, generation] {
        YieldToTheWindow();
        std::shared_ptr<PreparedChordList> list = build();
        QMetaObject::invokeMethod(
            this,
            [this, list, selectName, generation] {
                ShowChordList(*list, selectName, true, generation);
                qCInfo(lcStartup, "chord list shown");
            },
            Qt::QueuedConnection);
    });
}

void CQuorvelDlg::FinishChordList()
{
    if (m_InitialChordList.joinable())
        m_InitialChordList.join();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void CQuorvelDlg::UpdateChordList(const QString& selectName, bool selectFirst)
{
    // The library belongs to one scan at a time; the list of a scan still running at start-up
    // is outdated by this one.
    if (m_InitialChordList.joinable())
        m_InitialChordList.join();
    const unsigned generation = ++m_nChordListGeneration;
    const auto list = ChordListBuilder(selectName)();
    ShowChordList(*list, selectName, selectFirst, generation);
}

void CQuorvelDlg::ShowChordList(PreparedChordList& list, const QString& selectName, bool selectFirst,
                                unsigned generation)
{
    if (generation != m_nChordListGeneration)
        return;
    m_ChordList.MoveFrom(list.table);
    m_ChordListEntries = std::move(list.entries);
    m_ChordListOrder = std::move(list.order);
    // The names are handed to the box whole, with no item made per name.
    m_pChordBoxModel->SetNames(std::move(list.names), std::move(list.ownTooltips));
    ShowChordBoxEntry(-1);
    m_nEntryBeforeEditing = -1;

    if (IsEditMode() || !selectFirst) {
        // A list made again around the shape on view (Options, Refresh) keeps showing its entry
        // where the new list still holds it, and the counter says what the box shows rather than
        // what the old list showed.
        ShowChordBoxEntry(selectName.isEmpty() ? -1 : list.nSelectName);
        return;
    }
    if (m_CBBAvailableChord->count() == 0) {
        OnFileNew();
        m_LBLChordCount->setText(QStringLiteral("0/0"));
        return;
    }
    m_CBBAvailableChord->setCurrentIndex(list.nSelectName >= 0 ? list.nSelectName : 0);
    OnSelChangeChord();
}

int CQuorvelDlg::FirstRowNamed(const QString& text) const
{
    if (text.isEmpty())
        return -1;
    // The table's rows are the entries'. Names of ASCII letters alone are compared as bytes with
    // the letters folded, which is what Qt's comparison ignoring case does for them; other names
    // (a few, in any language) are compared by Qt, as folding may match them to other lengths.
    const auto isAscii = [](std::string_view bytes) {
        return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    const QByteArray utf8 = text.toUtf8();
    const std::string_view wanted(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    const bool bAsciiText = isAscii(wanted);
    for (std::size_t r = 0; r < m_ChordListEntries.size(); ++r) {
        const std::string& name = m_ChordListEntries[r].strDisplay;
        const bool bSame = bAsciiText && isAscii(name)
                               ? name.size() == wanted.size() && CChordLibrary::CompareDisplayNames(name, wanted) == 0
                               : QString::fromUtf8(name).compare(text, Qt::CaseInsensitive) == 0;
        if (bSame)
            return static_cast<int>(r);
    }
    return -1;
}

int CQuorvelDlg::RowAtBoxIndex(int index) const
{
    // The box lists the entries in the order the list was built with: its position names one
    // entry, even where two entries share a name (a user's own "Am" beside the library's).
    if (index >= 0 && static_cast<std::size_t>(index) < m_ChordListOrder.size()) {
        const int row = m_ChordListOrder[static_cast<std::size_t>(index)];
        if (row >= 0 && static_cast<std::size_t>(row) < m_ChordListEntries.size())
            return row;
    }
    return FirstRowNamed(m_pChordBoxModel->RawName(index));
}

void CQuorvelDlg::OnSelChangeChord()
{
    OpenBoxEntry(m_CBBAvailableChord->currentIndex());
}

void CQuorvelDlg::OpenBoxEntry(int index)
{
    const QString text = m_CBBAvailableChord->itemText(index);
    const int row = RowAtBoxIndex(index);
    // A moveable entry names the base note it is shown at; the file is moved there as it opens.
    const std::string baseNote = row < 0 ? std::string() : m_ChordList.GetText(2, row);
    if (row < 0 || !OpenFile(QString::fromUtf8(m_ChordList.GetText(1, row)), baseNote.empty() ? -1 : NoteFromName(baseNote))) {
        // Kept from opening (the save prompt cancelled, a file gone): the box goes back to the
        // entry still on view, so that box, counter and grid agree.
        ShowChordBoxEntry(m_nShownEntry);
        return;
    }
    ShowChordBoxEntry(index);
    if (!baseNote.empty())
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
    // Refreshing reads every file again: the user asks for it when the list looks out of date,
    // and no stamp of a file can be fully trusted (a file rewritten within one tick of a coarse
    // file-system clock keeps its stamp).
    m_Library.ClearCache();
    m_UserLibrary.ClearCache();
    UpdateChordList(m_pChordBoxModel->RawName(m_CBBAvailableChord->currentIndex()), false);
}
