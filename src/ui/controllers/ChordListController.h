#pragma once

#include "library/ChordLibrary.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// The chord list: the chosen chord folder and the user's own one, the filter the list is built
// with, and the entries in the order the chord box lists them. A list can be built on the
// window's thread or, at start-up, on a worker, so that a large chord folder does not keep the
// window from showing; either way it is announced by listReady on this object's thread.
class CChordListController : public QObject {
    Q_OBJECT

public:
    // What the chord box shows of a list: the names in its order and the tooltips of the user's
    // own entries (position in the box, tooltip).
    struct BoxNames {
        QStringList names;
        std::vector<std::pair<int, QString>> ownTooltips;
    };

    explicit CChordListController(QObject* parent = nullptr);
    // Waits for a build still running on the worker, which uses the folders' libraries.
    ~CChordListController() override;

    // The chosen folder and the user's own (empty for none), and the text that marks the user's
    // entries in their tooltips.
    void SetFolders(std::string folder, std::string userFolder);
    void SetOwnEntryText(const QString& text) { m_strOwnText = text; }
    void SetFilter(const ChordListFilter& filter) { m_Filter = filter; }
    const ChordListFilter& Filter() const { return m_Filter; }
    // The base note the list shows ("" for all twelve); the filter keeps it for the next builds.
    void ChooseBaseNote(const std::string& note) { m_Filter.strBaseNote = note; }

    // Builds the list now; listReady follows before this returns. selectName is looked for among
    // the names of the new list (ignoring case); reread reads every file again.
    void Rebuild(const QString& selectName, bool selectFirst, bool reread = false);
    // Builds the list on a worker; listReady follows on this object's thread once it is done,
    // unless a later build has replaced it meanwhile.
    void RebuildInBackground(const QString& selectName);
    // Waits for the worker's list and announces it now.
    void Finish();

    // The entry the box lists at position row; nullptr outside the list.
    const ChordListEntry* EntryAt(int row) const;
    int Count() const { return static_cast<int>(m_Order.size()); }
    // The entries in scan order and the box's order of them (the chord sheet draws them all).
    const std::vector<ChordListEntry>& Entries() const { return m_Entries; }
    const std::vector<int>& Order() const { return m_Order; }
    // The names of the list just announced, handed over whole to the box.
    BoxNames TakeBoxNames() { return std::exchange(m_BoxNames, {}); }
    // Every entry of both folders, of every instrument, with no filter but the charset, built on the
    // calling thread.
    std::vector<ChordListEntry> ListEverything();

    // The engine behind the chosen folder, with its cache of the folder's files.
    CChordLibrary& Library() { return m_Library; }

signals:
    // A new list is in place. selectIndex: the box position of selectName, -1 when it is not
    // listed; selectFirst: the build asked for an entry to be opened rather than kept.
    void listReady(int selectIndex, bool selectFirst, const QString& selectName);

private:
    struct PreparedList {
        std::vector<ChordListEntry> entries;
        std::vector<int> order;
        BoxNames box;
        int nSelectName = -1;
    };
    // Builds on whichever thread calls it; it uses only what it was given.
    std::function<std::unique_ptr<PreparedList>()> Builder(const QString& selectName);
    void Take(PreparedList& list, const QString& selectName, bool selectFirst, unsigned generation);

    std::string m_strFolder;
    std::string m_strUserFolder;
    QString m_strOwnText;
    ChordListFilter m_Filter;
    std::vector<ChordListEntry> m_Entries;
    std::vector<int> m_Order;  // positions of m_Entries in the order the box lists them
    BoxNames m_BoxNames;
    unsigned m_nGeneration = 0;
    CChordLibrary m_Library;
    CChordLibrary m_UserLibrary;
    // Declared after the libraries it scans with, so that it is joined before they go away.
    std::jthread m_Worker;
};
