/*
 * Backs the About screen: it forwards the restaurant name notifier's changes, reports the
 * operating system, and builds the rating and feedback URLs and opens them through m_open, which
 * defaults to QDesktopServices but can be replaced.
 */
#include "about_info.h"

#include "branding_logging.h"

#include <QDesktopServices>
#include <QSysInfo>

namespace tablebee {

AboutInfo::AboutInfo(RestaurantNameNotifier &name, QString supportEmail, QString ratingUrl, Opener opener,
                     QObject *parent)
    : QObject(parent),
      m_name(name),
      m_supportEmail(std::move(supportEmail).trimmed()),
      m_ratingUrl(std::move(ratingUrl).trimmed()),
      m_open(opener ? std::move(opener) : Opener([](const QUrl &url) { return QDesktopServices::openUrl(url); }))
{
    connect(&m_name, &Notifier::changed, this, &AboutInfo::restaurantNameChanged);
}

QString AboutInfo::platform()
{
    const QString name = QSysInfo::prettyProductName();
    // Falls back to the short product type when the platform gives no full name.
    return name.isEmpty() ? QSysInfo::productType() : name;
}

QUrl AboutInfo::feedbackUrl() const
{
    if (m_supportEmail.isEmpty())
        return {};
    // The subject and body are percent-encoded so their spaces and line breaks survive in the
    // mailto query.
    const auto escaped = [](const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    const QString subject = QStringLiteral("Tablebee Feedback");
    const QString body = QStringLiteral("Hi Tablebee Team,\n\nI would like to share the following feedback:\n\n");
    return QUrl(QStringLiteral("mailto:") + m_supportEmail + QStringLiteral("?subject=") + escaped(subject)
                    + QStringLiteral("&body=") + escaped(body),
                QUrl::StrictMode);
}

bool AboutInfo::rate()
{
    const QUrl url(m_ratingUrl, QUrl::StrictMode);
    // A setting that does not parse strictly, or has no scheme, is treated as unset.
    if (m_ratingUrl.isEmpty() || !url.isValid() || url.isRelative()) {
        qCInfo(lcBranding) << "No rating page is set";
        return false;
    }
    const bool opened = m_open(url);
    if (!opened)
        qCInfo(lcBranding) << "Nothing could open the rating page";
    return opened;
}

bool AboutInfo::sendFeedback()
{
    const QUrl url = feedbackUrl();
    // An unset support address yields an empty URL, so nothing is opened.
    if (!url.isValid() || url.isEmpty())
        return false;
    const bool opened = m_open(url);
    if (!opened)
        qCInfo(lcBranding) << "Nothing could open a feedback message";
    return opened;
}

} // namespace tablebee
