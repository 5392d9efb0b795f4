#pragma once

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

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QStringList m_Names;
    Tooltips m_Tooltips;
};
