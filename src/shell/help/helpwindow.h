// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>
#include <QTextBrowser>

class QAction;
class QHelpEngine;
class QLineEdit;
class QSplitter;
class QTabWidget;

namespace shell::help {

// Shows pages of the help collection, fetched from the engine rather than the disk.
class HelpBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    HelpBrowser(QHelpEngine &engine, QWidget *parent);
    QVariant loadResource(int type, const QUrl &name) override;

private:
    QHelpEngine &m_engine;
};

// The help window "TVOMain": contents, index and search beside the page being read.
class HelpWindow : public QMainWindow
{
    Q_OBJECT

public:
    enum Tab { ContentsTab = 0, IndexTab = 1, SearchTab = 2 };

    // `collectionFile` is a Qt Help collection; isUsable() tells whether it opened.
    explicit HelpWindow(const QString &collectionFile, QWidget *parent = nullptr);

    bool isUsable() const { return m_usable; }
    QHelpEngine &engine() { return *m_engine; }
    QTextBrowser &browser() { return *m_browser; }
    int currentTab() const;

    // Back, Forward and Home (the contents page), on the window's toolbar.
    QAction *backAction() const { return m_back; }

    // The contents page; the very first time help opens, the getting-started page instead,
    // so a new user is one click from it.
    void showContents();
    void showIndex();
    // Shows the search tab with `text` in the query; a non-empty text is searched at once
    // (after the search index is built, the first time).
    void search(const QString &text);
    void showPage(const QUrl &url);

Q_SIGNALS:
    void searchFinished(int hits);

private:
    void runSearch();
    void createNavigation();
    void openContents();

    QHelpEngine *m_engine = nullptr;
    HelpBrowser *m_browser = nullptr;
    QTabWidget *m_tabs = nullptr;
    QSplitter *m_splitter = nullptr;
    QLineEdit *m_indexFilter = nullptr;
    QAction *m_back = nullptr;
    QAction *m_forward = nullptr;
    QAction *m_home = nullptr;
    bool m_usable = false;
    bool m_indexing = false;
    bool m_searchPending = false;
};

} // namespace shell::help
