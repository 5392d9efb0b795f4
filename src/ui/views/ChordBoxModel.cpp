/*
 * Serves the chord box a flat list of names with sparse tooltips through Qt's list model
 * interface. SetNames replaces both in one model reset; SetSpelling only redraws the shown text of
 * the existing rows.
 */
#include "ui/views/ChordBoxModel.h"

#include <algorithm>

CChordBoxModel::CChordBoxModel(QObject* parent) : QAbstractListModel(parent)
{
}

void CChordBoxModel::SetNames(QStringList names, Tooltips tooltips)
{
    beginResetModel();
    m_Names = std::move(names);
    m_Tooltips = std::move(tooltips);
    endResetModel();
}

void CChordBoxModel::SetSpelling(NoteSpelling spelling)
{
    if (spelling == m_Spelling)
        return;
    m_Spelling = spelling;
    // With no rows, index(-1) would be invalid, so nothing is announced.
    if (!m_Names.isEmpty())
        emit dataChanged(index(0), index(static_cast<int>(m_Names.size()) - 1), {Qt::DisplayRole, Qt::EditRole});
}

void CChordBoxModel::Clear()
{
    SetNames({}, {});
}

int CChordBoxModel::rowCount(const QModelIndex& parent) const
{
    // A flat list has no children, so any valid parent has zero rows.
    return parent.isValid() ? 0 : static_cast<int>(m_Names.size());
}

QVariant CChordBoxModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_Names.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (m_Spelling == NoteSpelling::Sharps)
            return m_Names.at(index.row());
        return QString::fromStdString(RespelledLeadingNote(m_Names.at(index.row()).toStdString(), m_Spelling));
    case Qt::ToolTipRole: {
        // The tooltips are sorted by row, so a binary search finds the row's entry. For example,
        // with tooltips for rows 2 and 7, row 5 lands on 7, which does not match, and no tooltip
        // is returned.
        const auto found = std::lower_bound(m_Tooltips.begin(), m_Tooltips.end(), index.row(),
                                            [](const auto& tooltip, int row) { return tooltip.first < row; });
        if (found != m_Tooltips.end() && found->first == index.row())
            return found->second;
        return {};
    }
    default:
        return {};
    }
}
