#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace tablebee {

// A list of cards of different heights laid out in columns, scrolled as one list that makes
// only the rows in view: `CardRows` turns the list into rows of `columns` cards (a ListView's
// model), and each row shows its cards through a `CardRange` over the same list (a Repeater's
// model). Both follow the list row by row, so a card that arrives at the end adds at most one
// row and touches only the last one.

/// The rows of `source` laid out `columns` to a row. Role `first`: the list row of the row's
/// first card. Rows are added and removed at the end as the list grows and shrinks; a new
/// number of columns lays the rows out again.
class CardRows : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)
    QML_ELEMENT

public:
    enum Role { FirstRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] QAbstractItemModel *source() const { return m_source; }
    void setSource(QAbstractItemModel *source);
    [[nodiscard]] int columns() const { return m_columns; }
    void setColumns(int columns);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void sourceChanged();
    void columnsChanged();

private:
    [[nodiscard]] int rowsFor(int cards) const { return (cards + m_columns - 1) / m_columns; }
    void follow();

    QPointer<QAbstractItemModel> m_source;
    int m_columns = 1;
    int m_rows = 0;
};

/// The cards `first` to `first + size - 1` of `source` (fewer at the end of the list), with
/// the source's roles. A change inside the range is passed on as it is; cards added after the
/// range's last one are inserted; anything that shifts the range's cards shows it afresh.
class CardRange : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int first READ first WRITE setFirst NOTIFY firstChanged)
    Q_PROPERTY(int size READ size WRITE setSize NOTIFY sizeChanged)
    QML_ELEMENT

public:
    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] QAbstractItemModel *source() const { return m_source; }
    void setSource(QAbstractItemModel *source);
    [[nodiscard]] int first() const { return m_first; }
    void setFirst(int first);
    [[nodiscard]] int size() const { return m_size; }
    void setSize(int size);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void sourceChanged();
    void firstChanged();
    void sizeChanged();

private:
    [[nodiscard]] int available() const;
    void refresh();
    void onInserted(int from, int to);
    void onRemoved(int from);
    void onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);

    QPointer<QAbstractItemModel> m_source;
    int m_first = 0;
    int m_size = 1;
    int m_rows = 0;
};

} // namespace tablebee
