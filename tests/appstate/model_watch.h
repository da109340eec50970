#pragma once

// What a view of a list model would have seen: the model under QAbstractItemModelTester in
// fatal mode (any broken model contract aborts the test), and its row signals counted.

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>

#include <memory>

namespace tablebee::testing {

struct ModelWatch {
    explicit ModelWatch(QAbstractItemModel *model)
        : tester(std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::Fatal))
    {
        QObject::connect(model, &QAbstractItemModel::rowsInserted, model,
                         [this](const QModelIndex &, int first, int last) { inserted += last - first + 1; });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, model,
                         [this](const QModelIndex &, int first, int last) { removed += last - first + 1; });
        QObject::connect(model, &QAbstractItemModel::rowsMoved, model, [this] { ++moved; });
        QObject::connect(model, &QAbstractItemModel::dataChanged, model,
                         [this](const QModelIndex &from, const QModelIndex &to) { changed += to.row() - from.row() + 1; });
        QObject::connect(model, &QAbstractItemModel::modelReset, model, [this] { ++resets; });
    }
    ModelWatch(const ModelWatch &) = delete;
    ModelWatch &operator=(const ModelWatch &) = delete;

    [[nodiscard]] int signalCount() const { return inserted + removed + moved + changed + resets; }

    std::unique_ptr<QAbstractItemModelTester> tester;
    int inserted = 0; ///< rows
    int removed = 0;  ///< rows
    int moved = 0;    ///< moves
    int changed = 0;  ///< rows
    int resets = 0;
};

} // namespace tablebee::testing
