/*
 * Turns a STUN server's host into the numeric URI that webrtcbin takes, within a time limit. A
 * numeric host goes straight through. A name is looked up on a detached thread that races a timer,
 * and whichever finishes first decides. Every answer, including an empty one for a timeout or
 * failure, is kept per host for a minute.
 */
#include "stun_resolver.h"

#include "gst_logging.h"

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QHostAddress>
#include <QPromise>
#include <QTimer>

#include <atomic>
#include <netdb.h>
#include <sys/socket.h>
#include <thread>

namespace tablebee::hive::gst {

namespace {

constexpr auto answerLifetime = std::chrono::minutes(1);

QString systemLookUp(const QString &host)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo *found = nullptr;
    // Any error, or no result, gives an empty string, which the caller reads as unresolved; only
    // the first address returned is used.
    if (getaddrinfo(host.toUtf8().constData(), nullptr, &hints, &found) != 0 || !found)
        return {};
    QHostAddress address(found->ai_addr);
    freeaddrinfo(found);
    return address.toString();
}

} // namespace

StunResolver::StunResolver(std::chrono::milliseconds limit, LookUp lookUp)
    : m_limit(limit)
    , m_lookUp(lookUp ? std::move(lookUp) : LookUp(systemLookUp))
{
}

QCoro::Task<std::optional<QString>> StunResolver::resolve(StunServer server)
{
    std::optional<QString> uri; // returned from a named local only (see GstPeerLink)
    // A host that already parses as an address needs no lookup and is never cached.
    if (!QHostAddress(server.host).isNull()) {
        uri = stunServerUri(server.host, server.port);
        co_return uri;
    }

    const auto cached = m_answers.constFind(server.host);
    if (cached == m_answers.cend() || cached->expiry.hasExpired()) {
        struct Race {
            QPromise<QString> promise;
            std::atomic_bool decided = false;
            void decide(const QString &address)
            {
                // exchange lets only the first caller fulfil the promise, and the later one is
                // dropped. With a 1500 ms limit and a 3 s lookup, the timer decides "" at 1.5 s
                // and the address found later is discarded.
                if (!decided.exchange(true)) {
                    promise.addResult(address);
                    promise.finish();
                }
            }
        };
        auto race = std::make_shared<Race>();
        race->promise.start();
        auto answer = race->promise.future();
        std::thread([race, lookUp = m_lookUp, host = server.host] { race->decide(lookUp(host)); }).detach();
        QTimer::singleShot(m_limit, [race] { race->decide(QString()); });
        const QString address = co_await answer;
        m_answers.insert(server.host, Answer{address, QDeadlineTimer(answerLifetime)});
        if (address.isEmpty())
            qCWarning(lcWebRtcGst) << "STUN server" << server.host << "did not resolve within" << m_limit.count()
                                    << "ms; links go without it for a minute";
    }
    const auto address = m_answers.value(server.host).address;
    if (!address.isEmpty())
        uri = stunServerUri(address, server.port);
    co_return uri;
}

} // namespace tablebee::hive::gst
