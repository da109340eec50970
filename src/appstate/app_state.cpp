#include "app_state.h"

namespace tablebee {

namespace {
bool sameStaff(const std::optional<Staff> &a, const std::optional<Staff> &b)
{
    if (!a || !b)
        return !a && !b;
    return a->id == b->id && a->staffName == b->staffName && a->staffCode == b->staffCode && a->password == b->password;
}
} // namespace

AppState::AppState(DatabaseService &db, MessageSender &sender, PreferencesService &prefs, QObject *parent)
    : QObject(parent), m_db(db), m_sender(sender), m_prefs(prefs)
{
}

AppState::~AppState() = default;

template<typename N>
N &AppState::obtain(std::unique_ptr<N> &slot)
{
    if (!slot) {
        if constexpr (std::is_constructible_v<N, DatabaseService &, MessageSender &>)
            slot = std::make_unique<N>(m_db, m_sender);
        else if constexpr (std::is_constructible_v<N, PreferencesService &>)
            slot = std::make_unique<N>(m_prefs);
        else
            slot = std::make_unique<N>();
    }
    return *slot;
}

template<typename N>
void AppState::invalidate(std::unique_ptr<N> &slot, void (AppState::*replaced)(N *))
{
    if (!slot)
        return;
    std::unique_ptr<N> old = std::move(slot);
    N &fresh = obtain(slot);
    // The old one may be emitting right now (an observer invalidating from its own slot), so
    // it is deleted from the event loop, and silenced first so that nobody hears it again.
    // Parented meanwhile, so that it goes with this object if the loop never gets to it.
    old->disconnect();
    old->setParent(this);
    old.release()->deleteLater();
    Q_EMIT(this->*replaced)(&fresh);
}

DishesNotifier &AppState::dishes()
{
    return obtain(m_dishes);
}
CategoriesNotifier &AppState::categories()
{
    return obtain(m_categories);
}
StaffNotifier &AppState::staff()
{
    return obtain(m_staff);
}
BillsNotifier &AppState::bills()
{
    return obtain(m_bills);
}
BrandingSettingsNotifier &AppState::brandingSettings()
{
    return obtain(m_branding);
}
KitchenOrdersNotifier &AppState::kitchenOrders()
{
    return obtain(m_kitchen);
}
CurrentOrderNotifier &AppState::currentOrder()
{
    return obtain(m_currentOrder);
}
RestaurantNameNotifier &AppState::restaurantName()
{
    return obtain(m_restaurantName);
}
LocaleNotifier &AppState::locale()
{
    return obtain(m_locale);
}
ThemeModeNotifier &AppState::themeMode()
{
    return obtain(m_themeMode);
}

void AppState::invalidateDishes()
{
    invalidate(m_dishes, &AppState::dishesReplaced);
}
void AppState::invalidateCategories()
{
    invalidate(m_categories, &AppState::categoriesReplaced);
}
void AppState::invalidateStaff()
{
    invalidate(m_staff, &AppState::staffReplaced);
}
void AppState::invalidateBills()
{
    invalidate(m_bills, &AppState::billsReplaced);
}
void AppState::invalidateBrandingSettings()
{
    invalidate(m_branding, &AppState::brandingSettingsReplaced);
}
void AppState::invalidateKitchenOrders()
{
    invalidate(m_kitchen, &AppState::kitchenOrdersReplaced);
}

void AppState::syncCompleted(bool merged)
{
    if (!merged)
        return;
    invalidateDishes();
    invalidateCategories();
    invalidateStaff();
    invalidateBills();
    invalidateBrandingSettings();
    invalidateKitchenOrders();
}

void AppState::setCurrentStaff(const std::optional<Staff> &staff)
{
    if (sameStaff(staff, m_currentStaff))
        return;
    m_currentStaff = staff;
    Q_EMIT currentStaffChanged();
}

void AppState::setCurrentRole(std::optional<UserRole> role)
{
    if (role == m_currentRole)
        return;
    m_currentRole = role;
    Q_EMIT currentRoleChanged();
}

} // namespace tablebee
