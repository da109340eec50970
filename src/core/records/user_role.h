#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace tablebee {

/// The station a device works as, and what a successful administrator password entry
/// unlocks: enumerations QML reads too (registered by the screens' module as "UserRole" and
/// "PasswordAction").
namespace roles {
Q_NAMESPACE

/// The station a device works as. "casher" is the historical spelling used on the wire.
///
/// QML sees the capitalised names (UserRole.Cook); the lower-case ones are the same values
/// under the wire spelling that C++ code has always used.
enum class UserRole {
    Waiter,
    Cook,
    Casher,
    Admin,
    waiter = Waiter,
    cook = Cook,
    casher = Casher,
    admin = Admin,
};
Q_ENUM_NS(UserRole)

/// What a successful administrator password entry unlocks.
enum class PasswordAction {
    ManageDishes,
    ManageCategories,
    ManageStaff,
    ChangePassword,
    ViewReports,
    EditBranding,
    BackupDatabase,
    RestoreDatabase,
    ManageRestaurantKey,
    manageDishes = ManageDishes,
    manageCategories = ManageCategories,
    manageStaff = ManageStaff,
    changePassword = ChangePassword,
    viewReports = ViewReports,
    editBranding = EditBranding,
    backupDatabase = BackupDatabase,
    restoreDatabase = RestoreDatabase,
    manageRestaurantKey = ManageRestaurantKey,
};
Q_ENUM_NS(PasswordAction)
} // namespace roles

using roles::PasswordAction;
using roles::UserRole;

/// "waiter", "cook", "casher" or "admin".
QString userRoleName(UserRole role);
/// "UserRole." followed by the value name.
QString toString(UserRole role);
/// The role for a wire name; none for "unknown" or anything else.
std::optional<UserRole> userRoleFromName(const QString &name);

QString passwordActionName(PasswordAction action);
/// "PasswordAction." followed by the value name.
QString toString(PasswordAction action);

} // namespace tablebee
