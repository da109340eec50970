#pragma once

#include "config/program_settings.h"

#include <QObject>

#include <functional>

namespace tablebee {

/// The restaurant key: the pass phrase every device of one restaurant shares, under which
/// their sync messages are enciphered. Devices with another key cannot read each other's
/// messages and ignore them. It is kept in the settings file and handed to the sync service at
/// once, so the next message sent or received uses it.
///
/// The key is a secret: it is shown only on the screen behind the administrator password and
/// never logged.
///
/// Threads: the UI thread.
class RestaurantKey : public QObject {
    Q_OBJECT
    /// The key is still the one every copy of the program carries.
    Q_PROPERTY(bool builtIn READ builtIn NOTIFY changed)

public:
    /// `apply` hands a new key to the sync service.
    RestaurantKey(QString settingsPath, ProgramSettings settings, std::function<void(const QString &)> apply,
                  QObject *parent = nullptr);

    [[nodiscard]] bool builtIn() const { return m_settings.usesBuiltInPassPhrase(); }
    /// The key in force.
    Q_INVOKABLE QString current() const { return m_settings.syncPassPhrase; }

    /// A new random key, easy to read out and type: five groups of four letters and digits
    /// without look-alikes (0/O, 1/I/L), about 98 bits.
    Q_INVOKABLE static QString generate();
    /// Why `typed` cannot be the key (translated), or "" when it can. Surrounding blanks are
    /// not part of it.
    Q_INVOKABLE static QString validate(const QString &typed);
    /// Stores `typed` (trimmed) as the key and puts it in force; "" when done, else why not
    /// (translated).
    Q_INVOKABLE QString setKey(const QString &typed);

Q_SIGNALS:
    void changed();

private:
    QString m_settingsPath;
    ProgramSettings m_settings;
    std::function<void(const QString &)> m_apply;
};

} // namespace tablebee
