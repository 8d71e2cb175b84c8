// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "estimator/jobsectionrow.h"

#include <QList>
#include <QWidget>

class QAction;
class QMenu;
class QPushButton;
class QTreeView;

namespace platform { class Prompts; }
namespace jobdocument { class JobDocument; }

namespace jobwidgets {

class SectionEntryPanel;

// The commands that act on the job list; each menu entry and its toolbar twin share one action.
struct JobListActions
{
    QAction *add = nullptr;
    QAction *remove = nullptr;
    QAction *removeAll = nullptr;
    QAction *moveUp = nullptr;
    QAction *moveDown = nullptr;
    QAction *print = nullptr;
    QAction *editQuantity = nullptr; // the "Quantity" pop-up menu's entry
    // Commands that, like Print, need rows: preview, exports, copy.
    QList<QAction *> likePrint;
};

// The lower half of the main window: the job section list with its arrow buttons, the row
// commands on the job's rows, and the enabling of the row and list commands.
class JobSectionList final : public QWidget
{
    Q_OBJECT

public:
    JobSectionList(jobdocument::JobDocument &document, SectionEntryPanel &panel, const JobListActions &actions,
                   platform::Prompts &prompts, QWidget *parent = nullptr);

    void addSection();
    void removeSection();
    void removeAllSections();
    void moveSectionUp();
    void moveSectionDown();
    void editSectionQuantity();
    void loadSectionIntoPanel();

    // After the list was emptied or filled from outside (new job, a job file read).
    void setRowCommandsEnabled(bool enabled);
    void updateListCommands();

    QTreeView *view() const { return m_view; }
    int selectedRow() const; // the first selected row, -1 when none
    QList<int> selectedRows() const; // in list order
    int singleSelectedRow() const; // -1 unless exactly one row is selected
    // The selected rows, or every row when none is selected (Edit > Copy).
    QList<estimator::JobSectionRow> rowsToCopy() const;

private:
    void selectRows(const QList<int> &rows);
    void moveSelected(int offset);

    jobdocument::JobDocument &m_document;
    SectionEntryPanel &m_panel;
    JobListActions m_actions;
    platform::Prompts &m_prompts;
    QTreeView *m_view = nullptr;
    QPushButton *m_up = nullptr;
    QPushButton *m_down = nullptr;
    QMenu *m_quantityMenu = nullptr;
};

} // namespace jobwidgets
