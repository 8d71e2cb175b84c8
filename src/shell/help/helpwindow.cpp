// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "helpwindow.h"

#include "helptopics.h"

#include <QAction>
#include <QHelpContentModel>
#include <QScrollBar>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace shell::help {

namespace {

// Kept in the user's copy of the collection: whether help has been opened before.
const QString GettingStartedShownKey = QStringLiteral("Slabrook/GettingStartedShown");

} // namespace

// External links such as web pages are handed to the desktop by setOpenExternalLinks rather than
// loaded in this browser.
HelpBrowser::HelpBrowser(QHelpEngine &engine, QWidget *parent) : QTextBrowser(parent), m_engine(engine)
{
    setObjectName(QStringLiteral("helpBrowser"));
    setOpenExternalLinks(true);
}

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    // qthelp URLs are read out of the collection by the engine's fileData; any other scheme falls
    // back to QTextBrowser's own loading.
    if (name.scheme() == u"qthelp")
        return m_engine.fileData(name);
    return QTextBrowser::loadResource(type, name);
}

HelpWindow::HelpWindow(const QString &collectionFile, QWidget *parent) : QMainWindow(parent)
{
    // "TVOMain" names the window for the commands that find it; people read the title.
    setObjectName(QStringLiteral("TVOMain"));
    setWindowTitle(tr("Slabrook Help"));
    // The window deletes itself when closed. HtmlHelp holds it through a QPointer, which then
    // reads null, so the next request builds a new window.
    setAttribute(Qt::WA_DeleteOnClose);
    // Help has no owner window, yet must not keep the program running once the main window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(900, 620);

    m_engine = new QHelpEngine(collectionFile, this);
    // A collection that fails setupData, or that registers no documentation, leaves the window
    // unusable; HtmlHelp then deletes it rather than show an empty viewer.
    m_usable = m_engine->setupData() && !m_engine->registeredDocumentations().isEmpty();

    m_browser = new HelpBrowser(*m_engine, this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabsHelp"));

    // The content, index and search widgets come from the engine. Adding them to tabs and layouts
    // reparents them into this window.
    QHelpContentWidget *contents = m_engine->contentWidget();
    contents->setObjectName(QStringLiteral("helpContents"));
    m_tabs->addTab(contents, tr("&Contents"));

    auto *indexPage = new QWidget(m_tabs);
    m_indexFilter = new QLineEdit(indexPage);
    m_indexFilter->setObjectName(QStringLiteral("txtIndexFilter"));
    m_indexFilter->setPlaceholderText(tr("Type a word to find"));
    QHelpIndexWidget *index = m_engine->indexWidget();
    index->setObjectName(QStringLiteral("helpIndex"));
    auto *indexLayout = new QVBoxLayout(indexPage);
    indexLayout->setContentsMargins(0, 0, 0, 0);
    indexLayout->addWidget(m_indexFilter);
    indexLayout->addWidget(index);
    m_tabs->addTab(indexPage, tr("&Index"));

    QHelpSearchEngine *searchEngine = m_engine->searchEngine();
    auto *searchPage = new QWidget(m_tabs);
    auto *searchLayout = new QVBoxLayout(searchPage);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    searchLayout->addWidget(searchEngine->queryWidget());
    searchLayout->addWidget(searchEngine->resultWidget());
    searchEngine->queryWidget()->setObjectName(QStringLiteral("helpSearchQuery"));
    searchEngine->resultWidget()->setObjectName(QStringLiteral("helpSearchResults"));
    m_tabs->addTab(searchPage, tr("&Search"));

    m_splitter = new QSplitter(this);
    m_splitter->addWidget(m_tabs);
    m_splitter->addWidget(m_browser);
    // When the window grows, the page at index 1 takes three times the share of the tabs;
    // openContents later sets exact sizes.
    m_splitter->setStretchFactor(1, 3);
    setCentralWidget(m_splitter);

    // The whole tree open and every title whole, so every topic is one click away.
    connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, this, &HelpWindow::openContents);
    // A model already built has sent contentsCreated before the connection above was made, so the
    // tree is opened now as well.
    if (m_engine->contentModel()->rowCount() > 0)
        openContents();
    // Needs m_browser, whose history signals the Back and Forward actions follow, so it comes
    // after the browser is made.
    createNavigation();

    // One click opens a page, as a link does; Enter still does from the keyboard.
    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::showPage);
    // The click handler and linkActivated can both fire for one item; showPage ignores the repeat
    // of the current page.
    connect(contents, &QTreeView::clicked, this, [this](const QModelIndex &index) {
        if (const QHelpContentItem *item = m_engine->contentModel()->contentItemAt(index))
            showPage(item->url());
    });
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink &link, const QString &) { showPage(link.url); });
    // When several documents share one index entry, the first one is opened.
    connect(index, &QHelpIndexWidget::documentsActivated, this, [this](const QList<QHelpLink> &links, const QString &) {
        if (!links.isEmpty())
            showPage(links.constFirst().url);
    });
    // Each keystroke narrows the index list; Enter opens the item currently selected.
    connect(m_indexFilter, &QLineEdit::textChanged, index, [index](const QString &text) { index->filterIndices(text); });
    connect(m_indexFilter, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(searchEngine->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this, &HelpWindow::showPage);
    // The search is marked pending first, so that while the index is being built it waits and
    // indexingFinished runs it.
    connect(searchEngine->queryWidget(), &QHelpSearchQueryWidget::search, this, [this] {
        m_searchPending = true;
        runSearch();
    });
    connect(searchEngine, &QHelpSearchEngine::indexingStarted, this, [this] { m_indexing = true; });
    connect(searchEngine, &QHelpSearchEngine::indexingFinished, this, [this] {
        m_indexing = false;
        runSearch();
    });
    // The engine's hit count is passed on as this window's own searchFinished signal.
    connect(searchEngine, &QHelpSearchEngine::searchingFinished, this, &HelpWindow::searchFinished);

    if (m_usable) {
        m_indexing = true; // until the engine reports the index ready
        // The index is rebuilt each time a window is made. m_indexing is already set, so a search
        // asked for before indexingStarted arrives still waits.
        searchEngine->reindexDocumentation();
    }
}

void HelpWindow::createNavigation()
{
    auto *bar = addToolBar(tr("Navigation"));
    bar->setObjectName(QStringLiteral("tbNavigation"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    // Back starts disabled; backwardAvailable from the browser keeps it in step with the history,
    // and Forward works the same way.
    m_back = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("&Back"));
    m_back->setObjectName(QStringLiteral("actBack"));
    m_back->setShortcut(QKeySequence::Back);
    m_back->setEnabled(false);
    connect(m_back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);

    m_forward = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("&Forward"));
    m_forward->setObjectName(QStringLiteral("actForward"));
    m_forward->setShortcut(QKeySequence::Forward);
    m_forward->setEnabled(false);
    connect(m_forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);

    m_home = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("&Home"));
    m_home->setObjectName(QStringLiteral("actHome"));
    m_home->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    connect(m_home, &QAction::triggered, this, [this] { showPage(helpContentsUrl()); });
}

int HelpWindow::currentTab() const
{
    return m_tabs->currentIndex();
}

void HelpWindow::showContents()
{
    m_tabs->setCurrentIndex(ContentsTab);
    // The flag is stored in the collection itself, so getting started shows once per copy; a fresh
    // copy made after new pages starts without the flag. An unusable engine is never asked.
    if (m_usable && !m_engine->customValue(GettingStartedShownKey).toBool()) {
        m_engine->setCustomValue(GettingStartedShownKey, true);
        showPage(helpTopicUrl(GettingStartedTopic));
        return;
    }
    showPage(helpContentsUrl());
}

void HelpWindow::showIndex()
{
    m_tabs->setCurrentIndex(IndexTab);
    m_indexFilter->setFocus();
    // The contents page fills the page area only when nothing is shown yet; a page already open
    // stays.
    if (m_browser->source().isEmpty())
        showPage(helpContentsUrl());
}

void HelpWindow::search(const QString &text)
{
    m_tabs->setCurrentIndex(SearchTab);
    // The query field holds the text, and runSearch reads it from there when the search finally
    // runs.
    m_engine->searchEngine()->queryWidget()->setSearchInput(text);
    if (m_browser->source().isEmpty())
        showPage(helpContentsUrl());
    // A blank or all-space text only fills the query field and starts no search.
    if (!text.trimmed().isEmpty()) {
        m_searchPending = true;
        runSearch();
    }
}

void HelpWindow::showPage(const QUrl &url)
{
    // A click that also activates is one visit, not two steps of Back.
    if (url.isValid() && url != m_browser->source())
        m_browser->setSource(url);
}

void HelpWindow::openContents()
{
    QTreeView *contents = m_engine->contentWidget();
    contents->expandAll();
    contents->resizeColumnToContents(0);
    // The first column's width, plus the tree's two frame widths, the scroll bar's width, the tab
    // widget's two frame widths and 8 pixels of slack. For example: column 300, frame 1, scroll
    // bar 15, frame metric 2 gives 300+2+15+4+8 = 329.
    const int wanted = contents->columnWidth(0) + 2 * contents->frameWidth()
                       + contents->verticalScrollBar()->sizeHint().width() + m_tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) * 2 + 8;
    const QList<int> sizes = m_splitter->sizes();
    // Before the window is laid out, the splitter's sizes can sum to 0, so the window's width is
    // the floor. With total 900 and wanted 329, the split is 329 and 571; with wanted 600, it is
    // 450 and 450.
    const int total = std::max(sizes.value(0) + sizes.value(1), width());
    // The page keeps at least half the window.
    const int left = std::min(wanted, total / 2);
    m_splitter->setSizes({left, total - left});
}

void HelpWindow::runSearch()
{
    // Runs only when a search was asked for and no indexing is under way. The flag is cleared
    // before searching, so a later indexingFinished does not repeat the search.
    if (!m_searchPending || m_indexing)
        return;
    m_searchPending = false;
    QHelpSearchEngine *searchEngine = m_engine->searchEngine();
    searchEngine->search(helpSearchQuery(searchEngine->queryWidget()->searchInput()));
}

} // namespace shell::help
