#pragma once

#include "preference_notifiers.h"
#include "qml_singleton.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tablebee {

/// What the About screen shows and does (QML singleton `About`): the restaurant's name as it
/// changes, the operating system the program runs on, and the two ways out to the desktop —
/// the rating page and a feedback e-mail to the support address — both from the settings file.
///
/// Threads: the UI thread. Made by the composition root (or a test); `name` outlives it.
class AboutInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString restaurantName READ restaurantName NOTIFY restaurantNameChanged)
    /// The operating system by its full name ("Debian GNU/Linux 12 (bookworm)").
    Q_PROPERTY(QString platform READ platform CONSTANT)
    Q_PROPERTY(QString supportEmail READ supportEmail CONSTANT)
    Q_PROPERTY(QString ratingUrl READ ratingUrl CONSTANT)

public:
    /// Opens a URL with the desktop's handler; answers whether one took it.
    using Opener = std::function<bool(const QUrl &)>;

    /// `opener` defaults to the desktop's URL handler.
    AboutInfo(RestaurantNameNotifier &name, QString supportEmail, QString ratingUrl, Opener opener = {},
              QObject *parent = nullptr);

    [[nodiscard]] QString restaurantName() const { return m_name.name(); }
    [[nodiscard]] static QString platform();
    [[nodiscard]] QString supportEmail() const { return m_supportEmail; }
    [[nodiscard]] QString ratingUrl() const { return m_ratingUrl; }

    /// The new message to the support address with the feedback subject and greeting.
    [[nodiscard]] Q_INVOKABLE QUrl feedbackUrl() const;
    /// Opens the rating page; false when none is set or nothing could open it.
    Q_INVOKABLE bool rate();
    /// Opens a feedback message in the mail program; false when none is set or could open it.
    Q_INVOKABLE bool sendFeedback();

Q_SIGNALS:
    void restaurantNameChanged();

private:
    RestaurantNameNotifier &m_name;
    QString m_supportEmail;
    QString m_ratingUrl;
    Opener m_open;
};

struct AboutInfoForeign : QmlSingleton<AboutInfo> {
    Q_GADGET
    QML_FOREIGN(tablebee::AboutInfo)
    QML_SINGLETON
    QML_NAMED_ELEMENT(About)
};

} // namespace tablebee
