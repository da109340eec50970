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
/// A notifier is made on its first use and kept. Invalidating one (a change arrived from
/// another device) replaces it with a fresh one that loads again from the database and
/// emits the matching ...Replaced signal, so that observers bind to the new one. The old one
/// is disconnected and deleted later; operations it was running still finish their writes
/// and announcements. References returned before a replacement must not be kept past it.
class AppState : public QObject {
    Q_OBJECT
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

    // Each does nothing when the notifier was never used: its first use loads anyway.
    void invalidateDishes();
    void invalidateCategories();
    void invalidateStaff();
    void invalidateBills();
    void invalidateBrandingSettings();
    void invalidateKitchenOrders();
    /// What a full data sync leaves behind: when answers from other devices were merged into
    /// the database (`merged`), every list the devices share (dishes, categories, staff,
    /// bills and the kitchen board drawn from them, branding settings) loads again at once;
    /// when nothing was merged, nothing changes.
    void syncCompleted(bool merged);

    /// The waiter logged in at this device.
    [[nodiscard]] const std::optional<Staff> &currentStaff() const { return m_currentStaff; }
    void setCurrentStaff(const std::optional<Staff> &staff);
    /// The station this device works as.
    [[nodiscard]] std::optional<UserRole> currentRole() const { return m_currentRole; }
    void setCurrentRole(std::optional<UserRole> role);

Q_SIGNALS:
    void dishesReplaced(tablebee::DishesNotifier *fresh);
    void categoriesReplaced(tablebee::CategoriesNotifier *fresh);
    void staffReplaced(tablebee::StaffNotifier *fresh);
    void billsReplaced(tablebee::BillsNotifier *fresh);
    void brandingSettingsReplaced(tablebee::BrandingSettingsNotifier *fresh);
    void kitchenOrdersReplaced(tablebee::KitchenOrdersNotifier *fresh);

    void currentStaffChanged();
    void currentRoleChanged();

private:
    template<typename N>
    N &obtain(std::unique_ptr<N> &slot);
    template<typename N>
    void invalidate(std::unique_ptr<N> &slot, void (AppState::*replaced)(N *));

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
};

} // namespace tablebee
