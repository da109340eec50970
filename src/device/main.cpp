// tablebee-device: one device of a restaurant without a window, driven through standard
// input. Each line in is one JSON command, each line out the JSON answer to it; the first
// line out says whether the device started. Logs go to standard error.
//
//   tablebee-device --data-dir DIR [--room NAME] [--role waiter|cook|casher|admin]

#include "device_session.h"
#include "util/allocator.h"
#include "protocol/socket_io.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <QCoro/QCoroTask>

#include <cstdio>
#include <cstring>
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

Json refusal(const QString &error)
{
    return Json{{"ok", false}, {"error", toStd(error)}};
}

/// The longest command line taken: far more than any command needs, little enough to hold.
constexpr qsizetype kMaxLineBytes = 1 << 20;
/// How deeply arrays and objects of a command may nest (the deepest command needs four).
constexpr int kMaxDepth = 32;

/// One command line as a command object with a text "cmd", or why it is not one.
Result<Json> parseCommand(const QByteArray &line)
{
    if (protocol::sio::nestsDeeperThan(std::string_view(line.constData(), size_t(line.size())), kMaxDepth))
        return fail(QStringLiteral("nested deeper than %1 levels").arg(kMaxDepth));
    Json command = Json::parse(line.constBegin(), line.constEnd(), nullptr, false);
    if (command.is_discarded())
        return fail(QStringLiteral("not JSON"));
    if (!command.is_object())
        return fail(QStringLiteral("a command is a JSON object"));
    const auto cmd = command.find("cmd");
    if (cmd == command.end() || !cmd->is_string())
        return fail(QStringLiteral("\"cmd\" is the command's name, a text"));
    return command;
}

/// Reads standard input without blocking the event loop and runs the commands in order. Every
/// line that is not blank gets exactly one answer, in order: a line that is not a command, too
/// long or nested too deeply is answered with its error, and so is a command that fails in
/// any way. The last line counts even without a newline.
class CommandLoop : public QObject {
public:
    explicit CommandLoop(DeviceSession &session) : m_session(session), m_notifier(STDIN_FILENO, QSocketNotifier::Read)
    {
        m_notifier.setEnabled(false);
        QObject::connect(&m_notifier, &QSocketNotifier::activated, this, [this] { readInput(); });
    }

    void begin() { m_notifier.setEnabled(true); }

private:
    /// A line read: its text, or why it is refused unread.
    struct Line {
        QByteArray text;
        QString problem;
    };

    void readInput()
    {
        char buffer[65536];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            m_notifier.setEnabled(false);
            m_eof = true;
            if (m_overlong || !m_pending.isEmpty())
                endLine();
        } else {
            take(buffer, qsizetype(n));
        }
        if (!m_running)
            runNext();
    }

    void take(const char *data, qsizetype size)
    {
        while (size > 0) {
            const auto *newline = static_cast<const char *>(std::memchr(data, '\n', size_t(size)));
            const qsizetype part = newline ? qsizetype(newline - data) : size;
            if (!m_overlong) {
                if (m_pending.size() + part > kMaxLineBytes) {
                    // The rest of this line is read and dropped, never held.
                    m_overlong = true;
                    m_pending.clear();
                } else {
                    m_pending.append(data, part);
                }
            }
            if (!newline)
                return;
            endLine();
            data += part + 1;
            size -= part + 1;
        }
    }

    void endLine()
    {
        if (m_overlong) {
            m_lines.push_back({{}, QStringLiteral("line longer than %1 bytes").arg(kMaxLineBytes)});
        } else if (QByteArray line = m_pending.trimmed(); !line.isEmpty()) {
            m_lines.push_back({std::move(line), {}});
        }
        m_pending.clear();
        m_overlong = false;
    }

    QCoro::Task<void> runNext()
    {
        m_running = true;
        while (!m_lines.empty()) {
            const Line line = std::move(m_lines.front());
            m_lines.pop_front();
            if (!line.problem.isEmpty()) {
                answer(refusal(line.problem));
                continue;
            }
            Result<Json> command = parseCommand(line.text);
            if (!command) {
                answer(refusal(command.error()));
                continue;
            }
            if ((*command)["cmd"] == "quit") {
                m_eof = true;
                m_lines.clear();
                break;
            }
            Json a;
            try {
                auto running = m_session.execute(std::move(command).value());
                a = co_await running;
            } catch (const std::exception &e) {
                // A wrongly typed field deep in a command: its answer rather than silence.
                a = refusal(QString::fromUtf8(e.what()));
            }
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
    bool m_overlong = false;
    std::deque<Line> m_lines;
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
    tuneAllocator();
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
