/*
 * Turns the command line and the environment into the file locations one device uses, and opens
 * the preferences store that goes with them. resolve fills dataDir, and openPreferences reads it,
 * so openPreferences is called on the AppPaths that resolve returned.
 */
#include "app_paths.h"

#include "preferences/key_value_store.h"

#include <QDir>
#include <QStandardPaths>

namespace tablebee {

QString AppPaths::dataDirFrom(const QStringList &arguments, const QProcessEnvironment &env)
{
    const QString option = QLatin1String(kOption);
    // Index 0 is the program itself, so the scan starts at 1. The first matching argument wins:
    // "--data-dir /a --data-dir=/b" gives "/a".
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        // A bare option in last place has no value, so it is passed over and the environment can
        // still name the folder.
        if (arg == option && i + 1 < arguments.size())
            return arguments[i + 1];
        if (arg.startsWith(option + u'='))
            return arg.mid(option.size() + 1);
    }
    return env.value(QLatin1String(kEnvVariable));
}

AppPaths AppPaths::resolve(const QStringList &arguments, const QProcessEnvironment &env)
{
    AppPaths paths;
    const QString dir = dataDirFrom(arguments, env);
    // An empty folder name, as "--data-dir=" gives, falls back to the platform locations.
    if (!dir.isEmpty()) {
        // A relative folder is made absolute against the current working directory.
        paths.dataDir = QDir(dir).absolutePath();
        paths.databasePath = QDir(paths.dataDir).filePath(QStringLiteral("ordersystem.db"));
        paths.settingsPath = QDir(paths.dataDir).filePath(QStringLiteral("settings.json"));
        return paths;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    paths.databasePath = QDir(documents).filePath(QStringLiteral("Tablebee/ordersystem.db"));
    QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    paths.settingsPath = QDir(config).filePath(QStringLiteral("Tablebee/settings.json"));
    return paths;
}

std::unique_ptr<KeyValueStore> AppPaths::openPreferences() const
{
    if (dataDir.isEmpty())
        return std::make_unique<SettingsKeyValueStore>();
    return std::make_unique<SettingsKeyValueStore>(QDir(dataDir).filePath(QStringLiteral("preferences.ini")));
}

} // namespace tablebee
