/*
 * Two list models that let a column layout of cards scroll as one list. CardRows gives one row per
 * group of `columns` source rows, each carrying only the source row of its first card. CardRange
 * gives a window of `size` source rows from `first`, with the source's own roles. Each keeps only
 * a row count and reads everything else from the source on demand, so it follows the source's
 * signals and reports the smallest change it can: rows added or removed at the end, otherwise a
 * reset.
 */
#include "card_rows.h"

#include <algorithm>

namespace tablebee {

void CardRows::setSource(QAbstractItemModel *source)
{
    if (source == m_source)
        return;
    beginResetModel();
    // Cutting every connection from the old source to this object stops its later signals from
    // reaching follow.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (m_source) {
        // Only the source's row count matters here, since a row's value is its index times the
        // columns, so each of these signals leads to follow, which compares counts and does
        // nothing when the count holds.
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(m_source, signal, this, &CardRows::follow);
        connect(m_source, &QAbstractItemModel::modelReset, this, &CardRows::follow);
        connect(m_source, &QAbstractItemModel::layoutChanged, this, &CardRows::follow);
    }
    // rowsFor rounds up: 7 cards in 3 columns give (7 + 2) / 3 = 3 rows, the last holding one
    // card.
    m_rows = m_source ? rowsFor(m_source->rowCount()) : 0;
    endResetModel();
    Q_EMIT sourceChanged();
}

void CardRows::setColumns(int columns)
{
    // Kept at 1 or more because rowsFor divides by m_columns; a new count regroups every card,
    // hence a reset.
    columns = std::max(1, columns);
    if (columns == m_columns)
        return;
    beginResetModel();
    m_columns = columns;
    m_rows = m_source ? rowsFor(m_source->rowCount()) : 0;
    endResetModel();
    Q_EMIT columnsChanged();
}

void CardRows::follow()
{
    // With 3 columns, a seventh card after six makes 3 rows, so row 2 is inserted; an eighth card
    // leaves 3 rows and nothing is reported, as no row's first index moves.
    const int rows = m_source ? rowsFor(m_source->rowCount()) : 0;
    if (rows > m_rows) {
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    } else if (rows < m_rows) {
        beginRemoveRows({}, rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    }
}

int CardRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant CardRows::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || role != FirstRole)
        return {};
    // Row 2 with 3 columns gives 6, the source row of that row's first card.
    return index.row() * m_columns;
}

QHash<int, QByteArray> CardRows::roleNames() const
{
    return {{FirstRole, "first"}};
}

void CardRange::setSource(QAbstractItemModel *source)
{
    if (source == m_source)
        return;
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (m_source) {
        // Inserts and removals get their own handlers so that changes beyond the window can be
        // ignored or sent as appends; moves, resets and layout changes rebuild the window.
        connect(m_source, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int from, int to) { onInserted(from, to); });
        connect(m_source, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &, int from, int) { onRemoved(from); });
        connect(m_source, &QAbstractItemModel::rowsMoved, this, &CardRange::refresh);
        connect(m_source, &QAbstractItemModel::modelReset, this, &CardRange::refresh);
        connect(m_source, &QAbstractItemModel::layoutChanged, this, &CardRange::refresh);
        connect(m_source, &QAbstractItemModel::dataChanged, this, &CardRange::onDataChanged);
    }
    refresh();
    Q_EMIT sourceChanged();
}

void CardRange::setFirst(int first)
{
    first = std::max(0, first);
    if (first == m_first)
        return;
    m_first = first;
    refresh();
    Q_EMIT firstChanged();
}

void CardRange::setSize(int size)
{
    size = std::max(1, size);
    if (size == m_size)
        return;
    m_size = size;
    refresh();
    Q_EMIT sizeChanged();
}

int CardRange::available() const
{
    // With 10 source rows, first 8 and size 3 this is 2; with first 12 it is 0.
    return m_source ? std::clamp(m_source->rowCount() - m_first, 0, m_size) : 0;
}

void CardRange::refresh()
{
    beginResetModel();
    m_rows = available();
    endResetModel();
}

void CardRange::onInserted(int from, int to)
{
    Q_UNUSED(to)
    if (from >= m_first + m_size)
        return; // after the range
    // With first 3 and size 3 over 5 source rows, an insert at 5 lands just past the window's last
    // card, so available becomes 3 and only row 2 is appended; an insert at 4, or before 3, shifts
    // shown cards and refreshes.
    if (from >= m_first + m_rows) {
        // After the range's last card: its cards stay where they are.
        const int rows = available();
        if (rows > m_rows) {
            beginInsertRows({}, m_rows, rows - 1);
            m_rows = rows;
            endInsertRows();
        }
        return;
    }
    refresh();
}

void CardRange::onRemoved(int from)
{
    // Any removal at or before the window's last card, including one before m_first, shifts the
    // shown cards.
    if (from >= m_first + m_rows)
        return; // after the range's cards
    refresh();
}

void CardRange::onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    // With first 3 and 3 rows, a change to source rows 1 to 4 becomes rows 0 to 1; an empty window
    // puts bottom below top.
    const int top = std::max(topLeft.row(), m_first);
    const int bottom = std::min(bottomRight.row(), m_first + m_rows - 1);
    if (top > bottom)
        return;
    Q_EMIT dataChanged(index(top - m_first), index(bottom - m_first), roles);
}

int CardRange::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant CardRange::data(const QModelIndex &index, int role) const
{
    if (!m_source || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return m_source->data(m_source->index(m_first + index.row(), 0), role);
}

QHash<int, QByteArray> CardRange::roleNames() const
{
    return m_source ? m_source->roleNames() : QHash<int, QByteArray>{};
}

} // namespace tablebee
