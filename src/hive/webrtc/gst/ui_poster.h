#pragma once

#include <glib-object.h>

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <memory>
#include <mutex>

namespace tablebee::hive::gst {

/// Carries work from GStreamer's threads to the thread of a dispatcher object (the UI thread).
///
/// GStreamer keeps a signal's user data alive for as long as the signal stays connected, which
/// can be longer than the C++ object that connected it; so that user data is a shared poster,
/// and the owner calls detach() on its own thread before it goes. After detach() nothing more is
/// posted; work already posted is still delivered, so it must check that its target is alive
/// (capture a weak_ptr).
class UiPoster {
public:
    explicit UiPoster(std::shared_ptr<QObject> dispatcher) : m_dispatcher(std::move(dispatcher)) {}

    /// Any thread. Dropped once detached.
    void post(std::function<void()> work)
    {
        std::lock_guard lock(m_mutex);
        if (m_dispatcher)
            QMetaObject::invokeMethod(m_dispatcher.get(), std::move(work), Qt::QueuedConnection);
    }

    /// Any thread: the dispatcher, or none once detached.
    [[nodiscard]] std::shared_ptr<QObject> dispatcher()
    {
        std::lock_guard lock(m_mutex);
        return m_dispatcher;
    }

    /// The dispatcher's thread.
    void detach()
    {
        std::shared_ptr<QObject> dispatcher;
        {
            std::lock_guard lock(m_mutex);
            dispatcher.swap(m_dispatcher);
        }
        // `dispatcher` is released here, on the thread it belongs to.
    }

private:
    std::mutex m_mutex;
    std::shared_ptr<QObject> m_dispatcher;
};

/// A GObject signal's user data: the poster and the C++ object the signal is meant for.
template<typename T>
struct SignalTarget {
    std::shared_ptr<UiPoster> poster;
    std::weak_ptr<T> target;

    /// Runs `work(T &)` on the dispatcher's thread if the target still exists then.
    template<typename F>
    void post(F work) const
    {
        poster->post([target = target, work = std::move(work)]() mutable {
            if (auto self = target.lock())
                work(*self);
        });
    }
};

/// Connects `callback(instance, ..., SignalTarget<T> *)`; the user data goes with the connection.
template<typename T>
gulong connectSignal(gpointer instance, const char *signal, GCallback callback, std::shared_ptr<UiPoster> poster,
                     std::weak_ptr<T> target)
{
    return g_signal_connect_data(instance, signal, callback,
                                 new SignalTarget<T>{std::move(poster), std::move(target)},
                                 [](gpointer data, GClosure *) { delete static_cast<SignalTarget<T> *>(data); },
                                 GConnectFlags(0));
}

} // namespace tablebee::hive::gst
