#include "ui/controllers/ChordListController.h"

#include "library/UserChordList.h"
#include "ui/controls/Utf8Text.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <algorithm>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

// Milestones of the start, for measuring it from outside (bench/startup.sh):
// QT_LOGGING_RULES="quorvel.startup.info=true" writes them to the standard error.
Q_LOGGING_CATEGORY(lcStartup, "quorvel.startup", QtWarningMsg)

namespace {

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

CChordListController::CChordListController(QObject* parent)
    : QObject(parent)
{
}

CChordListController::~CChordListController() = default;

void CChordListController::SetFolders(std::string folder, std::string userFolder)
{
    m_strFolder = std::move(folder);
    m_strUserFolder = std::move(userFolder);
}

std::function<std::unique_ptr<CChordListController::PreparedList>()> CChordListController::Builder(const QString& selectName)
{
    // Everything the scan needs is copied here, so it may run on another thread.
    return [this, folder = m_strFolder, userFolder = m_strUserFolder, filter = m_Filter, ownText = m_strOwnText,
            selectName] {
        auto list = std::make_unique<PreparedList>();
        // The box shows the names sorted; the entries keep the scan order. Entries of the user's
        // own folder say so in their tooltip, with the file they come from.
        list->entries = BuildChordListWithUserFolder(m_Library, folder, m_UserLibrary, userFolder, filter, &list->order);
        const std::vector<bool> own = EntriesInFolder(list->entries, userFolder);
        QStringList& names = list->box.names;
        names.reserve(static_cast<qsizetype>(list->order.size()));
        for (const int row : list->order) {
            const ChordListEntry& entry = list->entries[static_cast<size_t>(row)];
            if (own[static_cast<size_t>(row)])
                list->box.ownTooltips.emplace_back(static_cast<int>(names.size()),
                                                   ownText + QStringLiteral("\n") + FromUtf8(entry.Path()));
            names.append(FromUtf8(entry.strDisplay));
        }
        // As the box's findText with Qt::MatchFixedString compares, without a QVariant per name.
        if (!selectName.isEmpty()) {
            const auto found = std::find_if(names.cbegin(), names.cend(), [&selectName](const QString& name) {
                return name.compare(selectName, Qt::CaseInsensitive) == 0;
            });
            if (found != names.cend())
                list->nSelectName = static_cast<int>(found - names.cbegin());
        }
        return list;
    };
}

void CChordListController::Rebuild(const QString& selectName, bool selectFirst, bool reread)
{
    // The libraries belong to one scan at a time; the list of a scan still running at start-up
    // is outdated by this one.
    if (m_Worker.joinable())
        m_Worker.join();
    if (reread) {
        // Rereading is what the user asks for when the list looks out of date, and no stamp of a
        // file can be fully trusted (a file rewritten within one tick of a coarse file-system
        // clock keeps its stamp).
        m_Library.ClearCache();
        m_UserLibrary.ClearCache();
    }
    const unsigned generation = ++m_nGeneration;
    const auto list = Builder(selectName)();
    Take(*list, selectName, selectFirst, generation);
}

void CChordListController::RebuildInBackground(const QString& selectName)
{
    if (m_Worker.joinable())
        m_Worker.join();
    const unsigned generation = ++m_nGeneration;
    m_Worker = std::jthread([this, build = Builder(selectName), selectName, generation] {
        YieldToTheWindow();
        std::shared_ptr<PreparedList> list = build();
        QMetaObject::invokeMethod(
            this,
            [this, list, selectName, generation] {
                Take(*list, selectName, true, generation);
                qCInfo(lcStartup, "chord list shown");
            },
            Qt::QueuedConnection);
    });
}

void CChordListController::Finish()
{
    if (m_Worker.joinable())
        m_Worker.join();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void CChordListController::Take(PreparedList& list, const QString& selectName, bool selectFirst, unsigned generation)
{
    if (generation != m_nGeneration)
        return;
    m_Entries = std::move(list.entries);
    m_Order = std::move(list.order);
    m_BoxNames = std::move(list.box);
    emit listReady(list.nSelectName, selectFirst, selectName);
}

const ChordListEntry* CChordListController::EntryAt(int row) const
{
    // The box lists the entries in the order the list was built with: its position names one
    // entry, even where two entries share a name (a user's own "Am" beside the library's).
    if (row < 0 || static_cast<std::size_t>(row) >= m_Order.size())
        return nullptr;
    const int entry = m_Order[static_cast<std::size_t>(row)];
    if (entry < 0 || static_cast<std::size_t>(entry) >= m_Entries.size())
        return nullptr;
    return &m_Entries[static_cast<std::size_t>(entry)];
}

std::vector<ChordListEntry> CChordListController::ListEverything()
{
    Finish();
    ChordListFilter everything;
    everything.nCharset = m_Filter.nCharset;
    // Every instrument's shapes: a kept ukulele chord must be found again when it is kept twice.
    everything.strInstrument.clear();
    return BuildChordListWithUserFolder(m_Library, m_strFolder, m_UserLibrary, m_strUserFolder, everything);
}
