#include "kitchen_chime.h"

#include <QAudioDevice>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QSoundEffect>

Q_LOGGING_CATEGORY(lcChime, "tablebee.kitchen")

namespace tablebee {

KitchenChime::KitchenChime(QUrl source, QObject *parent) : QObject(parent), m_source(std::move(source)) {}

KitchenChime::~KitchenChime() = default;

void KitchenChime::setUp()
{
    m_setUp = true;
    // Probing the audio system on a headless platform only fills the log with its complaints.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        qCDebug(lcChime) << "No chime on the" << platform << "platform";
        return;
    }
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) {
        qCInfo(lcChime) << "No audio output: arriving orders are not chimed";
        return;
    }
    m_effect = new QSoundEffect(output, this);
    m_effect->setSource(m_source);
}

void KitchenChime::play()
{
    if (!m_setUp)
        setUp();
    if (!m_effect)
        return;
    if (m_effect->status() == QSoundEffect::Error)
        return;
    // Still loading the first time: it plays as soon as it can.
    m_effect->play();
}

} // namespace tablebee
