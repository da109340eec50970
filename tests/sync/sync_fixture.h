#pragma once

// A device for sync tests: a real database in a temporary folder, the sync service and a
// fake Hive client that records what would have gone to the room.

#include "fake_room_client.h"

#include "cipher/crypto_js_aes.h"
#include "database/database_service.h"
#include "sync/sync_service.h"
#include "util/json.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace tablebee::testing {

inline const QString kPassPhrase = QStringLiteral("Wexo");

struct Device {
    QTemporaryDir dir;
    DatabaseService db{DatabaseOptions{dir.filePath(QStringLiteral("ordersystem.db")), QStringLiteral("804927"), 1000}};
    SyncService sync;
    FakeHiveClient client;
    QSignalSpy handled{&sync, &SyncService::messageHandled};
    QSignalSpy dropped{&sync, &SyncService::messageDropped};

    explicit Device(std::optional<UserRole> role = std::nullopt,
                    std::chrono::milliseconds syncCollectionTime = std::chrono::milliseconds(5000))
        : sync(db, SyncServiceOptions{kPassPhrase, 64 * 1024 * 1024, syncCollectionTime})
    {
        sync.setClient(&client);
        sync.setCurrentRole(role);
        // The tests relay by hand, most of them a whole answer at once: the window of answers
        // in parts is on in the test of its own.
        sync.fullSync().setWindow(0);
    }

    /// Delivers a cipher text as a relayed room message.
    void receive(const QString &cipherText, const QString &peer = QStringLiteral("peer-1"))
    {
        sync.inbound().onServerMessageReceived(Json(cipherText.toStdString()), peer);
    }

    /// Enciphers and delivers an envelope.
    void receive(const char *title, const QString &body, const Json &userInfo)
    {
        const Json env = sync::envelope(QString::fromLatin1(title), body, userInfo);
        receive(CryptoJSAES::encryptString(QString::fromStdString(env.dump()), kPassPhrase).value());
    }

    /// Waits until `count` messages in all were handled or dropped.
    [[nodiscard]] bool settle(int count = 1, int timeoutMs = 10000)
    {
        return QTest::qWaitFor([&] { return handled.size() + dropped.size() >= count; }, timeoutMs);
    }

    /// The envelope of the n-th message this device sent.
    [[nodiscard]] Json sentEnvelope(qsizetype n) const
    {
        return Json::parse(CryptoJSAES::decryptString(client.sent.at(n), kPassPhrase).value().toStdString());
    }

    template<typename T>
    T wait(QFuture<T> future)
    {
        return future.result();
    }
};

inline Dish makeDish(const QString &name, const QString &category, double price)
{
    Dish d;
    d.name = name;
    d.category = category;
    d.price = price;
    d.unit = QStringLiteral("plate");
    return d;
}

inline Bill makeBill(const QString &number, const QString &table = QStringLiteral("4"))
{
    Bill b;
    b.orderNumber = number;
    b.staffCode = QStringLiteral("W01");
    b.tableNumber = table;
    b.orderedDishes = {OrderedDish{makeDish(QStringLiteral("Tea"), QStringLiteral("Beverage"), 2.0), 2, {}, 1000}};
    b.billPrice = Bill::totalOf(b.orderedDishes);
    b.dateStr = QStringLiteral("20241123");
    b.createdAt = 1000;
    return b;
}

} // namespace tablebee::testing
