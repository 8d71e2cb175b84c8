#include "scriptedprompts.h"
#include "shell/help/helpcollection.h"
#include "shell/help/helptopics.h"
#include "shell/help/helpwindow.h"
#include "shell/help/htmlhelp.h"

#include <QFile>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

using namespace shell::help;

class HelpWindowTest : public QObject
{
    Q_OBJECT

    static QString pageOf(const QUrl &url) { return url.fileName(); }

    static HelpWindow *openAt(HelpCommand command, int context = 0, const QString &search = QString())
    {
        ScriptedPrompts prompts;
        HelpWindow *window = ShowHelpWindow(nullptr, prompts, context, command, search);
        if (!prompts.asked.isEmpty())
            qWarning("%s", qPrintable(prompts.asked.constFirst().text));
        return window;
    }

private Q_SLOTS:
    void cleanup()
    {
        cHTMHelp::ShowHTMLHlp(nullptr, QString(), QString(), 0, HelpCommand::CloseAll, QString());
        QTRY_VERIFY(cHTMHelp::windows().isEmpty());
    }

    void contentsOpenInTheWindowTVOMain()
    {
        HelpWindow *window = openAt(HelpCommand::Contents);
        QVERIFY(window);
        QCOMPARE(window->objectName(), QStringLiteral("TVOMain"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Slabrook Help"));
        QVERIFY(window->isVisible());
        QCOMPARE(window->currentTab(), int(HelpWindow::ContentsTab));
        QCOMPARE(window->browser().source(), helpContentsUrl());
        QVERIFY(window->browser().toPlainText().contains(u"Getting started"));

        QHelpContentModel *contents = window->engine().contentModel();
        QTRY_VERIFY(contents->rowCount() > 0);
        QCOMPARE(contents->data(contents->index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("Slabrook Help"));

        // The same window serves the next command.
        QCOMPARE(openAt(HelpCommand::Index), window);
        QCOMPARE(window->currentTab(), int(HelpWindow::IndexTab));
        QCOMPARE(cHTMHelp::windows().size(), 1);
    }

    void indexFindsKeywords()
    {
        HelpWindow *window = openAt(HelpCommand::Index);
        QVERIFY(window);
        QHelpIndexModel *index = window->engine().indexModel();
        QTRY_VERIFY(index->stringList().contains(u"bag yield"));
        QVERIFY(index->stringList().contains(u"trucks"));
        QCOMPARE(window->browser().source(), helpContentsUrl());

        // Typing a word and Enter opens its page.
        auto *filter = window->findChild<QLineEdit *>(QStringLiteral("txtIndexFilter"));
        QVERIFY(filter);
        QTest::keyClicks(filter, QStringLiteral("truck"));
        QTest::keyClick(filter, Qt::Key_Return);
        QCOMPARE(pageOf(window->browser().source()), QStringLiteral("totals.html"));
    }

    void searchFindsPagesWithTheText()
    {
        HelpWindow *window = openAt(HelpCommand::Contents);
        QVERIFY(window);
        QSignalSpy finished(window, &HelpWindow::searchFinished);
        QCOMPARE(openAt(HelpCommand::Search, 0, QStringLiteral("gnome-calculator")), window);
        QCOMPARE(window->currentTab(), int(HelpWindow::SearchTab));
        QCOMPARE(window->engine().searchEngine()->queryWidget()->searchInput(), QStringLiteral("gnome-calculator"));
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
        const auto results = window->engine().searchEngine()->searchResults(0, 20);
        QVERIFY(!results.isEmpty());
        QStringList pages;
        for (const auto &result : results)
            pages << pageOf(result.url());
        QVERIFY2(pages.contains(u"tools.html"), qPrintable(pages.join(u',')));
    }

    void searchTextIsQuotedWherePunctuationWouldBeAnOperator_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("query");
        QTest::newRow("plain words stay") << "bag yield" << "bag yield";
        QTest::newRow("hyphen") << "gnome-calculator" << "\"gnome-calculator\"";
        QTest::newRow("leading dot and slash") << "  .cej   Foot/Slab " << "\".cej\" \"Foot/Slab\"";
        QTest::newRow("phrase kept whole") << "\"truck cost\" Ctrl+A" << "\"truck cost\" \"Ctrl+A\"";
        QTest::newRow("unclosed quote is closed") << "\"waste percent" << "\"waste percent\"";
        QTest::newRow("wildcard") << "calc*" << "calc*";
        QTest::newRow("empty") << "   " << "";
    }

    void searchTextIsQuotedWherePunctuationWouldBeAnOperator()
    {
        QFETCH(QString, typed);
        QFETCH(QString, query);
        QCOMPARE(helpSearchQuery(typed), query);
    }

    void topicByContextNumber_data()
    {
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("page");
        QTest::newRow("getting started") << int(GettingStartedTopic) << "gettingstarted.html";
        QTest::newRow("calculations") << int(CalculationsTopic) << "calculations.html";
        QTest::newRow("calculator, an anchor on a page") << int(CalculatorTopic) << "tools.html";
        QTest::newRow("troubleshooting") << int(TroubleshootingTopic) << "troubleshooting.html";
        QTest::newRow("unknown number: the contents") << 4242 << "index.html";
    }

    void topicByContextNumber()
    {
        QFETCH(int, context);
        QFETCH(QString, page);
        HelpWindow *window = openAt(HelpCommand::Topic, context);
        QVERIFY(window);
        QCOMPARE(pageOf(window->browser().source()), page);
        QVERIFY(!window->browser().toPlainText().trimmed().isEmpty());
    }

    void closeAllClosesEveryHelpWindow()
    {
        QPointer<HelpWindow> first = openAt(HelpCommand::Contents);
        QPointer<HelpWindow> other =
            cHTMHelp::ShowHTMLHlp(nullptr, programHelpCollection(), QStringLiteral("Other"), 0, HelpCommand::Contents, {});
        QVERIFY(first && other && first != other);
        QCOMPARE(cHTMHelp::windows().size(), 2);
        QVERIFY(!cHTMHelp::ShowHTMLHlp(nullptr, QString(), QString(), 0, HelpCommand::CloseAll, QString()));
        QTRY_VERIFY(first.isNull() && other.isNull());
    }

    void openHelpDoesNotKeepTheProgramRunning()
    {
        // The program ends when its main window closes, even with help still open.
        QWidget mainWindow;
        mainWindow.show();
        QVERIFY(openAt(HelpCommand::Contents));
        QTimer::singleShot(0, &mainWindow, &QWidget::close);
        QTimer stillRunning;
        stillRunning.setSingleShot(true);
        connect(&stillRunning, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        stillRunning.start(10000);
        QCOMPARE(QApplication::exec(), 0);
    }

    void missingHelpFilesAreReported()
    {
        QTemporaryDir empty;
        ScriptedPrompts prompts;
        QVERIFY(!ShowHelpWindow(nullptr, prompts, 0, HelpCommand::Contents, {}, empty.filePath(QStringLiteral("none.qhc"))));
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].icon, platform::Prompts::Icon::Warning);
        QVERIFY(cHTMHelp::windows().isEmpty());
    }

    void everyTopicAndLinkLeadsToAPage()
    {
        HelpWindow *window = openAt(HelpCommand::Contents);
        QVERIFY(window);
        QHelpEngine &engine = window->engine();
        for (int context : {GettingStartedTopic, SectionEntryTopic, JobListTopic, JobTotalsTopic, CalculationsTopic,
                            FilesTopic, CommandsTopic, MixYourOwnTopic, PrintingTopic, SettingsTopic, CalculatorTopic,
                            UpdateTopic, TroubleshootingTopic})
            QVERIFY2(!engine.fileData(helpTopicUrl(context)).isEmpty(), qPrintable(QString::number(context)));

        const QList<QUrl> pages = engine.files(QString::fromUtf16(HelpNamespace), QString(), QStringLiteral("html"));
        QVERIFY(pages.size() >= 12);
        static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
        for (const QUrl &page : pages) {
            const QString html = QString::fromUtf8(engine.fileData(page));
            for (const auto &match : href.globalMatch(html)) {
                const QUrl target = page.resolved(QUrl(match.captured(1)));
                if (target.scheme() != u"qthelp")
                    continue;
                QUrl file = target;
                file.setFragment(QString());
                QVERIFY2(!engine.fileData(file).isEmpty(),
                         qPrintable(page.fileName() + u" links to missing " + target.toString()));
            }
        }
    }

    void collectionIsCopiedToTheCacheAndRefreshed()
    {
        QTemporaryDir installed;
        QTemporaryDir cache;
        const QString collection = installed.filePath(QStringLiteral("slabrook.qhc"));
        QVERIFY(preparedHelpCollection(collection, cache.path()).isEmpty()); // nothing installed

        const QString built = installedHelpCollection(QCoreApplication::applicationDirPath());
        QVERIFY(QFile::copy(built, collection));
        QVERIFY(QFile::copy(QString(built.chopped(4) + u".qch"), installed.filePath(QStringLiteral("slabrook.qch"))));
        QFile::setPermissions(collection, QFileDevice::ReadOwner); // an installation the user cannot write

        const QString prepared = preparedHelpCollection(collection, cache.path());
        QCOMPARE(prepared, cache.filePath(QStringLiteral("slabrook.qhc")));
        QVERIFY(QFileInfo(prepared).isWritable());
        QVERIFY(QFile::exists(cache.filePath(QStringLiteral("slabrook.qch"))));
        {
            QHelpEngineCore engine(prepared);
            QVERIFY(engine.setupData());
            QVERIFY(!engine.fileData(helpContentsUrl()).isEmpty()); // the copy finds its pages
        }

        // Unchanged pages keep the copy (and its search index); changed pages replace it.
        QFile marker(cache.filePath(QStringLiteral(".slabrook/marker")));
        QVERIFY(QDir().mkpath(cache.filePath(QStringLiteral(".slabrook"))));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        QCOMPARE(preparedHelpCollection(collection, cache.path()), prepared);
        QVERIFY(marker.exists());
        QFile docs(installed.filePath(QStringLiteral("slabrook.qch")));
        QVERIFY(docs.open(QIODevice::ReadWrite));
        QVERIFY(docs.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime));
        docs.close();
        QCOMPARE(preparedHelpCollection(collection, cache.path()), prepared);
        QVERIFY(!marker.exists());
    }
};

QTEST_MAIN(HelpWindowTest)
#include "tst_helpwindow.moc"
