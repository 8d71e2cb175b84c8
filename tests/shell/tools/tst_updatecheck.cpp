// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "localwebserver.h"
#include "scriptedprompts.h"
#include "settings/settingsstore.h"
#include "shell/programmodule.h"
#include "shell/tools/updateaddress.h"
#include "shell/tools/updatecheck.h"
#include "shell/tools/updatelook.h"

#include <QCloseEvent>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <map>

using namespace shell;
using namespace shell::tools;

namespace {

const QByteArray InformationPath = "/programs/tvo/tvo.pui";

// A server that answers every request with the start of a reply and then one byte at a time,
// as a broken or hostile server may, until it has sent `limit` bytes or is destroyed.
class DrippingServer : public QObject
{
public:
    int sent = 0;
    static constexpr int Limit = 40;

    DrippingServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 1000\r\n\r\n");
                m_sockets << socket;
            }
        });
        connect(&m_drip, &QTimer::timeout, this, [this] {
            for (QTcpSocket *socket : std::as_const(m_sockets)) {
                if (sent < Limit && socket->state() == QAbstractSocket::ConnectedState) {
                    socket->write("V");
                    ++sent;
                }
            }
        });
        m_drip.start(200);
    }
    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    QString address() const { return u"http://127.0.0.1:" + QString::number(m_server.serverPort()); }

private:
    QTcpServer m_server;
    QTimer m_drip;
    QList<QPointer<QTcpSocket>> m_sockets;
};

// A window that counts the requests to close it and can refuse them, as a cancelled
// save-changes question does.
class ClosingWindow : public QWidget
{
public:
    int closeRequests = 0;
    bool refuse = false;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++closeRequests;
        if (refuse)
            event->ignore();
        else
            event->accept();
    }
};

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

    // Plain HTTP is for this computer alone, however its address is written.
    void thisComputerInEveryWriting_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("thisComputer");
        QTest::newRow("127.0.0.1") << "127.0.0.1" << true;
        QTest::newRow("short form 127.1") << "127.1" << true;
        QTest::newRow("hexadecimal") << "0x7f.0.0.1" << true;
        QTest::newRow("one number") << "2130706433" << true;
        QTest::newRow("end of 127/8, with port") << "127.255.255.254:8080" << true;
        QTest::newRow("IPv6 written out") << "[0:0:0:0:0:0:0:1]" << true;
        QTest::newRow("IPv4-mapped IPv6") << "[::ffff:7f00:1]" << true;
        QTest::newRow("LOCALHOST") << "LOCALHOST" << true;
        QTest::newRow("128.0.0.1") << "128.0.0.1" << false;
        QTest::newRow("IPv6 ::2") << "[::2]" << false;
        QTest::newRow("IPv4-compatible IPv6") << "[::127.0.0.1]" << false;
        QTest::newRow("a name starting 127.0.0.1") << "127.0.0.1.example" << false;
        QTest::newRow("a name ending localhost") << "evil-localhost" << false;
    }

    void thisComputerInEveryWriting()
    {
        QFETCH(QString, host);
        QFETCH(bool, thisComputer);
        QCOMPARE(isAcceptableUpdateAddress(QUrl(u"http://" + host + u"/tvo.pui")), thisComputer);
        QVERIFY(isAcceptableUpdateAddress(QUrl(u"https://" + host + u"/tvo.pui")));
    }

    // Without the network part the check fails as an unreachable server does, naming what is missing.
    void aNetworkModuleThatCannotBeOpenedFailsTheLook_data()
    {
        QTest::addColumn<QString>("module"); // "*" for another module of the program
        QTest::newRow("missing") << "libslabrook-network.so";
        QTest::newRow("without the entry points") << "*";
    }

    void aNetworkModuleThatCannotBeOpenedFailsTheLook()
    {
        QFETCH(QString, module);
        const QString path = module == u"*" ? programModulePath(QCoreApplication::applicationDirPath(),
                                                                QStringLiteral("libslabrook-help.so"))
                                            : m_dir.filePath(module);
        ProgramModule unusable(path, {"slabrook_update_look_start", "slabrook_update_look_cancel"});
        UpdateLook look(unusable);
        QSignalSpy finished(&look, &UpdateLook::finished);
        look.start(QUrl(QStringLiteral("https://updates.example.com/programs/tvo/tvo.pui")), {2, 1, 3});
        QTRY_COMPARE(finished.size(), 1);
        const auto result = finished[0][0].value<UpdateResult>();
        QCOMPARE(result.outcome, UpdateResult::Outcome::Failed);
        QCOMPARE(result.errorNumber, NetworkUnavailable);
        QVERIFY2(result.errorDescription.contains(path), qPrintable(result.errorDescription));
        look.cancel(); // nothing to cancel, and no second answer
        QTest::qWait(50);
        QCOMPARE(finished.size(), 1);
    }

    // Until a server is configured the command says where to set one and contacts nothing: every
    // request of the program goes through a proxy here, and the proxy sees none.
    void noConfiguredServerContactsNothing_data()
    {
        QTest::addColumn<QString>("server"); // "-" for no key at all
        QTest::newRow("the shipped placeholder") << "-";
        QTest::newRow("placeholder written out") << "https://fernhollow.example/";
        QTest::newRow("placeholder host only") << "FERNHOLLOW.EXAMPLE";
        QTest::newRow("empty") << "  ";
    }

    void noConfiguredServerContactsNothing()
    {
        QFETCH(QString, server);
        LocalWebServer proxy;
        QVERIFY(proxy.listen());
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"),
                                                         proxy.port()));
        const auto s = store();
        if (server != u"-")
            QVERIFY(s.write(settings::UpdateServer, server));
        ScriptedPrompts prompts;
        bool opened = false;
        const auto result = runUpdateCheck(nullptr, s, prompts, {2, 1, 3}, [&](const QUrl &) { return opened = true; });
        // The check waits for its answer, so a request, had one been made, has reached the proxy.
        QNetworkProxy::setApplicationProxy(QNetworkProxy());

        QCOMPARE(result.outcome, UpdateResult::Outcome::NotConfigured);
        QVERIFY(proxy.requested.isEmpty());
        QCOMPARE(prompts.busyCount, 0);
        QCOMPARE(prompts.asked.size(), 1);
        const QString text = prompts.asked[0].text;
        QCOMPARE(text, noUpdateServerText(s.programIniFile()));
        QVERIFY(text.contains(s.programIniFile()));
        QVERIFY(text.contains(u"[Update]"));
        QVERIFY(text.contains(u"key Server"));
        QVERIFY(!text.startsWith(u"ERROR"));
        QVERIFY(!opened);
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
        const auto result = runUpdateCheck(nullptr, s, prompts, {2, 1, 3}, [&](const QUrl &url) {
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

    // Taking the offered update closes the window through its own close, which may ask about
    // unsaved changes; a cancelled question keeps it open.
    void confirmedUpdateClosesTheWindow_data()
    {
        QTest::addColumn<platform::Prompts::Answer>("answer");
        QTest::addColumn<bool>("browserWorks");
        QTest::addColumn<bool>("refuseClose");
        QTest::addColumn<int>("closeRequests");
        QTest::newRow("yes, the window closes") << platform::Prompts::Answer::Yes << true << false << 1;
        QTest::newRow("yes, the save question cancelled") << platform::Prompts::Answer::Yes << true << true << 1;
        QTest::newRow("yes, but no browser") << platform::Prompts::Answer::Yes << false << false << 0;
        QTest::newRow("no") << platform::Prompts::Answer::No << true << false << 0;
    }

    void confirmedUpdateClosesTheWindow()
    {
        QFETCH(platform::Prompts::Answer, answer);
        QFETCH(bool, browserWorks);
        QFETCH(bool, refuseClose);
        QFETCH(int, closeRequests);
        LocalWebServer web;
        QVERIFY(web.listen());
        web.pages[InformationPath] = {200, "Version=2.2.0\n"};
        const auto s = store();
        QVERIFY(s.write(settings::UpdateServer, web.address()));

        ClosingWindow window;
        window.refuse = refuseClose;
        auto *child = new QWidget(&window);
        window.show();
        ScriptedPrompts prompts;
        prompts.answers.push_back(answer);
        const auto result = runUpdateCheck(child, s, prompts, {2, 1, 3}, [&](const QUrl &) { return browserWorks; });
        QCOMPARE(result.closeProgram, closeRequests == 1);
        QCOMPARE(window.closeRequests, closeRequests);
        QCOMPARE(window.isVisible(), closeRequests == 0 || refuseClose);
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
        const auto result = runUpdateCheck(nullptr, s, prompts, {2, 1, 3}, [&](const QUrl &) { return opened = true; });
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
        const auto result = runUpdateCheck(nullptr, s, prompts, {2, 1, 3}, [](const QUrl &) { return false; });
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
        const auto result = runUpdateCheck(nullptr, s, prompts, {2, 1, 3}, [](const QUrl &) { return false; });
        QCOMPARE(result.outcome, UpdateResult::Outcome::Failed);
        QVERIFY(prompts.asked[0].text.startsWith(u"ERROR: 1\r\n")); // connection refused
    }

    // A byte now and then keeps a transfer time-out from ever running out: the check has one
    // deadline for all of it, and says where it gave up.
    void aDrippingServerMeetsTheDeadline()
    {
        DrippingServer web;
        QVERIFY(web.listen());
        const auto s = store();
        QVERIFY(s.write(settings::UpdateServer, web.address()));
        ScriptedPrompts prompts;
        const auto result = runUpdateCheck(nullptr, s, prompts, {2, 1, 3}, [](const QUrl &) { return false; }, 1500);
        QCOMPARE(result.outcome, UpdateResult::Outcome::Failed);
        QVERIFY2(web.sent < DrippingServer::Limit, "the check waited for the server rather than its deadline");
        QCOMPARE(result.errorNumber, int(QNetworkReply::TimeoutError));
        QVERIFY2(result.errorDescription.contains(web.address() + QString::fromLatin1(InformationPath)),
                 qPrintable(result.errorDescription));
        QCOMPARE(prompts.asked.size(), 1);
    }

    // While the server is asked a progress window offers Cancel; it ends the check quietly.
    void theCheckCanBeCancelled()
    {
        DrippingServer web;
        QVERIFY(web.listen());
        const auto s = store();
        QVERIFY(s.write(settings::UpdateServer, web.address()));
        QWidget window;
        window.show();
        bool cancelled = false;
        QTimer cancel;
        connect(&cancel, &QTimer::timeout, &window, [&] {
            if (auto *progress = window.findChild<QProgressDialog *>(QStringLiteral("UpdateCheckProgress"));
                progress && progress->isVisible()) {
                if (auto *button = progress->findChild<QPushButton *>()) {
                    button->click();
                    cancelled = true;
                }
            }
        });
        cancel.start(100);
        ScriptedPrompts prompts;
        const auto result = runUpdateCheck(&window, s, prompts, {2, 1, 3}, [](const QUrl &) { return false; }, 15000);
        QVERIFY(cancelled);
        QCOMPARE(result.outcome, UpdateResult::Outcome::Cancelled);
        QVERIFY(prompts.asked.isEmpty());
        QVERIFY(web.sent < DrippingServer::Limit);
    }

    // A server may send the check on only where the settings could point it: plain HTTP to
    // another computer is refused before anything is sent there, and the message names it.
    void redirectsFollowTheSettingsRules_data()
    {
        QTest::addColumn<QByteArray>("location"); // "*" for this server's own other page
        QTest::addColumn<int>("outcome");
        QTest::newRow("plain http to another computer")
            << QByteArray("http://updates.example.com/programs/tvo/tvo.pui") << int(UpdateResult::Outcome::Failed);
        QTest::newRow("another scheme") << QByteArray("ftp://updates.example.com/tvo.pui")
                                        << int(UpdateResult::Outcome::Failed);
        QTest::newRow("this computer, plain http") << QByteArray("*") << int(UpdateResult::Outcome::UpToDate);
    }

    void redirectsFollowTheSettingsRules()
    {
        QFETCH(QByteArray, location);
        QFETCH(int, outcome);
        LocalWebServer web;
        QVERIFY(web.listen());
        const QByteArray moved = location == "*" ? web.address().toLatin1() + "/moved.pui" : location;
        web.pages[InformationPath] = {302, QByteArray(), moved};
        web.pages["/moved.pui"] = {200, "Version=2.1.3\n", QByteArray()};
        const auto s = store();
        QVERIFY(s.write(settings::UpdateServer, web.address()));
        ScriptedPrompts prompts;
        const auto result = runUpdateCheck(nullptr, s, prompts, {2, 1, 3}, [](const QUrl &) { return false; });
        QCOMPARE(int(result.outcome), outcome);
        if (result.outcome == UpdateResult::Outcome::Failed) {
            QCOMPARE(result.errorNumber, UnacceptableServerAddress);
            QVERIFY2(result.errorDescription.contains(QString::fromLatin1(location)), qPrintable(result.errorDescription));
            QCOMPARE(web.requested, QList<QByteArray>{InformationPath});
        } else {
            QCOMPARE(web.requested, (QList<QByteArray>{InformationPath, "/moved.pui"}));
        }
    }

    void startUpCheckRaisesTheEventsOnlyWhenTurnedOn_data()
    {
        QTest::addColumn<QString>("autoCheck");
        QTest::addColumn<QString>("server"); // "*" for the local server
        QTest::addColumn<QByteArray>("information");
        QTest::addColumn<bool>("raised");
        QTest::addColumn<int>("outcome"); // of finished; -1 when it is not raised
        QTest::newRow("off by default") << "" << "*" << QByteArray("Version=2.2.0") << false << -1;
        QTest::newRow("on, newer version") << "1" << "*" << QByteArray("Version=2.2.0") << true
                                           << int(UpdateResult::Outcome::NewerAvailable);
        QTest::newRow("on, same version") << "1" << "*" << QByteArray("Version=2.1.3") << false
                                          << int(UpdateResult::Outcome::UpToDate);
        QTest::newRow("on, no server set") << "1" << "" << QByteArray("Version=2.2.0") << false
                                           << int(UpdateResult::Outcome::NotConfigured);
    }

    void startUpCheckRaisesTheEventsOnlyWhenTurnedOn()
    {
        QFETCH(QString, autoCheck);
        QFETCH(QString, server);
        QFETCH(QByteArray, information);
        QFETCH(bool, raised);
        QFETCH(int, outcome);
        LocalWebServer web;
        QVERIFY(web.listen());
        web.pages[InformationPath] = {200, information};
        const auto s = store();
        if (server == u"*")
            QVERIFY(s.write(settings::UpdateServer, web.address()));
        if (!autoCheck.isEmpty())
            QVERIFY(s.write(settings::UpdateAutoCheck, autoCheck));

        QObject owner;
        QPointer<UpdateChecker> checker = new UpdateChecker(s, &owner);
        QSignalSpy caption(checker.data(), &UpdateChecker::versionRead);
        QSignalSpy available(checker.data(), &UpdateChecker::updateAvailable);
        QSignalSpy checked(checker.data(), &UpdateChecker::finished);
        QCOMPARE(checker->start(QStringLiteral("slabrook"), {2, 1, 3}), !autoCheck.isEmpty() && server == u"*");
        QTRY_VERIFY(checker.isNull()); // it releases itself when done
        QCOMPARE(web.requested.size(), !autoCheck.isEmpty() && server == u"*" ? 1 : 0);
        QCOMPARE(caption.size(), raised ? 1 : 0);
        QCOMPARE(available.size(), raised ? 1 : 0);
        if (raised) {
            QCOMPARE(caption[0], (QVariantList{2, 2, 0}));
            QCOMPARE(available[0], (QVariantList{QStringLiteral("slabrook"), qint64(200020000)}));
        }
        QCOMPARE(checked.size(), outcome < 0 ? 0 : 1);
        if (outcome >= 0)
            QCOMPARE(int(checked[0][0].value<UpdateResult>().outcome), outcome);
    }

    void eventTexts()
    {
        QCOMPARE(updateMenuCaption(2, 2, 0), QStringLiteral("Check For Update (Version [2.2.0] available now)"));
        ScriptedPrompts prompts;
        tellUpdateVersionAvailable(nullptr, prompts, QStringLiteral("slabrook"), 200020000);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].title, QStringLiteral("New program version available"));
        QCOMPARE(prompts.asked[0].icon, platform::Prompts::Icon::Information);
        QCOMPARE(prompts.asked[0].text, QStringLiteral("slabrook version: 200020000\n\n"
                                                       "A newer version of the 'slabrook' is available now online"));
    }
};

QTEST_MAIN(UpdateCheckTest)
#include "tst_updatecheck.moc"
