#pragma once

#include "util/json.h"
#include "util/result.h"

#include <QHashFunctions>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tablebee {

/// A waiter account, identified by its staff code. Once stored, `password` holds the
/// salted hash form (see PasswordHash), or is empty when no password is required.
struct Staff {
    Q_GADGET
    Q_PROPERTY(QString staffName MEMBER staffName)
    Q_PROPERTY(QString staffCode MEMBER staffCode)
    /// Whether logging in needs a password (the stored one is never shown).
    Q_PROPERTY(bool needsPassword READ needsPassword)

public:
    std::optional<qint64> id;
    QString staffName;
    QString staffCode;
    QString password;

    [[nodiscard]] bool needsPassword() const { return !password.isEmpty(); }

    [[nodiscard]] QVariantMap toMap() const;
    [[nodiscard]] static Result<Staff> fromMap(const QVariantMap &row);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] static Result<Staff> fromJson(const Json &json);
    /// Never shows the password.
    [[nodiscard]] QString toString() const;

    friend bool operator==(const Staff &a, const Staff &b) { return a.staffCode == b.staffCode; }
};

inline size_t qHash(const Staff &staff, size_t seed = 0) noexcept { return qHash(staff.staffCode, seed); }

} // namespace tablebee

Q_DECLARE_METATYPE(tablebee::Staff)
