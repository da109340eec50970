#pragma once

#include "util/result.h"

#include <QFuture>
#include <QPromise>

#include <memory>
#include <optional>

namespace tablebee::hive {

/// A result that one of several racing callbacks (an answer, a timer, an error) provides;
/// the first one wins. Shared by the callbacks and the coroutine that awaits future().
/// The awaiting side calls take() once the future finished. An owner that goes away while a
/// wait is pending completes it with its own "cancelled" value.
template<typename T>
class Completion {
public:
    static std::shared_ptr<Completion> create()
    {
        auto c = std::shared_ptr<Completion>(new Completion);
        c->m_promise.start();
        return c;
    }
    ~Completion()
    {
        if (!m_value)
            m_promise.finish();
    }

    /// False when a value was already given.
    bool complete(T value)
    {
        if (m_value)
            return false;
        m_value.emplace(std::move(value));
        m_promise.finish();
        return true;
    }
    [[nodiscard]] bool isDone() const { return m_value.has_value(); }
    [[nodiscard]] QFuture<void> future() { return m_promise.future(); }
    /// The value, or `cancelled` when the completion was finished without one.
    [[nodiscard]] T take(T cancelled) { return m_value ? std::move(*m_value) : std::move(cancelled); }

private:
    Completion() = default;
    std::optional<T> m_value;
    QPromise<void> m_promise;
};

} // namespace tablebee::hive
