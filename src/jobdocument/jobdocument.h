// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "estimator/jobcosts.h"
#include "estimator/jobsectionedits.h"
#include "estimator/jobsectionmodel.h"
#include "estimator/jobtotals.h"
#include "estimator/jobunits.h"
#include "jobfiles/jobrecords.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUndoStack>

namespace jobdocument {

// The price, tax and truck boxes, in the order the window fills them at start-up, then the
// boxes of what the job would cost as ready-mix or mixed on site.
enum class JobInput {
    Tax, TruckMinimum, TruckMaximum, TruckCostPerYard, Price40, Price60, Price80, Price90,
    OrderIncrement, DeliveryFee, ShortLoadBelow, ShortLoadFee, CementBag, SandYard, StoneYard, CostMixture
};
inline constexpr JobInput AllJobInputs[] = {JobInput::Tax,     JobInput::TruckMinimum, JobInput::TruckMaximum,
                                            JobInput::TruckCostPerYard, JobInput::Price40, JobInput::Price60,
                                            JobInput::Price80, JobInput::Price90};
inline constexpr JobInput AllCostInputs[] = {JobInput::OrderIncrement, JobInput::DeliveryFee, JobInput::ShortLoadBelow,
                                             JobInput::ShortLoadFee,   JobInput::CementBag,   JobInput::SandYard,
                                             JobInput::StoneYard,      JobInput::CostMixture};
// Inputs that are the same in either units; the others (truck limits and prices, bag prices, the
// order increment and short-load threshold) a metric job has of its own.
constexpr bool isSharedByUnits(JobInput which)
{
    return which == JobInput::Tax || which == JobInput::DeliveryFee || which == JobInput::ShortLoadFee
           || which == JobInput::CementBag || which == JobInput::SandYard || which == JobInput::StoneYard
           || which == JobInput::CostMixture;
}

// How reading a job file went. Nothing changes when nothing could be read; a file read in part
// (cut off by a failed read, or damaged: what made sense of it) keeps the rows read and leaves
// the job marked changed, so it is not taken for the file.
struct ReadOutcome
{
    enum class Status { Read, ReadInPart, Unreadable };
    Status status = Status::Read;
    QString error; // names the file and the reason; empty when the whole file was read

    bool ok() const { return status == Status::Read; }
};

// A job: its rows, the price, tax and truck inputs, the totals worked out from both, the file
// it was opened from or saved to, and whether it holds changes not saved. Windows show and
// edit it; the report and the command line read it. Every edit is one step of the undo
// history, and every operation returns what went wrong instead of showing it.
class JobDocument final : public QObject
{
    Q_OBJECT

public:
    explicit JobDocument(QObject *parent = nullptr);
    ~JobDocument() override;

    // The rows, as the job list shows them. Change them only through the edits below.
    estimator::JobSectionModel &model() { return m_model; }
    const QList<estimator::JobSectionRow> &rows() const { return m_model.rows(); }
    int rowCount() const { return m_model.rowCount(); }

    // The inputs of the job's units: a metric job has truck limits and prices of its own.
    const estimator::JobTotalsInputs &inputs() const { return m_inputs; }
    QString input(JobInput which) const;
    // The input as it stands for jobs in `units`, whichever the job's are.
    QString input(JobInput which, estimator::UnitSystem units) const;

    // What the job measures in, and its metric bags.
    const estimator::JobUnits &units() const { return m_model.units(); }
    // The units of an empty job, as one undo step; refused for a job with rows, whose figures
    // would have to be converted: the error says why, and is empty when the units changed or
    // already were these.
    QString setUnits(estimator::UnitSystem units);
    // The units newJob() starts with; a job that was never more than created takes them too.
    void setNewJobUnits(estimator::UnitSystem units);
    // The metric bags' masses and yields: the headings and totals follow; rows keep their counts.
    void setMetricBags(const estimator::MetricBagSizes &bags);
    // The job's units and details as its file keeps them.
    jobfiles::JobRecord jobRecord() const;
    // The estimate's details: customer, site, date, number and notes (jobfiles::JobRecord::Detail order).
    using JobDetails = std::array<QString, jobfiles::JobRecord::DetailCount>;
    const JobDetails &details() const { return m_details; }
    // New details as one undo step that marks the job changed, each text as the file keeps it
    // (cut to its length, `"` as `”`); nothing happens when they are the same.
    void setDetails(const JobDetails &details);
    // The texts of the result boxes, and the bag boxes' tool tips.
    const estimator::JobTotals &totals() const { return m_totals; }
    // The job's cost three ways, worked out with the totals.
    const estimator::JobCosts &costs() const { return m_costs; }
    // The mixtures the job may be costed with (the Mix Your Own table's).
    void setCostMixtures(QList<estimator::CostMixture> mixtures);
    const QList<estimator::CostMixture> &costMixtures() const { return m_costMixtures; }

    const QString &fileName() const { return m_fileName; }
    bool isModified() const { return m_modified; }
    // The job's file was read only in part: a save would replace it with what was read.
    bool wasReadInPart() const { return m_readInPart; }
    // The job's file was changed on disk (its time, its size or its contents) since it was
    // opened or saved; false when it is gone, so a save simply writes it.
    bool fileChangedOnDisk() const;

    QUndoStack &undoStack() { return m_history; }

    // Edits of the rows: one undo step each. Those that change what a save writes mark the
    // job changed; moving a row does not.
    void addSection(const estimator::JobSectionRow &row);
    // Rows in any order, taken out as one step; false when a position holds no row.
    bool removeSections(QList<int> indices);
    bool removeSection(int index) { return removeSections({index}); }
    bool removeAllSections();
    // The rows one place up (step -1) or down (+1) as one step, a block keeping its order;
    // false when a position holds no row or the first (last) row has no place to go.
    bool moveSections(QList<int> indices, int step);
    bool moveSection(int index, int step) { return moveSections({index}, step); }
    estimator::QuantityEdit editQuantity(int index, const QString &answer);
    // A row that had no waste percent is given one when it is loaded into the panel; it is no edit.
    void setWaste(int index, const QString &waste);

    // A box's text as it is being typed: the totals follow at once. The keystrokes into one
    // box make one undo step, which closes when the box is left (finishInput).
    void setInput(JobInput which, const QString &text);
    void finishInput(JobInput which);
    // The stored start values: no undo step, the totals recomputed after each as typing would.
    void loadInput(JobInput which, const QString &text);
    void loadInput(JobInput which, const QString &text, estimator::UnitSystem units);

    void recalculateTotals();

    // Empties the rows, the result texts and the file name, and starts a clean history.
    void newJob();
    // Replaces the job with the file's rows; the file becomes the job's file.
    ReadOutcome open(const QString &path);
    // Appends the file's rows as one undo step and marks the job changed. A file in other units
    // is refused, its rows never converted; the job keeps its own details.
    ReadOutcome combine(const QString &path);
    // Replaces the job with the rows of a copy kept of its unsaved changes: they come back as
    // changes to the job's own file `fileName` (empty for a job never saved).
    ReadOutcome restore(const QString &copy, const QString &fileName);
    // Writes the rows to the job's file or to `path`; the error text is empty when it worked.
    // A failed save leaves the job as changed as it was.
    QString save();
    QString saveAs(const QString &path);
    // The user chose not to keep the changes: the job counts as saved as it is.
    void markClean();

    // Undoes or redoes one step; an input being typed is closed as a step first.
    void undo();
    void redo();

Q_SIGNALS:
    void totalsChanged();
    void inputChanged(jobdocument::JobInput which, const QString &text);
    // The rows, an input or the totals changed.
    void changed();
    void modifiedChanged(bool modified);
    void fileNameChanged(const QString &fileName);
    void unitsChanged();
    void detailsChanged();

private:
    friend class JobEdit;
    void applyInput(JobInput which, const QString &text);
    void applyUnits(estimator::UnitSystem units);
    void applyDetails(const JobDetails &details);
    void takeJobRecord(const jobfiles::JobRecord &job);
    void setFileName(const QString &path);
    void updateModified();
    void startHistory();
    ReadOutcome read(const QString &path, bool combine);
    void recordDiskState(const QByteArray &digest);

    estimator::JobSectionModel m_model;
    estimator::JobTotalsInputs m_inputs;
    estimator::JobTotalsInputs m_otherUnitsInputs; // kept while the job is in the other units
    estimator::JobTotals m_totals;
    estimator::JobCosts m_costs;
    QList<estimator::CostMixture> m_costMixtures;
    estimator::UnitSystem m_newJobUnits = estimator::UnitSystem::US;
    JobDetails m_details;
    QString m_fileName;
    bool m_modified = false;
    // Set when the job holds changes that no step of the history accounts for (a file read in part).
    bool m_changedOutsideHistory = false;
    QUndoStack m_history;
    bool m_readInPart = false;
    // The job's file as it was on disk when opened or saved; an invalid time when unknown.
    QDateTime m_diskTime;
    qint64 m_diskSize = -1;
    QByteArray m_diskDigest; // of its contents; empty when unknown
};

} // namespace jobdocument
