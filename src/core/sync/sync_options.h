#pragma once

#include <QString>

#include <chrono>

namespace tablebee {

/// The settings of the sync service and its parts.
struct SyncServiceOptions {
    /// The sync pass phrase every device of the restaurant shares.
    QString passPhrase = QStringLiteral("Wexo");
    /// Received cipher texts above this size are dropped before deciphering.
    /// A full-sync answer carries every photo twice Base64-coded and every bill: 200 dishes with
    /// 150 KB photos and 20,000 bills make about 90 MB of cipher text.
    qsizetype maxCipherTextBytes = 128 * 1024 * 1024;
    /// How long a full-sync request collects answers.
    std::chrono::milliseconds syncCollectionTime{5000};
    /// Reconnection: the first delay, doubled after every failed attempt up to the largest;
    /// each delay varies by up to a fifth either way so that devices do not retry in step.
    std::chrono::milliseconds reconnectDelay{3000};
    std::chrono::milliseconds reconnectMaxDelay{60000};
    /// Messages handed over while other devices may have been away (flushed from the queue,
    /// or sent with no other device in the room) are sent again, for this long, whenever a
    /// device arrives in the room; receivers take a repeat as no change.
    std::chrono::milliseconds resendWindow{10 * 60 * 1000};
    /// Catch-up: how often a device in the room tells the others what bills it holds, and how
    /// long after a join, an arrival or a failed write it does so.
    std::chrono::milliseconds catchUpInterval{30000};
    std::chrono::milliseconds catchUpDelay{1000};
    /// An order the kitchen has not acknowledged this long after it was sent, while a kitchen
    /// is in the room, is late.
    std::chrono::milliseconds ackDeadline{60000};
    /// The largest message the signalling server relays (its `limits.maxMessageBytes`; this is
    /// its default). A message whose cipher text would not fit is refused before it is sent.
    qsizetype maxMessageBytes = 128 * 1024 * 1024;
};

} // namespace tablebee
