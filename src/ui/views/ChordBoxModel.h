#pragma once

#include "model/NoteSpelling.h"

#include <QAbstractListModel>
#include <QStringList>

#include <utility>
#include <vector>

// The names the "Available chords" box lists, handed over whole. A folder of ten thousand chord
// files lists some eighty thousand names; the box's own item model would make an item object
// for each on the window's thread, which held the window for most of a tenth of a second.
class CChordBoxModel : public QAbstractListModel {
    Q_OBJECT

public:
    using Tooltips = std::vector<std::pair<int, QString>>;  // row, tooltip; rows ascending

    explicit CChordBoxModel(QObject* parent = nullptr);

    // Shows names (in the box's order) with the tooltips of the rows that have one.
    void SetNames(QStringList names, Tooltips tooltips);
    void Clear();
    // The box shows the note each name begins with in this spelling; the names themselves (and
    // RawName) keep the sharp names the list and the files use.
    void SetSpelling(NoteSpelling spelling);
    QString RawName(int row) const { return row >= 0 && row < m_Names.size() ? m_Names.at(row) : QString(); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QStringList m_Names;
    Tooltips m_Tooltips;
    NoteSpelling m_Spelling = NoteSpelling::Sharps;
};
