/*
 * Answers lookups over a NavigationRegistry and turns navigation calls into signals that the root
 * window acts on; no stack is held here. Stations and pages are found by linear search with exact
 * role and name matches, and a station's first page serves as its home. openHome, openStation,
 * open and show ask for the whole stack to be replaced, push asks for a page on top, and back asks
 * for a pop. tour flattens the registry into named stops so that every screen can be walked.
 */
#include "navigation.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcNavigation, "tablebee.navigation")

namespace tablebee {

Navigation::Navigation(NavigationRegistry registry, QObject *parent) : QObject(parent), m_registry(std::move(registry))
{
}

QStringList Navigation::roles() const
{
    QStringList roles;
    for (const StationEntry &station : m_registry.stations)
        roles.append(station.role);
    return roles;
}

// Returns a pointer into m_registry's list, valid while this object lives since nothing here
// changes the registry. With two stations of one role, the first wins.
const StationEntry *Navigation::station(const QString &role) const
{
    for (const StationEntry &station : m_registry.stations) {
        if (station.role == role)
            return &station;
    }
    return nullptr;
}

QList<TourStop> Navigation::tour() const
{
    // Example: a station "waiter" with page "tables" gives the stop "waiter-tables". Its tour
    // extras follow its pages under the same naming, and showcase pages come last as
    // "pieces-<page>".
    QList<TourStop> stops{{QStringLiteral("home"), m_registry.home}};
    for (const StationEntry &station : m_registry.stations) {
        for (const PageEntry &page : station.pages)
            stops.append({station.role + u'-' + page.name, page});
        for (const PageEntry &page : station.tourExtras)
            stops.append({station.role + u'-' + page.name, page});
    }
    for (const PageEntry &page : m_registry.showcase)
        stops.append({QStringLiteral("pieces-") + page.name, page});
    return stops;
}

QString Navigation::titleId(const QString &role) const
{
    const StationEntry *found = station(role);
    return found ? found->titleId : QString();
}

// An empty name means the first page. A station without pages gives "" even for that.
QString Navigation::pageUrl(const QString &role, const QString &name) const
{
    const StationEntry *found = station(role);
    if (!found || found->pages.isEmpty())
        return {};
    if (name.isEmpty())
        return found->pages.constFirst().url;
    for (const PageEntry &page : found->pages) {
        if (page.name == name)
            return page.url;
    }
    return {};
}

void Navigation::openHome(bool animated)
{
    Q_EMIT pageRequested(m_registry.home.url, m_registry.home.properties, animated);
}

bool Navigation::openStation(const QString &role, bool animated)
{
    const StationEntry *found = station(role);
    if (!found || found->pages.isEmpty()) {
        qCWarning(lcNavigation) << "No station for the role" << role;
        return false;
    }
    // The first page is the station's home by the registry's rule.
    const PageEntry &home = found->pages.constFirst();
    Q_EMIT pageRequested(home.url, home.properties, animated);
    return true;
}

const PageEntry *Navigation::findPage(const QString &role, const QString &name) const
{
    if (const StationEntry *found = station(role)) {
        for (const PageEntry &entry : found->pages) {
            if (entry.name == name)
                return &entry;
        }
    }
    // Reached both for an unknown role and for a known role without that page.
    qCWarning(lcNavigation) << "No page" << name << "in the station of" << role;
    return nullptr;
}

namespace {

// Keys in over replace those in properties, and the others stay. Example: {mode: "a", x: 1} with
// {mode: "b"} gives {mode: "b", x: 1}.
QVariantMap merged(QVariantMap properties, const QVariantMap &over)
{
    for (auto it = over.cbegin(); it != over.cend(); ++it)
        properties.insert(it.key(), it.value());
    return properties;
}

} // namespace

bool Navigation::open(const QString &role, const QString &name, const QVariantMap &properties)
{
    const PageEntry *found = findPage(role, name);
    if (!found)
        return false;
    // open always animates; only openHome and openStation let the caller choose.
    Q_EMIT pageRequested(found->url, merged(found->properties, properties), true);
    return true;
}

bool Navigation::push(const QString &role, const QString &name, const QVariantMap &properties)
{
    const PageEntry *found = findPage(role, name);
    if (!found)
        return false;
    Q_EMIT pagePushed(found->url, merged(found->properties, properties));
    return true;
}

void Navigation::back()
{
    Q_EMIT backRequested();
}

void Navigation::show(const PageEntry &page)
{
    // Never animated, so the tour gets the finished page at once.
    Q_EMIT pageRequested(page.url, page.properties, false);
}

} // namespace tablebee
