#pragma once

#include <QSize>
#include <QString>

#include <QCoro/QCoroTask>

class QQmlApplicationEngine;

namespace tablebee {

class AppShell;
class AppState;
class DatabaseService;
class Navigation;
class ThemeColors;

/// Walks every screen of the navigation registry offscreen: the self-test (every QML file
/// compiles, every page loads without a QML warning, language and theme switch) and the
/// screenshot tour (one PNG per screen).
///
/// Threads: the UI thread. The references must outlive the walk.
class ScreenWalk {
public:
    ScreenWalk(AppShell &shell, AppState &state, ThemeColors &theme, Navigation &navigation,
               QQmlApplicationEngine &engine);

    /// Counts QML's warnings from now on (any of them fails the walk).
    static void countWarnings();
    /// The walk runs over a fresh restaurant in `db` (its own folder): fill it with the tour's
    /// restaurant before the first screen.
    void seedFreshRestaurant(DatabaseService &db) { m_freshRestaurant = &db; }
    /// The root window's size during the walk (its own when invalid).
    void setWindowSize(QSize size) { m_windowSize = size; }

    /// Loads the splash and the root window and shows every screen; with `directory`, writes
    /// one PNG per screen there. Answers the number of failures (QML warnings included).
    QCoro::Task<int> run(QString directory);

private:
    AppShell &m_shell;
    AppState &m_state;
    ThemeColors &m_theme;
    Navigation &m_navigation;
    QQmlApplicationEngine &m_engine;
    DatabaseService *m_freshRestaurant = nullptr;
    QSize m_windowSize;
};

} // namespace tablebee
