#pragma once

// The sync message envelope, its titles, the sync maps of the full data sync and the merge of
// full-sync answers. Pure functions: no database, no threads.

#include "records/bill.h"
#include "records/branding_settings.h"
#include "records/dish.h"
#include "records/staff.h"
#include "util/json.h"
#include "util/result.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace tablebee::sync {

namespace title {
inline constexpr char orderMade[] = "orderMade";
inline constexpr char orderChanged[] = "orderChanged";
inline constexpr char checkout[] = "checkout";
inline constexpr char billAlreadyPaid[] = "billAlreadyPaid";
inline constexpr char syncOrderNumber[] = "syncOrderNumber";
inline constexpr char dishAdded[] = "dishAdded";
inline constexpr char dishUpdated[] = "dishUpdated";
inline constexpr char dishDeleted[] = "dishDeleted";
inline constexpr char dishCategoryAdded[] = "dishCategoryAdded";
inline constexpr char dishCategoryDeleted[] = "dishCategoryDeleted";
inline constexpr char staffAdded[] = "staffAdded";
inline constexpr char staffDeleted[] = "staffDeleted";
inline constexpr char brandingSettingsChanged[] = "brandingSettingsChanged";
inline constexpr char requestSync[] = "requestSync";
inline constexpr char syncAnswer[] = "syncDish_DishType_Staff";
} // namespace title

/// {"title", "body", "userInfo"}, in that order.
[[nodiscard]] Json envelope(const QString &title, const QString &body, Json userInfo);

/// A deciphered message: the envelope's members as received.
struct Message {
    QString title;
    Json body;     ///< as received; handlers read it only when it is a text
    Json userInfo; ///< an object, or null when absent or of another type
    qsizetype bytes = 0; ///< the deciphered text's length in UTF-8
    [[nodiscard]] std::optional<QString> bodyText() const;
};

/// Reads a deciphered text: a JSON object with a text "title". Anything else is an error
/// naming why the message is dropped.
[[nodiscard]] Result<Message> parseMessage(const QString &plainText);

// userInfo of the real-time messages, as senders write them.
[[nodiscard]] Json orderInfo(const char *action, const Bill &bill);
[[nodiscard]] Json orderNumberInfo(const char *action, const QString &orderNumber);
/// "checkout": the order number and, when known, "cookedLines": how many of the bill's lines
/// the kitchen marked ready (receivers without it take all the lines they hold).
[[nodiscard]] Json checkoutInfo(const QString &orderNumber, std::optional<int> cookedLines);
/// "previousName"/"previousCategory" are added for a renamed dish.
[[nodiscard]] Json dishInfo(const char *action, const Dish &dish, const std::optional<Dish> &previous = std::nullopt);
[[nodiscard]] Json dishDeletedInfo(const Dish &dish);
[[nodiscard]] Json categoryInfo(const char *action, const QString &name);
[[nodiscard]] Json staffAddedInfo(const Staff &staff);
[[nodiscard]] Json staffDeletedInfo(const QString &staffCode);
[[nodiscard]] Json brandingInfo(const BrandingSettings &settings);

// Sync maps of the full data sync.
[[nodiscard]] Json dishToSyncMap(const Dish &dish);
[[nodiscard]] Json staffToSyncMap(const Staff &staff);
[[nodiscard]] Json brandingToSyncMap(const BrandingSettings &settings);
/// A dish sync map read back; none (with the reason logged by the caller) when a required
/// member is missing. An undecodable photo gives a dish without photo and `photoDropped`.
[[nodiscard]] Result<Dish> dishFromSyncMap(const Json &map, bool *photoDropped = nullptr);

/// Several answers merged into one data set, ready to apply.
struct MergedSync {
    std::vector<Json> dishes; ///< dish sync maps, one per name, in order of first appearance
    QStringList categories;
    std::vector<Json> staff; ///< staff sync maps, one per code
    std::vector<Json> bills; ///< bill JSON forms, one per order number
    std::optional<Json> adminPassword;
    std::optional<Json> branding;
    [[nodiscard]] bool isEmpty() const;
};

/// Merges answers in buffer order: later entries replace earlier ones with the same key, except
/// bills, whose copies merge (mergeBills; an unreadable copy gives way to a readable one); the
/// administrator password and the branding go to the greatest "lastModified" above 0 (ties
/// keep the earlier). A member of the wrong JSON type fails the whole merge.
[[nodiscard]] Result<MergedSync> mergeAnswers(const std::vector<Json> &answers);

} // namespace tablebee::sync
