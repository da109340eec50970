#pragma once

#include "bills_notifier.h"
#include "branding_settings_notifier.h"
#include "categories_notifier.h"
#include "current_order_notifier.h"
#include "dishes_notifier.h"
#include "kitchen_orders_notifier.h"
#include "preference_notifiers.h"
#include "staff_notifier.h"

#include "records/staff.h"
#include "records/user_role.h"

#include <QObject>

#include <memory>
#include <optional>

namespace tablebee {

/// The application's state, one per run, on the UI thread: one notifier of each kind and the
/// plain values screens set directly.
///
/// A notifier is made on its first use and kept for the whole run, so references to it and
/// to its model stay valid. Changes from other devices reach it through the router
/// (StateRouter), row by row; invalidating a list reads it again and applies it through its
/// model's diff, never replacing the notifier or resetting its model.
///
/// For QML: the notifiers as constant properties, and errorOccurred, the one signal that
/// carries every failed write's text (the app shows it as a toast).
class AppState : public QObject {
    Q_OBJECT
    Q_PROPERTY(tablebee::DishesNotifier *dishes READ dishesObject CONSTANT)
    Q_PROPERTY(tablebee::CategoriesNotifier *categories READ categoriesObject CONSTANT)
    Q_PROPERTY(tablebee::StaffNotifier *staff READ staffObject CONSTANT)
    Q_PROPERTY(tablebee::BillsNotifier *bills READ billsObject CONSTANT)
    Q_PROPERTY(tablebee::KitchenOrdersNotifier *kitchenOrders READ kitchenOrdersObject CONSTANT)
    Q_PROPERTY(tablebee::CurrentOrderNotifier *currentOrder READ currentOrderObject CONSTANT)
    Q_PROPERTY(tablebee::BrandingSettingsNotifier *brandingSettings READ brandingSettingsObject CONSTANT)
    /// The logged-in waiter (a Staff value), or undefined.
    Q_PROPERTY(QVariant currentStaff READ currentStaffValue NOTIFY currentStaffChanged)
    /// The station (a UserRole value), or undefined.
    Q_PROPERTY(QVariant currentRole READ currentRoleValue NOTIFY currentRoleChanged)
public:
    /// `db`, `sender` and `prefs` outlive this object.
    AppState(DatabaseService &db, MessageSender &sender, PreferencesService &prefs, QObject *parent = nullptr);
    ~AppState() override;

    DishesNotifier &dishes();
    CategoriesNotifier &categories();
    StaffNotifier &staff();
    BillsNotifier &bills();
    BrandingSettingsNotifier &brandingSettings();
    KitchenOrdersNotifier &kitchenOrders();
    CurrentOrderNotifier &currentOrder();
    RestaurantNameNotifier &restaurantName();
    LocaleNotifier &locale();
    ThemeModeNotifier &themeMode();

    // Each reads its list again and applies it in place (rows inserted, changed, removed);
    // nothing happens when the notifier was never used: its first use loads anyway.
    void invalidateDishes();
    void invalidateCategories();
    void invalidateStaff();
    void invalidateBills();
    void invalidateBrandingSettings();
    void invalidateKitchenOrders();
    /// What a full data sync leaves behind: when answers from other devices were merged into
    /// the database (`merged`), every list the devices share (dishes, categories, staff,
    /// bills and the kitchen board drawn from them, branding settings) that is in use is
    /// read again and applied in place; when nothing was merged, nothing changes.
    void syncCompleted(bool merged);

    /// The notifiers already made, or null: what a change from elsewhere has to update.
    [[nodiscard]] DishesNotifier *dishesIfMade() const { return m_dishes.get(); }
    [[nodiscard]] BillsNotifier *billsIfMade() const { return m_bills.get(); }
    [[nodiscard]] KitchenOrdersNotifier *kitchenOrdersIfMade() const { return m_kitchen.get(); }

    /// The language changed: the lists in use show their texts (money, dates, states, category
    /// names) in the new one.
    void retranslate();

    /// Shows `message` to the user (through errorOccurred): for failures below the notifiers,
    /// such as order placement.
    void reportError(const QString &message);

    /// The waiter logged in at this device.
    [[nodiscard]] const std::optional<Staff> &currentStaff() const { return m_currentStaff; }
    void setCurrentStaff(const std::optional<Staff> &staff);
    /// The station this device works as.
    [[nodiscard]] std::optional<UserRole> currentRole() const { return m_currentRole; }
    void setCurrentRole(std::optional<UserRole> role);

    /// Where the bills list reads whether the kitchen has this device's orders (none: it
    /// shows nothing of it); not owned, outlives the state.
    void setDeliveryLookup(const DeliveryLookup *lookup);

Q_SIGNALS:
    /// A write failed; `message` is the text to show.
    void errorOccurred(const QString &message);

    void currentStaffChanged();
    void currentRoleChanged();

private:
    template<typename N>
    N &obtain(std::unique_ptr<N> &slot);
    DishesNotifier *dishesObject() { return &dishes(); }
    CategoriesNotifier *categoriesObject() { return &categories(); }
    StaffNotifier *staffObject() { return &staff(); }
    BillsNotifier *billsObject() { return &bills(); }
    KitchenOrdersNotifier *kitchenOrdersObject() { return &kitchenOrders(); }
    CurrentOrderNotifier *currentOrderObject() { return &currentOrder(); }
    BrandingSettingsNotifier *brandingSettingsObject() { return &brandingSettings(); }
    [[nodiscard]] QVariant currentStaffValue() const;
    [[nodiscard]] QVariant currentRoleValue() const;

    DatabaseService &m_db;
    MessageSender &m_sender;
    PreferencesService &m_prefs;

    std::unique_ptr<DishesNotifier> m_dishes;
    std::unique_ptr<CategoriesNotifier> m_categories;
    std::unique_ptr<StaffNotifier> m_staff;
    std::unique_ptr<BillsNotifier> m_bills;
    std::unique_ptr<BrandingSettingsNotifier> m_branding;
    std::unique_ptr<KitchenOrdersNotifier> m_kitchen;
    std::unique_ptr<CurrentOrderNotifier> m_currentOrder;
    std::unique_ptr<RestaurantNameNotifier> m_restaurantName;
    std::unique_ptr<LocaleNotifier> m_locale;
    std::unique_ptr<ThemeModeNotifier> m_themeMode;

    std::optional<Staff> m_currentStaff;
    std::optional<UserRole> m_currentRole;
    const DeliveryLookup *m_deliveryLookup = nullptr;
};

} // namespace tablebee
