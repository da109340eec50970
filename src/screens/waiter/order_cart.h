#pragma once

#include "order_placement.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace tablebee {

/// The sending behind one cart screen, over the device's one OrderPlacement: the screen hears
/// only of its own sends (the choice among the table's open bills, success), and a send still
/// waiting for that choice when the screen goes is cancelled rather than left hanging — the
/// placement would stay busy and refuse every later send.
///
/// Failures are not repeated here: their text reaches AppState::errorOccurred, which the
/// window shows.
///
/// Threads: the UI thread. `placement` outlives this object.
class OrderCart : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tablebee::OrderPlacement *placement READ placement WRITE setPlacement NOTIFY placementChanged REQUIRED)
    /// A send of this screen is under way (from the tap until its outcome).
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)

public:
    explicit OrderCart(QObject *parent = nullptr);
    ~OrderCart() override;

    [[nodiscard]] OrderPlacement *placement() const { return m_placement; }
    void setPlacement(OrderPlacement *placement);
    [[nodiscard]] bool waiting() const { return m_request != 0; }

    /// Sends the cart for `tableNumber` with `generalNote`; nothing while a send is under way.
    Q_INVOKABLE void send(const QString &tableNumber, const QString &generalNote);
    /// Answers choiceNeeded (each does nothing unless this screen was asked).
    Q_INVOKABLE void chooseBill(const QString &orderNumber);
    Q_INVOKABLE void chooseNewOrder();
    Q_INVOKABLE void cancelChoice();

Q_SIGNALS:
    void placementChanged();
    void waitingChanged();
    /// The table of this screen's send has open bills (Bill values, newest first).
    void choiceNeeded(const QVariantList &openBills);
    /// This screen's send stored its bill; `message` is the text to show.
    void succeeded(const QString &message);

private:
    void onChoiceNeeded(const QVariantList &openBills);
    void onFinished(int requestId, bool ok);
    /// Takes the pending choice, if this screen has one.
    [[nodiscard]] bool takeChoice();
    void setRequest(int request);

    QPointer<OrderPlacement> m_placement;
    int m_request = 0;
    bool m_asked = false;
};

} // namespace tablebee
