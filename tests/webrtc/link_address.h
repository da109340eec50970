#pragma once

// Peer links gather no loopback address: a test of real links needs another one, as the
// network namespace of in_netns.sh gives it.

#include <QHostAddress>
#include <QNetworkInterface>
#include <QTest>

#include <algorithm>

namespace webrtc_test {

inline bool hasNonLoopbackAddress()
{
    const auto addresses = QNetworkInterface::allAddresses();
    return std::any_of(addresses.begin(), addresses.end(), [](const QHostAddress &a) { return !a.isLoopback(); });
}

} // namespace webrtc_test

#define WEBRTC_TEST_SKIP_WITHOUT_ADDRESS()                                                                                      \
    if (!webrtc_test::hasNonLoopbackAddress())                                                                                  \
    QSKIP("no address but loopback, which is never gathered: run the test through tests/webrtc/in_netns.sh")
