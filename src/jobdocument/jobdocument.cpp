// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobdocument.h"

#include "jobedits.h"

#include "jobfiles/jobfile.h"
#include "platform/filedigest.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace jobdocument {
namespace {

// The texts the result boxes start with.
estimator::JobTotals startTotals()
{
    // Only the truck cost and bag costs start as "0"; every other total keeps its default text.
    estimator::JobTotals totals;
    totals.truckCost = QStringLiteral("0");
    totals.bagCosts.fill(QStringLiteral("0"));
    return totals;
}

// Maps each input to its text in an inputs struct; a template so one switch serves both the const
// and the writable set. CostMixture, and any value outside the enum, falls through to the mixture
// field.
template<typename Inputs>
auto &field(Inputs &inputs, JobInput which)
{
    switch (which) {
    case JobInput::Tax:
        return inputs.tax;
    case JobInput::TruckMinimum:
        return inputs.truckMinimum;
    case JobInput::TruckMaximum:
        return inputs.truckMaximum;
    case JobInput::TruckCostPerYard:
        return inputs.truckCostPerYard;
    case JobInput::Price40:
        return inputs.bagPrices[0];
    case JobInput::Price60:
        return inputs.bagPrices[1];
    case JobInput::Price80:
        return inputs.bagPrices[2];
    case JobInput::Price90:
        return inputs.bagPrices[3];
    case JobInput::OrderIncrement:
        return inputs.costs.orderIncrement;
    case JobInput::DeliveryFee:
        return inputs.costs.deliveryFee;
    case JobInput::ShortLoadBelow:
        return inputs.costs.shortLoadBelow;
    case JobInput::ShortLoadFee:
        return inputs.costs.shortLoadFee;
    case JobInput::CementBag:
        return inputs.costs.cementBag;
    case JobInput::SandYard:
        return inputs.costs.sandYard;
    case JobInput::StoneYard:
        return inputs.costs.stoneYard;
    case JobInput::CostMixture:
        break;
    }
    return inputs.costs.mixture;
}

bool marksChanged(const QUndoCommand *step)
{
    // A step that is not a JobEdit always counts as a change; a JobEdit decides for itself, which
    // lets updateModified pass over steps that change nothing a save writes.
    const auto *edit = dynamic_cast<const JobEdit *>(step);
    return !edit || edit->marksChanged();
}

} // namespace

JobDocument::JobDocument(QObject *parent) : QObject(parent), m_totals(startTotals())
{
    m_inputs.tax = QStringLiteral("0");
    m_inputs.truckCostPerYard = QStringLiteral("0");
    m_inputs.bagPrices.fill(QStringLiteral("0"));
    // The other units' set starts as a copy of these zeros, differing only in its unit system.
    m_otherUnitsInputs = m_inputs;
    m_otherUnitsInputs.units.system = estimator::UnitSystem::Metric;
    m_costs = estimator::jobCosts(m_totals, m_inputs, std::nullopt);

    // Every change of the rows, whether an edit, its undo or a file read, recomputes the totals once.
    using Model = estimator::JobSectionModel;
    connect(&m_model, &Model::rowsInserted, this, &JobDocument::recalculateTotals);
    connect(&m_model, &Model::rowsRemoved, this, &JobDocument::recalculateTotals);
    connect(&m_model, &Model::rowsMoved, this, &JobDocument::recalculateTotals);
    connect(&m_model, &Model::dataChanged, this, &JobDocument::recalculateTotals);
    connect(&m_model, &Model::modelReset, this, &JobDocument::recalculateTotals);
    // Both a move through the history and a new clean point can change whether the job counts as
    // modified.
    connect(&m_history, &QUndoStack::indexChanged, this, &JobDocument::updateModified);
    connect(&m_history, &QUndoStack::cleanChanged, this, &JobDocument::updateModified);
}

JobDocument::~JobDocument()
{
    // The steps refer to this document: they go before its members do, telling no one.
    m_history.blockSignals(true);
    m_history.clear();
}

QString JobDocument::input(JobInput which) const
{
    return field(m_inputs, which);
}

QString JobDocument::input(JobInput which, estimator::UnitSystem units) const
{
    // An input the same in either units: the job's own is the one that counts.
    return field(units == m_inputs.units.system || isSharedByUnits(which) ? m_inputs : m_otherUnitsInputs, which);
}

// Returns empty when the units already match or the change was pushed; otherwise the reason to
// show. The change goes through the history, so it can be undone.
QString JobDocument::setUnits(estimator::UnitSystem units)
{
    if (units == this->units().system)
        return {};
    if (!m_model.isEmpty())
        return tr("This job is in %1 units and has sections. Units can be changed only in an empty job, "
                  "so that no figure is ever converted: start a new job to work in %2 units.")
            .arg(estimator::unitsName(this->units().system), estimator::unitsName(units));
    m_history.push(new UnitsEdit(*this, this->units().system, units));
    return {};
}

void JobDocument::applyUnits(estimator::UnitSystem units)
{
    if (units == this->units().system)
        return;
    // The parked set of the other units becomes current and the present one is parked; inputs
    // shared by both units are then copied back from the parked set, so only unit-specific inputs
    // swap.
    std::swap(m_inputs, m_otherUnitsInputs);
    for (JobInput which : AllJobInputs)
        if (isSharedByUnits(which))
            field(m_inputs, which) = field(m_otherUnitsInputs, which);
    for (JobInput which : AllCostInputs)
        if (isSharedByUnits(which))
            field(m_inputs, which) = field(m_otherUnitsInputs, which);
    estimator::JobUnits jobUnits = this->units();
    jobUnits.system = units;
    m_model.setUnits(jobUnits);
    m_inputs.units = jobUnits;
    recalculateTotals();
    // Every input is announced after the totals are recomputed, because the swap may have changed
    // any box.
    for (JobInput which : AllJobInputs)
        Q_EMIT inputChanged(which, input(which));
    for (JobInput which : AllCostInputs)
        Q_EMIT inputChanged(which, input(which));
    Q_EMIT unitsChanged();
}

void JobDocument::setNewJobUnits(estimator::UnitSystem units)
{
    m_newJobUnits = units;
    // The units change at once only for an untouched job: no rows, no file, no history steps and
    // no change outside the history.
    if (m_model.isEmpty() && m_fileName.isEmpty() && m_history.count() == 0 && !m_changedOutsideHistory)
        applyUnits(units);
}

void JobDocument::setMetricBags(const estimator::MetricBagSizes &bags)
{
    if (bags == units().metricBags)
        return;
    estimator::JobUnits jobUnits = units();
    jobUnits.metricBags = bags;
    m_model.setUnits(jobUnits);
    // Both input sets take the bag sizes, so a later switch of units keeps them.
    m_inputs.units.metricBags = bags;
    m_otherUnitsInputs.units.metricBags = bags;
    recalculateTotals();
    Q_EMIT unitsChanged();
}

jobfiles::JobRecord JobDocument::jobRecord() const
{
    jobfiles::JobRecord job;
    job.units = units().system;
    job.details = m_details;
    return job;
}

void JobDocument::setDetails(const JobDetails &details)
{
    JobDetails stored;
    // Each detail is made storable before comparing, so text that would store the same as now
    // pushes no step.
    for (std::size_t i = 0; i < stored.size(); ++i)
        stored[i] = jobfiles::records::storableDetail(details[i]);
    if (stored != m_details)
        m_history.push(new DetailsEdit(*this, m_details, stored));
}

void JobDocument::applyDetails(const JobDetails &details)
{
    m_details = details;
    Q_EMIT detailsChanged();
    Q_EMIT changed();
}

void JobDocument::takeJobRecord(const jobfiles::JobRecord &job)
{
    // Details are applied only when they differ, sparing their signals.
    if (m_details != job.details)
        applyDetails(job.details);
    applyUnits(job.units);
}

void JobDocument::addSection(const estimator::JobSectionRow &row)
{
    m_history.push(new AddSectionEdit(*this, row));
}

namespace {

// Sorted and without repeats; empty when a position holds no row.
QList<int> rowPositions(QList<int> indices, int rowCount)
{
    // Worked: {3, 1, 3} with 4 rows gives {1, 3}; {1, 4} with 4 rows gives empty, since one index
    // out of range rejects the whole list.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    if (indices.isEmpty() || indices.first() < 0 || indices.last() >= rowCount)
        return {};
    return indices;
}

} // namespace

bool JobDocument::removeSections(QList<int> indices)
{
    indices = rowPositions(std::move(indices), rowCount());
    if (indices.isEmpty())
        return false;
    QList<estimator::JobSectionRow> removed;
    removed.reserve(indices.size());
    // The rows are copied before the push, so the edit holds them for an undo.
    for (int index : std::as_const(indices))
        removed.append(m_model.row(index));
    m_history.push(new RemoveSectionsEdit(*this, std::move(indices), std::move(removed)));
    return true;
}

bool JobDocument::removeAllSections()
{
    if (m_model.isEmpty())
        return false;
    m_history.push(new RemoveAllSectionsEdit(*this, m_model.rows()));
    return true;
}

bool JobDocument::moveSections(QList<int> indices, int step)
{
    indices = rowPositions(std::move(indices), rowCount());
    if (indices.isEmpty() || (step != -1 && step != 1))
        return false;
    // A move that would carry the first selected row above the top or the last below the end is
    // refused whole.
    if ((step < 0 && indices.first() == 0) || (step > 0 && indices.last() == rowCount() - 1))
        return false;
    m_history.push(new MoveSectionsEdit(*this, std::move(indices), step));
    return true;
}

estimator::QuantityEdit JobDocument::editQuantity(int index, const QString &answer)
{
    if (index < 0 || index >= rowCount())
        return estimator::QuantityEdit::Ignored;
    // The quantity is edited on a copy; only Changed pushes a step holding the old row and the new
    // one.
    estimator::JobSectionRow row = m_model.row(index);
    const estimator::QuantityEdit result =
        estimator::editQuantity(row, answer, estimator::numtext::NumberLocale::current(), units().metricBags);
    if (result == estimator::QuantityEdit::Changed)
        m_history.push(new ReplaceSectionEdit(*this, tr("Edit Quantity"), index, m_model.row(index), row));
    return result;
}

void JobDocument::setWaste(int index, const QString &waste)
{
    if (index < 0 || index >= rowCount() || m_model.row(index).waste() == waste)
        return;
    // The waste goes straight to the model, with no history step.
    estimator::JobSectionRow row = m_model.row(index);
    row.setWaste(waste);
    m_model.replaceRow(index, row);
}

void JobDocument::setInput(JobInput which, const QString &text)
{
    const QString before = input(which);
    if (text != before)
        m_history.push(new InputEdit(*this, which, before, text)); // merged with the box's last keystroke
}

void JobDocument::finishInput(JobInput which)
{
    // The step just done is at index − 1, below any steps kept for redo.
    const int top = m_history.index() - 1;
    if (top < 0)
        return;
    auto *edit = dynamic_cast<const InputEdit *>(m_history.command(top));
    // It is closed only when it is an input step for this very input; command() gives it const,
    // hence the cast.
    if (edit && edit->input() == which)
        const_cast<InputEdit *>(edit)->close();
}

void JobDocument::loadInput(JobInput which, const QString &text)
{
    applyInput(which, text);
}

void JobDocument::loadInput(JobInput which, const QString &text, estimator::UnitSystem units)
{
    // A value for the other units is only stored: it shows nowhere, so nothing is recomputed or
    // announced.
    if (units == m_inputs.units.system || isSharedByUnits(which))
        applyInput(which, text);
    else
        field(m_otherUnitsInputs, which) = text;
}

void JobDocument::applyInput(JobInput which, const QString &text)
{
    QString &current = field(m_inputs, which);
    // The same text returns early, so no recalculation or signal follows.
    if (current == text)
        return;
    current = text;
    recalculateTotals();
    Q_EMIT inputChanged(which, text);
}

void JobDocument::setCostMixtures(QList<estimator::CostMixture> mixtures)
{
    m_costMixtures = std::move(mixtures);
    recalculateTotals();
}

void JobDocument::recalculateTotals()
{
    // The previous totals are passed in beside the new sums.
    m_totals = estimator::totalsFromSums(m_model.sums(), m_inputs, m_totals);
    m_costs = estimator::jobCosts(m_totals, m_inputs, estimator::findCostMixture(m_costMixtures, m_inputs.costs.mixture));
    Q_EMIT totalsChanged();
    Q_EMIT changed();
}

void JobDocument::newJob()
{
    // The details and units come after the rows are cleared, and the totals are blanked after
    // applyUnits because that recomputes them.
    m_model.clear();
    if (m_details != JobDetails{})
        applyDetails({});
    applyUnits(m_newJobUnits);
    // A new job shows empty result boxes until its next change.
    m_totals = {};
    m_costs = estimator::jobCosts(m_totals, m_inputs, estimator::findCostMixture(m_costMixtures, m_inputs.costs.mixture));
    Q_EMIT totalsChanged();
    Q_EMIT changed();
    setFileName(QString());
    startHistory();
    m_readInPart = false;
    // With no time recorded, fileChangedOnDisk answers false.
    m_diskTime = {};
    m_diskSize = -1;
    m_diskDigest.clear();
}

ReadOutcome JobDocument::open(const QString &path)
{
    return read(path, false);
}

ReadOutcome JobDocument::combine(const QString &path)
{
    return read(path, true);
}

ReadOutcome JobDocument::read(const QString &path, bool combine)
{
    // Taken before reading, so a change made while the file is read is seen at the next save.
    const QFileInfo before(path);
    const QDateTime timeBefore = before.exists() ? before.lastModified() : QDateTime();
    const qint64 sizeBefore = before.exists() ? before.size() : -1;
    jobfiles::JobFileRead file = jobfiles::readJobFile(path);
    ReadOutcome outcome;
    outcome.error = file.error;
    // A damaged file was opened and read to its end, even when none of it made a row.
    if (!file.ok())
        outcome.status = file.rows.isEmpty() && !file.damaged ? ReadOutcome::Status::Unreadable
                                                              : ReadOutcome::Status::ReadInPart;
    if (outcome.status == ReadOutcome::Status::Unreadable)
        return outcome; // the job stays as it was

    if (combine) {
        // Combining across units is refused, leaving the job untouched.
        if (file.job.units != units().system) {
            outcome.status = ReadOutcome::Status::Unreadable;
            outcome.error = tr("%1 is a job in %2 units, and this job is in %3 units. Sections are never "
                               "converted from one to the other, so the file was not combined.")
                                .arg(QDir::toNativeSeparators(path), estimator::unitsName(file.job.units),
                                     estimator::unitsName(units().system));
            return outcome;
        }
        // Combining an empty job file still marks the job changed, as any combine does; a
        // damaged file that gave no rows adds no step.
        if (file.rows.isEmpty() && file.damaged)
            return outcome;
        // The current row count is where the combined rows go: after the existing ones.
        m_history.push(new CombineEdit(*this, rowCount(), std::move(file.rows)));
        return outcome;
    }
    // Opening replaces the details, units and rows, then restarts the history; a job read in part
    // is marked changed outside the history.
    takeJobRecord(file.job);
    m_model.setRows(std::move(file.rows));
    setFileName(path);
    startHistory();
    m_diskTime = timeBefore;
    m_diskSize = sizeBefore;
    m_diskDigest = file.digest;
    m_readInPart = !outcome.ok();
    if (!outcome.ok()) {
        m_changedOutsideHistory = true;
        updateModified();
    }
    return outcome;
}

QString JobDocument::save()
{
    if (m_fileName.isEmpty())
        return tr("The job has no file name yet.");
    return saveAs(m_fileName);
}

ReadOutcome JobDocument::restore(const QString &copy, const QString &fileName)
{
    jobfiles::JobFileRead file = jobfiles::readJobFile(copy);
    ReadOutcome outcome;
    // Unlike open, a copy with any error is refused whole.
    if (!file.ok()) {
        outcome.status = ReadOutcome::Status::Unreadable;
        outcome.error = file.error;
        return outcome;
    }
    takeJobRecord(file.job);
    m_model.setRows(std::move(file.rows));
    setFileName(fileName);
    startHistory();
    m_readInPart = false;
    // The file may have changed since the copy was made: a save asks before it replaces it.
    recordDiskState(fileName.isEmpty() ? QByteArray() : platform::fileDigest(fileName, jobfiles::MaxJobFileSize));
    m_changedOutsideHistory = true;
    updateModified();
    return outcome;
}

QString JobDocument::saveAs(const QString &path)
{
    // On failure the file name, disk state and clean state stay as they were; on success the
    // digest comes from the write itself.
    const platform::DigestedWrite written =
        jobfiles::writeJobFile(path, m_model.rows(), estimator::numtext::NumberLocale::current(), jobRecord());
    if (!written)
        return written.error;
    setFileName(path);
    m_readInPart = false;
    recordDiskState(written.digest);
    markClean();
    return {};
}

void JobDocument::recordDiskState(const QByteArray &digest)
{
    const QFileInfo info(m_fileName);
    // A missing file records an invalid time and size −1.
    m_diskTime = info.exists() ? info.lastModified() : QDateTime();
    m_diskSize = info.exists() ? info.size() : -1;
    m_diskDigest = digest;
}

bool JobDocument::fileChangedOnDisk() const
{
    // No file name or no recorded time means nothing to compare, and a file since deleted also
    // answers false.
    if (m_fileName.isEmpty() || !m_diskTime.isValid())
        return false;
    const QFileInfo now(m_fileName);
    if (!now.exists())
        return false;
    if (now.lastModified() != m_diskTime || now.size() != m_diskSize)
        return true;
    // The same size and time can still hide new contents (rsync -t keeps the time).
    return !m_diskDigest.isEmpty() && platform::fileDigest(m_fileName, jobfiles::MaxJobFileSize) != m_diskDigest;
}

void JobDocument::markClean()
{
    m_changedOutsideHistory = false;
    // Clearing the outside flag first lets updateModified judge from the history alone.
    m_history.setClean();
    updateModified();
}

void JobDocument::undo()
{
    // finishInput looks only at the newest step, so at most one input step is closed before the
    // undo.
    for (JobInput which : AllJobInputs)
        finishInput(which);
    for (JobInput which : AllCostInputs)
        finishInput(which);
    m_history.undo();
}

void JobDocument::redo()
{
    m_history.redo();
}

void JobDocument::setFileName(const QString &path)
{
    if (m_fileName == path)
        return;
    m_fileName = path;
    Q_EMIT fileNameChanged(path);
}

void JobDocument::startHistory()
{
    m_history.clear(); // the clean state is the empty history
    // Clearing the history also drops any change made outside it.
    m_changedOutsideHistory = false;
    updateModified();
}

// Changed when the history between the saved state and now holds a step that changes what a
// save writes: undoing back to the saved state, or past only moves and input edits, is clean.
void JobDocument::updateModified()
{
    bool modified = m_changedOutsideHistory;
    const int clean = m_history.cleanIndex();
    const int now = m_history.index();
    if (!modified && clean < 0) {
        modified = true; // the saved state was dropped from the history
    } else if (!modified) {
        // Worked: saved at 2, now at 4, steps 3 and 2 are checked; after undoing to 1, step 1 is
        // checked; at 2 the loop is empty and the job is clean.
        for (int step = std::max(clean, now) - 1; step >= std::min(clean, now); --step) {
            if (marksChanged(m_history.command(step))) {
                modified = true;
                break;
            }
        }
    }
    // The signal goes out only when the state flips.
    if (modified == m_modified)
        return;
    m_modified = modified;
    Q_EMIT modifiedChanged(modified);
}

} // namespace jobdocument
