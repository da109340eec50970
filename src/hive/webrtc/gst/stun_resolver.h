#pragma once

#include "gst_support.h"

#include <QCoro/QCoroTask>

#include <QDeadlineTimer>
#include <QHash>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace tablebee::hive::gst {

/// Resolves STUN host names before a link gathers candidates. webrtcbin resolves the name
/// itself, but while it cannot, gathering stays open for minutes; so names are resolved here
/// with a short limit, and a server whose name does not resolve in time is left out.
///
/// UI thread. The lookup runs on a thread of its own that may outlive the limit (the system's
/// resolver cannot be cut short); an answer after the limit is dropped.
class StunResolver {
public:
    /// Blocking, on a thread of its own: the first address of a host name, or "" when it has
    /// none. The default asks the system's resolver.
    using LookUp = std::function<QString(const QString &host)>;

    explicit StunResolver(std::chrono::milliseconds limit = std::chrono::milliseconds(1500), LookUp lookUp = {});

    /// The webrtcbin form ("stun://address:port") of `server`, or nothing when its name did not
    /// resolve within the limit. Answers, good or bad, are remembered for a minute.
    [[nodiscard]] QCoro::Task<std::optional<QString>> resolve(StunServer server);

private:
    struct Answer {
        QString address; ///< empty: did not resolve
        QDeadlineTimer expiry;
    };
    std::chrono::milliseconds m_limit;
    LookUp m_lookUp;
    QHash<QString, Answer> m_answers;
};

} // namespace tablebee::hive::gst
