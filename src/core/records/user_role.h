#pragma once

#include <QString>

#include <optional>

namespace tablebee {

/// The station a device works as. "casher" is the historical spelling used on the wire.
enum class UserRole { waiter, cook, casher, admin };

/// What a successful administrator password entry unlocks.
enum class PasswordAction { manageDishes, manageCategories, manageStaff, changePassword };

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
