#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>

#include <functional>
#include <utility>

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
    using Item = T;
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
                setRow(i, fresh.at(i));
                ++i;
                continue;
            }
            const int from = present.contains(key) ? findFrom(i + 1, key) : -1;
            if (from >= 0) {
                beginMoveRows({}, from, from, {}, i);
                m_rows.move(from, i);
                endMoveRows();
                setRow(i, fresh.at(i));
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

    /// Notes from now on the keys of the rows edited one by one (insertAt, replaceAt, removeAt,
    /// upsert) for applyKeepingEdits: a listing is being read, and an edit made meanwhile may be
    /// missing from it. A later call starts over.
    void trackEdits()
    {
        m_tracking = true;
        m_edited.clear();
    }

    /// apply() for a listing read while rows were edited here (since trackEdits): those rows
    /// stay as they are shown now — an edited row replaces the listing's, one added here joins
    /// it (where `before` places it when given, else after the row it follows here) and one
    /// removed here leaves it. The listing need not be read again. Ends the tracking.
    void applyKeepingEdits(const QList<T> &fresh, const std::function<bool(const T &item, const T &row)> &before = {})
    {
        m_tracking = false;
        if (m_edited.isEmpty()) {
            apply(fresh);
            return;
        }
        const QSet<QString> edited = std::exchange(m_edited, {});
        QSet<QString> listed;
        listed.reserve(fresh.size());
        for (const T &item : fresh)
            listed.insert(keyOf(item));
        // The edited rows as shown now; the ones the listing lacks go in after the row they
        // follow here (its key; empty: the top).
        QHash<QString, qsizetype> shown;
        QList<T> joining;
        QHash<QString, QList<T>> after;
        QString anchor;
        for (qsizetype row = 0; row < m_rows.size(); ++row) {
            const QString key = keyOf(m_rows.at(row));
            if (!edited.contains(key)) {
                if (listed.contains(key))
                    anchor = key;
                continue;
            }
            shown.insert(key, row);
            if (listed.contains(key))
                anchor = key;
            else if (before)
                joining.append(m_rows.at(row));
            else
                after[anchor].append(m_rows.at(row));
        }
        QList<T> merged;
        merged.reserve(fresh.size() + shown.size());
        merged.append(after.value(QString()));
        for (const T &item : fresh) {
            const QString key = keyOf(item);
            if (!edited.contains(key)) {
                merged.append(item);
            } else if (const auto at = shown.constFind(key); at != shown.cend()) {
                merged.append(m_rows.at(*at));
                merged.append(after.value(key));
            } // else removed here since the listing began
        }
        for (const T &item : joining) {
            qsizetype at = 0;
            while (at < merged.size() && !before(item, merged.at(at)))
                ++at;
            merged.insert(at, item);
        }
        apply(merged);
    }

    void insertAt(int row, const T &item)
    {
        noteEdit(item);
        beginInsertRows({}, row, row);
        m_rows.insert(row, item);
        endInsertRows();
        Q_EMIT countChanged();
    }
    /// Replaces the record of `row`; views hear of it only when its content differs.
    void replaceAt(int row, const T &item)
    {
        noteEdit(item);
        setRow(row, item);
    }
    void removeAt(int row)
    {
        noteEdit(m_rows.at(row));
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
    void noteEdit(const T &item)
    {
        if (m_tracking)
            m_edited.insert(keyOf(item));
    }

    void setRow(int row, const T &item)
    {
        if (sameContent(m_rows.at(row), item))
            return;
        m_rows[row] = item;
        const QModelIndex changed = index(row);
        Q_EMIT dataChanged(changed, changed);
    }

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
    bool m_tracking = false;
    QSet<QString> m_edited;
};

} // namespace tablebee
