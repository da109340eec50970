// Peer links of the GStreamer engine in one process: how long a pair takes from its links'
// creation to connected with the channel open on both sides, and what a link costs in memory
// and threads with ten of them open. Prints figures; run it through run.sh (a network
// namespace of its own, where the links find an address to gather).

#include "gst_webrtc_engine.h"
#include "linked_pair.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using webrtc_test::Peer;

namespace {

/// A field of /proc/self/status ("VmRSS" in kB, "Threads").
long procStatus(const char *field)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+)").arg(QString::fromLatin1(field)),
                                  QRegularExpression::MultilineOption);
    const auto match = line.match(QString::fromLatin1(file.readAll()));
    return match.hasMatch() ? match.captured(1).toLong() : -1;
}

struct Pair {
    Peer offerer;
    Peer answerer;
};

/// Links a new pair; its time in ms, or -1 (with the reason printed) when it failed.
qint64 linkPair(tablebee::hive::gst::GstWebRtcEngine &engine, Pair &pair)
{
    QElapsedTimer clock;
    clock.start();
    const auto linked = webrtc_test::link(engine, pair.offerer, pair.answerer);
    if (!linked) {
        std::fprintf(stderr, "linking failed: %s\n", qPrintable(linked.error()));
        return -1;
    }
    return clock.elapsed();
}

void closePair(Pair &pair)
{
    QCoro::waitFor(pair.offerer.link->close());
    QCoro::waitFor(pair.answerer.link->close());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    constexpr int kPairs = 5; // ten links

    tablebee::hive::gst::GstWebRtcEngine engine;
    // The first pair also pays for the engine's start and the first DTLS certificate.
    Pair first;
    const qint64 firstMs = linkPair(engine, first);
    if (firstMs < 0)
        return 1;
    closePair(first);
    std::printf("first pair, created to connected with the channel open on both sides: %lld ms\n",
                static_cast<long long>(firstMs));

    const long rssBefore = procStatus("VmRSS");
    const long threadsBefore = procStatus("Threads");
    std::vector<std::unique_ptr<Pair>> pairs;
    std::vector<qint64> times;
    for (int i = 0; i < kPairs; ++i) {
        pairs.push_back(std::make_unique<Pair>());
        const qint64 ms = linkPair(engine, *pairs.back());
        if (ms < 0)
            return 1;
        times.push_back(ms);
    }
    const long rssAfter = procStatus("VmRSS");
    const long threadsAfter = procStatus("Threads");

    std::sort(times.begin(), times.end());
    std::printf("next %d pairs, created to connected with the channel open on both sides: min %lld ms, median %lld ms, "
                "max %lld ms\n",
                kPairs, static_cast<long long>(times.front()), static_cast<long long>(times[times.size() / 2]),
                static_cast<long long>(times.back()));
    const int links = 2 * kPairs;
    std::printf("%d links open: RSS %+ld kB (%.0f kB a link), threads %+ld (%.1f a link)\n", links, rssAfter - rssBefore,
                double(rssAfter - rssBefore) / links, threadsAfter - threadsBefore,
                double(threadsAfter - threadsBefore) / links);

    QElapsedTimer closing;
    closing.start();
    for (auto &pair : pairs)
        closePair(*pair);
    std::printf("closing the %d links gracefully: %lld ms\n", links, static_cast<long long>(closing.elapsed()));
    return 0;
}
