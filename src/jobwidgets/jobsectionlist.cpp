// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobsectionlist.h"

#include "estimator/jobunits.h"
#include "jobdocument/jobdocument.h"
#include "platform/prompts.h"
#include "platformwidgets/fittingheaderview.h"
#include "platformwidgets/themedicon.h"
#include "sectionentrypanel.h"

#include <QAction>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace jobwidgets {

using namespace estimator;

namespace {

// The view forwards the right-button release that opens the "Quantity" pop-up menu.
class JobListView final : public QTreeView
{
public:
    // Set by the list after construction; it may be empty, in which case right releases do nothing
    // extra.
    std::function<void(QPoint)> onRightRelease;
    using QTreeView::QTreeView;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The view's own release handling runs first. The global point is then passed on so the
        // menu opens under the pointer.
        QTreeView::mouseReleaseEvent(event);
        if (event->button() == Qt::RightButton && onRightRelease)
            onRightRelease(event->globalPosition().toPoint());
    }
};

} // namespace

JobSectionList::JobSectionList(jobdocument::JobDocument &document, SectionEntryPanel &panel,
                               const JobListActions &actions, platform::Prompts &prompts, QWidget *parent)
    : QWidget(parent), m_document(document), m_panel(panel), m_actions(actions), m_prompts(prompts)
{
    setObjectName(QStringLiteral("JobSectionList"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    // The derived pointer is kept to install onRightRelease below; the rest of the class needs
    // only the QTreeView.
    auto *view = new JobListView(this);
    m_view = view;
    m_view->setObjectName(QStringLiteral("lsvJS"));
    m_view->setAccessibleName(tr("Job sections"));
    m_view->setRootIsDecorated(false);
    m_view->setUniformRowHeights(true);
    m_view->setAllColumnsShowFocus(true);
    // Several rows may be selected: Copy, Remove and the moves take them all.
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Every column in view and every heading whole, in any language and at any size.
    auto *header = new platform::FittingHeaderView(m_view);
    m_view->setHeader(header);
    // The view shows the document's model directly, so every edit, undo or redo of the job shows
    // in the list at once.
    m_view->setModel(&m_document.model());
    // Figures are right-aligned in 18 characters; clipping their leading spaces rather than
    // eliding keeps the number itself in view in a narrow column.
    m_view->setTextElideMode(Qt::ElideNone);
    header->setProportions(QList<int>(DefaultJobColumnWidths.cbegin(), DefaultJobColumnWidths.cend()));
    // A metric job has one volume column: the others keep their numbers.
    const auto showColumnsOfUnits = [this, header] {
        // Which columns are shown depends only on the unit system, and the lambda runs again
        // whenever the job's units change.
        for (int column = 0; column < JobColumnCount; ++column)
            header->setColumnShown(column, showsColumn(m_document.units().system, column));
    };
    showColumnsOfUnits();
    connect(&m_document, &jobdocument::JobDocument::unitsChanged, this, showColumnsOfUnits);
    layout->addWidget(m_view, 1);

    auto *arrows = new QVBoxLayout;
    m_up = new QPushButton(platform::themedIcon("go-up", QStyle::SP_ArrowUp), QString(), this);
    m_up->setObjectName(QStringLiteral("cmdMU"));
    m_up->setToolTip(tr("Move selected row up"));
    m_down = new QPushButton(platform::themedIcon("go-down", QStyle::SP_ArrowDown), QString(), this);
    m_down->setObjectName(QStringLiteral("cmdMD"));
    m_down->setToolTip(tr("Move selected row down"));
    arrows->addStretch();
    arrows->addWidget(m_up);
    arrows->addWidget(m_down);
    arrows->addStretch();
    layout->addLayout(arrows);

    // The menu holds only the shared Edit Quantity action between two named separators. Its
    // enabling therefore follows the selection rule set below.
    m_quantityMenu = new QMenu(tr("Quantity"), this);
    m_quantityMenu->setObjectName(QStringLiteral("Quantity"));
    m_quantityMenu->addSeparator()->setObjectName(QStringLiteral("mnuQs"));
    m_quantityMenu->addAction(m_actions.editQuantity);
    m_quantityMenu->addSeparator()->setObjectName(QStringLiteral("mnuQz"));

    connect(m_up, &QPushButton::clicked, this, &JobSectionList::moveSectionUp);
    connect(m_down, &QPushButton::clicked, this, &JobSectionList::moveSectionDown);
    // clicked fires only on a row, so the row commands come on once the user has picked one.
    connect(m_view, &QTreeView::clicked, this, [this] {
        if (m_document.rowCount() > 0)
            setRowCommandsEnabled(true);
    });
    connect(m_view, &QTreeView::doubleClicked, this, &JobSectionList::loadSectionIntoPanel);
    // The menu needs at least one selected row. Its single entry is itself disabled unless exactly
    // one row is selected.
    view->onRightRelease = [this](QPoint at) {
        if (m_document.rowCount() > 0 && selectedRow() >= 0)
            m_quantityMenu->popup(at);
    };

    // A quantity belongs to one row: its command waits for a single row.
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { m_actions.editQuantity->setEnabled(selectedRows().size() == 1); });
    // Nothing is selected yet, so the quantity command starts off.
    m_actions.editQuantity->setEnabled(false);

    // An undo or redo can fill or empty the list as much as an edit can.
    const QAbstractItemModel *rows = &m_document.model();
    // Remove All, Print and the like-Print commands follow the row count whichever way it changed.
    connect(rows, &QAbstractItemModel::rowsInserted, this, &JobSectionList::updateListCommands);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, &JobSectionList::updateListCommands);
    connect(rows, &QAbstractItemModel::modelReset, this, &JobSectionList::updateListCommands);

    setRowCommandsEnabled(false);
    updateListCommands();
}

QList<int> JobSectionList::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : m_view->selectionModel()->selectedRows())
        rows.append(index.row());
    // The selection model lists rows in the order they were picked; sorting gives list order,
    // which the moves and copies rely on.
    std::sort(rows.begin(), rows.end());
    return rows;
}

int JobSectionList::selectedRow() const
{
    const QList<int> rows = selectedRows();
    return rows.isEmpty() ? -1 : rows.first();
}

int JobSectionList::singleSelectedRow() const
{
    const QList<int> rows = selectedRows();
    return rows.size() == 1 ? rows.first() : -1;
}

void JobSectionList::selectRows(const QList<int> &rows)
{
    QItemSelection selection;
    for (int row : rows) {
        const QModelIndex index = m_document.model().index(row, 0);
        selection.select(index, index);
    }
    QItemSelectionModel *model = m_view->selectionModel();
    // Rows extends each column-0 index across the whole row. ClearAndSelect drops any earlier
    // selection.
    model->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (!rows.isEmpty())
        model->setCurrentIndex(m_document.model().index(rows.first(), 0), QItemSelectionModel::NoUpdate);
}

void JobSectionList::setRowCommandsEnabled(bool enabled)
{
    for (QAction *action : {m_actions.remove, m_actions.moveUp, m_actions.moveDown})
        action->setEnabled(enabled);
    m_up->setEnabled(enabled);
    m_down->setEnabled(enabled);
}

void JobSectionList::updateListCommands()
{
    // List commands depend only on whether rows exist, never on the selection.
    const bool hasRows = m_document.rowCount() > 0;
    m_actions.removeAll->setEnabled(hasRows);
    m_actions.print->setEnabled(hasRows);
    for (QAction *action : std::as_const(m_actions.likePrint))
        action->setEnabled(hasRows);
}

void JobSectionList::addSection()
{
    // The action's state is checked too, so a call that arrives while Add is disabled does
    // nothing.
    if (!m_actions.add->isEnabled() || !m_panel.hasSection())
        return;
    m_document.addSection(rowFromPanel(m_panel.section()));
    m_view->clearSelection();
    updateListCommands();
}

void JobSectionList::removeSection()
{
    // When the document removes nothing, the selection and commands stay as they were. Otherwise
    // no row remains selected, so the row commands go off.
    if (!m_document.removeSections(selectedRows()))
        return;
    m_view->clearSelection();
    setRowCommandsEnabled(false);
    updateListCommands();
}

void JobSectionList::removeAllSections()
{
    // An empty list asks nothing. The prompt defaults to No, so only an explicit Yes clears the
    // list.
    if (m_document.rowCount() == 0)
        return;
    const auto answer = m_prompts.ask(this, tr("Remove all?"),
                                      tr("Please confirm you want to remove all from list?"),
                                      platform::Prompts::Buttons::YesNo, platform::Prompts::Answer::No,
                                      platform::Prompts::Icon::Warning);
    if (answer != platform::Prompts::Answer::Yes)
        return;
    m_document.removeAllSections();
    setRowCommandsEnabled(false);
    updateListCommands();
}

void JobSectionList::moveSelected(int offset)
{
    QList<int> rows = selectedRows();
    // If the document refuses the move, the selection is left alone.
    if (!m_document.moveSections(rows, offset))
        return;
    // The same rows stay selected at their new places. For example, rows 2 and 3 moved up become 1
    // and 2.
    for (int &row : rows)
        row += offset;
    selectRows(rows);
}

void JobSectionList::moveSectionUp()
{
    moveSelected(-1);
}

void JobSectionList::moveSectionDown()
{
    moveSelected(+1);
}

void JobSectionList::editSectionQuantity()
{
    const int index = singleSelectedRow();
    if (index < 0)
        return;
    const JobSectionRow row = m_document.model().row(index);
    const QString prompt = tr("Edit Quantity of:\n%1\n%2").arg(row.description(), rowDimensions(row));
    const auto answer = m_prompts.inputText(this, tr("Edit Quantity"), prompt, row.quantity());
    // A cancelled prompt is passed on as empty text. Whatever the document reports as Failed is
    // answered with a beep.
    if (m_document.editQuantity(index, answer.value_or(QString())) == QuantityEdit::Failed)
        m_prompts.beep(); // the row keeps its quantity
}

QList<JobSectionRow> JobSectionList::rowsToCopy() const
{
    const QList<int> selected = selectedRows();
    // With no selection, Copy takes the whole job.
    if (selected.isEmpty())
        return m_document.rows();
    QList<JobSectionRow> rows;
    for (int row : selected)
        rows.append(m_document.model().row(row));
    return rows;
}

void JobSectionList::loadSectionIntoPanel()
{
    const int index = singleSelectedRow();
    // Loading needs exactly one selected row; a multiple selection or an empty list does nothing.
    if (m_document.rowCount() == 0 || index < 0)
        return;
    JobSectionRow row = m_document.model().row(index);
    const PanelSection section = panelFromRow(row);
    m_document.setWaste(index, row.waste()); // an empty waste percent became "5"
    m_panel.loadSection(section);
}

} // namespace jobwidgets
