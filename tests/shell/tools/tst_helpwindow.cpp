// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mixyourown/mixturefile.h"
#include "scriptedprompts.h"
#include "settings/settingskeys.h"
#include "shell/tools/updateaddress.h"
#include "shell/tools/updateinformation.h"
#include "shell/help/helpcollection.h"
#include "shell/help/helptopics.h"
#include "shell/help/helpwindow.h"
#include "shell/help/htmlhelp.h"

#include <QFile>
#include <QHelpContentItem>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QAction>
#include <QHelpContentWidget>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextDocumentFragment>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

using namespace shell::help;

class HelpWindowTest : public QObject
{
    Q_OBJECT

    static QString pageOf(const QUrl &url) { return url.fileName(); }

    // Opens the help window for a command, or reuses the open one. Any question raised, such as
    // missing help files, is printed as a warning, so a null window has an explanation in the log.
    static HelpWindow *openAt(HelpCommand command, int context = 0, const QString &search = QString())
    {
        ScriptedPrompts prompts;
        HelpWindow *window = showHelpWindow(nullptr, prompts, context, command, search);
        if (!prompts.asked.isEmpty())
            qWarning("%s", qPrintable(prompts.asked.constFirst().text));
        return window;
    }

    // The plain text of the first element with this id on a help page.
    static QString elementText(const QString &html, const QString &tag, const QString &id)
    {
        // The tag and id go into the pattern as they stand. The lazy (.*?) stops at the first
        // closing tag of that name, and DotMatchesEverything lets the text span lines.
        const QRegularExpression element(u"<" + tag + u"[^>]*id=\"" + id + u"\"[^>]*>(.*?)</" + tag + u'>',
                                         QRegularExpression::DotMatchesEverythingOption);
        const auto match = element.match(html);
        return match.hasMatch() ? match.captured(1) : QString();
    }

    static QString plain(const QString &html)
    {
        // Any paragraph or line separator characters left by the conversion become \n, so the text
        // compares like ordinary file text.
        QString text = QTextDocumentFragment::fromHtml(html).toPlainText().trimmed();
        text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
        return text;
    }

    // Rows of an HTML table: each row's cells as plain text.
    static QList<QStringList> tableRows(const QString &tableHtml)
    {
        // Both patterns are static, so they are compiled once. They match only bare <tr> and <td>
        // tags. A row whose cells are all <th> gives no cells and is dropped below.
        static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"), QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression cell(QStringLiteral("<td>(.*?)</td>"), QRegularExpression::DotMatchesEverythingOption);
        QList<QStringList> rows;
        for (const auto &r : row.globalMatch(tableHtml)) {
            QStringList cells;
            for (const auto &c : cell.globalMatch(r.captured(1)))
                cells << plain(c.captured(1));
            if (!cells.isEmpty())
                rows << cells;
        }
        return rows;
    }

    static QString pageHtml(HelpWindow &window, const QString &page)
    {
        // Reads a page's source straight from the help engine, so any page can be checked without
        // showing it in the browser.
        return QString::fromUtf8(window.engine().fileData(helpPageUrl(page)));
    }

private Q_SLOTS:
    // The first opening shows the getting-started page. Doing that once here, then closing
    // everything, means each test below sees the contents page.
    void initTestCase()
    {
        // Help's first opening shows the getting-started page; the tests below see later openings.
        QVERIFY(openAt(HelpCommand::Contents));
        HtmlHelp::show(nullptr, QString(), QString(), 0, HelpCommand::CloseAll, QString());
        // Windows close later in the event loop, so the test waits until the list of windows is
        // empty.
        QTRY_VERIFY(HtmlHelp::windows().isEmpty());
    }

    // Closing every help window after each test makes the next test open a fresh window.
    void cleanup()
    {
        HtmlHelp::show(nullptr, QString(), QString(), 0, HelpCommand::CloseAll, QString());
        QTRY_VERIFY(HtmlHelp::windows().isEmpty());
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
        // The contents model fills in the background, so the test polls until it has rows.
        QTRY_VERIFY(contents->rowCount() > 0);
        QCOMPARE(contents->data(contents->index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("Slabrook Help"));

        // The same window serves the next command.
        QCOMPARE(openAt(HelpCommand::Index), window);
        QCOMPARE(window->currentTab(), int(HelpWindow::IndexTab));
        QCOMPARE(HtmlHelp::windows().size(), 1);
    }

    void firstOpeningShowsGettingStartedOnce()
    {
        QTemporaryDir cache;
        // preparedHelpCollection copies the installed collection into the new, empty cache and
        // returns the copy's path. A fresh cache holds a collection that has never been opened, so
        // its first opening shows getting started and its second shows the contents.
        const QString collection =
            preparedHelpCollection(installedHelpCollection(QCoreApplication::applicationDirPath()), cache.path());
        QVERIFY(collection.startsWith(cache.path()));
        ScriptedPrompts prompts;
        HelpWindow *window = showHelpWindow(nullptr, prompts, 0, HelpCommand::Contents, {}, collection);
        QVERIFY(window);
        QCOMPARE(pageOf(window->browser().source()), QStringLiteral("gettingstarted.html"));
        QCOMPARE(window->currentTab(), int(HelpWindow::ContentsTab));
        HtmlHelp::show(nullptr, QString(), QString(), 0, HelpCommand::CloseAll, QString());
        QTRY_VERIFY(HtmlHelp::windows().isEmpty());

        window = showHelpWindow(nullptr, prompts, 0, HelpCommand::Contents, {}, collection);
        QVERIFY(window);
        QCOMPARE(window->browser().source(), helpContentsUrl());
        // Neither opening raised a question.
        QVERIFY(prompts.asked.isEmpty());
    }

    void backForwardAndHomeMoveThroughTheHistory()
    {
        HelpWindow *window = openAt(HelpCommand::Contents);
        QVERIFY(window);
        QAction *back = window->findChild<QAction *>(QStringLiteral("actBack"));
        QAction *forward = window->findChild<QAction *>(QStringLiteral("actForward"));
        QAction *home = window->findChild<QAction *>(QStringLiteral("actHome"));
        QVERIFY(back && forward && home);
        QCOMPARE(back, window->backAction());
        // A new window has no history in either direction.
        QVERIFY(!back->isEnabled());
        QVERIFY(!forward->isEnabled());

        // Two pages after the contents page make a history of three.
        window->showPage(helpTopicUrl(CalculationsTopic));
        window->showPage(helpTopicUrl(TroubleshootingTopic));
        QVERIFY(back->isEnabled());
        back->trigger();
        QCOMPARE(pageOf(window->browser().source()), QStringLiteral("calculations.html"));
        QVERIFY(forward->isEnabled());
        back->trigger();
        QCOMPARE(window->browser().source(), helpContentsUrl());
        QVERIFY(!back->isEnabled());
        forward->trigger();
        QCOMPARE(pageOf(window->browser().source()), QStringLiteral("calculations.html"));

        // Home opens the contents as a new page rather than stepping back. It adds to the history
        // and clears the forward part.
        home->trigger();
        QCOMPARE(window->browser().source(), helpContentsUrl());
        QVERIFY(back->isEnabled());
        QVERIFY(!forward->isEnabled()); // a new page ends the forward history
        back->trigger();
        // So Back after Home returns to the page shown before Home.
        QCOMPARE(pageOf(window->browser().source()), QStringLiteral("calculations.html"));
    }

    void contentsTreeOpensExpanded()
    {
        HelpWindow *window = openAt(HelpCommand::Contents);
        QVERIFY(window);
        auto *tree = window->findChild<QHelpContentWidget *>(QStringLiteral("helpContents"));
        QVERIFY(tree);
        QAbstractItemModel *model = tree->model();
        QTRY_VERIFY(model->rowCount() > 0);
        // Breadth-first walk over the whole tree. Every row with children must be expanded, and at
        // least five such parents shows the tree has real depth.
        int parents = 0;
        QList<QModelIndex> pending = {QModelIndex()};
        while (!pending.isEmpty()) {
            const QModelIndex parent = pending.takeFirst();
            for (int r = 0; r < model->rowCount(parent); ++r) {
                const QModelIndex child = model->index(r, 0, parent);
                if (model->rowCount(child) > 0) {
                    ++parents;
                    QVERIFY2(tree->isExpanded(child), qPrintable(child.data().toString()));
                    pending << child;
                }
            }
        }
        QVERIFY(parents >= 5);
    }

    // One click on a contents entry opens its page, and every entry's title is whole in view.
    void oneClickOpensAContentsEntry()
    {
        HelpWindow *window = openAt(HelpCommand::Contents);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *tree = window->findChild<QHelpContentWidget *>(QStringLiteral("helpContents"));
        QVERIFY(tree);
        QAbstractItemModel *model = tree->model();
        QTRY_VERIFY(model->rowCount() > 0);
        // Lets the layout settle before sizes are measured.
        QCoreApplication::processEvents();

        // Every entry at every depth, in breadth-first order, so the last one collected is the
        // last entry of the deepest level.
        QList<QModelIndex> entries;
        QList<QModelIndex> pending = {QModelIndex()};
        while (!pending.isEmpty()) {
            const QModelIndex parent = pending.takeFirst();
            for (int r = 0; r < model->rowCount(parent); ++r) {
                entries << model->index(r, 0, parent);
                pending << entries.last();
            }
        }
        QVERIFY(entries.size() > 10);
        for (const QModelIndex &entry : std::as_const(entries)) {
            const QString title = entry.data().toString();
            // An entry's text ends at the left edge of its cell plus its width in the tree's font.
            // It must fit inside the viewport, so no title is cut off.
            const int end = tree->visualRect(entry).x() + tree->fontMetrics().horizontalAdvance(title);
            QVERIFY2(end <= tree->viewport()->width(),
                     qPrintable(u"\"" + title + u"\" ends at " + QString::number(end) + u" of "
                                + QString::number(tree->viewport()->width())));
        }

        const QModelIndex last = entries.last();
        // Scrolls the last entry into view before its centre is clicked.
        tree->scrollTo(last);
        const QString before = window->browser().source().toString();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(last).center());
        const QUrl opened = window->browser().source();
        QVERIFY(opened.toString() != before);
        // The page opened is the URL the content model holds for the clicked entry.
        QCOMPARE(opened, window->engine().contentModel()->contentItemAt(last)->url());
        // One click is one step of Back.
        window->backAction()->trigger();
        // One Back step returns to the page shown before, so the click added exactly one step to
        // the history.
        QCOMPARE(window->browser().source().toString(), before);
    }

    void mixtureRecordOnTheFilesPageReadsAsThePageSays()
    {
        HelpWindow *window = openAt(HelpCommand::Contents);
        QVERIFY(window);
        const QString html = pageHtml(*window, QStringLiteral("files.html"));
        // The example is the plain text of the <pre> element with id mixture-example.
        const QString example = plain(elementText(html, QStringLiteral("pre"), QStringLiteral("mixture-example")));
        QVERIFY(!example.isEmpty());
        QMap<QString, QString> said; // place -> the page's value in the example
        // Each row of the mixture-places table has three cells: the place number first and the
        // example's value third.
        for (const QStringList &cells : tableRows(elementText(html, QStringLiteral("table"), QStringLiteral("mixture-places")))) {
            QCOMPARE(cells.size(), 3);
            said.insert(cells[0], cells[2]);
        }
        // Every place checked below must appear in the table.
        for (const char *place : {"1", "2", "3", "4", "6", "15"})
            QVERIFY2(said.contains(QString::fromLatin1(place)), place);

        // The record read back from a file, as a user who copied it after the marker would have it.
        const QByteArray file = mixyourown::mixturefile::encode({}) + example.toUtf8() + "\r\n";
        // Numbers are read as in the C locale, with a dot for decimals.
        const auto c = estimator::numtext::NumberLocale::fromLocale(QLocale::c());
        const QList<mixyourown::MixtureRow> rows = mixyourown::mixturefile::decode(file, c);
        QCOMPARE(rows.size(), 1);
        const mixyourown::MixtureRow &row = rows.constFirst();
        QCOMPARE(row.ratioLabel, said[QStringLiteral("1")]);
        QCOMPARE(row.bagsPerYard, said[QStringLiteral("2")].toDouble());
        QCOMPARE(row.sandPerYard, said[QStringLiteral("3")].toDouble());
        QCOMPARE(row.stonePerYard, said[QStringLiteral("4")].toDouble());
        QCOMPARE(row.waterPerBag, said[QStringLiteral("6")].toDouble());
        QCOMPARE(row.strength, said[QStringLiteral("15")]);
        // Commas plus one is the number of fields, which must equal kValuesPerRecord.
        QCOMPARE(example.count(u',') + 1, mixyourown::mixturefile::kValuesPerRecord);

        // And it is the very line the program writes for that mixture.
        const QString written = QString::fromUtf8(mixyourown::mixturefile::encode({row}));
        // Encoding the decoded row must end with the header's "@" line followed by the example
        // itself, so the page's line is exactly what the program writes.
        QVERIFY2(written.endsWith(u"@\r\n" + example + u"\r\n"), qPrintable(written.section(u'@', 1)));
    }

    void everySettingIsDescribed()
    {
        HelpWindow *window = openAt(HelpCommand::Contents);
        QVERIFY(window);
        const QString html = pageHtml(*window, QStringLiteral("files.html"));
        const QList<QStringList> rows = tableRows(elementText(html, QStringLiteral("table"), QStringLiteral("settings-keys")));
        QVERIFY(!rows.isEmpty());
        // A row matches when its first cell is the section in brackets and its second cell, split
        // on commas and white space, lists the key. So one row can describe several keys.
        const auto described = [&](const QString &section, const QString &key) {
            return std::any_of(rows.cbegin(), rows.cend(), [&](const QStringList &cells) {
                return cells.size() >= 2 && cells[0] == u'[' + section + u']'
                       && cells[1].split(QRegularExpression(QStringLiteral("[,\\s]+"))).contains(key);
            });
        };
        // All the fixed keys, plus the window position and size keys, which are not among them.
        QList<const settings::Key *> keys(settings::FixedKeys.cbegin(), settings::FixedKeys.cend());
        for (const settings::Key *key : {&settings::WindowLeft, &settings::WindowTop, &settings::WindowWidth,
                                         &settings::WindowHeight, &settings::WindowMaximized})
            keys << key;
        for (const settings::Key *key : std::as_const(keys))
            QVERIFY2(described(key->section, key->key), qPrintable(key->section + u'/' + key->key));
        // Generated keys are checked through one example each: recent file 0 and column 1 of a
        // print list.
        QVERIFY(described(settings::recentFile(0).section, settings::recentFile(0).key));
        QVERIFY(described(settings::printColumn(QStringLiteral("lsvJS"), 1).section,
                          settings::printColumn(QStringLiteral("lsvJS"), 1).key));
    }

    void updateInformationIsDescribedWithAnExampleTheProgramReads()
    {
        HelpWindow *window = openAt(HelpCommand::Contents);
        QVERIFY(window);
        const QString html = pageHtml(*window, QStringLiteral("tools.html"));
        // section with index 1 gives everything after the first updateinfo anchor.
        const QString section = html.section(QStringLiteral("name=\"updateinfo\""), 1);
        QVERIFY(!section.isEmpty());

        // The addresses the page names for its example server are the ones the program uses.
        const auto addresses = shell::tools::updateAddresses(QStringLiteral("https://updates.example.com"));
        QVERIFY(addresses);
        // The addresses are derived from a sample base, and the page must show both of them inside
        // <code>.
        QVERIFY(section.contains(u"<code>" + addresses->information.toString() + u"</code>"));
        QVERIFY(section.contains(u"<code>" + addresses->installer.toString() + u"</code>"));

        // The page's example file, with its comment line, gives the version it shows.
        static const QRegularExpression pre(QStringLiteral("<pre>(.*?)</pre>"), QRegularExpression::DotMatchesEverythingOption);
        // Only the first <pre> after the anchor is taken. It is wrapped in <pre> again so that
        // plain keeps its line breaks.
        const QString example = plain(u"<pre>" + pre.match(section).captured(1) + u"</pre>");
        QVERIFY(example.startsWith(u'#'));
        // The parser must accept the example, including its leading # comment line.
        const auto version = shell::tools::parseUpdateInformation(example.toUtf8());
        QVERIFY(version);
        QCOMPARE(version->text(), QStringLiteral("2.2.0"));

        // What Yes does: the program closes after offering to save, as the question says.
        const QString check = plain(html.section(QStringLiteral("name=\"update\""), 1).section(QStringLiteral("<h2"), 0, 0));
        QVERIFY2(check.contains(u"then closes Slabrook, first offering to save"), qPrintable(check));
    }

    void indexFindsKeywords()
    {
        HelpWindow *window = openAt(HelpCommand::Index);
        QVERIFY(window);
        QHelpIndexModel *index = window->engine().indexModel();
        // The index model fills in the background, so the test polls for a known keyword.
        QTRY_VERIFY(index->stringList().contains(u"bag yield"));
        QVERIFY(index->stringList().contains(u"trucks"));
        QCOMPARE(window->browser().source(), helpContentsUrl());

        // Typing a word and Enter opens its page.
        auto *filter = window->findChild<QLineEdit *>(QStringLiteral("txtIndexFilter"));
        QVERIFY(filter);
        // Typed text and Enter open the page of the index entry the text leads to.
        QTest::keyClicks(filter, QStringLiteral("truck"));
        QTest::keyClick(filter, Qt::Key_Return);
        QCOMPARE(pageOf(window->browser().source()), QStringLiteral("totals.html"));

        filter->clear();
        QTest::keyClicks(filter, QStringLiteral("metric"));
        QTest::keyClick(filter, Qt::Key_Return);
        QCOMPARE(pageOf(window->browser().source()), QStringLiteral("units.html"));
    }

    void searchFindsPagesWithTheText()
    {
        HelpWindow *window = openAt(HelpCommand::Contents);
        QVERIFY(window);
        // The spy is set up before the search starts, so the finished signal cannot be missed.
        QSignalSpy finished(window, &HelpWindow::searchFinished);
        // The Search command reuses the open window, switches to the Search tab and puts the text
        // into the query field.
        QCOMPARE(openAt(HelpCommand::Search, 0, QStringLiteral("gnome-calculator")), window);
        QCOMPARE(window->currentTab(), int(HelpWindow::SearchTab));
        QCOMPARE(window->engine().searchEngine()->queryWidget()->searchInput(), QStringLiteral("gnome-calculator"));
        // Indexing and searching can take a long time, so the wait is up to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
        // The first 20 results are enough to find the page.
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
        // helpSearchQuery wraps in quotes any word whose punctuation the search syntax would read
        // as an operator. Plain words and a trailing * stay as they are, and a quoted phrase stays
        // whole. An unclosed quote is closed, runs of spaces shrink to one, and all-blank text
        // gives an empty query.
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
        // This topic is an anchor inside tools.html, so only the file name is compared.
        QTest::newRow("calculator, an anchor on a page") << int(CalculatorTopic) << "tools.html";
        QTest::newRow("troubleshooting") << int(TroubleshootingTopic) << "troubleshooting.html";
        // A context number with no topic opens index.html, the contents page.
        QTest::newRow("unknown number: the contents") << 4242 << "index.html";
    }

    void topicByContextNumber()
    {
        QFETCH(int, context);
        QFETCH(QString, page);
        HelpWindow *window = openAt(HelpCommand::Topic, context);
        QVERIFY(window);
        QCOMPARE(pageOf(window->browser().source()), page);
        // The page shown is not blank.
        QVERIFY(!window->browser().toPlainText().trimmed().isEmpty());
    }

    void closeAllClosesEveryHelpWindow()
    {
        QPointer<HelpWindow> first = openAt(HelpCommand::Contents);
        // A second window under another name, on the same collection: each name gets its own
        // window.
        QPointer<HelpWindow> other =
            HtmlHelp::show(nullptr, programHelpCollection(), QStringLiteral("Other"), 0, HelpCommand::Contents, {});
        QVERIFY(first && other && first != other);
        QCOMPARE(HtmlHelp::windows().size(), 2);
        // CloseAll returns no window.
        QVERIFY(!HtmlHelp::show(nullptr, QString(), QString(), 0, HelpCommand::CloseAll, QString()));
        // Deletion happens later, so the test waits for both QPointers to clear.
        QTRY_VERIFY(first.isNull() && other.isNull());
    }

    void openHelpDoesNotKeepTheProgramRunning()
    {
        // The program ends when its main window closes, even with help still open.
        QWidget mainWindow;
        mainWindow.show();
        QVERIFY(openAt(HelpCommand::Contents));
        // The main window closes on the first pass of the event loop. exec returns 0 only if the
        // program then quits on its own with help still open. Otherwise the timer ends the loop
        // with 1 after 10 seconds.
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
        // A collection path that does not exist gives no window and exactly one warning.
        QVERIFY(!showHelpWindow(nullptr, prompts, 0, HelpCommand::Contents, {}, empty.filePath(QStringLiteral("none.qhc"))));
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].icon, platform::Prompts::Icon::Warning);
        QVERIFY(HtmlHelp::windows().isEmpty());
    }

    void everyTopicAndLinkLeadsToAPage()
    {
        HelpWindow *window = openAt(HelpCommand::Contents);
        QVERIFY(window);
        QHelpEngine &engine = window->engine();
        // Each context number must lead to a file with content.
        for (int context : {GettingStartedTopic, SectionEntryTopic, JobListTopic, JobTotalsTopic, CalculationsTopic,
                            FilesTopic, CommandsTopic, MixYourOwnTopic, PrintingTopic, SettingsTopic, CalculatorTopic,
                            UpdateTopic, TroubleshootingTopic})
            QVERIFY2(!engine.fileData(helpTopicUrl(context)).isEmpty(), qPrintable(QString::number(context)));

        // Every HTML file in the help namespace, at least twelve of them.
        const QList<QUrl> pages = engine.files(QString::fromUtf16(HelpNamespace), QString(), QStringLiteral("html"));
        QVERIFY(pages.size() >= 12);
        static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
        for (const QUrl &page : pages) {
            const QString html = QString::fromUtf8(engine.fileData(page));
            for (const auto &match : href.globalMatch(html)) {
                // Links are resolved against their page so relative ones work. Only qthelp links
                // are checked, because other schemes point outside the collection.
                const QUrl target = page.resolved(QUrl(match.captured(1)));
                if (target.scheme() != u"qthelp")
                    continue;
                QUrl file = target;
                // The fragment is dropped because fileData looks up files, not anchors.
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
        // Nothing is installed yet, so the result is an empty path.
        QVERIFY(preparedHelpCollection(collection, cache.path()).isEmpty()); // nothing installed

        const QString built = installedHelpCollection(QCoreApplication::applicationDirPath());
        QVERIFY(QFile::copy(built, collection));
        // The .qch file sits beside the .qhc under the same base name; chopped(4) removes ".qhc".
        QVERIFY(QFile::copy(QString(built.chopped(4) + u".qch"), installed.filePath(QStringLiteral("slabrook.qch"))));
        // The installed file is made read-only to show that the cached copy is writable anyway.
        QFile::setPermissions(collection, QFileDevice::ReadOwner); // an installation the user cannot write

        const QString prepared = preparedHelpCollection(collection, cache.path());
        QCOMPARE(prepared, cache.filePath(QStringLiteral("slabrook.qhc")));
        QVERIFY(QFileInfo(prepared).isWritable());
        QVERIFY(QFile::exists(cache.filePath(QStringLiteral("slabrook.qch"))));
        {
            // The engine is scoped so it closes the copy before the collection is prepared again.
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
        // The docs file's modification time is set a day ahead, so it counts as changed and the
        // next call refreshes the copy.
        QVERIFY(docs.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime));
        docs.close();
        QCOMPARE(preparedHelpCollection(collection, cache.path()), prepared);
        QVERIFY(!marker.exists());
    }
};

// QTEST_MAIN builds a QApplication, which the help windows need.
QTEST_MAIN(HelpWindowTest)
#include "tst_helpwindow.moc"
