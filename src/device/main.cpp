// tablebee-device: one device of a restaurant without a window, driven through standard
// input. Each line in is one JSON command, each line out the JSON answer to it; the first
// line out says whether the device started. Logs go to standard error.
//
//   tablebee-device --data-dir DIR [--room NAME] [--role waiter|cook|casher|admin]

#include "device_session.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <QCoro/QCoroTask>

#include <cstdio>
#include <deque>
#include <unistd.h>

using namespace tablebee;

namespace {

void answer(const Json &a)
{
    const std::string line = a.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

/// Reads standard input without blocking the event loop and runs the commands in order.
class CommandLoop : public QObject {
public:
    explicit CommandLoop(DeviceSession &session) : m_session(session), m_notifier(STDIN_FILENO, QSocketNotifier::Read)
    {
        m_notifier.setEnabled(false);
        QObject::connect(&m_notifier, &QSocketNotifier::activated, this, [this] { readInput(); });
    }

    void begin() { m_notifier.setEnabled(true); }

private:
    void readInput()
    {
        char buffer[65536];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            m_notifier.setEnabled(false);
            m_eof = true;
        } else {
            m_pending.append(buffer, n);
        }
        qsizetype end;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            const QByteArray line = m_pending.left(end).trimmed();
            m_pending.remove(0, end + 1);
            if (!line.isEmpty())
                m_lines.push_back(line);
        }
        if (!m_running)
            runNext();
    }

    QCoro::Task<void> runNext()
    {
        m_running = true;
        while (!m_lines.empty()) {
            const QByteArray line = m_lines.front();
            m_lines.pop_front();
            const Json command = Json::parse(line.toStdString(), nullptr, false);
            if (command.is_discarded()) {
                answer(Json{{"ok", false}, {"error", "not JSON"}});
                continue;
            }
            if (command.is_object() && command.value("cmd", "") == "quit") {
                m_eof = true;
                m_lines.clear();
                break;
            }
            auto running = m_session.execute(command);
            const Json a = co_await running;
            answer(a);
        }
        if (m_eof) {
            // Stays marked as running: input that still arrives starts nothing more.
            m_notifier.setEnabled(false);
            auto stopping = m_session.stop();
            co_await stopping;
            answer(Json{{"ok", true}, {"event", "stopped"}});
            QCoreApplication::quit();
            co_return;
        }
        m_running = false;
    }

    DeviceSession &m_session;
    QSocketNotifier m_notifier;
    QByteArray m_pending;
    std::deque<QByteArray> m_lines;
    bool m_running = false;
    bool m_eof = false;
};

QCoro::Task<void> startUp(DeviceSession &session, CommandLoop &loop, std::optional<QString> room, std::optional<UserRole> role)
{
    auto starting = session.start(room);
    Json started = co_await starting;
    if (started.value("ok", false) && role)
        session.setStation(role);
    started["event"] = "started";
    answer(started);
    if (!started.value("ok", false)) {
        QCoreApplication::exit(1);
        co_return;
    }
    loop.begin();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tablebee"));
    QCoreApplication::setApplicationName(QStringLiteral("Tablebee"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("One Tablebee device without a window, driven by JSON lines on standard input."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("data-dir"), QStringLiteral("The device's data folder."), QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("room"), QStringLiteral("Join this room instead of the one named after the public address."),
                      QStringLiteral("NAME")});
    parser.addOption({QStringLiteral("role"), QStringLiteral("The station: waiter, cook, casher or admin."), QStringLiteral("ROLE")});
    parser.process(app);

    std::optional<UserRole> role;
    if (parser.isSet(QStringLiteral("role"))) {
        role = userRoleFromName(parser.value(QStringLiteral("role")));
        if (!role) {
            std::fprintf(stderr, "tablebee-device: --role is one of waiter, cook, casher, admin\n");
            return 2;
        }
    }
    std::optional<QString> room;
    if (parser.isSet(QStringLiteral("room")))
        room = parser.value(QStringLiteral("room"));

    DeviceSession session(QCoreApplication::arguments());
    CommandLoop loop(session);
    startUp(session, loop, room, role);
    return QCoreApplication::exec();
}
