#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>

namespace tablebee {

/// The delays between attempts at something that keeps failing: the first delay, doubled
/// after every attempt up to a cap; with `jitter`, each delay varies by up to a fifth either
/// way so that devices that lost their room together do not retry in step.
///
/// Counts the attempts it handed out a delay for; `reset()` after a success starts again from
/// the first delay.
class Backoff {
public:
    /// A whole number in [0, bound], uniformly drawn; replaced by tests.
    using Random = std::function<qint64(qint64 bound)>;

    Backoff(std::chrono::milliseconds first, std::chrono::milliseconds cap, bool jitter, Random random = {});

    /// Counts one more attempt and gives the delay before it.
    [[nodiscard]] std::chrono::milliseconds next();
    /// The delay `next()` gave last (0 before the first).
    [[nodiscard]] std::chrono::milliseconds last() const { return m_last; }
    [[nodiscard]] int attempts() const { return m_attempts; }
    void reset() { m_attempts = 0; }

private:
    std::chrono::milliseconds m_first;
    std::chrono::milliseconds m_cap;
    bool m_jitter;
    Random m_random;
    int m_attempts = 0;
    std::chrono::milliseconds m_last{0};
};

} // namespace tablebee
