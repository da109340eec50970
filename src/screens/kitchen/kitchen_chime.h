#pragma once

#include <QObject>
#include <QUrl>

class QSoundEffect;

namespace tablebee {

/// The short sound of an arriving order. The audio side is set up on the first chime, not
/// before, and only where there is somewhere to play it: on a device without an audio
/// output, and on the offscreen and minimal platforms (tests, the screenshot tour), a chime
/// does nothing and says nothing.
///
/// Threads: the UI thread.
class KitchenChime : public QObject {
    Q_OBJECT
public:
    explicit KitchenChime(QUrl source, QObject *parent = nullptr);
    ~KitchenChime() override;

    /// Plays the sound once (from the start when it is still playing).
    void play();
    /// Whether a chime can be heard here; known after the first play().
    [[nodiscard]] bool audible() const { return m_effect != nullptr; }

private:
    void setUp();

    QUrl m_source;
    bool m_setUp = false;
    QSoundEffect *m_effect = nullptr;
};

} // namespace tablebee
