#include "user_role.h"

#include <array>

namespace tablebee {
namespace {
constexpr std::array<const char *, 4> kRoleNames{"waiter", "cook", "casher", "admin"};
constexpr std::array<const char *, 9> kActionNames{"manageDishes",   "manageCategories", "manageStaff",
                                                   "changePassword", "viewReports",      "editBranding",
                                                   "backupDatabase", "restoreDatabase",  "manageRestaurantKey"};
} // namespace

// at() throws std::out_of_range for a value cast from outside the enum instead of reading past the
// array.
QString userRoleName(UserRole role) { return QLatin1String(kRoleNames.at(size_t(role))); }
QString toString(UserRole role) { return QStringLiteral("UserRole.") + userRoleName(role); }

std::optional<UserRole> userRoleFromName(const QString &name)
{
    // The name arrays are indexed by enum value, so their order must follow the enumerators:
    // "casher" sits third because Casher is. Matching is exact and case-sensitive, so "Waiter"
    // gives none.
    for (size_t i = 0; i < kRoleNames.size(); ++i)
        if (name == QLatin1String(kRoleNames[i]))
            return UserRole(i);
    return std::nullopt;
}

QString passwordActionName(PasswordAction action) { return QLatin1String(kActionNames.at(size_t(action))); }
QString toString(PasswordAction action) { return QStringLiteral("PasswordAction.") + passwordActionName(action); }

} // namespace tablebee
