/*
 * Creates, checks and stores the restaurant key. generate() builds random keys, and validate()
 * rejects entries that are blank, equal to the built-in default or too short. setKey() validates,
 * writes a changed copy of the settings to the file, and only after that write succeeds adopts the
 * copy, passes the key to the apply callback and emits changed.
 */
#include "restaurant_key.h"

#include <QLoggingCategory>
#include <QRandomGenerator>

Q_LOGGING_CATEGORY(lcRestaurantKey, "tablebee.settings")

namespace tablebee {

namespace {
// The shortest key accepted, counted after trimming.
constexpr int kMinimumLength = 8;
} // namespace

RestaurantKey::RestaurantKey(QString settingsPath, ProgramSettings settings, std::function<void(const QString &)> apply,
                             QObject *parent)
    : QObject(parent), m_settingsPath(std::move(settingsPath)), m_settings(std::move(settings)), m_apply(std::move(apply))
{
}

QString RestaurantKey::generate()
{
    static constexpr char kAlphabet[] = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
    // The alphabet has 31 characters, so bounded(31) picks an index from 0 to 30. The terminating
    // NUL is excluded so it can never be drawn.
    constexpr quint32 size = sizeof(kAlphabet) - 1;
    QRandomGenerator *random = QRandomGenerator::system();
    QString key;
    for (int group = 0; group < 5; ++group) {
        if (group > 0)
            key += u'-';
        for (int i = 0; i < 4; ++i)
            key += QLatin1Char(kAlphabet[random->bounded(size)]);
    }
    return key;
}

QString RestaurantKey::validate(const QString &typed)
{
    const QString key = typed.trimmed();
    if (key.isEmpty())
        return qtTrId("pleaseEnterRestaurantKey");
    // A default-constructed ProgramSettings carries the built-in phrase, so typing it back is
    // refused. The empty check comes first, so blank input gets its own message.
    if (key == ProgramSettings().syncPassPhrase)
        return qtTrId("restaurantKeyIsBuiltIn");
    // For example, "  abc  " trims to "abc". Its 3 characters are fewer than 8, so the too-short
    // message is returned with 8 filled in.
    if (key.size() < kMinimumLength)
        return qtTrId("restaurantKeyTooShort").arg(kMinimumLength);
    return {};
}

QString RestaurantKey::setKey(const QString &typed)
{
    if (const QString problem = validate(typed); !problem.isEmpty())
        return problem;
    // The copy is saved first. If saving fails, m_settings and the key in force stay as they were.
    ProgramSettings next = m_settings;
    next.syncPassPhrase = typed.trimmed();
    if (const QString problem = next.save(m_settingsPath); !problem.isEmpty()) {
        // Only the save problem is logged, never the key.
        qCWarning(lcRestaurantKey).noquote() << "restaurant key not changed:" << problem;
        return qtTrId("restaurantKeyNotSaved");
    }
    m_settings = std::move(next);
    // With no apply callback, the key is stored but not handed on.
    if (m_apply)
        m_apply(m_settings.syncPassPhrase);
    qCInfo(lcRestaurantKey) << "restaurant key changed";
    // Emitted after m_settings is replaced, so builtIn re-reads the new key.
    Q_EMIT changed();
    return {};
}

} // namespace tablebee
