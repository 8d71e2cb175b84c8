// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "jobdocument.h"

#include <QUndoCommand>

// The steps of a job's undo history, one class per kind of edit.
namespace jobdocument {

class JobEdit : public QUndoCommand
{
public:
    // `marksChanged`: the step changes what a save writes, so the job counts as changed.
    JobEdit(JobDocument &document, const QString &text, bool marksChanged);

    bool marksChanged() const { return m_marksChanged; }

protected:
    estimator::JobSectionModel &rows() { return m_document.m_model; }
    void applyInput(JobInput which, const QString &text) { m_document.applyInput(which, text); }
    void applyUnits(estimator::UnitSystem units) { m_document.applyUnits(units); }
    void applyDetails(const JobDocument::JobDetails &details) { m_document.applyDetails(details); }

private:
    JobDocument &m_document;
    bool m_marksChanged;
};

class AddSectionEdit final : public JobEdit
{
public:
    AddSectionEdit(JobDocument &document, estimator::JobSectionRow row);
    void redo() override;
    void undo() override;

private:
    estimator::JobSectionRow m_row;
};

// Rows at ascending positions, taken out together.
class RemoveSectionsEdit final : public JobEdit
{
public:
    RemoveSectionsEdit(JobDocument &document, QList<int> ascending, QList<estimator::JobSectionRow> rows);
    void redo() override;
    void undo() override;

private:
    QList<int> m_indices;
    QList<estimator::JobSectionRow> m_rows;
};

class RemoveAllSectionsEdit final : public JobEdit
{
public:
    RemoveAllSectionsEdit(JobDocument &document, QList<estimator::JobSectionRow> rows);
    void redo() override;
    void undo() override;

private:
    QList<estimator::JobSectionRow> m_rows;
};

// Rows at ascending positions, each one place up (-1) or down (+1): the rows between them
// close up, so a block moves as one.
class MoveSectionsEdit final : public JobEdit
{
public:
    MoveSectionsEdit(JobDocument &document, QList<int> ascending, int step);
    void redo() override;
    void undo() override;

private:
    void move(const QList<int> &from, int step);

    QList<int> m_indices;
    int m_step;
};

// A row whose figures changed with its quantity.
class ReplaceSectionEdit final : public JobEdit
{
public:
    ReplaceSectionEdit(JobDocument &document, const QString &text, int index, estimator::JobSectionRow before,
                       estimator::JobSectionRow after);
    void redo() override;
    void undo() override;

private:
    int m_index;
    estimator::JobSectionRow m_before;
    estimator::JobSectionRow m_after;
};

class CombineEdit final : public JobEdit
{
public:
    CombineEdit(JobDocument &document, int rowsBefore, QList<estimator::JobSectionRow> added);
    void redo() override;
    void undo() override;

private:
    int m_rowsBefore;
    QList<estimator::JobSectionRow> m_added;
};

// The units of an empty job.
class UnitsEdit final : public JobEdit
{
public:
    UnitsEdit(JobDocument &document, estimator::UnitSystem before, estimator::UnitSystem after);
    void redo() override { applyUnits(m_after); }
    void undo() override { applyUnits(m_before); }

private:
    estimator::UnitSystem m_before;
    estimator::UnitSystem m_after;
};

// The estimate's customer, site, date, number and notes.
class DetailsEdit final : public JobEdit
{
public:
    DetailsEdit(JobDocument &document, JobDocument::JobDetails before, JobDocument::JobDetails after);
    void redo() override { applyDetails(m_after); }
    void undo() override { applyDetails(m_before); }

private:
    JobDocument::JobDetails m_before;
    JobDocument::JobDetails m_after;
};

// The keystrokes into one price, tax or truck box, merged into one step until the box is left.
class InputEdit final : public JobEdit
{
public:
    InputEdit(JobDocument &document, JobInput which, QString before, QString after);
    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

    JobInput input() const { return m_which; }
    void close() { m_closed = true; }

private:
    JobInput m_which;
    QString m_before;
    QString m_after;
    bool m_closed = false;
};

} // namespace jobdocument
