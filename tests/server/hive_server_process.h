#pragma once

// A real hive-server process on a free loopback port, and the small clients that talk to it.

#include <QCryptographicHash>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <QWebSocket>

#include <functional>
#include <optional>

namespace hive_test {

inline const QString kAppKey = QStringLiteral("4c6f7265-6d20-4970-7375-6d2064616e63");
inline const QString kSecret = QStringLiteral("tb7f3k9q2m8x4");

class ServerProcess {
public:
    /// Starts hive-server with the given limits ("limits" member of the configuration) and,
    /// when `tls` names a certificate and key file, serving TLS; on `port` when given (a
    /// restart on the port the devices know), else on a free one.
    /// `listenAddress`: where it listens (all addresses: "0.0.0.0"). `extra`: further
    /// configuration members ("redis", "tokenSecret").
    bool start(const QJsonObject &limits = {}, const QJsonObject &tls = {}, quint16 port = 0,
               const QString &listenAddress = u"127.0.0.1"_qs, const QJsonObject &extra = {})
    {
        if (!m_dir.isValid())
            return false;
        m_tls = !tls.isEmpty();
        m_port = 0;
        QJsonObject config{
            {u"listen"_qs, QJsonObject{{u"address"_qs, listenAddress}, {u"port"_qs, int(port)}}},
            {u"publicHost"_qs, u"127.0.0.1"_qs},
            {u"publicPath"_qs, u"/hive/socket.io"_qs},
            {u"stunUrl"_qs, u"stun:127.0.0.1:3478"_qs},
            {u"appKeys"_qs, QJsonArray{QJsonObject{{u"key"_qs, kAppKey}, {u"secret"_qs, kSecret}, {u"owner"_qs, u"test"_qs}}}},
            {u"limits"_qs, limits},
        };
        if (m_tls)
            config.insert(u"tls"_qs, tls);
        for (auto it = extra.begin(); it != extra.end(); ++it)
            config.insert(it.key(), it.value());
        QFile file(m_dir.filePath(u"config.json"_qs));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(QJsonDocument(config).toJson());
        file.close();
        const qsizetype logBefore = log().size(); // a restart appends to the same log
        m_process.setStandardErrorFile(logPath(), QIODevice::Append);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start(QStringLiteral(HIVE_SERVER_BINARY), {u"--config"_qs, file.fileName()});
        if (!m_process.waitForStarted())
            return false;
        const QRegularExpression listening(u"listening on "_qs + QRegularExpression::escape(listenAddress) + u":(\\d+)"_qs);
        return QTest::qWaitFor(
            [&] {
                const auto match = listening.match(log().mid(logBefore));
                if (match.hasMatch())
                    m_port = match.captured(1).toUShort();
                return m_port != 0 || m_process.state() != QProcess::Running;
            },
            10000)
            && m_port != 0;
    }

    ~ServerProcess()
    {
        if (m_process.state() == QProcess::Running) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
        }
    }

    /// Stops the server as an operator would (SIGTERM) and gives its exit code; under the
    /// sanitizers a fault or leak in the server makes it non-zero.
    int stop()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(15000)) {
            m_process.kill();
            m_process.waitForFinished();
            return -1;
        }
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

    /// Ends the server as a crash would (SIGKILL): it says goodbye to nobody.
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    [[nodiscard]] bool running() const { return m_process.state() == QProcess::Running; }
    [[nodiscard]] quint16 port() const { return m_port; }
    [[nodiscard]] QString base() const { return (m_tls ? u"https://127.0.0.1:%1"_qs : u"http://127.0.0.1:%1"_qs).arg(m_port); }
    [[nodiscard]] QString logPath() const { return m_dir.filePath(u"server.log"_qs); }
    [[nodiscard]] QString log() const
    {
        QFile file(logPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    bool m_tls = false;
};

struct HttpResult {
    int status = 0;
    QByteArray body;
};

inline HttpResult httpRequest(QNetworkAccessManager &net, const QString &url, const QByteArray &method = "GET",
                              const QByteArray &body = {}, const QByteArray &contentType = "text/plain;charset=UTF-8")
{
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setTransferTimeout(15000);
    QNetworkReply *reply = net.sendCustomRequest(request, method, body);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(20000);
    HttpResult result{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    if (result.status == 0)
        qInfo("request failed: %s", qPrintable(reply->errorString()));
    reply->deleteLater();
    return result;
}

inline QString startTimeText(const QDateTime &utc) { return utc.toString(u"yyyy-MM-ddTHH:mm:ss"_qs) + u".0Z"_qs; }

/// The room configuration as a device asks for it.
inline QJsonObject roomConfig(QNetworkAccessManager &net, const QString &base, const QString &room)
{
    const QString start = startTimeText(QDateTime::currentDateTimeUtc());
    const QByteArray mac = QMessageAuthenticationCode::hash((room + u"_24_"_qs + start).toUtf8(), kSecret.toUtf8(),
                                                            QCryptographicHash::Sha1);
    const QString cred = QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(mac.toBase64())));
    const HttpResult result = httpRequest(
        net, base + u"/api/%1/%2/%3/24?cred=%4&room_size=small"_qs.arg(kAppKey, room, start, cred));
    return result.status == 200 ? QJsonDocument::fromJson(result.body).object() : QJsonObject();
}

inline QJsonObject joinRequest(const QJsonObject &config)
{
    return {{u"type"_qs, u"joinRoom"_qs},        {u"key"_qs, kAppKey},
            {u"rid"_qs, config[u"room_key"_qs]}, {u"uid"_qs, config[u"displayName"_qs]},
            {u"roomCred"_qs, config[u"roomCred"_qs]}, {u"userCred"_qs, config[u"userCred"_qs]},
            {u"start"_qs, config[u"start"_qs]},  {u"len"_qs, config[u"len"_qs]},
            {u"timeStamp"_qs, config[u"timeStamp"_qs]}, {u"cid"_qs, config[u"cid"_qs]},
            {u"apiOwner"_qs, config[u"apiOwner"_qs]}, {u"autoIntroduce"_qs, true},
            {u"isPrivileged"_qs, config[u"isPrivileged"_qs]}};
}

/// A raw Engine.IO v3 websocket peer: sends exactly what a test gives it.
class WsPeer {
public:
    WsPeer()
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket, [this](const QString &text) { frames.append(text); });
        QObject::connect(&socket, &QWebSocket::disconnected, &socket, [this] { closed = true; });
        QObject::connect(&heartbeat, &QTimer::timeout, &socket, [this] { socket.sendTextMessage(u"2"_qs); });
    }

    /// Pings as a client does, so that a peer kept for a long test is not closed as silent.
    void keepAlive(int intervalMs = 2000) { heartbeat.start(intervalMs); }

    bool open(quint16 port)
    {
        socket.open(QUrl(u"ws://127.0.0.1:%1/hive/socket.io/?EIO=3&transport=websocket"_qs.arg(port)));
        return QTest::qWaitFor([&] { return frames.contains(u"40"_qs) || closed; }, 10000) && !closed;
    }

    static QString eventFrame(const QString &name, const QJsonValue &argument)
    {
        return u"42"_qs + QString::fromUtf8(QJsonDocument(QJsonArray{name, argument}).toJson(QJsonDocument::Compact));
    }
    /// The frame of a "message" event carrying `message` as its text.
    static QString messageFrame(const QJsonObject &message)
    {
        return eventFrame(u"message"_qs, QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    }
    void sendEvent(const QString &name, const QJsonValue &argument) { socket.sendTextMessage(eventFrame(name, argument)); }
    void sendMessage(const QJsonObject &message) { socket.sendTextMessage(messageFrame(message)); }

    /// Arguments of every event of that name received so far; "message" texts decoded.
    QList<QJsonValue> events(const QString &name) const
    {
        QList<QJsonValue> found;
        for (const QString &frame : frames) {
            if (!frame.startsWith(u"42"_qs))
                continue;
            const QJsonArray event = QJsonDocument::fromJson(frame.mid(2).toUtf8()).array();
            if (event.at(0).toString() != name)
                continue;
            const QJsonValue argument = event.at(1);
            found.append(argument.isString() && name == u"message"_qs
                             ? QJsonValue(QJsonDocument::fromJson(argument.toString().toUtf8()).object())
                             : argument);
        }
        return found;
    }

    std::optional<QJsonObject> waitMessage(const std::function<bool(const QJsonObject &)> &match, int timeoutMs = 5000)
    {
        std::optional<QJsonObject> found;
        (void)QTest::qWaitFor(
            [&] {
                for (const QJsonValue &value : events(u"message"_qs)) {
                    if (match(value.toObject())) {
                        found = value.toObject();
                        return true;
                    }
                }
                return false;
            },
            timeoutMs);
        return found;
    }

    std::optional<int> waitErrorCode(int timeoutMs = 5000)
    {
        std::optional<int> code;
        (void)QTest::qWaitFor(
            [&] {
                const auto errors = events(u"error"_qs);
                if (!errors.isEmpty())
                    code = errors.first().toObject()[u"code"_qs].toInt();
                return code.has_value();
            },
            timeoutMs);
        return code;
    }

    /// Joins with the given request; the own peer id, or empty when no "inRoom" came.
    QString join(const QJsonObject &request)
    {
        sendMessage(request);
        const auto inRoom = waitMessage([](const QJsonObject &m) { return m[u"type"_qs] == u"inRoom"_qs; });
        return inRoom ? (*inRoom)[u"sid"_qs].toString() : QString();
    }

    QWebSocket socket;
    QTimer heartbeat;
    QStringList frames;
    bool closed = false;
};

} // namespace hive_test
