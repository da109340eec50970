#pragma once

#include "hive_logging.h"

#include <QString>

#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace tablebee::hive {

/// A stream that hands each item to the listeners present at that moment; an item without
/// listeners is dropped. Closing removes every listener and refuses new ones.
///
/// Threads: the thread that owns it. A listener may add or remove listeners, close the
/// stream or drop the last reference to it while it runs; a listener that throws is logged
/// and the others still run.
template<typename T>
class Broadcast {
public:
    using Listener = std::function<void(const T &)>;
    using ListenerId = quint64;

    explicit Broadcast(QString name) : m_name(std::move(name)) {}

    /// 0 when the stream is closed.
    ListenerId listen(Listener listener)
    {
        if (m_closed)
            return 0;
        m_listeners.push_back({m_nextId, std::move(listener)});
        return m_nextId++;
    }
    void unlisten(ListenerId id) { std::erase_if(m_listeners, [id](const Entry &e) { return e.id == id; }); }

    void deliver(const T &item)
    {
        // A copy: listeners may change the list or end the stream while they run.
        const std::vector<Entry> present = m_listeners;
        for (const auto &e : present) {
            try {
                e.listener(item);
            } catch (const std::exception &error) {
                qCWarning(lcHive).noquote() << "❌ Error in listener of" << m_name + QLatin1Char(':') << error.what();
            }
        }
    }

    void close()
    {
        m_closed = true;
        m_listeners.clear();
    }
    [[nodiscard]] bool isClosed() const { return m_closed; }
    [[nodiscard]] qsizetype listenerCount() const { return qsizetype(m_listeners.size()); }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    QString m_name;
    std::vector<Entry> m_listeners;
    ListenerId m_nextId = 1;
    bool m_closed = false;
};

} // namespace tablebee::hive
