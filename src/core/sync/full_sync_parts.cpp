/*
 * Builds and reads the messages of the full sync. The answering side uses planParts to cut its
 * data into a head part, dish parts and bill parts, and partInfo to turn each into a message. The
 * requesting side checks each arriving part with readPartHeader before it is merged. Photos can
 * travel separately: dishFor and dishBytes leave out a photo the requester holds or will fetch,
 * photoInfos packs the photos asked for, and readPhotos checks each against its digest. The
 * request, "taken" and photo-want messages have a writer and a reader each; every reader bounds
 * what it accepts.
 */
#include "full_sync_parts.h"

#include "sync_messages.h"

#include <QCryptographicHash>
#include <QSet>

#include <openssl/evp.h>

namespace tablebee::sync {

namespace {

// Null both for a non-object and for a missing key, so callers can test one pointer whatever shape
// the message has.
const Json *member(const Json &info, const char *key)
{
    if (!info.is_object())
        return nullptr;
    auto it = info.find(key);
    return it == info.end() ? nullptr : &*it;
}

// Only a JSON integer in [0, max] passes; floats, negatives and a null pointer fail.
bool isCount(const Json *j, qint64 max)
{
    return j && j->is_number_integer() && j->get<qint64>() >= 0 && j->get<qint64>() <= max;
}

// A dish as the requester needs it: without the photo it holds already.
Json dishFor(const Dish &dish, const SyncRequest &request)
{
    // With photosByFetch every non-empty photo is replaced by its digest, so the requester fetches
    // it separately. Without it, the photo is left out only when the requester's digest for this
    // dish name equals the digest of this device's photo.
    Json map = dishToSyncMap(dish);
    if (dish.photo && !dish.photo->isEmpty() && request.photosByFetch) {
        map["photoDataString"] = std::string();
        map["photoDigest"] = toStd(photoDigest(*dish.photo));
    } else if (dish.photo && !request.photoDigests.isEmpty()) {
        const auto held = request.photoDigests.constFind(dish.name);
        if (held != request.photoDigests.cend()) {
            const QString digest = photoDigest(*dish.photo);
            if (*held == digest) {
                map["photoDataString"] = std::string();
                map["photoDigest"] = toStd(digest);
            }
        }
    }
    return map;
}

qsizetype dishBytes(const Dish &dish, const SyncRequest &request)
{
    // Base64 makes a photo about 4/3 of its size: a 3000-byte photo counts 4000. It counts 0 when
    // fetched separately or when the requester holds the same digest, so each dish then counts the
    // fixed 512 alone. This mirrors dishFor.
    qsizetype photo = dish.photo && !request.photosByFetch ? dish.photo->size() * 4 / 3 : 0;
    if (photo && request.photoDigests.contains(dish.name) && request.photoDigests.value(dish.name) == photoDigest(*dish.photo))
        photo = 0;
    return 512 + photo;
}

// Counts of the whole answer, not of one part; every part carries them so the requester learns the
// totals from whichever part it gets first.
Json records(const AnswerData &data)
{
    Json r = Json::object();
    r["dishes"] = data.dishes.size();
    r["categories"] = data.categories.size();
    r["staff"] = data.staff.size();
    r["bills"] = data.bills.size();
    return r;
}

} // namespace

// The single-message answer: everything in one object, each photo carried in full by
// dishToSyncMap, with no request id, index or count.
Json wholeAnswer(const AnswerData &data)
{
    Json info = Json::object();
    Json list = Json::array();
    for (const auto &d : data.dishes)
        list.push_back(dishToSyncMap(d));
    info["dishes"] = std::move(list);
    list = Json::array();
    for (const auto &c : data.categories)
        list.push_back(toStd(c));
    info["categories"] = std::move(list);
    list = Json::array();
    for (const auto &s : data.staff)
        list.push_back(staffToSyncMap(s));
    info["staff"] = std::move(list);
    list = Json::array();
    for (const auto &b : data.bills)
        list.push_back(b.toJson());
    info["bills"] = std::move(list);
    info["adminPassword"] = data.adminPassword;
    info["brandingSettings"] = data.brandingSettings;
    return info;
}

QString photoDigest(QByteArrayView photo)
{
    // OpenSSL's SHA-256 uses the processor's SHA instructions, several times faster than
    // Qt's own: a full sync digests every photo of the menu.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // If OpenSSL fails or returns too short a digest, Qt's SHA-256 is used instead. Both keep the
    // first 16 bytes as 32 hex characters, so the result is the same either way.
    if (EVP_Digest(photo.constData(), std::size_t(photo.size()), digest, &length, EVP_sha256(), nullptr) != 1 || length < 16)
        return QString::fromLatin1(QCryptographicHash::hash(photo, QCryptographicHash::Sha256).left(16).toHex());
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), 16).toHex());
}

Json requestInfo(const QString &role, const QString &requestId, const QHash<QString, QString> &photoDigests,
                 bool photosByFetch, int window)
{
    Json info = Json::object();
    info["role"] = toStd(role);
    info["requestId"] = toStd(requestId);
    // Always set: this device's requests always ask for parts. photosByFetch, photoDigests and
    // window are written only when set, non-empty or positive.
    info["parts"] = true;
    if (photosByFetch)
        info["photosByFetch"] = true;
    if (!photoDigests.isEmpty()) {
        Json digests = Json::object();
        for (auto it = photoDigests.cbegin(); it != photoDigests.cend(); ++it)
            digests[toStd(it.key())] = toStd(it.value());
        info["photoDigests"] = std::move(digests);
    }
    if (window > 0)
        info["window"] = window;
    return info;
}

SyncRequest readRequest(const Json &userInfo)
{
    SyncRequest r;
    const Json *parts = member(userInfo, "parts");
    const Json *id = member(userInfo, "requestId");
    // Without "parts": true and a string id, the default SyncRequest comes back, which the
    // answerer takes as a request for one message.
    if (!parts || !parts->is_boolean() || !parts->get<bool>() || !id || !id->is_string())
        return r;
    const std::string &text = id->get_ref<const std::string &>();
    if (text.empty() || text.size() > size_t(kMaxRequestIdLength))
        return r;
    // An oversized digest map is ignored whole. Within an accepted map, only string entries of 32
    // characters (the length photoDigest produces) are kept, and the rest are skipped one by one.
    if (const Json *digests = member(userInfo, "photoDigests"); digests && digests->is_object()
        && digests->size() <= size_t(kMaxPhotoDigests)) {
        for (auto it = digests->begin(); it != digests->end(); ++it)
            if (it->is_string() && it->get_ref<const std::string &>().size() == 32)
                r.photoDigests.insert(fromStd(it.key()), fromStd(it->get<std::string>()));
    }
    r.parts = true;
    r.requestId = fromStd(text);
    const Json *byFetch = member(userInfo, "photosByFetch");
    r.photosByFetch = byFetch && byFetch->is_boolean() && byFetch->get<bool>();
    // A window not understood is no window: the answer goes out as without one.
    if (const Json *window = member(userInfo, "window"); isCount(window, kMaxWindow))
        r.window = int(window->get<qint64>());
    return r;
}

namespace {

// The same id checks as readRequest and readPartHeader: a non-empty string no longer than
// kMaxRequestIdLength.
Result<QString> requestIdOf(const Json &userInfo)
{
    const Json *id = member(userInfo, "requestId");
    if (!id || !id->is_string() || id->get_ref<const std::string &>().empty()
        || id->get_ref<const std::string &>().size() > size_t(kMaxRequestIdLength))
        return fail(QStringLiteral("no request id"));
    return fromStd(id->get_ref<const std::string &>());
}

} // namespace

Json photoWantInfo(const QString &requestId, const QStringList &names)
{
    Json info = Json::object();
    info["requestId"] = toStd(requestId);
    Json list = Json::array();
    for (const auto &n : names)
        list.push_back(toStd(n));
    info["names"] = std::move(list);
    return info;
}

Json takenInfo(const QString &requestId, int taken)
{
    Json info = Json::object();
    info["requestId"] = toStd(requestId);
    info["taken"] = taken;
    return info;
}

Result<Taken> readTaken(const Json &userInfo)
{
    auto id = requestIdOf(userInfo);
    if (!id)
        return fail(id.error());
    const Json *taken = member(userInfo, "taken");
    // The count is bounded by twice kMaxParts.
    if (!isCount(taken, 2 * qint64(kMaxParts)))
        return fail(QStringLiteral("no count of messages taken"));
    return Taken{*id, int(taken->get<qint64>())};
}

Result<PhotoWant> readPhotoWant(const Json &userInfo)
{
    auto id = requestIdOf(userInfo);
    if (!id)
        return fail(id.error());
    const Json *names = member(userInfo, "names");
    if (!names || !names->is_array() || names->size() > size_t(kMaxPhotosWanted))
        return fail(QStringLiteral("no list of at most %1 names").arg(kMaxPhotosWanted));
    PhotoWant want{*id, {}};
    for (const auto &n : *names) {
        if (!n.is_string())
            return fail(QStringLiteral("a name is not a text"));
        want.names.append(fromStd(n.get_ref<const std::string &>()));
    }
    return want;
}

std::vector<Json> photoInfos(const QString &requestId, const QList<Dish> &dishes, const QStringList &names,
                             qsizetype partBytes)
{
    // The first dish of each name with a non-empty photo is the one sent. Wanted names with no
    // such dish, and repeated names, are skipped.
    QHash<QString, const Dish *> byName;
    for (const auto &d : dishes)
        if (d.photo && !d.photo->isEmpty() && !byName.contains(d.name))
            byName.insert(d.name, &d);
    std::vector<Json> out;
    Json list = Json::array();
    qsizetype bytes = 0;
    // Closes the current batch as one message and starts a new one.
    const auto flush = [&] {
        Json info = Json::object();
        info["requestId"] = toStd(requestId);
        info["photos"] = std::move(list);
        out.push_back(std::move(info));
        list = Json::array();
        bytes = 0;
    };
    QSet<QString> sent;
    for (const auto &name : names) {
        const Dish *d = byName.value(name);
        if (!d || sent.contains(name))
            continue;
        sent.insert(name);
        const qsizetype b = d->photo->size() * 4 / 3 + 256;
        // A batch is closed before a photo that would overflow partBytes, but never while empty,
        // so one photo larger than partBytes still goes out alone. With partBytes 1000 and two
        // photos estimated at 600 each, two messages result. No photos found gives no message at
        // all.
        if (!list.empty() && bytes + b > partBytes)
            flush();
        Json photo = Json::object();
        photo["name"] = toStd(name);
        photo["photoDigest"] = toStd(photoDigest(*d->photo));
        photo["photoDataString"] = d->photo->toBase64().toStdString();
        list.push_back(std::move(photo));
        bytes += b;
    }
    if (!list.empty())
        flush();
    return out;
}

Result<std::pair<QString, std::vector<FetchedPhoto>>> readPhotos(const Json &userInfo)
{
    auto id = requestIdOf(userInfo);
    if (!id)
        return fail(id.error());
    const Json *photos = member(userInfo, "photos");
    if (!photos || !photos->is_array() || photos->size() > size_t(kMaxPhotosWanted))
        return fail(QStringLiteral("no list of at most %1 photos").arg(kMaxPhotosWanted));
    std::vector<FetchedPhoto> out;
    out.reserve(photos->size());
    for (const auto &p : *photos) {
        const Json *name = member(p, "name");
        const Json *digest = member(p, "photoDigest");
        const Json *data = member(p, "photoDataString");
        // One malformed or mismatching photo fails the whole message, not just that entry.
        if (!name || !name->is_string() || !digest || !digest->is_string() || !data || !data->is_string())
            return fail(QStringLiteral("a photo lacks its name, digest or data"));
        const std::string &base64 = data->get_ref<const std::string &>();
        auto bytes = QByteArray::fromBase64Encoding(QByteArray::fromRawData(base64.data(), qsizetype(base64.size())),
                                                    QByteArray::AbortOnBase64DecodingErrors);
        const QString wanted = fromStd(digest->get_ref<const std::string &>());
        // Decoding aborts on a Base64 error, and a photo that decodes to nothing is refused as
        // well.
        if (!bytes || bytes.decoded.isEmpty())
            return fail(QStringLiteral("the photo of %1 is not Base64").arg(fromStd(name->get_ref<const std::string &>())));
        if (photoDigest(bytes.decoded) != wanted)
            return fail(QStringLiteral("the photo of %1 does not match its digest").arg(fromStd(name->get_ref<const std::string &>())));
        // Keeps the Base64 text as received; the decoded bytes were needed only to check the
        // digest.
        out.push_back(FetchedPhoto{fromStd(name->get_ref<const std::string &>()), wanted, base64});
    }
    return std::make_pair(*id, std::move(out));
}

PartPlan planParts(const AnswerData &data, const SyncRequest &request, qsizetype partBytes, int billsPerPart)
{
    using Range = PartPlan::Range;
    PartPlan plan;
    // Index 0 is always the head part, so even an answer with no dishes or bills has one part.
    plan.parts.push_back(Range{Range::head, 0, 0});
    qsizetype from = 0, bytes = 0;
    for (qsizetype i = 0; i < data.dishes.size(); ++i) {
        const qsizetype b = dishBytes(data.dishes[i], request);
        // A dish part closes before the dish that would exceed partBytes or kMaxDishesPerPart. `i
        // > from` makes every dish part hold at least one dish, even one larger than partBytes.
        // Example: with partBytes 2000 and photo-less dishes of 512 each, the fourth dish would
        // make 2048, so parts hold three dishes each.
        if (i > from && (bytes + b > partBytes || i - from >= kMaxDishesPerPart)) {
            plan.parts.push_back(Range{Range::dishes, from, i});
            from = i;
            bytes = 0;
        }
        bytes += b;
    }
    if (from < data.dishes.size())
        plan.parts.push_back(Range{Range::dishes, from, data.dishes.size()});
    // The bills per part are clamped into [1, kMaxBillsPerPart], so a zero or negative setting
    // cannot stall this loop. 2500 bills at 1000 per part give ranges 0–1000, 1000–2000 and
    // 2000–2500.
    const qsizetype perPart = std::clamp(billsPerPart, 1, kMaxBillsPerPart);
    for (qsizetype b = 0; b < data.bills.size(); b += perPart)
        plan.parts.push_back(Range{Range::bills, b, std::min(data.bills.size(), b + perPart)});
    return plan;
}

Json partInfo(const AnswerData &data, const SyncRequest &request, const PartPlan &plan, int index)
{
    using Range = PartPlan::Range;
    const Range &range = plan.parts.at(size_t(index));
    Json info = Json::object();
    info["requestId"] = toStd(request.requestId);
    info["index"] = index;
    // Every part carries the total count and the record totals, so any one part tells the
    // requester how many parts and records to expect.
    info["count"] = int(plan.parts.size());
    info["records"] = records(data);
    Json list = Json::array();
    switch (range.kind) {
    case Range::head:
        for (const auto &c : data.categories)
            list.push_back(toStd(c));
        info["categories"] = std::move(list);
        list = Json::array();
        for (const auto &s : data.staff)
            list.push_back(staffToSyncMap(s));
        info["staff"] = std::move(list);
        info["adminPassword"] = data.adminPassword;
        info["brandingSettings"] = data.brandingSettings;
        break;
    case Range::dishes:
        for (qsizetype i = range.from; i < range.to; ++i)
            list.push_back(dishFor(data.dishes[i], request));
        info["dishes"] = std::move(list);
        break;
    case Range::bills:
        for (qsizetype i = range.from; i < range.to; ++i)
            list.push_back(data.bills[i].toJson());
        info["bills"] = std::move(list);
        break;
    }
    return info;
}

Result<PartHeader> readPartHeader(const Json &userInfo)
{
    if (!userInfo.is_object())
        return fail(QStringLiteral("a part is not an object"));
    PartHeader h;
    const Json *id = member(userInfo, "requestId");
    if (!id || !id->is_string() || id->get_ref<const std::string &>().empty()
        || id->get_ref<const std::string &>().size() > size_t(kMaxRequestIdLength))
        return fail(QStringLiteral("no request id"));
    h.requestId = fromStd(id->get<std::string>());
    const Json *index = member(userInfo, "index");
    const Json *count = member(userInfo, "count");
    // Ensures count is at least 1 and index lies in [0, count). Both are bounded by kMaxParts
    // before get<int> reads them.
    if (!isCount(count, kMaxParts) || count->get<int>() < 1 || !isCount(index, kMaxParts)
        || index->get<int>() >= count->get<int>())
        return fail(QStringLiteral("no part index within its count"));
    h.index = index->get<int>();
    h.count = count->get<int>();
    const Json *announced = member(userInfo, "records");
    if (!announced || !announced->is_object())
        return fail(QStringLiteral("no record counts"));
    // All four announced counts must be present. recordsAnnounced is their sum, each count bounded
    // by the most records a full plan could hold.
    for (const char *key : {"dishes", "categories", "staff", "bills"}) {
        const Json *n = member(*announced, key);
        if (!isCount(n, qint64(kMaxParts) * kMaxBillsPerPart))
            return fail(QStringLiteral("record count \"%1\" is not a count").arg(QLatin1String(key)));
        h.recordsAnnounced += n->get<qint64>();
    }
    // The lists a part may carry, bounded; their entries are read by the merge.
    const std::pair<const char *, int> lists[] = {
        {"dishes", kMaxDishesPerPart}, {"categories", kMaxBillsPerPart}, {"staff", kMaxBillsPerPart}, {"bills", kMaxBillsPerPart}};
    // An absent or null list is skipped. records counts the entries of the lists present, which is
    // what the requester's progress adds up.
    for (const auto &[key, max] : lists) {
        const Json *list = member(userInfo, key);
        if (!list || list->is_null())
            continue;
        if (!list->is_array())
            return fail(QStringLiteral("\"%1\" is not an array").arg(QLatin1String(key)));
        if (list->size() > size_t(max))
            return fail(QStringLiteral("\"%1\" holds more than %2 entries").arg(QLatin1String(key)).arg(max));
        h.records += qint64(list->size());
    }
    // As the merge reads them: a part that passes here cannot fail the round it is merged in.
    for (const char *key : {"adminPassword", "brandingSettings"}) {
        const Json *o = member(userInfo, key);
        if (!o || o->is_null())
            continue;
        if (!o->is_object())
            return fail(QStringLiteral("\"%1\" is not an object").arg(QLatin1String(key)));
        if (const Json *t = member(*o, "lastModified"); t && !t->is_null() && !t->is_number_integer())
            return fail(QStringLiteral("\"%1\".\"lastModified\" is not an integer").arg(QLatin1String(key)));
    }
    return h;
}

} // namespace tablebee::sync
