// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobedits.h"

#include <QCoreApplication>

namespace jobdocument {
namespace {

// Gives the undo history's name for a step typed into each box, translated in the "jobdocument"
// context. Every enumerator has its own case, so the empty text after the switch is reached only
// by a value outside the enum.
QString inputStepName(JobInput which)
{
    switch (which) {
    case JobInput::Tax:
        return QCoreApplication::translate("jobdocument", "Change Tax");
    case JobInput::TruckMinimum:
        return QCoreApplication::translate("jobdocument", "Change Truck Minimum");
    case JobInput::TruckMaximum:
        return QCoreApplication::translate("jobdocument", "Change Truck Maximum");
    case JobInput::TruckCostPerYard:
        return QCoreApplication::translate("jobdocument", "Change Truck Cost Per Yard");
    case JobInput::Price40:
        return QCoreApplication::translate("jobdocument", "Change #40 lbs Price");
    case JobInput::Price60:
        return QCoreApplication::translate("jobdocument", "Change #60 lbs Price");
    case JobInput::Price80:
        return QCoreApplication::translate("jobdocument", "Change #80 lbs Price");
    case JobInput::Price90:
        return QCoreApplication::translate("jobdocument", "Change #90 lbs Price");
    case JobInput::OrderIncrement:
        return QCoreApplication::translate("jobdocument", "Change Order Increment");
    case JobInput::DeliveryFee:
        return QCoreApplication::translate("jobdocument", "Change Delivery Fee");
    case JobInput::ShortLoadBelow:
        return QCoreApplication::translate("jobdocument", "Change Short Load Threshold");
    case JobInput::ShortLoadFee:
        return QCoreApplication::translate("jobdocument", "Change Short Load Fee");
    case JobInput::CementBag:
        return QCoreApplication::translate("jobdocument", "Change Cement Bag Price");
    case JobInput::SandYard:
        return QCoreApplication::translate("jobdocument", "Change Sand Price");
    case JobInput::StoneYard:
        return QCoreApplication::translate("jobdocument", "Change Stone Price");
    case JobInput::CostMixture:
        return QCoreApplication::translate("jobdocument", "Change Mixture");
    }
    return {};
}

} // namespace

// The text is the step's name in the undo history. `marksChanged` is only stored here and handed
// back by marksChanged(), so the document can tell whether the step alters what a save writes.
JobEdit::JobEdit(JobDocument &document, const QString &text, bool marksChanged)
    : QUndoCommand(text), m_document(document), m_marksChanged(marksChanged)
{
}

AddSectionEdit::AddSectionEdit(JobDocument &document, estimator::JobSectionRow row)
    : JobEdit(document, QCoreApplication::translate("jobdocument::AddSectionEdit", "Add Section"), true), m_row(std::move(row))
{
}

void AddSectionEdit::redo()
{
    rows().appendRow(m_row);
}

void AddSectionEdit::undo()
{
    // Takes off the last row. Because the history undoes steps in reverse order, the row this step
    // appended is the last one again by the time this runs.
    rows().removeRowAt(rows().rowCount() - 1);
}

RemoveSectionsEdit::RemoveSectionsEdit(JobDocument &document, QList<int> ascending,
                                       QList<estimator::JobSectionRow> rows)
    : JobEdit(document,
              ascending.size() == 1 ? QCoreApplication::translate("jobdocument::RemoveSectionEdit", "Remove Row")
                                    : QCoreApplication::translate("jobdocument::RemoveSectionEdit", "Remove Rows"),
              true),
      m_indices(std::move(ascending)), m_rows(std::move(rows))
{
}

void RemoveSectionsEdit::redo()
{
    // The positions are ascending, and m_rows holds the removed rows in that same order, one for
    // each position.
    rows().removeRowsAt(m_indices);
}

void RemoveSectionsEdit::undo()
{
    // Puts each saved row back at its old position. For example, rows 1 and 3 of five, once
    // removed, return to 1 and 3, so the rows in between end up where they were.
    rows().insertRowsAt(m_indices, m_rows);
}

RemoveAllSectionsEdit::RemoveAllSectionsEdit(JobDocument &document, QList<estimator::JobSectionRow> rows)
    : JobEdit(document, QCoreApplication::translate("jobdocument::RemoveAllSectionsEdit", "Remove All"), true), m_rows(std::move(rows))
{
}

void RemoveAllSectionsEdit::redo()
{
    rows().clear();
}

void RemoveAllSectionsEdit::undo()
{
    // Restores the whole list as it stood before the clear, including its order.
    rows().setRows(m_rows);
}

namespace {

QString moveStepName(qsizetype count, int step)
{
    // A single row gets the singular name. A negative step means up and any other step means down.
    if (count == 1)
        return step < 0 ? QCoreApplication::translate("jobdocument::MoveSectionEdit", "Move Row Up")
                        : QCoreApplication::translate("jobdocument::MoveSectionEdit", "Move Row Down");
    return step < 0 ? QCoreApplication::translate("jobdocument::MoveSectionEdit", "Move Rows Up")
                    : QCoreApplication::translate("jobdocument::MoveSectionEdit", "Move Rows Down");
}

} // namespace

MoveSectionsEdit::MoveSectionsEdit(JobDocument &document, QList<int> ascending, int step)
    : JobEdit(document, moveStepName(ascending.size(), step), false), m_indices(std::move(ascending)), m_step(step)
{
}

// Up, each row from the first swaps with the one above it; down, from the last with the one below.
void MoveSectionsEdit::move(const QList<int> &from, int step)
{
    // Up, the rows are taken in ascending order. For {2,3}, row 2 goes to 1 and then row 3 goes to
    // 2, so the block keeps its order. Taken the other way, row 3 would first swap with row 2,
    // which is also being moved.
    if (step < 0) {
        for (int index : from)
            rows().moveRow(index, index - 1);
    } else {
        // Down, the rows are taken from the last. For {2,3}, row 3 goes to 4 and then row 2 goes
        // to 3.
        for (auto index = from.crbegin(); index != from.crend(); ++index)
            rows().moveRow(*index, *index + 1);
    }
}

void MoveSectionsEdit::redo()
{
    move(m_indices, m_step);
}

void MoveSectionsEdit::undo()
{
    // After redo the rows stand at index + step, so they are moved back by -step from there. For
    // example, {2,3} moved down now sit at {3,4}, and moving those up returns them to {2,3}.
    // Adding the same step to each index keeps the list ascending.
    QList<int> moved = m_indices;
    for (int &index : moved)
        index += m_step;
    move(moved, -m_step);
}

ReplaceSectionEdit::ReplaceSectionEdit(JobDocument &document, const QString &text, int index,
                                       estimator::JobSectionRow before, estimator::JobSectionRow after)
    : JobEdit(document, text, true), m_index(index), m_before(std::move(before)), m_after(std::move(after))
{
}

void ReplaceSectionEdit::redo()
{
    // The row is addressed by position. This works because later steps are undone first, which
    // puts the row back at m_index.
    rows().replaceRow(m_index, m_after);
}

void ReplaceSectionEdit::undo()
{
    rows().replaceRow(m_index, m_before);
}

CombineEdit::CombineEdit(JobDocument &document, int rowsBefore, QList<estimator::JobSectionRow> added)
    : JobEdit(document, QCoreApplication::translate("jobdocument::CombineEdit", "Combine Job File"), true), m_rowsBefore(rowsBefore), m_added(std::move(added))
{
}

void CombineEdit::redo()
{
    rows().appendRows(m_added);
}

void CombineEdit::undo()
{
    // Cutting the list back to its old length drops exactly the appended rows, since any later
    // step has already been undone.
    rows().truncate(m_rowsBefore);
}

UnitsEdit::UnitsEdit(JobDocument &document, estimator::UnitSystem before, estimator::UnitSystem after)
    : JobEdit(document, after == estimator::UnitSystem::Metric ? JobDocument::tr("Metric Units")
                                                                : JobDocument::tr("US Units"),
              true),
      m_before(before), m_after(after)
{
}

DetailsEdit::DetailsEdit(JobDocument &document, JobDocument::JobDetails before, JobDocument::JobDetails after)
    : JobEdit(document, JobDocument::tr("Job Details"), true), m_before(std::move(before)), m_after(std::move(after))
{
}

InputEdit::InputEdit(JobDocument &document, JobInput which, QString before, QString after)
    : JobEdit(document, inputStepName(which), false), m_which(which), m_before(std::move(before)),
      m_after(std::move(after))
{
}

void InputEdit::redo()
{
    applyInput(m_which, m_after);
}

void InputEdit::undo()
{
    applyInput(m_which, m_before);
}

int InputEdit::id() const
{
    // Each box gets its own id, from 1000 for Tax up to 1015 for CostMixture. QUndoStack tries to
    // merge a pushed step only into a top step whose id matches, so keystrokes in different boxes
    // never merge.
    return 1000 + int(m_which);
}

bool InputEdit::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const InputEdit *>(other); // same id, same class
    // A closed step, meaning its box was left, accepts no more keystrokes. The next keystroke is
    // then pushed as a new step.
    if (m_closed || next->m_which != m_which)
        return false;
    m_after = next->m_after;
    // The first keystroke's m_before is kept throughout the merge. If the box is typed back to
    // that text, for example "5" to "56" and then back to "5", Qt drops the obsolete step
    // altogether.
    setObsolete(m_after == m_before); // typed back to where it was: no step at all
    return true;
}

} // namespace jobdocument
