/*
 * Builds the messages devices exchange and reads them back: the envelope with a title, body and
 * userInfo object, the userInfo of each real-time change, and the sync maps that carry dishes,
 * staff and branding in a full sync. parseMessage turns deciphered text into a Message.
 * mergeAnswers folds several full-sync answers into one MergedSync: dishes, staff and bills go
 * through a KeyedMerge each, categories through a set, and the administrator password and branding
 * through pickNewest. A member of the wrong JSON type throws Error inside the merge, and
 * mergeAnswers turns that into a failed Result instead of a partial data set.
 */
#include "sync_messages.h"

#include "bill_merge.h"

#include <QHash>
#include <QSet>

#include <functional>

namespace tablebee::sync {

Json envelope(const QString &title, const QString &body, Json userInfo)
{
    Json j = Json::object();
    j["title"] = toStd(title);
    j["body"] = toStd(body);
    // A userInfo that is not an object is replaced by an empty one, so every envelope built here
    // carries an object.
    j["userInfo"] = userInfo.is_object() ? std::move(userInfo) : Json::object();
    return j;
}

std::optional<QString> Message::bodyText() const
{
    if (!body.is_string())
        return std::nullopt;
    return fromStd(body.get_ref<const std::string &>());
}

Result<Message> parseMessage(const QString &plainText)
{
    // The byte count is the length of this UTF-8 form, taken before parsing, so it counts the
    // whole text and not just the members kept.
    const std::string utf8 = plainText.toStdString();
    Json json = parseOutsideJson(utf8);
    if (json.is_discarded())
        return fail(QStringLiteral("not JSON, or nested too deeply"));
    if (!json.is_object())
        return fail(QStringLiteral("not a JSON object"));
    auto titleIt = json.find("title");
    if (titleIt == json.end() || !titleIt->is_string())
        return fail(QStringLiteral("no text title"));
    Message m;
    m.bytes = qsizetype(utf8.size());
    m.title = fromStd(titleIt->get_ref<const std::string &>());
    // The body is kept whatever its JSON type; bodyText yields it only when it is a string.
    if (auto it = json.find("body"); it != json.end())
        m.body = std::move(*it);
    // A userInfo of any other type is left out, so Message::userInfo stays null.
    if (auto it = json.find("userInfo"); it != json.end() && it->is_object())
        m.userInfo = std::move(*it);
    return m;
}

Json orderInfo(const char *action, const Bill &bill)
{
    Json j = Json::object();
    j["action"] = action;
    j["bill"] = bill.toJson();
    return j;
}

Json orderNumberInfo(const char *action, const QString &orderNumber)
{
    Json j = Json::object();
    j["action"] = action;
    j["orderNumber"] = toStd(orderNumber);
    return j;
}

Json checkoutInfo(const QString &orderNumber, std::optional<int> cookedLines)
{
    Json j = orderNumberInfo(title::checkout, orderNumber);
    // With no count given the member is left out entirely, not written as null.
    if (cookedLines)
        j["cookedLines"] = *cookedLines;
    return j;
}

Json dishInfo(const char *action, const Dish &dish, const std::optional<Dish> &previous)
{
    Json j = Json::object();
    j["action"] = action;
    j["dish"] = dish.toJson();
    // Only a dish given with its earlier form gets these members; they carry the earlier form's
    // name and category.
    if (previous) {
        j["previousName"] = toStd(previous->name);
        j["previousCategory"] = toStd(previous->category);
    }
    return j;
}

Json dishDeletedInfo(const Dish &dish)
{
    Json j = Json::object();
    j["action"] = title::dishDeleted;
    // A dish without an id is sent with id 0.
    j["dishId"] = dish.id.value_or(0);
    j["dishName"] = toStd(dish.name);
    j["dishCategory"] = toStd(dish.category);
    return j;
}

Json categoryInfo(const char *action, const QString &name)
{
    Json j = Json::object();
    j["action"] = action;
    j["categoryName"] = toStd(name);
    return j;
}

Json staffAddedInfo(const Staff &staff)
{
    Json j = Json::object();
    j["action"] = title::staffAdded;
    j["staff"] = staff.toJson();
    return j;
}

Json staffDeletedInfo(const QString &staffCode)
{
    Json j = Json::object();
    j["action"] = title::staffDeleted;
    j["staffCode"] = toStd(staffCode);
    return j;
}

Json brandingInfo(const BrandingSettings &settings)
{
    Json j = Json::object();
    j["action"] = title::brandingSettingsChanged;
    j["brandingSettings"] = brandingToSyncMap(settings);
    return j;
}

namespace {
// An absent value becomes JSON null, which stays distinct from an empty string.
Json optionalText(const std::optional<QString> &v) { return v ? Json(toStd(*v)) : Json(nullptr); }
} // namespace

Json dishToSyncMap(const Dish &dish)
{
    Json j = Json::object();
    j["name"] = toStd(dish.name);
    j["category"] = toStd(dish.category);
    j["price"] = dish.price;
    j["unit"] = toStd(dish.unit);
    // No photo is written as an empty string; dishFromSyncMap reads an empty string back as no
    // photo and does not set photoDropped.
    j["photoDataString"] = dish.photo ? dish.photo->toBase64().toStdString() : std::string();
    j["promoInfo"] = optionalText(dish.promoInfo);
    j["promoPeriod"] = optionalText(dish.promoPeriod);
    j["promoPrice"] = dish.promoPrice ? Json(*dish.promoPrice) : Json(nullptr);
    j["noMore"] = dish.noStock;
    j["isHot"] = dish.isHot;
    return j;
}

Json staffToSyncMap(const Staff &staff)
{
    Json j = Json::object();
    j["name"] = toStd(staff.staffName);
    j["code"] = toStd(staff.staffCode);
    j["password"] = toStd(staff.password);
    return j;
}

Json brandingToSyncMap(const BrandingSettings &s)
{
    Json j = Json::object();
    j["logoDataBase64"] = s.logoData ? s.logoData->toBase64().toStdString() : std::string();
    j["primaryColor"] = s.primaryColor;
    j["secondaryColor"] = s.secondaryColor;
    j["receiptHeader"] = toStd(s.receiptHeader);
    j["receiptFooter"] = toStd(s.receiptFooter);
    j["lastModified"] = s.lastModified;
    return j;
}

// photoDropped is cleared first, so a caller can trust it after any return, failed ones included.
Result<Dish> dishFromSyncMap(const Json &map, bool *photoDropped)
{
    if (photoDropped)
        *photoDropped = false;
    if (!map.is_object())
        return fail(QStringLiteral("dish entry is not an object"));
    // A member of the wrong type counts as absent: a numeric "promoInfo" gives no promo text
    // rather than an error.
    auto text = [&](const char *key) -> std::optional<QString> {
        auto it = map.find(key);
        if (it == map.end() || !it->is_string())
            return std::nullopt;
        return fromStd(it->get_ref<const std::string &>());
    };
    // Only a JSON true gives true; a missing member, a string "true" or 1 all give false.
    auto flag = [&](const char *key) {
        auto it = map.find(key);
        return it != map.end() && it->is_boolean() && it->get<bool>();
    };
    Dish d;
    const auto name = text("name");
    const auto category = text("category");
    const auto unit = text("unit");
    const auto price = map.find("price");
    if (!name || !category || !unit || price == map.end() || !price->is_number())
        return fail(QStringLiteral("dish entry lacks a name, category, unit or numeric price"));
    d.name = *name;
    d.category = *category;
    d.unit = *unit;
    // An integer price such as 12 passes is_number and reads as 12.0.
    d.price = price->get<double>();
    if (const auto photo = text("photoDataString"); photo && !photo->isEmpty()) {
        // Invalid Base64 or a result with no bytes drops the photo and keeps the dish, which is
        // still returned.
        auto decoded = QByteArray::fromBase64Encoding(photo->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (decoded && !decoded.decoded.isEmpty())
            d.photo = decoded.decoded;
        else if (photoDropped)
            *photoDropped = true;
    }
    d.promoInfo = text("promoInfo");
    d.promoPeriod = text("promoPeriod");
    if (auto it = map.find("promoPrice"); it != map.end() && it->is_number())
        d.promoPrice = it->get<double>();
    d.noStock = flag("noMore");
    d.isHot = flag("isHot");
    return d;
}

bool MergedSync::isEmpty() const
{
    // An answer set with only a password or only branding is not empty.
    return dishes.empty() && categories.isEmpty() && staff.empty() && bills.empty() && !adminPassword && !branding;
}

namespace {

// Entries keyed by a text member; a later entry replaces an earlier one in place, so the
// order stays that of first appearance.
class KeyedMerge {
public:
    /// `kept`: a member that a later entry without it (absent, null or "") does not wipe out,
    /// so that an answer from a device that lacks a dish's photo cannot drop it.
    explicit KeyedMerge(const char *key, const char *kept = nullptr) : m_key(key), m_kept(kept) {}
    /// `combine`: how an entry meets an earlier one with its key, in place of replacing it.
    KeyedMerge(const char *key, std::function<Json(const Json &earlier, const Json &later)> combine)
        : m_key(key), m_kept(nullptr), m_combine(std::move(combine))
    {
    }
    // Entries that are not objects, or whose key is missing or not a string, are skipped without
    // error.
    void add(const Json &entry)
    {
        if (!entry.is_object())
            return;
        auto it = entry.find(m_key);
        if (it == entry.end() || !it->is_string())
            return;
        const std::string &key = it->get_ref<const std::string &>();
        // The index holds each key's position in m_entries, so a replacement keeps the entry where
        // its key first appeared.
        if (auto found = m_index.find(key); found != m_index.end()) {
            Json &previous = m_entries[found->second];
            if (m_combine) {
                previous = m_combine(previous, entry);
                return;
            }
            Json keep;
            // Example with kept "photoDataString": earlier
            // {"name":"Soup","photoDataString":"QUJD"}, later
            // {"name":"Soup","photoDataString":""}. The later entry replaces the earlier one, then
            // "QUJD" is put back. A later non-empty photo replaces it normally.
            if (m_kept && !present(entry, m_kept) && present(previous, m_kept))
                keep = std::move(previous[m_kept]);
            previous = entry;
            if (!keep.is_null())
                previous[m_kept] = std::move(keep);
        } else {
            m_index.emplace(key, m_entries.size());
            m_entries.push_back(entry);
        }
    }
    // Moves the entries out, leaving this merge empty; mergeAnswers calls it once per merge, after
    // all answers.
    std::vector<Json> take() { return std::move(m_entries); }

private:
    // Absent, null and "" count as missing; any other value, such as 0 or false, counts as
    // present.
    static bool present(const Json &entry, const char *member)
    {
        auto it = entry.find(member);
        return it != entry.end() && !it->is_null() && !(it->is_string() && it->get_ref<const std::string &>().empty());
    }

    const char *m_key;
    const char *m_kept;
    std::function<Json(const Json &, const Json &)> m_combine;
    std::unordered_map<std::string, size_t> m_index;
    std::vector<Json> m_entries;
};

// An absent or null member is skipped by returning nullptr; any other non-array member throws, and
// mergeAnswers fails the whole merge.
const Json *arrayMember(const Json &answer, const char *key)
{
    auto it = answer.find(key);
    if (it == answer.end() || it->is_null())
        return nullptr;
    if (!it->is_array())
        throw Error{QStringLiteral("answer member \"%1\" is not an array").arg(QLatin1String(key))};
    return &*it;
}

// The newest of the objects seen so far: must beat the best "lastModified", starting at 0.
void pickNewest(const Json &answer, const char *key, std::optional<Json> &best, qint64 &bestTime)
{
    auto it = answer.find(key);
    if (it == answer.end() || it->is_null())
        return;
    if (!it->is_object())
        throw Error{QStringLiteral("answer member \"%1\" is not an object").arg(QLatin1String(key))};
    // A missing or null "lastModified" counts as 0, which never beats the starting best of 0, so
    // such an object is never chosen.
    qint64 time = 0;
    if (auto t = it->find("lastModified"); t != it->end() && !t->is_null()) {
        if (!t->is_number_integer())
            throw Error{QStringLiteral("\"%1\".\"lastModified\" is not an integer").arg(QLatin1String(key))};
        time = t->get<qint64>();
    }
    // Strictly greater: with answers timed 5, 5 and 7, the first 5 is taken, the second is
    // ignored, and then 7 replaces it.
    if (time > bestTime) {
        bestTime = time;
        best = *it;
    }
}

} // namespace

Result<MergedSync> mergeAnswers(const std::vector<Json> &answers)
{
    MergedSync merged;
    KeyedMerge dishes("name", "photoDataString"), staff("code");
    // Two answers holding one bill: both copies merged, whichever came first.
    KeyedMerge bills("orderNumber", [](const Json &earlier, const Json &later) {
        auto a = Bill::fromJson(earlier);
        auto b = Bill::fromJson(later);
        if (a && b)
            return mergeBills(*a, *b).toJson();
        return a ? earlier : later;
    });
    // Categories are kept in the order they first appear; a repeated name is dropped by exact text
    // match.
    QSet<QString> seenCategories;
    qint64 passwordTime = 0, brandingTime = 0;
    // Any Error from the loop abandons everything gathered so far; no partial MergedSync is
    // returned.
    try {
        for (const Json &answer : answers) {
            if (!answer.is_object())
                throw Error{QStringLiteral("answer is not an object")};
            if (const Json *list = arrayMember(answer, "dishes"))
                for (const auto &e : *list)
                    dishes.add(e);
            if (const Json *list = arrayMember(answer, "categories"))
                for (const auto &e : *list) {
                    // A non-string category is skipped, unlike a "categories" member that is not
                    // an array, which fails the merge.
                    if (!e.is_string())
                        continue;
                    const QString name = fromStd(e.get_ref<const std::string &>());
                    if (!seenCategories.contains(name)) {
                        seenCategories.insert(name);
                        merged.categories.append(name);
                    }
                }
            if (const Json *list = arrayMember(answer, "staff"))
                for (const auto &e : *list)
                    staff.add(e);
            if (const Json *list = arrayMember(answer, "bills"))
                for (const auto &e : *list)
                    bills.add(e);
            pickNewest(answer, "adminPassword", merged.adminPassword, passwordTime);
            pickNewest(answer, "brandingSettings", merged.branding, brandingTime);
        }
    } catch (const Error &e) {
        return Result<MergedSync>(e);
    }
    // The merges are taken only after every answer has been read, so each key holds its final
    // combined entry.
    merged.dishes = dishes.take();
    merged.staff = staff.take();
    merged.bills = bills.take();
    return merged;
}

} // namespace tablebee::sync
