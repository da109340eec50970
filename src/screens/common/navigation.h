#pragma once

#include "qml_singleton.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tablebee {

/// One page of the app: a name unique within its station, the QML file that makes it and the
/// properties it is made with.
struct PageEntry {
    QString name;
    QString url;
    QVariantMap properties;
};

/// One station: the role it serves (as `UserRole` names it), its title's catalogue id, its
/// pages (the first is its home, opened when the role is chosen) and the further screens the
/// screenshot tour shows for it (dialogs and states of its pages).
struct StationEntry {
    QString role;
    QString titleId;
    QList<PageEntry> pages;
    QList<PageEntry> tourExtras;
};

/// Everything the app can show: the home (the role selection), each station, and pages that
/// belong to none (the shared pieces shown together).
struct NavigationRegistry {
    PageEntry home;
    QList<StationEntry> stations;
    QList<PageEntry> showcase;
};

/// One screen of the tour: the page to show and the file name its picture gets.
struct TourStop {
    QString name;
    PageEntry page;
};

/// The one registry of stations and pages. It drives the root window's stack (QML asks it for
/// a station's home and asks it to go home), the screenshot tour and the self-test (which walk
/// `tour()`), so that a new screen is added in one place.
///
/// Threads: the UI thread. Ownership: made by the composition root.
class Navigation : public QObject {
    Q_OBJECT
    /// The roles that have a station, in the registry's order.
    Q_PROPERTY(QStringList roles READ roles CONSTANT)

public:
    explicit Navigation(NavigationRegistry registry, QObject *parent = nullptr);

    [[nodiscard]] QStringList roles() const;
    [[nodiscard]] const NavigationRegistry &registry() const { return m_registry; }
    /// The station of `role`, or null.
    [[nodiscard]] const StationEntry *station(const QString &role) const;
    /// Home, each station's pages and tour extras in order, then the showcase; names are
    /// "home", "<role>-<page>" and "pieces-<page>".
    [[nodiscard]] QList<TourStop> tour() const;

    /// The title's catalogue id of a station; "" for an unknown role.
    Q_INVOKABLE QString titleId(const QString &role) const;
    /// A page of a station by name ("" for the home page): its file, "" when unknown.
    Q_INVOKABLE QString pageUrl(const QString &role, const QString &name = QString()) const;

    /// Replaces whatever shows by the role selection.
    Q_INVOKABLE void openHome(bool animated = true);
    /// Replaces whatever shows by the home page of the station of `role`; false (and nothing
    /// shown) for a role without a station.
    Q_INVOKABLE bool openStation(const QString &role, bool animated = true);
    /// Replaces whatever shows by the page `name` of the station of `role`, made with the
    /// registry's properties and then `properties` over them; nothing stays to go back to (the
    /// staff login gives way to the waiter's home like this). False, and nothing shown, for an
    /// unknown station or page.
    Q_INVOKABLE bool open(const QString &role, const QString &name, const QVariantMap &properties = {});
    /// Puts the page `name` of the station of `role` on top of whatever shows (properties as
    /// for open); back() returns from it. False, and nothing shown, when unknown.
    Q_INVOKABLE bool push(const QString &role, const QString &name, const QVariantMap &properties = {});
    /// Returns from the page on top to the one under it; nothing when only one page shows.
    Q_INVOKABLE void back();
    /// Shows one page of the tour at once.
    void show(const PageEntry &page);

Q_SIGNALS:
    /// The root window replaces its whole stack by this page.
    void pageRequested(const QString &url, const QVariantMap &properties, bool animated);
    /// The root window pushes this page onto its stack.
    void pagePushed(const QString &url, const QVariantMap &properties);
    /// The root window pops its top page (unless it is the only one).
    void backRequested();

private:
    /// The page `name` of the station of `role`, or null (with a warning).
    [[nodiscard]] const PageEntry *findPage(const QString &role, const QString &name) const;

    NavigationRegistry m_registry;
};

struct NavigationForeign : QmlSingleton<Navigation> {
    Q_GADGET
    QML_FOREIGN(tablebee::Navigation)
    QML_SINGLETON
    QML_NAMED_ELEMENT(Navigation)
};

} // namespace tablebee
