#include "scriptedprompts.h"
#include "settings/settingsstore.h"
#include "shell/tools/updatecheck.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace shell;
using namespace shell::tools;

namespace {

// A minimal HTTP server on 127.0.0.1 that answers from a table and records what was asked for.
class LocalWebServer : public QObject
{
public:
    struct Response
    {
        int status = 200;
        QByteArray body;
    };
    std::map<QByteArray, Response> pages;
    QList<QByteArray> requested;

    LocalWebServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
        });
    }
    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    QString address() const { return u"http://127.0.0.1:" + QString::number(m_server.serverPort()); }

private:
    void serve(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        const QByteArray path = buffer.split(' ').value(1);
        requested << path;
        const auto page = pages.find(path);
        const Response response = page != pages.end() ? page->second : Response{404, "not here"};
        socket->write("HTTP/1.1 " + QByteArray::number(response.status) + (response.status == 200 ? " OK" : " Not Found")
                      + "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(response.body.size())
                      + "\r\nConnection: close\r\n\r\n" + response.body);
        socket->disconnectFromHost();
        m_buffers.remove(socket);
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

const QByteArray InformationPath = "/programs/tvo/tvo.pui";

} // namespace

class UpdateCheckTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    settings::SettingsStore store() const { return settings::SettingsStore(m_dir.path(), m_dir.filePath(QStringLiteral("slabrook.ini"))); }

private Q_SLOTS:
    void init() { QFile::remove(m_dir.filePath(QStringLiteral("slabrook.ini"))); }

    void versionNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("number");
        QTest::newRow("2.1.3") << "2.1.3" << qint64(200010003);
        QTest::newRow("1.0.0") << "1.0.0" << qint64(100000000);
        QTest::newRow("wide parts") << "12.9999.40" << qint64(1299990040);
        QTest::newRow("not three parts") << "2.1" << qint64(-1);
        QTest::newRow("minor of five digits") << "2.10000.0" << qint64(-1);
        QTest::newRow("sign") << "2.-1.0" << qint64(-1);
        QTest::newRow("letters") << "2.1.3b" << qint64(-1);
    }

    void versionNumbers()
    {
        QFETCH(QString, text);
        QFETCH(qint64, number);
        const auto version = ProgramVersion::parse(text);
        QCOMPARE(version ? version->number() : qint64(-1), number);
        if (version)
            QCOMPARE(version->text(), text);
    }

    void serverAddresses_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("information"); // empty: refused
        QTest::addColumn<QString>("installer");
        QTest::newRow("host only: HTTPS") << "fernhollow.example" << "https://fernhollow.example/programs/tvo/tvo.pui"
                                          << "https://fernhollow.example/programs/tvo/tvo.exe";
        QTest::newRow("https with a folder and slash") << " https://host.example/soft/ "
                                                       << "https://host.example/soft/programs/tvo/tvo.pui"
                                                       << "https://host.example/soft/programs/tvo/tvo.exe";
        QTest::newRow("plain http elsewhere is refused") << "http://host.example" << "" << "";
        QTest::newRow("plain http on this computer") << "http://127.0.0.1:8080" << "http://127.0.0.1:8080/programs/tvo/tvo.pui"
                                                     << "http://127.0.0.1:8080/programs/tvo/tvo.exe";
        QTest::newRow("other scheme") << "ftp://host.example" << "" << "";
        QTest::newRow("user info") << "https://me:secret@host.example" << "" << "";
        QTest::newRow("empty") << "" << "" << "";
    }

    void serverAddresses()
    {
        QFETCH(QString, server);
        QFETCH(QString, information);
        QFETCH(QString, installer);
        const auto addresses = updateAddresses(server);
        QCOMPARE(addresses ? addresses->information.toString() : QString(), information);
        QCOMPARE(addresses ? addresses->installer.toString() : QString(), installer);
    }

    void defaultServerIsHttps()
    {
        const auto addresses = updateAddresses(store().read(settings::UpdateServer));
        QVERIFY(addresses);
        QCOMPARE(addresses->information.scheme(), QStringLiteral("https"));
    }

    void newerVersionOffersTheInstallerAddress_data()
    {
        QTest::addColumn<platform::Prompts::Answer>("answer");
        QTest::addColumn<bool>("browserWorks");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("copied");
        QTest::newRow("yes opens the browser") << platform::Prompts::Answer::Yes << true << true << false;
        QTest::newRow("yes without a browser copies") << platform::Prompts::Answer::Yes << false << true << true;
        QTest::newRow("no copies the address") << platform::Prompts::Answer::No << true << false << true;
        QTest::newRow("cancel does nothing") << platform::Prompts::Answer::Cancel << true << false << false;
    }

    void newerVersionOffersTheInstallerAddress()
    {
        QFETCH(platform::Prompts::Answer, answer);
        QFETCH(bool, browserWorks);
        QFETCH(bool, opened);
        QFETCH(bool, copied);
        LocalWebServer web;
        QVERIFY(web.listen());
        web.pages[InformationPath] = {200, "# Slabrook\r\nVersion=2.2.0\r\n"};
        const auto s = store();
        QVERIFY(s.write(settings::UpdateServer, web.address()));
        const QString installer = web.address() + u"/programs/tvo/tvo.exe";

        ScriptedPrompts prompts;
        prompts.answers.push_back(answer);
        QList<QUrl> openedUrls;
        const auto result = RunUpdateCheck(nullptr, s, prompts, {2, 1, 3}, [&](const QUrl &url) {
            openedUrls << url;
            return browserWorks;
        });
        QCOMPARE(result.outcome, UpdateResult::Outcome::NewerAvailable);
        QCOMPARE(result.latest, (ProgramVersion{2, 2, 0}));
        QVERIFY(prompts.asked[0].text.contains(installer));
        QVERIFY(prompts.asked[0].text.contains(u"2.2.0"));
        QCOMPARE(openedUrls.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(openedUrls[0].toString(), installer);
        QCOMPARE(prompts.clipboard, copied ? installer : QString());
        QCOMPARE(prompts.busyCount, 1);
        QCOMPARE(prompts.busyDepth, 0);
        // Only the small information file is fetched; the installer never is.
        QCOMPARE(web.requested, QList<QByteArray>{InformationPath});
    }

    void sameOrOlderVersionIsUpToDate_data()
    {
        QTest::addColumn<QByteArray>("information");
        QTest::newRow("same version") << QByteArray("Version=2.1.3\n");
        QTest::newRow("older version, spaces around") << QByteArray("  version = 2.0.9 \n");
        QTest::newRow("same version after a byte order mark") << QByteArray("\xEF\xBB\xBFVersion=2.1.3\r\n");
    }

    void sameOrOlderVersionIsUpToDate()
    {
        QFETCH(QByteArray, information);
        LocalWebServer web;
        QVERIFY(web.listen());
        web.pages[InformationPath] = {200, information};
        const auto s = store();
        QVERIFY(s.write(settings::UpdateServer, web.address()));
        ScriptedPrompts prompts;
        bool opened = false;
        const auto result = RunUpdateCheck(nullptr, s, prompts, {2, 1, 3}, [&](const QUrl &) { return opened = true; });
        QCOMPARE(result.outcome, UpdateResult::Outcome::UpToDate);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].icon, platform::Prompts::Icon::Information);
        QVERIFY(!opened);
    }

    void failuresShowTheErrorNumberAndDescription_data()
    {
        QTest::addColumn<QString>("server"); // "*" for the local server
        QTest::addColumn<int>("status");     // 0: no page
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("number");
        QTest::newRow("no such page") << "*" << 0 << QByteArray() << 203;
        QTest::newRow("information without a version") << "*" << 200 << QByteArray("<html>moved</html>") << 299;
        QTest::newRow("version that is no version") << "*" << 200 << QByteArray("Version=two") << 299;
        QTest::newRow("plain http to another computer") << "http://host.example" << 0 << QByteArray() << 301;
    }

    void failuresShowTheErrorNumberAndDescription()
    {
        QFETCH(QString, server);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, number);
        LocalWebServer web;
        QVERIFY(web.listen());
        if (status)
            web.pages[InformationPath] = {status, body};
        const auto s = store();
        QVERIFY(s.write(settings::UpdateServer, server == u"*" ? web.address() : server));
        ScriptedPrompts prompts;
        const auto result = RunUpdateCheck(nullptr, s, prompts, {2, 1, 3}, [](const QUrl &) { return false; });
        QCOMPARE(result.outcome, UpdateResult::Outcome::Failed);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].icon, platform::Prompts::Icon::Warning);
        const QStringList lines = prompts.asked[0].text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QString(u"ERROR: " + QString::number(number)));
        QVERIFY(!lines[1].isEmpty());
    }

    void serverThatDoesNotAnswerIsAnError()
    {
        quint16 port = 0;
        {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            port = closed.serverPort();
        }
        const auto s = store();
        QVERIFY(s.write(settings::UpdateServer, QString(u"http://127.0.0.1:" + QString::number(port))));
        ScriptedPrompts prompts;
        const auto result = RunUpdateCheck(nullptr, s, prompts, {2, 1, 3}, [](const QUrl &) { return false; });
        QCOMPARE(result.outcome, UpdateResult::Outcome::Failed);
        QVERIFY(prompts.asked[0].text.startsWith(u"ERROR: 1\r\n")); // connection refused
    }

    void startUpCheckRaisesTheEventsOnlyWhenTurnedOn_data()
    {
        QTest::addColumn<QString>("autoCheck");
        QTest::addColumn<QByteArray>("information");
        QTest::addColumn<bool>("raised");
        QTest::newRow("off by default") << "" << QByteArray("Version=2.2.0") << false;
        QTest::newRow("on, newer version") << "1" << QByteArray("Version=2.2.0") << true;
        QTest::newRow("on, same version") << "1" << QByteArray("Version=2.1.3") << false;
    }

    void startUpCheckRaisesTheEventsOnlyWhenTurnedOn()
    {
        QFETCH(QString, autoCheck);
        QFETCH(QByteArray, information);
        QFETCH(bool, raised);
        LocalWebServer web;
        QVERIFY(web.listen());
        web.pages[InformationPath] = {200, information};
        const auto s = store();
        QVERIFY(s.write(settings::UpdateServer, web.address()));
        if (!autoCheck.isEmpty())
            QVERIFY(s.write(settings::UpdateAutoCheck, autoCheck));

        QObject owner;
        QPointer<UpdateChecker> checker = new UpdateChecker(s, &owner);
        QSignalSpy caption(checker.data(), &UpdateChecker::UpdatedVersionMMR);
        QSignalSpy available(checker.data(), &UpdateChecker::UpdateVersionAvailable);
        QCOMPARE(checker->start(QStringLiteral("slabrook"), {2, 1, 3}), !autoCheck.isEmpty());
        QTRY_VERIFY(checker.isNull()); // it releases itself when done
        QCOMPARE(web.requested.size(), autoCheck.isEmpty() ? 0 : 1);
        QCOMPARE(caption.size(), raised ? 1 : 0);
        QCOMPARE(available.size(), raised ? 1 : 0);
        if (raised) {
            QCOMPARE(caption[0], (QVariantList{2, 2, 0}));
            QCOMPARE(available[0], (QVariantList{QStringLiteral("slabrook"), qint64(200020000)}));
        }
    }

    void eventTexts()
    {
        QCOMPARE(updateMenuCaption(2, 2, 0), QStringLiteral("Check For Update (Version [2.2.0] available now)"));
        ScriptedPrompts prompts;
        TellUpdateVersionAvailable(nullptr, prompts, QStringLiteral("slabrook"), 200020000);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].title, QStringLiteral("New program version available"));
        QCOMPARE(prompts.asked[0].icon, platform::Prompts::Icon::Information);
        QCOMPARE(prompts.asked[0].text, QStringLiteral("slabrook version: 200020000\n\n"
                                                       "A newer version of the 'slabrook' is available now online"));
    }
};

QTEST_GUILESS_MAIN(UpdateCheckTest)
#include "tst_updatecheck.moc"
