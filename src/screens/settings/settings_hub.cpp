/*
 * Turns the settings station's state into properties and actions for the settings screen. A fixed
 * language table drives the picker, the name lookups and the check of which codes are accepted.
 * setStation moves the hub's signal connections from the old station's holders, gate and key to
 * the new ones, and the getters read the station on demand, falling back to defaults when there is
 * none. Writes go through AppState's holders and the station's language switch. sync() starts a
 * coroutine that reports progress, reloads the station's lists afterwards and ends with
 * syncFinished.
 */
#include "settings_hub.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

namespace tablebee {

namespace {

// One picker entry. The code is compared with the stored locale language.
struct Language {
    const char *code;
    const char *name; ///< its own name, the same in every language
    const char *id;   ///< its name in the catalogues
};

// The picker's order.
constexpr Language kLanguages[] = {
    {"en", "English", "languageEnglish"},
    {"zh", "简体中文", "languageChineseSimplified"},
    {"zh_Hant", "繁體中文", "languageChineseTraditional"},
    {"ja", "日本語", "languageJapanese"},
    {"ko", "한국어", "languageKorean"},
    {"th", "ไทย", "languageThai"},
    {"vi", "Tiếng Việt", "languageVietnamese"},
    {"es", "Español", "languageSpanish"},
    {"pt", "Português", "languagePortuguese"},
    {"de", "Deutsch", "languageGerman"},
    {"fr", "Français", "languageFrench"},
    {"cs", "Čeština", "languageCzech"},
    {"id", "Bahasa Indonesia", "languageIndonesian"},
    {"ru", "Русский", "languageRussian"},
    {"hi", "हिन्दी", "languageHindi"},
    {"ta", "தமிழ்", "languageTamil"},
    {"ms", "Bahasa Melayu", "languageMalay"},
    {"uk", "Українська", "languageUkrainian"},
    {"it", "Italiano", "languageItalian"},
    {"pl", "Polski", "languagePolish"},
    {"sk", "Slovenčina", "languageSlovak"},
    {"ar", "العربية", "languageArabic"},
};

// Exact, case-sensitive linear search. It returns a pointer into the static table, valid for the
// whole run, or nullptr for an unknown code, including "".
const Language *find(const QString &code)
{
    for (const Language &language : kLanguages)
        if (code == QLatin1String(language.code))
            return &language;
    return nullptr;
}

} // namespace

// Watching the application object is what lets the LanguageChange event, sent when a new catalogue
// is installed, reach eventFilter.
SettingsHub::SettingsHub(QObject *parent) : QObject(parent)
{
    // Texts made here follow a change of language once the new catalogue is in.
    QCoreApplication::instance()->installEventFilter(this);
}

bool SettingsHub::eventFilter(QObject *watched, QEvent *event)
{
    // Only the application's own LanguageChange is turned into languageChanged. Every event is
    // still passed on and never swallowed.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
        Q_EMIT languageChanged();
    return QObject::eventFilter(watched, event);
}

void SettingsHub::setStation(SettingsStation *station)
{
    // Setting the same station again re-emits nothing.
    if (station == m_station)
        return;
    // Every connection from the old station's sources to this hub is removed, so its signals no
    // longer reach the hub.
    if (m_station) {
        AppState &state = m_station->state();
        state.restaurantName().disconnect(this);
        state.locale().disconnect(this);
        state.themeMode().disconnect(this);
        m_station->gate()->disconnect(this);
        m_station->restaurantKey()->disconnect(this);
    }
    m_station = station;
    if (m_station) {
        AppState &state = m_station->state();
        connect(&state.restaurantName(), &Notifier::changed, this, &SettingsHub::restaurantNameChanged);
        connect(&state.locale(), &Notifier::changed, this, &SettingsHub::languageChanged);
        connect(&state.themeMode(), &Notifier::changed, this, &SettingsHub::themeModeChanged);
        connect(m_station->gate(), &AdminGate::initialPasswordInForceChanged, this, &SettingsHub::noticesChanged);
        connect(m_station->restaurantKey(), &RestaurantKey::changed, this, &SettingsHub::noticesChanged);
        // Makes the gate re-evaluate its initial-password state for the initialPasswordNotice
        // property.
        m_station->gate()->refreshInitialPassword();
    }
    // All property signals fire, even when the station becomes null, so QML re-reads every value.
    Q_EMIT stationChanged();
    Q_EMIT restaurantNameChanged();
    Q_EMIT languageChanged();
    Q_EMIT themeModeChanged();
    Q_EMIT noticesChanged();
}

QString SettingsHub::restaurantName() const
{
    return m_station ? m_station->state().restaurantName().name() : QString();
}

QString SettingsHub::languageCode() const
{
    if (!m_station)
        return {};
    // A stored code missing from the table counts as the system default. For example, a stored
    // "nl" fails find(), and languageText then shows the system-default label.
    const QString code = m_station->state().locale().language().value_or(QString());
    return find(code) ? code : QString();
}

QString SettingsHub::languageText() const
{
    const QString code = languageCode();
    if (code.isEmpty())
        return qtTrId("systemDefault");
    const QString local = localName(code);
    // If the catalogue gives languageGerman as "German", "de" shows "Deutsch · German". Where the
    // catalogue gives "Deutsch", localName is "" and only "Deutsch" shows.
    return local.isEmpty() ? nativeName(code) : nativeName(code) + QStringLiteral(" · ") + local;
}

QStringList SettingsHub::languageCodes()
{
    QStringList codes;
    for (const Language &language : kLanguages)
        codes << QString::fromLatin1(language.code);
    return codes;
}

QString SettingsHub::nativeName(const QString &code)
{
    const Language *language = find(code);
    return language ? QString::fromUtf8(language->name) : QString();
}

QString SettingsHub::localName(const QString &code)
{
    const Language *language = find(code);
    if (!language)
        return {};
    const QString local = qtTrId(language->id);
    // A translated name equal to the native one is dropped, so the picker does not print it twice.
    return local == QString::fromUtf8(language->name) ? QString() : local;
}

QVariantList SettingsHub::languageChoices() const
{
    const QString chosen = languageCode();
    QVariantList lines;
    // The system-default line has an empty code. Since chosen is "" or one unique table code,
    // exactly one of the 23 lines is checked.
    lines.append(QVariantMap{{QStringLiteral("code"), QString()},
                             {QStringLiteral("name"), qtTrId("systemDefault")},
                             {QStringLiteral("localName"), QString()},
                             {QStringLiteral("checked"), chosen.isEmpty()}});
    for (const Language &language : kLanguages) {
        const QString code = QString::fromLatin1(language.code);
        lines.append(QVariantMap{{QStringLiteral("code"), code},
                                 {QStringLiteral("name"), nativeName(code)},
                                 {QStringLiteral("localName"), localName(code)},
                                 {QStringLiteral("checked"), code == chosen}});
    }
    return lines;
}

QString SettingsHub::themeMode() const
{
    if (!m_station)
        return QStringLiteral("system");
    // The system case and any value outside the enum fall through to "system".
    switch (m_station->state().themeMode().mode()) {
    case ThemeMode::light:
        return QStringLiteral("light");
    case ThemeMode::dark:
        return QStringLiteral("dark");
    case ThemeMode::system:
        break;
    }
    return QStringLiteral("system");
}

bool SettingsHub::initialPasswordNotice() const
{
    return m_station && m_station->gate()->initialPasswordInForce();
}

bool SettingsHub::builtInKeyNotice() const
{
    return m_station && m_station->restaurantKey()->builtIn();
}

SettingsHub::Saved SettingsHub::saveRestaurantName(const QString &name)
{
    const QString trimmed = name.trimmed();
    // A blank name, for example "   ", returns Empty before the station is checked, so it reports
    // Empty even with no station.
    if (trimmed.isEmpty())
        return Saved::Empty;
    if (!m_station || !m_station->state().restaurantName().setRestaurantName(trimmed))
        return Saved::Failed;
    return Saved::Done;
}

bool SettingsHub::chooseLanguage(const QString &code)
{
    // "" is allowed and means follow the system. An unknown code is refused without calling the
    // switch.
    if (!m_station || (!code.isEmpty() && !find(code)))
        return false;
    const bool stored = m_station->switchLanguage(code);
    // Emitted even when nothing was stored, so the picker re-reads its checked line.
    Q_EMIT languageChanged();
    return stored;
}

bool SettingsHub::chooseTheme(const QString &mode)
{
    if (!m_station)
        return false;
    // Only the three exact strings are accepted, and anything else returns false before storing.
    // No signal is emitted here; themeModeChanged arrives through the holder's connection.
    ThemeMode chosen = ThemeMode::system;
    if (mode == QLatin1String("light"))
        chosen = ThemeMode::light;
    else if (mode == QLatin1String("dark"))
        chosen = ThemeMode::dark;
    else if (mode != QLatin1String("system"))
        return false;
    return m_station->state().themeMode().setThemeMode(chosen);
}

QString SettingsHub::syncMessage(const SyncAsk &ask)
{
    const FullSyncReport &r = ask.report;
    switch (ask.kind) {
    case SyncAsk::Kind::noDevices:
        return qtTrId("noDevicesFound");
    case SyncAsk::Kind::noAnswer:
        return qtTrId("syncNoAnswer");
    case SyncAsk::Kind::merged:
        // When nothing new came, only the answered and asked counts are shown.
        if (r.counts.nothing())
            return qtTrId("syncNothingNew").arg(r.answered).arg(r.asked);
        // Added and changed bills are summed into one figure. For example, 2 added and 3 changed
        // show as 5.
        return qtTrId("syncMerged")
            .arg(r.answered)
            .arg(r.asked)
            .arg(r.counts.dishesAdded)
            .arg(r.counts.dishesChanged)
            .arg(r.counts.categoriesAdded)
            .arg(r.counts.staffAdded)
            .arg(r.counts.billsAdded + r.counts.billsChanged);
    case SyncAsk::Kind::failed:
        break;
    }
    // The failed kind and any other value end here.
    return qtTrId("syncMergeFailed");
}

QString SettingsHub::syncTone(const SyncAsk &ask)
{
    switch (ask.kind) {
    case SyncAsk::Kind::noDevices:
    case SyncAsk::Kind::noAnswer:
        return QStringLiteral("warning");
    case SyncAsk::Kind::merged:
        return QStringLiteral("success");
    case SyncAsk::Kind::failed:
        break;
    }
    // The failed kind gets the error tone.
    return QStringLiteral("error");
}

void SettingsHub::sync()
{
    // runSync sets m_syncing before its first suspension, so a second sync() during the wait
    // returns here.
    if (!m_station || m_syncing)
        return;
    (void)runSync();
}

QCoro::Task<void> SettingsHub::runSync()
{
    // The hub and the station may both be destroyed while the coroutine is suspended, so both are
    // tracked.
    QPointer<SettingsHub> alive(this);
    QPointer<SettingsStation> station = m_station;
    setSyncing(true);
    setSyncProgress(QString());
    // While this request runs, the card shows how far it has come.
    auto listener = std::make_unique<QObject>();
    connect(&station->sync(), &SyncPort::progress, listener.get(),
            [this](const FullSyncProgress &p) { setSyncProgress(progressText(p)); });
    auto asking = station->sync().requestSync();
    const SyncAsk ask = co_await asking;
    listener.reset();
    // The lists are read again even when the hub has gone meanwhile: they are the station's.
    if (station && ask.kind != SyncAsk::Kind::noDevices) {
        AppState &state = station->state();
        state.invalidateStaff();
        state.invalidateDishes();
        state.invalidateCategories();
        state.invalidateBills();
        state.invalidateBrandingSettings();
        station->gate()->refreshInitialPassword();
    }
    // Everything below touches members, so it stops if the hub is gone.
    if (!alive)
        co_return;
    // The syncing flag is cleared before syncFinished, so handlers already see it off.
    setSyncing(false);
    setSyncProgress(QString());
    Q_EMIT syncFinished(syncMessage(ask), syncTone(ask));
}

QString SettingsHub::progressText(const FullSyncProgress &progress)
{
    // Until a device has announced a record count, the text stays "".
    if (progress.recordsAnnounced <= 0)
        return {};
    // Photos fetched once each count as records of their own.
    const QLocale locale;
    // For example, 40 records and 5 photos received, of 100 announced and 10 photos wanted, gives
    // 45 of 110, formatted by the current locale.
    return qtTrId("syncProgress").arg(locale.toString(progress.records + progress.photos),
                                      locale.toString(progress.recordsAnnounced + progress.photosWanted));
}

void SettingsHub::setSyncProgress(const QString &text)
{
    // Signals are emitted only on a real change.
    if (text == m_syncProgress)
        return;
    m_syncProgress = text;
    Q_EMIT syncProgressChanged();
}

void SettingsHub::setSyncing(bool syncing)
{
    if (syncing == m_syncing)
        return;
    m_syncing = syncing;
    Q_EMIT syncingChanged();
}

} // namespace tablebee
