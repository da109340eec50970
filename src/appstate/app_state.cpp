/*
 * Keeps one notifier of each kind, made on first access and kept for the object's life, with each
 * one's errorOccurred forwarded to this object's errorOccurred. Invalidating, syncing and
 * retranslating only reach notifiers already made, so a list nobody has asked for is not loaded
 * early. The bills model's delivery lookup is kept here and handed over both when bills are first
 * made and on later changes, so bills() and setDeliveryLookup may come in either order. The
 * current staff and role are plain values whose signals fire only on a real change.
 */
#include "app_state.h"

namespace tablebee {

namespace {
// Two empty values match, and an empty one never matches a set one. Two set values are compared on
// id, name, code and password.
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
        // Picked at compile time, in this order: database and sender, then preferences, then the
        // default constructor.
        if constexpr (std::is_constructible_v<N, DatabaseService &, MessageSender &>)
            slot = std::make_unique<N>(m_db, m_sender);
        else if constexpr (std::is_constructible_v<N, PreferencesService &>)
            slot = std::make_unique<N>(m_prefs);
        else
            slot = std::make_unique<N>();
        // Connected only at creation, so each notifier's error reaches errorOccurred once.
        connect(slot.get(), &Notifier::errorOccurred, this, &AppState::errorOccurred);
    }
    return *slot;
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
    // Checked before obtain(), which would create the notifier. The lookup is handed over only on
    // creation; later changes come through setDeliveryLookup.
    const bool made = m_bills != nullptr;
    BillsNotifier &bills = obtain(m_bills);
    if (!made)
        bills.model()->setDeliveryLookup(m_deliveryLookup);
    return bills;
}

void AppState::setDeliveryLookup(const DeliveryLookup *lookup)
{
    m_deliveryLookup = lookup;
    if (m_bills)
        m_bills->model()->setDeliveryLookup(lookup);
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
    if (m_dishes)
        m_dishes->loadDishes();
}
void AppState::invalidateCategories()
{
    if (m_categories)
        m_categories->loadCategories();
}
void AppState::invalidateStaff()
{
    if (m_staff)
        m_staff->loadStaff();
}
void AppState::invalidateBills()
{
    if (m_bills)
        m_bills->loadBills();
}
void AppState::invalidateBrandingSettings()
{
    if (m_branding)
        m_branding->loadBrandingSettings();
}
void AppState::invalidateKitchenOrders()
{
    if (m_kitchen)
        m_kitchen->loadFromDatabase();
}

void AppState::syncCompleted(bool merged)
{
    // Nothing merged leaves the database unchanged, so no list is read again.
    if (!merged)
        return;
    invalidateDishes();
    invalidateCategories();
    invalidateStaff();
    invalidateBills();
    invalidateBrandingSettings();
    invalidateKitchenOrders();
}

void AppState::reportError(const QString &message)
{
    Q_EMIT errorOccurred(message);
}

QVariant AppState::currentStaffValue() const
{
    return m_currentStaff ? QVariant::fromValue(*m_currentStaff) : QVariant();
}

QVariant AppState::currentRoleValue() const
{
    return m_currentRole ? QVariant::fromValue(*m_currentRole) : QVariant();
}

void AppState::setCurrentStaff(const std::optional<Staff> &staff)
{
    // Compares fields, so setting an equal staff value emits nothing.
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

void AppState::retranslate()
{
    // Skips notifiers never made. Branding and the preference notifiers are not retranslated here.
    const auto again = [](const auto &notifier) {
        if (notifier)
            notifier->model()->retranslate();
    };
    again(m_dishes);
    again(m_categories);
    again(m_staff);
    again(m_bills);
    again(m_kitchen);
    again(m_currentOrder);
}

} // namespace tablebee
