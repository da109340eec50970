#pragma once

#include "database/database_service.h"
#include "hive_protocols.h"
#include "outbound_queue.h"
#include "room_membership.h"
#include "sync_events.h"
#include "sync_options.h"
#include "sync_store.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QObject>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <coroutine>
#include <vector>

namespace tablebee {

/// How this device's own request ended: how many devices it asked, how many answered within
/// the collection time, whether their data was merged without failure and what it changed.
struct FullSyncReport {
    int asked = 0;
    int answered = 0;
    bool merged = false;
    sync::MergeCounts counts;
};

/// How far this device's request has come: parts and records received of those announced so
/// far (each answering device announces its counts with its first part), answers complete.
struct FullSyncProgress {
    int asked = 0;
    int answered = 0;
    int parts = 0;
    int partsAnnounced = 0;
    qint64 records = 0;
    qint64 recordsAnnounced = 0;
    int photos = 0;       ///< photos fetched
    int photosWanted = 0; ///< photos asked for, each of one device
    friend bool operator==(const FullSyncProgress &, const FullSyncProgress &) = default;
};

/// The full data sync: asking every device of the room for its data, answering such a request
/// with this device's whole data set, collecting the answers and merging them into the local
/// database. Nothing is ever deleted by it.
///
/// A request names itself and says it understands answers in parts (full_sync_parts.h), with a
/// window of messages each answer may have on its way not yet taken in; each
/// device answers the requester alone, in parts when asked so, else in one message. Parts are
/// merged and applied as they arrive, each as one answer of its own, in the order each device
/// sent them; a part of an unknown request, from a device not asked, repeated, out of order or
/// too large is dropped with its reason, and the rest of that device's answer with it (what
/// was applied is a true subset of its answer: asking again completes it).
///
/// The request ends when every device asked has answered completely, or when nothing arrived
/// for the collection time. Single-message answers are merged together when it ends. A large
/// restaurant's answer can take longer than that to be read, built and sent: answers and the
/// parts of answers still running that come later, within the late-answers time of the last
/// arrival, are merged as they arrive. Answers to no request of this device are dropped. One
/// round of merging is applied at a time.
///
/// Threads: the UI thread; the merge runs on the thread pool, applying on the database thread.
/// Every reference outlives the full sync.
class FullSync : public QObject {
    Q_OBJECT
public:
    FullSync(DatabaseService &db, OutboundQueue &outbound, const RoomMembership &membership,
             const ConnectionState &connection, SyncEvents &events, const SyncServiceOptions &options,
             QObject *parent = nullptr);
    ~FullSync() override;

    /// Asks every device of the room for its data; false when not in the room or alone.
    QCoro::Task<bool> request();
    [[nodiscard]] bool isWaiting() const { return m_waiting; }
    /// Sending `peerId` an answer in parts, its last part not yet out.
    [[nodiscard]] bool answeringInPartsTo(const QString &peerId) const { return m_answering.contains(peerId); }
    /// Whether a request of this device is collecting, or its answers are still coming.
    [[nodiscard]] bool bringingData() const
    {
        return m_waiting || (!m_answersAccepted.hasExpired() && lateAnswerRunning());
    }
    /// How long a request of the single-message form waits for answers; one that asks for
    /// parts waits three times as long for its first and each next part.
    [[nodiscard]] std::chrono::milliseconds collectionTime() const { return m_options.syncCollectionTime; }
    [[nodiscard]] const FullSyncProgress &progress() const { return m_progress; }
    /// The name of this device's latest request (empty before the first).
    [[nodiscard]] const QString &requestId() const { return m_requestId; }

    /// Device `peerId` asked ("requestSync" with `requestInfo`): this device's data goes to it
    /// alone (to the room when the sender is unknown), in parts when the request asks so.
    QCoro::Task<void> answer(Json requestInfo, QString peerId);
    /// An answer arrived ("syncDish_DishType_Staff" with an object as userInfo).
    void collect(Json answer);
    /// A part arrived ("syncAnswerPart") from `peerId`; `bytes`: its deciphered size.
    void collectPart(Json part, const QString &peerId, qsizetype bytes);
    /// Device `peerId` asks for photos of the answer this device gave it ("syncPhotoWant").
    QCoro::Task<void> answerPhotoWant(Json want, QString peerId);
    /// Photos this device asked for arrived ("syncPhotos") from `peerId`.
    QCoro::Task<void> collectPhotos(Json photos, QString peerId, qsizetype bytes);
    /// Device `peerId`, answered here, took so many of this device's messages ("syncTaken").
    void noteTaken(const Json &info, const QString &peerId);

    /// Whether this device's requests ask for answers in parts (true); false asks as devices
    /// of the earlier form do, for one message per device (benches compare the two).
    void setAskInParts(bool parts) { m_askInParts = parts; }
    /// Whether this device's requests have photos travel by digest and fetch each it lacks
    /// once, from one device (true); false has each answer carry them.
    void setPhotosByFetch(bool byFetch) { m_photosByFetch = byFetch; }

    /// Bytes of JSON per dish part, bills per bill part (tests make them small).
    void setPartSize(qsizetype bytes, int bills)
    {
        m_partBytes = bytes;
        m_billsPerPart = bills;
    }
    /// The messages of each answer this device's requests let be on their way, not yet taken
    /// in (0: no window; tests that relay by hand turn it off).
    void setWindow(int messages) { m_window = messages; }

Q_SIGNALS:
    /// This device's request ended: its answers (none, when none came in time) are applied.
    /// A request made again while collecting ends only once, for the later one.
    void requestEnded(const tablebee::FullSyncReport &report);
    /// This device's request came further (a part, an answer); also once when it starts.
    void progressChanged(const tablebee::FullSyncProgress &progress);
    /// A part was dropped unapplied; `reason` says why (also logged).
    void partDropped(const QString &reason);
    /// Device `peerId` is being answered in parts: it gets every record this way.
    void answeringInParts(const QString &peerId);

private:
    struct Stream {
        int count = 0; ///< parts announced; 0 before the first
        int next = 0;  ///< the index expected next
        bool broken = false;
        bool dishesDone = false; ///< its dishes are in (a part of bills came, or its last part)
        qint64 recordsAnnounced = 0;
        int taken = 0;     ///< its messages taken in (applied or dropped)
        int takenTold = 0; ///< as last told to it
    };
    /// An answer in parts this device sends under the requester's window.
    struct Window {
        QString requestId;
        int size = 0;
        int sent = 0;
        int taken = 0;
        QDeadlineTimer quiet; ///< until the answer is given up for nothing taken in
    };
    /// Suspends an answer until its requester's window changes (resumed by wakeWindow).
    struct WindowWait {
        FullSync *self;
        QString peerId;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiting) { self->m_windowWaiters[peerId].append(waiting); }
        void await_resume() const noexcept {}
    };
    /// Resumes the answers to `peerId` waiting for their window; they look at it again.
    void wakeWindow(const QString &peerId);
    /// A photo offered by digest: the dish as offered (to be completed with the photo) and the
    /// devices that offered that photo.
    struct PhotoOffer {
        QString digest;
        Json dish;
        QStringList peers;
    };
    struct PhotoAsked {
        QString peer;
        QString digest;
    };
    void notePhotoOffers(const Json &part, const QString &peerId);
    void fetchPhotos();
    [[nodiscard]] bool photosOutstanding() const { return !m_photosAsked.isEmpty(); }
    [[nodiscard]] bool everyAnswerIn() const;
    /// Every device asked answered completely or broke off, and every photo fetched is in.
    [[nodiscard]] bool requestComplete() const;
    /// What is still to come of a running answer is taken within the late-answers time of now.
    void keepTakingLateAnswers();
    [[nodiscard]] std::chrono::milliseconds waitTime() const;
    void dropPart(const QString &peerId, const QString &reason);
    /// Messages of `peerId`'s answer were taken in (applied or dropped); told to it under a window.
    void noteTakenIn(const QString &peerId, int messages);
    /// Until the window of the answer to `peerId` has room: false when that answer ended (it
    /// asked again, nothing was taken for the late-answers time, or this object ends).
    QCoro::Task<bool> windowOpen(QString peerId, QString requestId);
    void noteSent(const QString &peerId, const QString &requestId);
    void noteAnswered();
    /// Whether an answer in parts has begun and not ended (completed or broken off).
    [[nodiscard]] bool lateAnswerRunning() const;
    void endCollection();
    void finishReport();
    QCoro::Task<void> applyBuffered();

    DatabaseService &m_db;
    OutboundQueue &m_outbound;
    const RoomMembership &m_membership;
    const ConnectionState &m_connection;
    SyncEvents &m_events;
    const SyncServiceOptions &m_options;
    qsizetype m_partBytes = 2 * 1024 * 1024;
    int m_billsPerPart = 1000;
    bool m_askInParts = true;
    bool m_photosByFetch = true;
    int m_window = 4;
    QHash<QString, QString> m_heldDigests;      // of the open request: dish name → digest held here
    QHash<QString, PhotoOffer> m_photoOffers;   // by dish name
    QHash<QString, PhotoAsked> m_photosAsked;   // by dish name, until the photo came
    QHash<QString, int> m_photoLoad;            // photos asked of each device
    // The request each device was last answered for in parts: its photo wants are answered.
    QHash<QString, QString> m_answeredInParts;
    bool m_waiting = false;
    bool m_processing = false;
    // Single-message answers, merged together when the collection ends.
    std::vector<Json> m_pending;
    // What is to be applied next, in one round.
    std::vector<Json> m_buffer;
    // Messages of each answering device in the buffer: taken in when their round starts.
    QHash<QString, int> m_bufferedFrom;
    int m_windowAsked = 0; // of the open request
    qsizetype m_expectedAnswers = 0;
    int m_answered = 0;
    QString m_requestId;
    QHash<QString, Stream> m_streams; // by device asked
    FullSyncProgress m_progress;
    // Of the request's rounds so far.
    int m_rounds = 0;
    int m_roundsStarted = 0;
    int m_reportRound = 0;
    bool m_roundsOk = true;
    bool m_lateOk = true; // of the late rounds not yet told
    sync::MergeCounts m_counts;
    QTimer m_timer;
    QDeadlineTimer m_answersAccepted{0};
    // The report of the request whose collection ended, until its answers are applied.
    std::optional<FullSyncReport> m_report;
    // The request each device is being answered for: a new one ends the answer to the old.
    QHash<QString, QString> m_answering;
    QHash<QString, Window> m_windows; // by device answered under a window
    QHash<QString, QList<std::coroutine_handle<>>> m_windowWaiters;
    QTimer m_windowCheck; // wakes the waiting answers now and then, to give up on a silent requester
    bool m_ending = false;
};

} // namespace tablebee
