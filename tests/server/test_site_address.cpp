// What the public-IP lookup answers, which decides the room a device joins: callers from the
// internet their own address, callers on the server's own network the site's address.

#include "server_config.h"
#include "site_address.h"

#include <QTest>

using namespace tablebee::server;

class TestSiteAddress : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lookupAnswer_data()
    {
        QTest::addColumn<QString>("caller");
        QTest::addColumn<QString>("reachedAt");
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("answer");
        const auto row = [](const char *name, const char *caller, const char *reachedAt, const char *configured, const char *answer) {
            QTest::newRow(name) << QString::fromLatin1(caller) << QString::fromLatin1(reachedAt) << QString::fromLatin1(configured)
                                << QString::fromLatin1(answer);
        };
        // The hosted case: restaurants apart, each behind its own public address.
        row("public IPv4", "203.0.113.7", "198.51.100.2", "", "203.0.113.7");
        row("public IPv6", "2001:db8::7", "2001:db8::1", "", "2001:db8::7");
        row("shared address space is not private", "100.64.0.9", "100.64.0.1", "", "100.64.0.9");
        row("just outside 172.16/12", "172.32.0.5", "172.32.0.1", "", "172.32.0.5");
        row("public, mapped into IPv6", "::ffff:203.0.113.7", "::ffff:198.51.100.2", "", "203.0.113.7");
        // The back-office case: every device of the network gets the address it reached the server at.
        row("192.168/16", "192.168.1.21", "192.168.1.10", "", "192.168.1.10");
        row("another device of it", "192.168.1.22", "192.168.1.10", "", "192.168.1.10");
        row("10/8", "10.20.0.3", "10.20.0.1", "", "10.20.0.1");
        row("172.16/12", "172.31.255.1", "172.31.0.1", "", "172.31.0.1");
        row("link-local", "169.254.3.4", "169.254.0.1", "", "169.254.0.1");
        row("loopback", "127.0.0.1", "127.0.0.1", "", "127.0.0.1");
        row("private, mapped into IPv6", "::ffff:192.168.1.21", "::ffff:192.168.1.10", "", "192.168.1.10");
        row("IPv6 unique local", "fd12:3456::21", "fd12:3456::1", "", "fd12:3456::1");
        row("IPv6 link-local", "fe80::21", "fe80::1", "", "fe80::1");
        row("IPv6 loopback", "::1", "::1", "", "::1");
        // A configured site address wins for the site's callers only.
        row("configured, site caller", "192.168.1.21", "192.168.1.10", "10.99.0.1", "10.99.0.1");
        row("configured, internet caller", "203.0.113.7", "192.168.1.10", "10.99.0.1", "203.0.113.7");
    }

    void lookupAnswer()
    {
        QFETCH(QString, caller);
        QFETCH(QString, reachedAt);
        QFETCH(QString, configured);
        QFETCH(QString, answer);
        ServerConfig config;
        config.siteAddress = configured.toStdString();
        const auto a = boost::asio::ip::make_address(caller.toStdString());
        const auto b = boost::asio::ip::make_address(reachedAt.toStdString());
        QCOMPARE(QString::fromStdString(tablebee::server::lookupAnswer(a, b, config)), answer);
    }

    void configuredAddressMustBeAnAddress()
    {
        const auto good = parseConfig(R"({"appKeys":[{"key":"k","secret":"s","owner":"o"}],"siteAddress":"10.99.0.1"})", ".");
        QVERIFY(good.config);
        QCOMPARE(good.config->siteAddress, std::string("10.99.0.1"));
        const auto bad = parseConfig(R"({"appKeys":[{"key":"k","secret":"s","owner":"o"}],"siteAddress":"back office"})", ".");
        QVERIFY(!bad.config);
        QVERIFY(bad.error.find("siteAddress") != std::string::npos);
    }
};

QTEST_GUILESS_MAIN(TestSiteAddress)
#include "test_site_address.moc"
