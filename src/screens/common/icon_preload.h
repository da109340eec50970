#pragma once

#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

namespace tablebee {

/// Makes `engine`'s `Icons`, which adds the icon font to the application's fonts. A font added
/// while a window shows texts makes the window lay every text out again with freshly matched
/// fonts, so a program does this at its start, before any screen is made.
inline void preloadIcons(QQmlEngine &engine)
{
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Tablebee.Common\nQtObject { readonly property string family: Icons.family }\n",
                      QUrl());
    std::unique_ptr<QObject> made(component.create());
}

} // namespace tablebee
