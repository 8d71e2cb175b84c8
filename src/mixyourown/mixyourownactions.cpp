// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mixyourownactions.h"

#include <QCoreApplication>
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace mixyourown {

namespace {

// The menus' texts, translated in one context.
struct Texts
{
    // Supplies only a tr() in the MixYourOwnActions context, so these free functions translate
    // with the same context as the struct.
    Q_DECLARE_TR_FUNCTIONS(mixyourown::MixYourOwnActions)
};

QString arrayItemName(const char16_t *arrayName, int index)
{
    // For example "mnuFiles" and 2 give "mnuFiles(2)".
    return QString::fromUtf16(arrayName) + u'(' + QString::number(index) + u')';
}

// The default empty key sequence leaves the action with no shortcut.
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
    // Separators take an index of the array too, so the numbering of the named items keeps its
    // gaps.
    menu->addSeparator()->setObjectName(arrayItemName(arrayName, index));
}

} // namespace

MixYourOwnActions createMixYourOwnActions(QMenuBar &bar)
{
    MixYourOwnActions a;

    // Menus added to the bar are owned by it, as are the actions added to them.
    a.fileMenu = bar.addMenu(Texts::tr("&File"));
    a.fileMenu->setObjectName(QStringLiteral("mnuFile"));
    QMenu *file = a.fileMenu;
    a.newList = addAction(file, u"mnuFiles", 0, Texts::tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_N));
    a.open = addAction(file, u"mnuFiles", 1, Texts::tr("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O));
    a.save = addAction(file, u"mnuFiles", 2, Texts::tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    a.saveAs = addAction(file, u"mnuFiles", 3, Texts::tr("Save &As..."));
    addSeparator(file, u"mnuFiles", 4);
    a.print = addAction(file, u"mnuFiles", 5, Texts::tr("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P));
    // The preview and the PDF file follow Print.
    a.printPreview = file->addAction(Texts::tr("Print Pre&view..."));
    a.printPreview->setObjectName(QStringLiteral("mnuPrintPreview"));
    a.exportPdf = file->addAction(Texts::tr("E&xport PDF..."));
    a.exportPdf->setObjectName(QStringLiteral("mnuExportPdf"));
    a.printOptions = addAction(file, u"mnuFiles", 6, Texts::tr("Print Options"));
    a.printerSetup = addAction(file, u"mnuFiles", 7, Texts::tr("Printer &Setup"));

    a.editMenu = bar.addMenu(Texts::tr("&Edit"));
    a.editMenu->setObjectName(QStringLiteral("mnuEdit"));
    QMenu *edit = a.editMenu;
    // The Edit menu opens with a separator, which holds index 0 of its array.
    addSeparator(edit, u"mnuEdits", 0);
    a.addNew = addAction(edit, u"mnuEdits", 1, Texts::tr("&Add New Mixture"), QKeySequence(Qt::CTRL | Qt::Key_A));
    a.addSimilar = addAction(edit, u"mnuEdits", 2, Texts::tr("Add Si&milar Mixture"),
                             QKeySequence(Qt::CTRL | Qt::Key_M));
    a.edit = addAction(edit, u"mnuEdits", 3, Texts::tr("&Edit Ratio Mixture"), QKeySequence(Qt::CTRL | Qt::Key_E));
    addSeparator(edit, u"mnuEdits", 4);
    a.deleteItem = addAction(edit, u"mnuEdits", 5, Texts::tr("&Delete Item"));
    addSeparator(edit, u"mnuEdits", 6);

    a.optionsMenu = bar.addMenu(Texts::tr("&Options"));
    a.optionsMenu->setObjectName(QStringLiteral("mnuOptions"));
    // Parented to the Options menu so it is deleted with it; being exclusive, checking one range
    // unchecks the others, and none starts checked.
    auto *group = new QActionGroup(a.optionsMenu);
    group->setExclusive(true);
    for (int i = 0; i < kRangeCount; ++i) {
        // Captions come from the kYardRanges table, one action per entry, in its order.
        QAction *range = addAction(a.optionsMenu, u"mnuRanges", i, QString::fromUtf16(kYardRanges[std::size_t(i)].caption));
        range->setCheckable(true);
        group->addAction(range);
        a.yardRanges[std::size_t(i)] = range;
    }
    // Returned by value: only pointers are copied, and the objects stay owned by the bar.
    return a;
}

} // namespace mixyourown
