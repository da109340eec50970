#pragma once

// A redis-server of the test's own on a free loopback port, with its files in a temporary
// folder, for hive-server instances that share rooms through it.

#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace hive_test {

class RedisProcess {
public:
    /// The redis-server executable, or empty when it is not installed.
    static QString executable() { return QStandardPaths::findExecutable(u"redis-server"_qs); }

    /// Starts it on `port`, or on a free one the first time; false when it does not answer.
    bool start(quint16 port = 0)
    {
        if (port == 0) {
            QTcpServer probe;
            if (!probe.listen(QHostAddress::LocalHost))
                return false;
            port = probe.serverPort();
        }
        m_port = port;
        m_process.setWorkingDirectory(m_dir.path());
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setStandardOutputFile(m_dir.filePath(u"redis.log"_qs), QIODevice::Append);
        // No persistence: a restart starts empty, as after a crash without a dump. No limit on
        // what a subscriber may have waiting: relayed messages reach tens of megabytes.
        m_process.start(executable(), {u"--port"_qs, QString::number(port), u"--bind"_qs, u"127.0.0.1"_qs, u"--save"_qs,
                                       u""_qs, u"--appendonly"_qs, u"no"_qs, u"--dir"_qs, m_dir.path(),
                                       u"--client-output-buffer-limit"_qs, u"pubsub 0 0 0"_qs});
        if (!m_process.waitForStarted())
            return false;
        return QTest::qWaitFor([&] { return redisCli({u"PING"_qs}).trimmed() == "PONG" || !running(); }, 10000) && running();
    }

    void stop()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished();
    }

    ~RedisProcess()
    {
        if (running())
            stop();
    }

    [[nodiscard]] bool running() const { return m_process.state() == QProcess::Running; }
    [[nodiscard]] quint16 port() const { return m_port; }

    /// One command through redis-cli; its raw output.
    QByteArray redisCli(const QStringList &args) const
    {
        QProcess cli;
        cli.start(QStandardPaths::findExecutable(u"redis-cli"_qs), QStringList{u"-p"_qs, QString::number(m_port)} + args);
        cli.waitForFinished(5000);
        return cli.readAllStandardOutput();
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
};

} // namespace hive_test
