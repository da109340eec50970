#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

namespace tablebee {

class KeyValueStore;

/// Where this device keeps its files. Without a data folder: the database in the user's
/// documents folder under "Tablebee", preferences in the platform's per-user store and
/// the settings file in the platform's config location. With one (option --data-dir or
/// the environment variable TABLEBEE_DATA_DIR; the option wins), all three live in that
/// folder, so that several devices can run side by side on one machine.
struct AppPaths {
    static constexpr const char *kEnvVariable = "TABLEBEE_DATA_DIR";
    static constexpr const char *kOption = "--data-dir";

    QString dataDir; ///< empty: platform locations
    QString databasePath;
    QString settingsPath;

    [[nodiscard]] static AppPaths resolve(const QStringList &arguments,
                                          const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());
    /// The data folder named by the arguments (either "--data-dir PATH" or "--data-dir=PATH"),
    /// else by the environment; empty when neither names one.
    [[nodiscard]] static QString dataDirFrom(const QStringList &arguments, const QProcessEnvironment &env);
    [[nodiscard]] std::unique_ptr<KeyValueStore> openPreferences() const;
};

} // namespace tablebee
