#pragma once

#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>

namespace tablebee {

/// The boilerplate of a QML singleton that hands out an object made by the composition root.
///
/// A wrapper derives from it and names the type:
///     struct ThemeForeign : QmlSingleton<ThemeColors> {
///         Q_GADGET QML_FOREIGN(tablebee::ThemeColors) QML_SINGLETON QML_NAMED_ELEMENT(Theme)
///     };
/// The class is named with its namespace and carries no QML macros of its own: only then do
/// the type files of the module (read by qmllint and the QML compiler) give the singleton the
/// class's properties and methods rather than an empty value type.
/// `provide` must be called before the first engine asks for it; the object stays owned by
/// C++ and must outlive every engine that uses it.
template<typename T>
struct QmlSingleton {
    static void provide(T *instance) { s_instance = instance; }

    static T *create(QQmlEngine *, QJSEngine *)
    {
        Q_ASSERT_X(s_instance, "QmlSingleton", "no instance provided before QML asked for it");
        QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
        return s_instance;
    }

private:
    static inline QPointer<T> s_instance;
};

} // namespace tablebee
