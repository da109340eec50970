/*
 * Computes retry delays: each next() counts an attempt and derives its delay from that count, the
 * first delay and the cap.
 */
#include "backoff.h"

#include <QRandomGenerator>

#include <algorithm>

namespace tablebee {

Backoff::Backoff(std::chrono::milliseconds first, std::chrono::milliseconds cap, bool jitter, Random random)
    : m_first(first), m_cap(cap), m_jitter(jitter), m_random(std::move(random))
{
    if (!m_random)
        m_random = [](qint64 bound) { return qint64(QRandomGenerator::global()->bounded(quint64(bound) + 1)); };
}

std::chrono::milliseconds Backoff::next()
{
    ++m_attempts;
    // Twenty doublings pass any sensible cap; more would overflow.
    const int doublings = std::min(m_attempts - 1, 20);
    const qint64 nominal = std::min(qint64(m_first.count()) << doublings, qint64(m_cap.count()));
    const qint64 spread = m_jitter ? nominal / 5 : 0;
    // With jitter the delay lies in [nominal - spread, nominal + spread]. For example, a first
    // delay of 500 ms gives a third attempt a nominal 2000 ms, a spread of 400, and a delay of
    // 1600 to 2400 ms.
    m_last = std::chrono::milliseconds(spread > 0 ? nominal - spread + m_random(2 * spread) : nominal);
    return m_last;
}

} // namespace tablebee
