#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSet>

#include <functional>

namespace tablebee {

/// What every list model of the state layer shows QML besides its rows: their number.
class RecordListModelBase : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using QAbstractListModel::QAbstractListModel;
    [[nodiscard]] int count() const { return rowCount(); }
    /// The language changed: every row's texts are read again (rows and positions stay).
    void retranslate()
    {
        if (rowCount() > 0)
            Q_EMIT dataChanged(index(0), index(rowCount() - 1));
    }

Q_SIGNALS:
    void countChanged();
};

/// A list of records shown as rows, each known by a key (an order number, a dish id …).
///
/// It changes only row by row: a fresh listing is applied as a keyed diff (rows removed,
/// moved, inserted, and dataChanged on the rows whose content differs), never as a reset, so
/// that views keep their scroll position, selection and delegates. Keys are expected to be
/// unique; a listing that repeats one shows the repeated record once more rather than fail.
///
/// Threads: the UI thread.
template<typename T>
class RecordListModel : public RecordListModelBase {
public:
    using RecordListModelBase::RecordListModelBase;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        return roleData(m_rows.at(index.row()), role);
    }

    [[nodiscard]] const QList<T> &items() const { return m_rows; }
    /// The row of the record with `key`, or -1.
    [[nodiscard]] int indexOf(const QString &key) const
    {
        for (int row = 0; row < m_rows.size(); ++row)
            if (keyOf(m_rows.at(row)) == key)
                return row;
        return -1;
    }

    /// Makes the rows equal to `fresh` by the fewest row changes this simple diff finds.
    void apply(const QList<T> &fresh)
    {
        const qsizetype before = m_rows.size();
        QSet<QString> wanted;
        wanted.reserve(fresh.size());
        for (const T &item : fresh)
            wanted.insert(keyOf(item));
        removeWhere([&](const T &item) { return !wanted.contains(keyOf(item)); });

        QSet<QString> present;
        present.reserve(m_rows.size());
        for (const T &item : m_rows)
            present.insert(keyOf(item));
        for (int i = 0; i < fresh.size();) {
            const QString key = keyOf(fresh.at(i));
            if (i < m_rows.size() && keyOf(m_rows.at(i)) == key) {
                replaceAt(i, fresh.at(i));
                ++i;
                continue;
            }
            const int from = present.contains(key) ? findFrom(i + 1, key) : -1;
            if (from >= 0) {
                beginMoveRows({}, from, from, {}, i);
                m_rows.move(from, i);
                endMoveRows();
                replaceAt(i, fresh.at(i));
                ++i;
                continue;
            }
            // A run of records not shown yet goes in as one insertion.
            int end = i + 1;
            if (!present.contains(key)) {
                QSet<QString> run{key};
                for (; end < fresh.size(); ++end) {
                    const QString next = keyOf(fresh.at(end));
                    if (present.contains(next) || run.contains(next))
                        break;
                    run.insert(next);
                }
            }
            beginInsertRows({}, i, end - 1);
            for (int k = i; k < end; ++k) {
                m_rows.insert(k, fresh.at(k));
                present.insert(keyOf(fresh.at(k)));
            }
            endInsertRows();
            i = end;
        }
        if (m_rows.size() > fresh.size()) { // only left by repeated keys
            beginRemoveRows({}, int(fresh.size()), int(m_rows.size()) - 1);
            m_rows.resize(fresh.size());
            endRemoveRows();
        }
        if (m_rows.size() != before)
            Q_EMIT countChanged();
    }

    void insertAt(int row, const T &item)
    {
        beginInsertRows({}, row, row);
        m_rows.insert(row, item);
        endInsertRows();
        Q_EMIT countChanged();
    }
    /// Replaces the record of `row`; views hear of it only when its content differs.
    void replaceAt(int row, const T &item)
    {
        if (sameContent(m_rows.at(row), item))
            return;
        m_rows[row] = item;
        const QModelIndex changed = index(row);
        Q_EMIT dataChanged(changed, changed);
    }
    void removeAt(int row)
    {
        beginRemoveRows({}, row, row);
        m_rows.removeAt(row);
        endRemoveRows();
        Q_EMIT countChanged();
    }
    /// Puts `item` in place of the record with its key, or inserts it at the row `before`
    /// names: the first row that it should precede (the end when none).
    void upsert(const T &item, const std::function<bool(const T &item, const T &row)> &before)
    {
        const int row = indexOf(keyOf(item));
        if (row >= 0) {
            replaceAt(row, item);
            return;
        }
        int at = 0;
        while (at < m_rows.size() && !before(item, m_rows.at(at)))
            ++at;
        insertAt(at, item);
    }

protected:
    [[nodiscard]] virtual QString keyOf(const T &item) const = 0;
    /// Whether two records with the same key show the same.
    [[nodiscard]] virtual bool sameContent(const T &a, const T &b) const = 0;
    [[nodiscard]] virtual QVariant roleData(const T &item, int role) const = 0;

private:
    int findFrom(int start, const QString &key) const
    {
        for (int row = start; row < m_rows.size(); ++row)
            if (keyOf(m_rows.at(row)) == key)
                return row;
        return -1;
    }

    template<typename Pred>
    void removeWhere(Pred gone)
    {
        for (int row = int(m_rows.size()) - 1; row >= 0; --row) {
            if (!gone(m_rows.at(row)))
                continue;
            int first = row;
            while (first > 0 && gone(m_rows.at(first - 1)))
                --first;
            beginRemoveRows({}, first, row);
            m_rows.remove(first, row - first + 1);
            endRemoveRows();
            row = first;
        }
    }

    QList<T> m_rows;
};

} // namespace tablebee
