// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printoptionsdialog.h"

#include "platformwidgets/inputalert.h"
#include "printoptions.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace printing {

namespace {

// Marked for translation under the dialog's own context, so that tr() in confirm finds its
// translation.
const char *const NoColumnMessage = QT_TRANSLATE_NOOP("printing::PrintOptionsDialog", "Must have at least one column selected");

QLabel *label(int index, const QString &text, QWidget *parent)
{
    // The heading labels are told apart by their object names lbl(0), lbl(1) and lbl(2).
    auto *l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("lbl(%1)").arg(index));
    return l;
}

// A column without a heading is one the list does not show as it stands (a metric job has no
// second volume): nothing to choose. Its switch keeps its number and its value, so that a
// switch means the same column whatever the list shows.
bool offersColumn(const QAbstractItemModel &list, int column)
{
    return !list.headerData(column - 1, Qt::Horizontal, Qt::DisplayRole).toString().isEmpty();
}

// Each list entry keeps its model column number, from 1; entries skip the columns without a
// heading, so a row of the list widget is not its column.
constexpr int ColumnRole = Qt::UserRole;

} // namespace

PrintOptionsDialog::PrintOptionsDialog(PrintOptions &options, const settings::SettingsStore &store, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_options(options), m_store(store)
{
    setObjectName(QStringLiteral("frmPSO"));
    setWindowTitle(tr("Print Options"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    setFont(tahoma);

    m_grid = new QCheckBox(tr("Print grid Lines"), this);
    m_grid->setObjectName(QStringLiteral("chkGrid"));
    m_working = new QCheckBox(tr("Show how each figure was found"), this);
    m_working->setObjectName(QStringLiteral("chkWorking"));
    m_working->setToolTip(tr("Prints under each row of the estimate its inputs, volume, waste and bag count"));
    m_working->setVisible(false); // only the estimate report has working lines

    auto *sizes = new QVBoxLayout;
    for (int size = PrintOptions::MinimumSize; size <= PrintOptions::MaximumSize; ++size) {
        auto *option = new QRadioButton(QString::number(size), this);
        option->setObjectName(QStringLiteral("optSize(%1)").arg(size));
        sizes->addWidget(option);
        m_sizes << option;
    }

    m_columns = new QListWidget(this);
    m_columns->setObjectName(QStringLiteral("lstColumns"));
    m_columns->setSortingEnabled(false);
    // The filter on the viewport lets a click anywhere in the list, even where there is no item,
    // hide the alert; itemChanged covers any change of a tick.
    m_columns->viewport()->installEventFilter(this);
    connect(m_columns, &QListWidget::itemChanged, this, &PrintOptionsDialog::hideAlert);

    m_alert = new platform::InputAlert(m_columns, this);
    m_alert->setObjectName(QStringLiteral("ErrInput1"));
    m_alert->setIconImage(QStringLiteral("UpArrow"));
    m_alert->setIconImageFlashed(QStringLiteral("IvRightArrow"));
    m_alert->setFlashes(4, 200);

    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(ok, &QPushButton::clicked, this, &PrintOptionsDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QGridLayout(this);
    layout->addWidget(label(0, tr("Grid lines"), this), 0, 0);
    auto *switches = new QVBoxLayout;
    switches->addWidget(m_grid);
    switches->addWidget(m_working);
    layout->addLayout(switches, 1, 0);
    layout->addWidget(label(1, tr("Font Size"), this), 2, 0);
    layout->addLayout(sizes, 3, 0);
    layout->addWidget(label(2, tr("Print Columns"), this), 0, 1);
    layout->addWidget(m_columns, 1, 1, 3, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons, 4, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Load: the program-wide values as they stand.
    if (m_options.size < PrintOptions::MinimumSize || m_options.size > PrintOptions::MaximumSize)
        m_options.size = PrintOptions::DefaultSize;
    // m_sizes holds sizes 5 to 10 in order, so size 8 selects index 3; the range check above keeps
    // the index within the six buttons.
    m_sizes.at(m_options.size - PrintOptions::MinimumSize)->setChecked(true);
    m_grid->setChecked(m_options.grid != 0);
    m_working->setChecked(m_options.showWorking());
}

void PrintOptionsDialog::addColumnNames(const QAbstractItemModel &list, const QString &listName)
{
    m_listName = listName;
    // The working switch is offered only for the estimate's list; confirm leaves the stored
    // working value alone when it is hidden.
    m_working->setVisible(listName == u"lsvJS");
    // Blocks itemChanged while the entries are built and ticked, so that building them does not
    // call hideAlert.
    const QSignalBlocker blocker(m_columns);
    m_columnCount = list.columnCount();
    for (int c = 1; c <= m_columnCount; ++c) {
        if (!offersColumn(list, c))
            continue;
        auto *item = new QListWidgetItem(list.headerData(c - 1, Qt::Horizontal, Qt::DisplayRole).toString(), m_columns);
        item->setData(ColumnRole, c);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(isColumnSwitchedOn(m_store, listName, c) ? Qt::Checked : Qt::Unchecked);
    }
}

void PrintOptionsDialog::confirm()
{
    // Columns not offered keep their switches.
    QList<bool> ticked;
    // Starts from the stored switch of every column, so that a column left out of the list keeps
    // what it had; e.g. with 4 columns and column 3 not offered, ticked[2] stays as read.
    for (int c = 1; c <= m_columnCount; ++c)
        ticked << isColumnSwitchedOn(m_store, m_listName, c);
    bool anyTicked = false;
    for (int i = 0; i < m_columns->count(); ++i) {
        const QListWidgetItem *item = m_columns->item(i);
        const bool on = item->checkState() == Qt::Checked;
        // The stored column number, from 1, picks the entry; anyTicked counts only offered
        // columns, so a switched-on column that is not offered does not satisfy the check.
        ticked[item->data(ColumnRole).toInt() - 1] = on;
        anyTicked = anyTicked || on;
    }
    if (!anyTicked) {
        m_alert->setVisible(true);
        m_alert->showMessage(tr(NoColumnMessage));
        return;
    }
    hideAlert();

    // The radio buttons share a parent and so exclude each other; the checked one at index i gives
    // size 5 + i.
    for (int i = 0; i < m_sizes.size(); ++i)
        if (m_sizes.at(i)->isChecked())
            m_options.size = PrintOptions::MinimumSize + i;
    m_options.grid = m_grid->isChecked() ? 1 : 0;
    if (m_working->isVisible())
        m_options.working = m_working->isChecked() ? 1 : 0;
    // Column switches are written before the options, and both go to the same store.
    saveColumnSwitches(m_store, m_listName, ticked);
    m_options.save(m_store);
    accept();
}

void PrintOptionsDialog::hideAlert()
{
    m_alert->setVisible(false);
    m_alert->clear();
}

bool PrintOptionsDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Only mouse presses on the list's viewport hide the alert; the event still goes on to the
    // list.
    if (watched == m_columns->viewport() && event->type() == QEvent::MouseButtonPress)
        hideAlert();
    return QDialog::eventFilter(watched, event);
}

void showPrintOptions(const QAbstractItemModel &list, const QString &listName, QWidget *owner, PrintOptions &options,
                      const settings::SettingsStore &store)
{
    // The dialog lives on the stack: its columns must be added before exec, which blocks until OK
    // or Cancel closes it.
    PrintOptionsDialog dialog(options, store, owner);
    dialog.addColumnNames(list, listName);
    dialog.exec();
}

} // namespace printing
