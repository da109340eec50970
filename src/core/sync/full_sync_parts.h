#pragma once

// A full-sync answer in parts: the messages a device sends to a requester that said it
// understands them, and their reading on arrival. Pure functions: no database, no threads.
//
// The request ("requestSync") carries, besides its "role":
//   "requestId": a text naming the request, "parts": true,
//   "photoDigests": {dish name: photoDigest of the photo held here} (optional).
// Each part ("syncAnswerPart", to the requester alone) is a full-sync answer of its own — the
// members of "syncDish_DishType_Staff", each present only in the parts that carry it — with:
//   "requestId", "index" (from 0), "count" (of parts), "records": {"dishes", "categories",
//   "staff", "bills"}: how many of each the whole answer holds (for progress).
// Part 0 carries the categories, staff, administrator password and branding; then come the
// dishes, a bounded number of bytes per part, then the bills, a bounded number per part. A
// dish whose photo the requester holds under the same digest travels without it
// ("photoDataString" empty, "photoDigest" set): receivers keep the photo they hold.
//
// Photos once: a request with "photosByFetch": true has every photo travel that way, by its
// digest only. Several devices hold the same photos; the requester asks for each photo it
// lacks from one of the devices that offered it, spreading the photos among them
// ("syncPhotoWant", to that device alone: "requestId", "names": [dish name]), and each
// answers with the photos asked for, a bounded number of bytes per message ("syncPhotos":
// "requestId", "photos": [{"name", "photoDigest", "photoDataString"}]).
//
// A window: a request with "window": n (1 to 64) lets each answering device have at most n
// of its messages to the requester ("syncAnswerPart" and "syncPhotos" together) not yet
// taken in; the requester tells each how many it has taken ("syncTaken", to that device
// alone: "requestId", "taken": the count of that device's messages of the request taken so
// far, applied or dropped). A requester that applies more slowly than its answerers send so
// holds a few messages of each, not the whole difference. Without "window" the answer goes
// out as fast as it is built.

#include "records/bill.h"
#include "records/dish.h"
#include "records/staff.h"
#include "util/json.h"
#include "util/result.h"

#include <QHash>
#include <QStringList>

#include <optional>
#include <vector>

namespace tablebee::sync {

namespace title {
inline constexpr char syncAnswerPart[] = "syncAnswerPart";
inline constexpr char syncPhotoWant[] = "syncPhotoWant";
inline constexpr char syncPhotos[] = "syncPhotos";
inline constexpr char syncTaken[] = "syncTaken";
} // namespace title

/// Limits a requester holds parts to: larger or longer parts are dropped.
inline constexpr qsizetype kMaxPartBytes = 16 * 1024 * 1024; ///< deciphered JSON of one part
inline constexpr int kMaxParts = 100000;
inline constexpr int kMaxDishesPerPart = 2000;
inline constexpr int kMaxBillsPerPart = 5000;
inline constexpr int kMaxPhotoDigests = 20000;
inline constexpr int kMaxRequestIdLength = 64;
inline constexpr int kMaxPhotosWanted = 2000; ///< names in one "syncPhotoWant"
inline constexpr int kMaxWindow = 64;         ///< messages a request's window may name

/// What a device answers a full-sync request with, read from its database once.
struct AnswerData {
    QList<Dish> dishes;
    QStringList categories;
    QList<Staff> staff;
    QList<Bill> bills;
    Json adminPassword;    ///< {"password", "lastModified"} or null
    Json brandingSettings; ///< a branding sync map or null
};

/// The whole answer of the single-message form.
[[nodiscard]] Json wholeAnswer(const AnswerData &data);

/// A photo's digest as requests and parts name it: 32 hex digits.
[[nodiscard]] QString photoDigest(QByteArrayView photo);

/// The request's userInfo; `photosByFetch`: photos travel by digest, fetched once each;
/// `window`: messages of each answer not yet taken (0: no window).
[[nodiscard]] Json requestInfo(const QString &role, const QString &requestId, const QHash<QString, QString> &photoDigests,
                               bool photosByFetch = true, int window = 0);

/// What a received request asks for. `parts` false: the single-message form.
struct SyncRequest {
    bool parts = false;
    QString requestId;
    QHash<QString, QString> photoDigests; ///< dish name → digest of the photo the requester holds
    bool photosByFetch = false;           ///< every photo by its digest only
    int window = 0;                       ///< messages not yet taken; 0: no window
};
/// Reads a request's userInfo; a request that does not ask for parts, or asks in a form not
/// understood (a request id too long, too many digests), is answered in the single-message form.
[[nodiscard]] SyncRequest readRequest(const Json &userInfo);

/// How an answer is cut: each part a range of dishes or of bills (part 0 also everything else).
struct PartPlan {
    struct Range {
        enum Kind { head, dishes, bills } kind = head;
        qsizetype from = 0;
        qsizetype to = 0; ///< one past the last
    };
    std::vector<Range> parts;
};
/// Dishes up to about `partBytes` (their photos in Base64) per part, `billsPerPart` bills per
/// part; there is always part 0. Photos the requester holds do not count.
[[nodiscard]] PartPlan planParts(const AnswerData &data, const SyncRequest &request, qsizetype partBytes,
                                 int billsPerPart);
/// The userInfo of part `index` of the plan.
[[nodiscard]] Json partInfo(const AnswerData &data, const SyncRequest &request, const PartPlan &plan, int index);

/// A "syncPhotoWant": which request, which dishes' photos. An error names why it is dropped.
struct PhotoWant {
    QString requestId;
    QStringList names;
};
[[nodiscard]] Json photoWantInfo(const QString &requestId, const QStringList &names);
[[nodiscard]] Result<PhotoWant> readPhotoWant(const Json &userInfo);

/// The "syncPhotos" messages answering `names` with the photos of `dishes` (the first dish of
/// each name that has one), about `partBytes` of Base64 each; names without a photo here are
/// left out.
[[nodiscard]] std::vector<Json> photoInfos(const QString &requestId, const QList<Dish> &dishes, const QStringList &names,
                                           qsizetype partBytes);

/// One photo of a received "syncPhotos", checked against its digest.
struct FetchedPhoto {
    QString name;
    QString digest;
    std::string base64; ///< as it travelled, for the dish map it completes
};
/// Reads a "syncPhotos": its request id and photos. A photo whose bytes do not match its
/// digest, or that is not Base64, makes the whole message an error.
[[nodiscard]] Result<std::pair<QString, std::vector<FetchedPhoto>>> readPhotos(const Json &userInfo);

/// A "syncTaken": how many of the answering device's messages of a request the requester took.
struct Taken {
    QString requestId;
    int taken = 0;
};
[[nodiscard]] Json takenInfo(const QString &requestId, int taken);
[[nodiscard]] Result<Taken> readTaken(const Json &userInfo);

/// What a received part says about itself.
struct PartHeader {
    QString requestId;
    int index = 0;
    int count = 0;
    qint64 recordsAnnounced = 0; ///< records of the whole answer
    qint64 records = 0;          ///< records in this part
};
/// Reads a part's header and checks its members' types and sizes; an error names why the
/// part is dropped.
[[nodiscard]] Result<PartHeader> readPartHeader(const Json &userInfo);

} // namespace tablebee::sync
