// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mixyourownactions.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace mixyourown {

namespace {

QString arrayItemName(const char16_t *arrayName, int index)
{
    return QString::fromUtf16(arrayName) + u'(' + QString::number(index) + u')';
}

QAction *addAction(QMenu *menu, const char16_t *arrayName, int index, const QString &caption,
                   const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(arrayItemName(arrayName, index));
    action->setShortcut(shortcut);
    return action;
}

void addSeparator(QMenu *menu, const char16_t *arrayName, int index)
{
    menu->addSeparator()->setObjectName(arrayItemName(arrayName, index));
}

} // namespace

MixYourOwnActions createMixYourOwnActions(QMenuBar &bar)
{
    MixYourOwnActions a;

    a.fileMenu = bar.addMenu(QStringLiteral("&File"));
    a.fileMenu->setObjectName(QStringLiteral("mnuFile"));
    QMenu *file = a.fileMenu;
    a.newList = addAction(file, u"mnuFiles", 0, QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N));
    a.open = addAction(file, u"mnuFiles", 1, QStringLiteral("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O));
    a.save = addAction(file, u"mnuFiles", 2, QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    a.saveAs = addAction(file, u"mnuFiles", 3, QStringLiteral("Save &As..."));
    addSeparator(file, u"mnuFiles", 4);
    a.print = addAction(file, u"mnuFiles", 5, QStringLiteral("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P));
    // The preview and the PDF file follow Print.
    a.printPreview = file->addAction(QStringLiteral("Print Pre&view..."));
    a.printPreview->setObjectName(QStringLiteral("mnuPrintPreview"));
    a.exportPdf = file->addAction(QStringLiteral("E&xport PDF..."));
    a.exportPdf->setObjectName(QStringLiteral("mnuExportPdf"));
    a.printOptions = addAction(file, u"mnuFiles", 6, QStringLiteral("Print Options"));
    a.printerSetup = addAction(file, u"mnuFiles", 7, QStringLiteral("Printer &Setup"));

    a.editMenu = bar.addMenu(QStringLiteral("&Edit"));
    a.editMenu->setObjectName(QStringLiteral("mnuEdit"));
    QMenu *edit = a.editMenu;
    addSeparator(edit, u"mnuEdits", 0);
    a.addNew = addAction(edit, u"mnuEdits", 1, QStringLiteral("&Add New Mixture"), QKeySequence(Qt::CTRL | Qt::Key_A));
    a.addSimilar = addAction(edit, u"mnuEdits", 2, QStringLiteral("Add Si&milar Mixture"),
                             QKeySequence(Qt::CTRL | Qt::Key_M));
    a.edit = addAction(edit, u"mnuEdits", 3, QStringLiteral("&Edit Ratio Mixture"), QKeySequence(Qt::CTRL | Qt::Key_E));
    addSeparator(edit, u"mnuEdits", 4);
    a.deleteItem = addAction(edit, u"mnuEdits", 5, QStringLiteral("&Delete Item"));
    addSeparator(edit, u"mnuEdits", 6);

    a.optionsMenu = bar.addMenu(QStringLiteral("&Options"));
    a.optionsMenu->setObjectName(QStringLiteral("mnuOptions"));
    auto *group = new QActionGroup(a.optionsMenu);
    group->setExclusive(true);
    for (int i = 0; i < kRangeCount; ++i) {
        QAction *range = addAction(a.optionsMenu, u"mnuRanges", i, QString::fromUtf16(kYardRanges[std::size_t(i)].caption));
        range->setCheckable(true);
        group->addAction(range);
        a.yardRanges[std::size_t(i)] = range;
    }
    return a;
}

} // namespace mixyourown
