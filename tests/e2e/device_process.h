#pragma once

// A tablebee-device process with its own data folder, driven one JSON line at a time.

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace e2e {

class DeviceProcess {
public:
    /// TABLEBEE_E2E_KEEP=1 keeps the data folders (database, settings, log) for a look afterwards.
    explicit DeviceProcess(QString name) : m_name(std::move(name))
    {
        if (qEnvironmentVariableIsSet("TABLEBEE_E2E_KEEP")) {
            m_dir.setAutoRemove(false);
            qInfo().noquote() << m_name << "keeps its files in" << m_dir.path();
        }
    }
    ~DeviceProcess() { kill(); }

    [[nodiscard]] QString dataDir() const { return m_dir.path(); }
    [[nodiscard]] QString logPath() const { return m_dir.filePath(QStringLiteral("device.log")); }
    [[nodiscard]] bool running() const { return m_process.state() == QProcess::Running; }

    /// Writes the settings file that points the device at a server on `port` (its signalling
    /// through `signalingPort` when given: a proxy in front of the server).
    void configure(quint16 port, const QString &passPhrase = QStringLiteral("Wexo"), quint16 signalingPort = 0,
                   const QString &host = QStringLiteral("127.0.0.1"))
    {
        const QString base = QStringLiteral("http://%1:%2").arg(host).arg(port);
        const QJsonObject settings{
            {QStringLiteral("roomApiBaseUrl"), base + QStringLiteral("/api/")},
            {QStringLiteral("signalingHost"), host},
            {QStringLiteral("signalingScheme"), QStringLiteral("http")},
            {QStringLiteral("signalingPort"), int(signalingPort ? signalingPort : port)},
            {QStringLiteral("publicIpJsonUrl"), base + QStringLiteral("/ip?format=json")},
            {QStringLiteral("publicIpTextUrl"), base + QStringLiteral("/ip")},
            {QStringLiteral("syncPassPhrase"), passPhrase},
        };
        QFile file(m_dir.filePath(QStringLiteral("settings.json")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(settings).toJson());
    }

    /// Starts the process and waits for its "started" line.
    [[nodiscard]] bool start(const QString &role)
    {
        m_process.setProgram(QStringLiteral(TABLEBEE_DEVICE_BINARY));
        m_process.setArguments({QStringLiteral("--data-dir"), m_dir.path(), QStringLiteral("--role"), role});
        m_process.setStandardErrorFile(logPath(), QIODevice::Append);
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return false;
        const QJsonObject started = readLine(30000);
        return started.value(QStringLiteral("event")).toString() == QLatin1String("started")
            && started.value(QStringLiteral("ok")).toBool();
    }

    /// Writes `bytes` to the device's input as they are (lines of any form).
    void write(const QByteArray &bytes) { m_process.write(bytes); }
    /// Ends the device's input, as the end of a script does.
    void closeInput() { m_process.closeWriteChannel(); }
    /// Waits for the process to end; its exit code, or -1 when it did not end in time.
    int waitForExit(int timeoutMs = 30000)
    {
        return m_process.waitForFinished(timeoutMs) && m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode()
                                                                                                        : -1;
    }

    /// Sends one command without waiting for its answer (see answer()).
    void post(const QJsonObject &command) { m_process.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n'); }
    /// The answer to the oldest command posted and not yet answered.
    QJsonObject answer(int timeoutMs = 30000) { return readLine(timeoutMs); }

    /// Sends one command and returns its answer ({"ok": false, "error": ...} on timeout).
    QJsonObject send(const QJsonObject &command, int timeoutMs = 30000)
    {
        post(command);
        const QJsonObject answer = readLine(timeoutMs);
        if (!answer.value(QStringLiteral("ok")).toBool())
            qWarning().noquote() << m_name << QJsonDocument(command).toJson(QJsonDocument::Compact) << "->"
                                 << QJsonDocument(answer).toJson(QJsonDocument::Compact);
        return answer;
    }

    /// {"cmd": "wait", "until": condition}; true when it held within `timeoutMs`.
    bool waitFor(const QJsonObject &condition, int timeoutMs = 20000)
    {
        return send({{QStringLiteral("cmd"), QStringLiteral("wait")},
                     {QStringLiteral("until"), condition},
                     {QStringLiteral("timeoutMs"), timeoutMs}},
                    timeoutMs + 10000)
            .value(QStringLiteral("ok"))
            .toBool();
    }

    /// The "items" of a listing command.
    QJsonArray list(const char *what)
    {
        return send({{QStringLiteral("cmd"), QString::fromLatin1(what)}}).value(QStringLiteral("items")).toArray();
    }

    /// Ends the process as an operator would ("quit"); true when it stopped cleanly.
    bool quit()
    {
        if (!running())
            return false;
        m_process.write("{\"cmd\":\"quit\"}\n");
        m_process.closeWriteChannel();
        const bool finished = m_process.waitForFinished(30000);
        QString where;
        if (!finished) {
            where = stacks();
            kill();
        }
        const bool clean = finished && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
        if (!clean) {
            // What the device said last (a sanitizer's report ends up here) and, when it hung,
            // where each of its threads was, tell why.
            qWarning().noquote() << m_name << (finished ? "ended with" : "did not end within 30 s; killed")
                                 << m_process.exitCode() << "\nlast answers:" << m_process.readAllStandardOutput().right(2000)
                                 << "\n" << log().right(6000) << "\n" << where;
        }
        return clean;
    }

    void kill()
    {
        if (running()) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    [[nodiscard]] QString log() const
    {
        QFile file(logPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    /// Every thread's stack of the running process (by the debugger when there is one, else
    /// each thread's name and what it waits in).
    [[nodiscard]] QString stacks() const
    {
        const QString pid = QString::number(m_process.processId());
        QProcess gdb;
        gdb.start(QStringLiteral("gdb"), {QStringLiteral("-p"), pid, QStringLiteral("-batch"), QStringLiteral("-nx"),
                                          QStringLiteral("-ex"), QStringLiteral("thread apply all bt 30")});
        if (gdb.waitForStarted(5000)) {
            gdb.waitForFinished(120000);
            return QStringLiteral("threads:\n") + QString::fromUtf8(gdb.readAllStandardOutput()).right(60000);
        }
        QString out = QStringLiteral("threads (name, waits in):\n");
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
        for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            auto read = [&](const char *what) {
                QFile f(tasks.filePath(tid + QLatin1Char('/') + QLatin1String(what)));
                return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
            };
            out += tid + QLatin1Char(' ') + read("comm") + QLatin1Char(' ') + read("wchan") + QLatin1Char('\n');
        }
        return out;
    }

    QJsonObject readLine(int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_process.canReadLine()) {
            if (timer.elapsed() > timeoutMs || m_process.state() != QProcess::Running)
                return {{QStringLiteral("ok"), false}, {QStringLiteral("error"), QStringLiteral("no answer")}};
            m_process.waitForReadyRead(100);
        }
        return QJsonDocument::fromJson(m_process.readLine()).object();
    }

    QString m_name;
    QTemporaryDir m_dir;
    QProcess m_process;
};

} // namespace e2e
