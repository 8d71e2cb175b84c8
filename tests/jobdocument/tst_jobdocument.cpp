// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobdocument/jobdocument.h"
#include "jobdocument/jobexport.h"
#include "jobdocument/jobsummary.h"
#include "jobdocument/storedinputs.h"

#include "estimator/sectioncalculation.h"
#include "filesizelimit.h"
#include "jobfiles/jobfile.h"
#include "settings/settingsstore.h"
#include "platform/textencoding.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace estimator;
using namespace Qt::StringLiterals;
using jobdocument::JobDocument;
using jobdocument::JobInput;
using Status = jobdocument::ReadOutcome::Status;

namespace {

// Builds a FootSlab row with the InchesOrEightInchBlock option from box texts as typed (quantity,
// length, width, height, waste defaulting to "5"); the figures are computed before the row is
// made, so each row carries its results along with its inputs.
JobSectionRow slab(const QString &description, const QString &quantity, const QString &length, const QString &width,
                   const QString &height, const QString &waste = QStringLiteral("5"))
{
    PanelSection p;
    p.description = description;
    p.section = {FootSlab, InchesOrEightInchBlock, quantity, {length, width, height}, waste};
    p.figures = calculateSection(p.section);
    return rowFromPanel(p);
}

// A section of any shape, its inputs as typed.
JobSectionRow section(int shape, int option, const QString &quantity, const ShapeTexts &inputs, const QString &waste)
{
    // The description comes from the shape number, so shape 4 gives "shape 4" and shape 6 gives
    // "shape 6", the texts the expected saved lines of newShapeRowsThroughTheFile look for.
    PanelSection p;
    p.description = QStringLiteral("shape %1").arg(shape);
    p.section = {shape, option, quantity, inputs, waste};
    p.figures = calculateSection(p.section);
    return rowFromPanel(p);
}

// A metric slab: length and width in metres, thickness in centimetres.
JobSectionRow metricSlab(const QString &description, const QString &length, const QString &width, const QString &height)
{
    // Unlike slab, this sets Metric units and fills metricFigures through calculateMetricSection,
    // leaving figures as a default PanelSection has them; quantity "1" and waste "5" are fixed.
    PanelSection p;
    p.description = description;
    p.units = UnitSystem::Metric;
    p.section = {FootSlab, InchesOrEightInchBlock, QStringLiteral("1"), {length, width, height}, QStringLiteral("5")};
    p.metricFigures = calculateMetricSection(p.section);
    return rowFromPanel(p);
}

// A row with figures that do not add up exactly in doubles.
JobSectionRow randomRow(QRandomGenerator &random)
{
    // A whole number in [low, high) plus thousandths in [0, 0.999]; for example number(1, 60)
    // gives texts from 1 up to 59.999, values that doubles hold only approximately.
    const auto number = [&random](int low, int high) {
        return QString::number(low + random.bounded(high - low) + random.bounded(1000) / 1000.0);
    };
    // Quantity 1 to 5, length under 60, width under 40, height 2 to under 12 and waste under 15,
    // so the section's figures carry fractions whose sums depend on the order of addition.
    return slab(QStringLiteral("row %1").arg(random.bounded(1000)), QString::number(1 + random.bounded(5)),
                number(1, 60), number(1, 40), number(2, 12), number(0, 15));
}


} // namespace

// One temporary folder serves every test function of the object, so a file one test writes is
// still there for later ones; tests that share a name such as plain.cej write it afresh.
class JobDocumentTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Files live in the QTemporaryDir, which removes the folder and everything in it when the test
    // object is destroyed.
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    // A file that cannot be opened reads as empty bytes, so comparing it with saved bytes fails
    // instead of crashing.
    static QByteArray readAll(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The job the window starts with for the worked examples: tax 8, trucks 3 to 9 at 120, four bag prices.
    static void priceTheJob(JobDocument &job)
    {
        // Each value goes in through loadInput, as stored values do, rather than through setInput
        // as typing does.
        const std::pair<JobInput, const char *> inputs[] = {
            {JobInput::Tax, "8"},        {JobInput::TruckMinimum, "3"}, {JobInput::TruckMaximum, "9"},
            {JobInput::TruckCostPerYard, "120"}, {JobInput::Price40, "3.50"}, {JobInput::Price60, "4.25"},
            {JobInput::Price80, "5.10"}, {JobInput::Price90, "5.75"},
        };
        // Structured bindings split each pair into the box and its Latin-1 text.
        for (const auto &[which, text] : inputs)
            job.loadInput(which, QString::fromLatin1(text));
    }

    // Everything a step may change, to see that its undo puts all of it back.
    struct Snapshot
    {
        // The rows with their figures, the box inputs and the shown totals; the changed flag and
        // file name are left out and checked on their own.
        QList<JobSectionRow> rows;
        JobTotalsInputs inputs;
        JobTotals totals;
        // The defaulted comparison is true only when all three members compare equal.
        bool operator==(const Snapshot &) const = default;
    };
    // Copies taken at the moment of the call, so a later step does not change a snapshot already
    // held.
    static Snapshot snapshot(const JobDocument &job) { return {job.rows(), job.inputs(), job.totals()}; }

private Q_SLOTS:
    void initTestCase()
    {
        // The expected texts such as "4,680 #" and "$442.26" are US forms, so the default locale
        // is fixed before any test builds a document.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(m_dir.isValid());
    }

    // Runs after every test function, even a failed one, so a test that switched to the German
    // locale cannot leave the next test reading commas.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // A fresh document: the tax box starts at "0", the truck minimum empty, truck and bag costs at
    // "0", and the cubic-feet total empty, with no file, no change and no history.
    void startsLikeTheWindowsBoxes()
    {
        JobDocument job;
        // The tester watches the model for the whole test function and fails it when a signal or a
        // data answer breaks the item model's rules.
        QAbstractItemModelTester tester(&job.model());
        QCOMPARE(job.input(JobInput::Tax), QStringLiteral("0"));
        QCOMPARE(job.input(JobInput::TruckMinimum), QString());
        QCOMPARE(job.totals().truckCost, QStringLiteral("0"));
        QCOMPARE(job.totals().bagCosts[2], QStringLiteral("0"));
        QCOMPARE(job.totals().totalCubicFeet, QString());
        QVERIFY(!job.isModified());
        QVERIFY(job.fileName().isEmpty());
        QVERIFY(!job.undoStack().canUndo());
    }

    void totalsOfTheWorkedExamples()
    {
        JobDocument job;
        priceTheJob(job);
        job.addSection(slab(QStringLiteral("slab"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("10"),
                            QStringLiteral("4")));
        // 10 by 10 feet at 4 inches is 100 × 4 / 12 = 33.333 cubic feet, and 5% waste makes it
        // 35.0000.
        QCOMPARE(job.totals().totalCubicFeet, QStringLiteral("35.0000"));
        // The weight is 117 bags × 40 = 4,680, written with a thousands separator.
        QCOMPARE(job.totals().bagWeights[0], QStringLiteral("4,680 #"));
        QCOMPARE(job.totals().bagCosts[0], QStringLiteral("$442.26")); // 117 bags x 3.50 x 1.08
        QVERIFY(job.isModified());
    }

    // Every kind of step: done, it changes the job as the list's command does; undone, the job is
    // exactly as before and as clean as it was; redone, as after the step.
    void undoAndRedoEveryStep_data()
    {
        // Each step returns whether it was taken; a step that returns false fails the test at
        // once.
        QTest::addColumn<std::function<bool(JobDocument &)>>("step");
        QTest::addColumn<QString>("undoText");
        // Moves and the three box edits are listed as leaving the changed flag alone; adds,
        // removals, quantity edits and combines set it.
        QTest::addColumn<bool>("marksChanged");
        QTest::addColumn<int>("rowsAfter");

        // Written before the rows below, so combine has a one-row file to append: three rows
        // become four.
        const QString combineFile = path("combined.cej");
        QVERIFY(jobfiles::writeJobFile(combineFile, {slab(QStringLiteral("porch"), QStringLiteral("1"), QStringLiteral("6"),
                                                          QStringLiteral("4"), QStringLiteral("4"))}));
        // Every step lambda is wrapped in std::function, the type the column was declared with, or
        // QFETCH would not find it.
        QTest::newRow("add") << std::function([](JobDocument &job) {
            job.addSection(slab(QStringLiteral("walk"), QStringLiteral("2"), QStringLiteral("20"), QStringLiteral("3"),
                                QStringLiteral("4")));
            return true;
        }) << "Add Section" << true << 4;
        QTest::newRow("remove the middle row")
            << std::function([](JobDocument &job) { return job.removeSection(1); }) << "Remove Row" << true << 2;
        // The duplicate 2 counts once and the order does not matter: rows 0 and 2 go, and only row
        // 1 stays.
        QTest::newRow("remove rows apart, given in any order")
            << std::function([](JobDocument &job) { return job.removeSections({2, 0, 2}); }) << "Remove Rows" << true << 1;
        // Every position of the three rows, given out of order, empties the job through the
        // selection path rather than through Remove All.
        QTest::newRow("remove every row by selection")
            << std::function([](JobDocument &job) { return job.removeSections({1, 2, 0}); }) << "Remove Rows" << true << 0;
        // Rows 1 and 2 move up one place together, and row 0 closes up below them.
        QTest::newRow("move a block up") << std::function([](JobDocument &job) { return job.moveSections({2, 1}, -1); })
                                         << "Move Rows Up" << false << 3;
        QTest::newRow("move rows apart down")
            << std::function([](JobDocument &job) { return job.moveSections({0, 1}, +1); }) << "Move Rows Down" << false << 3;
        QTest::newRow("remove all") << std::function([](JobDocument &job) { return job.removeAllSections(); })
                                    << "Remove All" << true << 0;
        QTest::newRow("move up") << std::function([](JobDocument &job) { return job.moveSection(2, -1); })
                                 << "Move Row Up" << false << 3;
        QTest::newRow("move down") << std::function([](JobDocument &job) { return job.moveSection(0, +1); })
                                   << "Move Row Down" << false << 3;
        // Quantity "3" on a row of quantity 1 is a real change, so the result is Changed and a
        // step is made.
        QTest::newRow("edit quantity") << std::function([](JobDocument &job) {
            return job.editQuantity(0, QStringLiteral("3")) == QuantityEdit::Changed;
        }) << "Edit Quantity" << true << 3;
        QTest::newRow("combine") << std::function([combineFile](JobDocument &job) {
            return job.combine(combineFile).ok();
        }) << "Combine Job File" << true << 4;
        QTest::newRow("tax box") << std::function([](JobDocument &job) {
            job.setInput(JobInput::Tax, QStringLiteral("6.5"));
            return true;
        }) << "Change Tax" << false << 3;
        QTest::newRow("truck maximum box") << std::function([](JobDocument &job) {
            job.setInput(JobInput::TruckMaximum, QStringLiteral("4.5"));
            return true;
        }) << "Change Truck Maximum" << false << 3;
        QTest::newRow("#90 price box") << std::function([](JobDocument &job) {
            job.setInput(JobInput::Price90, QStringLiteral("6"));
            return true;
        }) << "Change #90 lbs Price" << false << 3;
    }

    void undoAndRedoEveryStep()
    {
        QFETCH(std::function<bool(JobDocument &)>, step);
        QFETCH(QString, undoText);
        QFETCH(bool, marksChanged);
        QFETCH(int, rowsAfter);

        // Three equal rows on a priced job, then saved: the starting point is the saved state, so
        // undoing any step must bring the changed flag back to false.
        JobDocument job;
        QAbstractItemModelTester tester(&job.model());
        priceTheJob(job);
        for (const char *name : {"first", "second", "third"})
            job.addSection(slab(QString::fromLatin1(name), QStringLiteral("1"), QStringLiteral("12"),
                                QStringLiteral("10"), QStringLiteral("5")));
        // An empty error text means the save worked.
        QCOMPARE(job.saveAs(path("steps.cej")), QString());
        QVERIFY(!job.isModified());
        const Snapshot before = snapshot(job);

        // The step runs once; its result, row count, flag and undo label are then checked against
        // the table.
        QVERIFY(step(job));
        QCOMPARE(job.rowCount(), rowsAfter);
        QCOMPARE(job.isModified(), marksChanged);
        QCOMPARE(job.undoStack().undoText(), undoText);
        const Snapshot after = snapshot(job);
        // A step that changed nothing would make after equal to before, so this check keeps a
        // no-op from passing as undone.
        QVERIFY(!(after == before));

        // The spy starts after the step, so it counts only what undo emits: one signal when the
        // step had marked the job changed, none when it had not.
        QSignalSpy modified(&job, &JobDocument::modifiedChanged);
        job.undo();
        QVERIFY(snapshot(job) == before);
        QVERIFY(!job.isModified()); // back at the saved state
        QCOMPARE(modified.size(), marksChanged ? 1 : 0);
        // Redo must give back exactly the state the step made, flag included.
        job.redo();
        QVERIFY(snapshot(job) == after);
        QCOMPARE(job.isModified(), marksChanged);
    }

    // Each refused call returns false (or Ignored or Failed) and must add nothing to the history;
    // the count is checked once after all of them.
    void stepsThatChangeNothingAreNoSteps()
    {
        JobDocument job;
        job.addSection(slab(QStringLiteral("only"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("10"),
                            QStringLiteral("4")));
        const int steps = job.undoStack().count();
        QVERIFY(!job.moveSection(0, -1)); // the first row up
        QVERIFY(!job.moveSection(0, +1)); // the last row down
        QVERIFY(!job.removeSection(-1));  // no row selected
        // Position 1 does not exist in a one-row job, and the whole selection is refused, the
        // valid row 0 included, since no step is added.
        QVERIFY(!job.removeSections({0, 1})); // a position past the last row
        QVERIFY(!job.moveSections({}, -1));
        // A half quantity is answered Ignored and a text that is no number Failed; neither one is
        // a step.
        QCOMPARE(job.editQuantity(0, QStringLiteral("0.5")), QuantityEdit::Ignored);
        QCOMPARE(job.editQuantity(0, QStringLiteral("x")), QuantityEdit::Failed);
        // Setting a box to the text it already holds makes no step.
        job.setInput(JobInput::Tax, job.input(JobInput::Tax));
        QCOMPARE(job.undoStack().count(), steps);
        // This one does empty the job, as a step of its own after the count was taken; only the
        // second call finds nothing to remove.
        job.removeAllSections();
        QVERIFY(!job.removeAllSections()); // already empty
    }

    // One step per box edit: the keystrokes merge until the box is left.
    void keystrokesIntoOneBoxMakeOneStep()
    {
        // "1", "12" and "120" merge into a single step because the box was not left between them.
        JobDocument job;
        for (const char *typed : {"1", "12", "120"})
            job.setInput(JobInput::TruckCostPerYard, QString::fromLatin1(typed));
        QCOMPARE(job.undoStack().count(), 1);
        // Leaving the box closes its step, so the next edit of the same box starts a second one.
        job.finishInput(JobInput::TruckCostPerYard);
        job.setInput(JobInput::TruckCostPerYard, QStringLiteral("125"));
        QCOMPARE(job.undoStack().count(), 2);
        job.undo();
        QCOMPARE(job.input(JobInput::TruckCostPerYard), QStringLiteral("120"));
        job.undo();
        // The second undo goes back past all three keystrokes at once, to the box's starting "0".
        QCOMPARE(job.input(JobInput::TruckCostPerYard), QStringLiteral("0"));

        // Typed back to where it was: no step at all.
        job.setInput(JobInput::Tax, QStringLiteral("7"));
        // The open step's net change is nothing, so it leaves no step behind.
        job.setInput(JobInput::Tax, QStringLiteral("0"));
        QVERIFY(!job.undoStack().canUndo());

        // An undo while a box is being typed closes that box's step first.
        job.setInput(JobInput::Price40, QStringLiteral("3"));
        // The undo closes and undoes the "3" step; "4" then starts a new step instead of joining
        // the undone one, so its own undo gives "0" again.
        job.undo();
        job.setInput(JobInput::Price40, QStringLiteral("4"));
        job.undo();
        QCOMPARE(job.input(JobInput::Price40), QStringLiteral("0"));
    }

    void theChangedFlagFollowsTheHistory()
    {
        JobDocument job;
        QSignalSpy modified(&job, &JobDocument::modifiedChanged);
        const auto row = slab(QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("10"),
                              QStringLiteral("4"));
        // Two adds, yet one signal: modifiedChanged fires when the flag turns, not on every step.
        job.addSection(row);
        job.addSection(row);
        QCOMPARE(modified.size(), 1);
        QCOMPARE(job.saveAs(path("flag.cej")), QString());
        QVERIFY(!job.isModified());

        job.undo(); // before the save: changed
        QVERIFY(job.isModified());
        job.redo(); // the saved state again
        QVERIFY(!job.isModified());

        // Moves do not mark the job changed, so reordering the saved rows keeps it clean.
        job.moveSection(1, -1); // a move after the save leaves it clean
        QVERIFY(!job.isModified());
        job.addSection(row);
        job.undo(); // back past the add, onto the move: still only reordered
        QVERIFY(!job.isModified());

        // A new step after undoing past the save drops the saved state from the history.
        job.undo();
        job.undo();
        // The new step drops every redo step, the saved state among them, so no place left in the
        // history is clean.
        job.addSection(row);
        QVERIFY(job.isModified());
        job.undo();
        QVERIFY(job.isModified());

        job.markClean(); // No to the save-changes question
        QVERIFY(!job.isModified());
    }

    void newAndOpenStartAnEmptyHistory()
    {
        // The spy counts file name changes across a save, an open and a new job.
        JobDocument job;
        QSignalSpy names(&job, &JobDocument::fileNameChanged);
        const auto row = slab(QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("10"),
                              QStringLiteral("4"));
        job.addSection(row);
        QCOMPARE(job.saveAs(path("history.cej")), QString());
        job.addSection(row);
        // Open drops the unsaved second row and the whole history; the file holds the one row that
        // was saved.
        QVERIFY(job.open(path("history.cej")).ok());
        QVERIFY(!job.undoStack().canUndo());
        QCOMPARE(job.rowCount(), 1);
        QVERIFY(!job.isModified());
        QCOMPARE(job.fileName(), path("history.cej"));
        // saveAs and open named the same path, and only one signal came, so the signal follows a
        // new name, not every open.
        QCOMPARE(names.size(), 1);

        job.addSection(row);
        // newJob clears rows, history, name and flag in one go; the name change is the spy's
        // second signal.
        job.newJob();
        QVERIFY(!job.undoStack().canUndo());
        QCOMPARE(job.rowCount(), 0);
        QVERIFY(!job.isModified());
        QVERIFY(job.fileName().isEmpty());
        QCOMPARE(job.totals().totalCubicFeet, QString()); // empty boxes until the next change
        QCOMPARE(names.size(), 2);
    }

    void fileOperationsSayWhatWentWrong()
    {
        JobDocument job;
        const auto row = slab(QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("10"),
                              QStringLiteral("4"));
        job.addSection(row);

        // A missing file is refused, and the message names it.
        const jobdocument::ReadOutcome missing = job.open(path("no such job.cej"));
        QCOMPARE(missing.status, Status::Unreadable);
        QVERIFY(missing.error.contains(QStringLiteral("no such job.cej")));
        QCOMPARE(job.rowCount(), 1); // the job stays as it was
        QVERIFY(job.isModified());
        // A refused combine adds no step: the count is still the one add.
        QCOMPARE(job.combine(path("no such job.cej")).status, Status::Unreadable);
        QCOMPARE(job.undoStack().count(), 1);

        QVERIFY(!job.save().isEmpty()); // no file name yet

        // "blocker" is a plain file, so no folder of that name can be made and the save below
        // cannot create its file.
        QFile blocker(path("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString failed = job.saveAs(path("blocker/job.cej"));
        QVERIFY(failed.contains(QStringLiteral("job.cej")));
        // A failed saveAs leaves the job changed and without a file name.
        QVERIFY(job.isModified());
        QVERIFY(job.fileName().isEmpty());

        // A full disk in the middle of a save: the old file stays whole and the job changed.
        QCOMPARE(job.saveAs(path("full.cej")), QString());
        // The bytes of the good save, kept to compare with the file after the failed one.
        const QByteArray saved = [this] {
            QFile f(path("full.cej"));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // Fifty more rows make the file grow well past the old size plus 100 bytes.
        for (int i = 0; i < 50; ++i)
            job.addSection(row);
        {
            // The limit lasts only for this block, so the later reads of the file are not held to
            // it.
            const FileSizeLimit limit(saved.size() + 100);
            QVERIFY(!job.save().isEmpty());
        }
        QVERIFY(job.isModified());
        QFile f(path("full.cej"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Byte for byte the earlier save: the failed save left the old file whole.
        QCOMPARE(f.readAll(), saved);
    }

    void combiningAnEmptyJobFileMarksTheJobChanged()
    {
        QFile empty(path("empty.cej"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        JobDocument job;
        // An empty file combines without error and adds a step, unlike the damaged file further
        // on, whose combine adds none.
        QVERIFY(job.combine(path("empty.cej")).ok());
        QVERIFY(job.isModified());
        QCOMPARE(job.undoStack().undoText(), QStringLiteral("Combine Job File"));
    }

    // A last record cut short is kept for what it holds, but said, and the job is not taken
    // for its file.
    void aShortLastRecordIsKeptAndAFolderIsNoJob()
    {
        JobDocument job;
        QFile cut(path("cut.cej"));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        // The fields of the 10x10x4 slab with 35 cubic feet and 35 / 27 = 1.2963 cubic yards, cut
        // after eleven fields with no line ending.
        cut.write("\"1\",\"a\",1,\"10x10x4\",35,1.2963,117,78,59,52,5");
        cut.close();
        const jobdocument::ReadOutcome read = job.open(path("cut.cej"));
        QCOMPARE(read.status, Status::ReadInPart);
        QVERIFY2(read.error.contains(u"did not have exactly 31 fields"), qPrintable(read.error));
        QCOMPARE(job.rowCount(), 1);
        // The row read is kept, but the job counts as changed, so closing it asks about saving.
        QVERIFY(job.isModified());

        // Opening a folder is refused and changes nothing; the name is still the file read in
        // part, which open did take as the job's name.
        QCOMPARE(job.open(m_dir.path()).status, Status::Unreadable);
        QCOMPARE(job.rowCount(), 1);
        QCOMPARE(job.fileName(), path("cut.cej"));
    }

    void aDamagedFileOpensInPartAndMarkedChanged()
    {
        JobDocument job;
        QFile commas(path("commas.cej"));
        QVERIFY(commas.open(QIODevice::WriteOnly));
        // 10 << 20 is 10,485,760 commas and no line ending, an input of empty fields only.
        commas.write(QByteArray(10 << 20, ','));
        commas.close();
        const jobdocument::ReadOutcome read = job.open(path("commas.cej"));
        QCOMPARE(read.status, Status::ReadInPart);
        QVERIFY2(read.error.contains(path("commas.cej")), qPrintable(read.error));
        QVERIFY2(read.error.contains(QStringLiteral("empty records were left out")), qPrintable(read.error));
        // No row survives, yet the job takes the file's name and is marked changed.
        QCOMPARE(job.rowCount(), 0);
        QCOMPARE(job.fileName(), path("commas.cej"));
        QVERIFY(job.isModified());

        // Combining it appends nothing and leaves no empty undo step.
        job.addSection(slab(QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("10"),
                            QStringLiteral("4")));
        // The count before the combine, to show that combining the same damaged file adds neither
        // a row nor a step.
        const int steps = job.undoStack().count();
        QCOMPARE(job.combine(path("commas.cej")).status, Status::ReadInPart);
        QCOMPARE(job.rowCount(), 1);
        QCOMPARE(job.undoStack().count(), steps);
    }

    // Rows written by the program, and the text of their file.
    QList<JobSectionRow> writeTwoRows(const char *name, QString *text = nullptr)
    {
        // A description with an en dash and a u with umlaut, beyond ASCII, so the file's text
        // encoding matters; the second row has 10% waste.
        const QList<JobSectionRow> rows = {
            slab(QStringLiteral("Garage \u2013 S\u00fcd"), QStringLiteral("2"), QStringLiteral("20"),
                 QStringLiteral("10"), QStringLiteral("4")),
            slab(QStringLiteral("Walk"), QStringLiteral("1"), QStringLiteral("30"), QStringLiteral("3"),
                 QStringLiteral("4"), QStringLiteral("10")),
        };
        // An empty list means the file could not be written; every caller checks for that before
        // going on.
        if (!jobfiles::writeJobFile(path(name), rows))
            return {};
        // The text is decoded the way the reader decodes it, so the UTF-16 tests re-encode the
        // very text of the file.
        if (text) {
            QFile file(path(name));
            if (file.open(QIODevice::ReadOnly))
                *text = platform::decodeTextFile(file.readAll());
        }
        return rows;
    }

    static bool writeBytes(const QString &where, const QByteArray &bytes)
    {
        QFile file(where);
        // False when the file does not open or fewer bytes were written than given.
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    void nulBytesAreDroppedWithoutShiftingFields()
    {
        const QList<JobSectionRow> rows = writeTwoRows("nul.cej");
        QVERIFY(!rows.isEmpty());
        QFile file(path("nul.cej"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        // One inside the first description, a run between two fields of the second record.
        bytes.insert(bytes.indexOf("Garage") + 3, '\0');
        const qsizetype walk = bytes.indexOf("Walk");
        // Three NUL bytes right after the first comma past "Walk", between two fields; with the
        // one above, four in all.
        bytes.insert(bytes.indexOf(',', walk) + 1, QByteArray(3, '\0'));
        QVERIFY(writeBytes(path("nul.cej"), bytes));

        JobDocument job;
        const jobdocument::ReadOutcome read = job.open(path("nul.cej"));
        QCOMPARE(read.status, Status::ReadInPart);
        QVERIFY2(read.error.contains(QStringLiteral("4 NUL bytes were dropped")), qPrintable(read.error));
        // After the NULs are dropped both rows equal the rows written, so no field moved to
        // another position.
        QCOMPARE(job.rows(), rows);
        QVERIFY(job.wasReadInPart());
        QVERIFY(job.isModified());

        // Saved elsewhere, the job is the new file's and whole.
        QVERIFY(job.saveAs(path("nul-saved.cej")).isEmpty());
        QVERIFY(!job.wasReadInPart());
        QVERIFY(job.open(path("nul-saved.cej")).ok());
        QCOMPARE(job.rows(), rows);
    }

    void utf16JobFiles_data()
    {
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<bool>("byteOrderMark");
        QTest::addColumn<int>("cutBytes");
        // Each row names an encoding, whether a byte order mark is written, and how many bytes are
        // cut from the end.
        QTest::newRow("little-endian with a byte order mark") << QByteArray("UTF-16LE") << true << 0;
        QTest::newRow("big-endian with a byte order mark") << QByteArray("UTF-16BE") << true << 0;
        QTest::newRow("little-endian without a byte order mark") << QByteArray("UTF-16LE") << false << 0;
        QTest::newRow("big-endian without a byte order mark") << QByteArray("UTF-16BE") << false << 0;
        // Cutting one byte from the little-endian text leaves half a character.
        QTest::newRow("little-endian cut off mid-character") << QByteArray("UTF-16LE") << true << 1;
        // Three bytes from the big-endian text are one whole character and half of the one before
        // it.
        QTest::newRow("big-endian without a mark, cut off mid-character") << QByteArray("UTF-16BE") << false << 3;
    }

    void utf16JobFiles()
    {
        QFETCH(QByteArray, encoding);
        QFETCH(bool, byteOrderMark);
        QFETCH(int, cutBytes);
        QString text;
        const QList<JobSectionRow> rows = writeTwoRows("plain.cej", &text);
        QVERIFY(!rows.isEmpty());
        // WriteBom puts a byte order mark first; Default writes none, and the reader must tell the
        // byte order without it.
        QStringEncoder encoder(encoding.constData(),
                               byteOrderMark ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
        QVERIFY(encoder.isValid());
        QByteArray bytes = encoder.encode(text);
        // chop(0) leaves the bytes as they are for the whole-file rows.
        bytes.chop(cutBytes);
        QVERIFY(writeBytes(path("utf16.cej"), bytes));

        JobDocument job;
        // The plain file is opened first, so a refused UTF-16 open can be checked against its rows
        // and name.
        QVERIFY(job.open(path("plain.cej")).ok());
        const jobdocument::ReadOutcome read = job.open(path("utf16.cej"));
        if (cutBytes == 0) {
            QVERIFY2(read.ok(), qPrintable(read.error));
            QCOMPARE(job.rows(), rows);
            QCOMPARE(job.fileName(), path("utf16.cej"));
            // A whole UTF-16 file opens clean and takes its own name.
            QVERIFY(!job.isModified());
            return;
        }
        // Refused: the job and its file name stay as they were, so no save lands on it.
        QCOMPARE(read.status, Status::Unreadable);
        // The message names the path in the platform's own separators.
        const QString said = QStringLiteral("The job file %1 is in UTF-16").arg(QDir::toNativeSeparators(path("utf16.cej")));
        QVERIFY2(read.error.startsWith(said), qPrintable(read.error));
        QCOMPARE(job.fileName(), path("plain.cej"));
        QCOMPARE(job.rows(), rows);
    }

    // Found by fuzzing: a NUL character inside UTF-16 text was kept, so the job opened whole
    // and its save then held a NUL byte that the next open reported as damage.
    void aNulCharacterInUtf16TextIsDropped()
    {
        QString text;
        const QList<JobSectionRow> rows = writeTwoRows("plain.cej", &text);
        QVERIFY(!rows.isEmpty());
        // One NUL character goes after "Gar"; encoded in UTF-16 it is two zero bytes, and the
        // message counts it as one.
        text.insert(text.indexOf(u"Garage") + 3, QChar(0));
        QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        QVERIFY(writeBytes(path("utf16-nul.cej"), encoder.encode(text)));

        JobDocument job;
        const jobdocument::ReadOutcome read = job.open(path("utf16-nul.cej"));
        QCOMPARE(read.status, Status::ReadInPart);
        QVERIFY2(read.error.contains(QStringLiteral("1 NUL byte was dropped")), qPrintable(read.error));
        QCOMPARE(job.rows(), rows);
        // The save writes the rows without the NUL, so the saved copy opens whole.
        QVERIFY(job.saveAs(path("utf16-nul-saved.cej")).isEmpty());
        QVERIFY(job.open(path("utf16-nul-saved.cej")).ok());
        QCOMPARE(job.rows(), rows);
    }

    // A save asks first when the file changed on disk since it was opened or saved; a file
    // that is gone is simply written.
    void theFileChangedOnDiskIsNoticed()
    {
        const QList<JobSectionRow> rows = writeTwoRows("shared.cej");
        QVERIFY(!rows.isEmpty());
        JobDocument job;
        QVERIFY(job.open(path("shared.cej")).ok());
        // Right after the open, the file on disk is the one read.
        QVERIFY(!job.fileChangedOnDisk());

        // Another program's copy: other content.
        QVERIFY(jobfiles::writeJobFile(path("shared.cej"), {rows.first()}));
        QVERIFY(job.fileChangedOnDisk());
        // The save writes over it and makes that file the one the job knows.
        QVERIFY(job.save().isEmpty());
        QVERIFY(!job.fileChangedOnDisk());

        // New contents of the same size under the same time, as rsync -t leaves them.
        {
            // The time the save left, set back on the file once it has been rewritten.
            const QDateTime savedAt = QFileInfo(path("shared.cej")).lastModified();
            QFile copy(path("shared.cej"));
            QVERIFY(copy.open(QIODevice::ReadWrite));
            QByteArray bytes = copy.readAll();
            QVERIFY(bytes.contains("Garage"));
            // "Garage" and "Garaje" are the same length, so size and time both stay and only the
            // bytes differ.
            bytes.replace("Garage", "Garaje");
            // readAll left the position at the end; without the seek the bytes would be appended
            // and the size would change.
            QVERIFY(copy.seek(0));
            QCOMPARE(copy.write(bytes), bytes.size());
            // The flush comes before setFileTime, so the pending write cannot move the time after
            // it was set.
            QVERIFY(copy.flush());
            QVERIFY(copy.setFileTime(savedAt, QFileDevice::FileModificationTime));
        }
        QVERIFY(job.fileChangedOnDisk());
        QVERIFY(job.save().isEmpty());
        QVERIFY(!job.fileChangedOnDisk());

        // The same size, only a new time.
        QFile file(path("shared.cej"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The content is the one saved and only the time moves, sixty seconds back; that alone
        // counts as changed.
        QVERIFY(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(-60),
                                 QFileDevice::FileModificationTime));
        file.close();
        QVERIFY(job.fileChangedOnDisk());

        QVERIFY(QFile::remove(path("shared.cej")));
        // A file that is gone is no change; the save simply writes it.
        QVERIFY(!job.fileChangedOnDisk());
        job.newJob();
        // A new job has no file, so nothing can have changed on disk.
        QVERIFY(!job.fileChangedOnDisk());
    }

    // Selected rows move one place as a block, rows apart each one place; the rows they pass close up.
    void selectedRowsMoveTogether_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("order");
        // From a b c d e, b and c move up past a, giving b c a d e.
        QTest::newRow("block up, given in any order") << QList<int>{2, 1} << -1 << "b c a d e";
        QTest::newRow("block up in the middle") << QList<int>{3, 2} << -1 << "a c d b e";
        // Rows 0 and 2 each move one place down: a passes b and c passes d, giving b a d c e.
        QTest::newRow("rows apart down") << QList<int>{0, 2} << +1 << "b a d c e";
        // b, c and d move down together past e, which closes up above them: a e b c d.
        QTest::newRow("block down") << QList<int>{1, 2, 3} << +1 << "a e b c d";
    }

    void selectedRowsMoveTogether()
    {
        QFETCH(QList<int>, selected);
        QFETCH(int, step);
        QFETCH(QString, order);
        JobDocument job;
        for (const char *name : {"a", "b", "c", "d", "e"})
            job.addSection(slab(QString::fromLatin1(name), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                                QStringLiteral("4")));
        // The job's order as one line, for comparison with the table's order column.
        const auto descriptions = [&job] {
            QStringList names;
            for (const JobSectionRow &row : job.rows())
                names << row.description();
            return names.join(u' ');
        };
        QVERIFY(job.moveSections(selected, step));
        QCOMPARE(descriptions(), order);
        // The whole move is one step, so one undo brings back the first order.
        job.undo();
        QCOMPARE(descriptions(), QStringLiteral("a b c d e"));
    }

    // After any sequence of edits, undos and redos the totals are those a full pass over the
    // rows in their order gives, to the last bit.
    void totalsStayExactThroughLongRandomSequences()
    {
        const QString combineFile = path("random.cej");
        // A fixed seed, so every run of the test walks through the same sequence of steps.
        QRandomGenerator random(20261215);
        {
            QList<JobSectionRow> rows;
            for (int i = 0; i < 7; ++i)
                rows.append(randomRow(random));
            // Seven random rows in one file, combined again and again below.
            QVERIFY(jobfiles::writeJobFile(combineFile, rows));
        }
        for (int run = 0; run < 20; ++run) {
            JobDocument job;
            job.recalculateTotals(); // as the window's start-up does
            for (int step = 0; step < 400; ++step) {
                // The row count before the step, used both for choosing a row and for the
                // selection sizes.
                const int rows = job.rowCount();
                // On an empty job the row is 0, and steps aimed at it must be refused without
                // harm.
                const int row = rows > 0 ? int(random.bounded(rows)) : 0;
                // Twelve cases weight the steps: adds three in twelve, undo two, redo one; Remove
                // All runs only one time in eight of its case.
                switch (random.bounded(12)) {
                case 0:
                case 1:
                case 2:
                    job.addSection(randomRow(random));
                    break;
                case 3:
                    job.removeSection(row);
                    break;
                case 4:
                    if (random.bounded(8) == 0)
                        job.removeAllSections();
                    break;
                case 5: {
                    // A selection of up to three rows, runs and gaps alike.
                    QList<int> selected{row};
                    // Up to three more picks, which may repeat each other or the first row; the
                    // rows > 0 check keeps bounded from being given 0.
                    for (int more = int(random.bounded(3)); more > 0 && rows > 0; --more)
                        selected.append(int(random.bounded(rows)));
                    if (random.bounded(2))
                        job.moveSections(selected, random.bounded(2) ? 1 : -1);
                    else
                        job.removeSections(selected);
                    break;
                }
                case 6:
                    job.editQuantity(row, QString::number(1 + random.bounded(9)));
                    break;
                case 7:
                    job.combine(combineFile);
                    break;
                case 8: {
                    // Only the first eight boxes of AllJobInputs are drawn.
                    const JobInput which = jobdocument::AllJobInputs[random.bounded(8)];
                    // The empty text and "x" are not numbers, so boxes also hold text the totals
                    // must cope with.
                    const char *texts[] = {"0", "3", "8.25", "9", "4.5", "", "x", "120", "12.75"};
                    job.setInput(which, QString::fromLatin1(texts[random.bounded(9)]));
                    // Half the time the box is left at once; otherwise later typing into the same
                    // box joins its open step.
                    if (random.bounded(2))
                        job.finishInput(which);
                    break;
                }
                case 9:
                case 10:
                    job.undo();
                    break;
                case 11:
                    job.redo();
                    break;
                }
                // The model's sums compared exactly with a fresh sum of the rows in their order,
                // so a running total kept by adding and taking away figures would drift and fail
                // here.
                const JobSums full = sumRows(job.rows());
                QVERIFY2(job.model().sums() == full, qPrintable(QStringLiteral("run %1 step %2").arg(run).arg(step)));
                // The shown totals must equal a fresh calculation from the current rows and
                // inputs.
                QCOMPARE(job.totals(), recalculateJobTotals(job.rows(), job.inputs(), job.totals()));
            }
        }
    }

    void theSummaryNamesEveryBoxInOrder()
    {
        JobDocument job;
        priceTheJob(job);
        job.addSection(slab(QStringLiteral("slab"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("10"),
                            QStringLiteral("4")));
        // Each line pairs a box name with its text; the order of the names is the order checked
        // below.
        const auto lines = jobdocument::summaryLines(job.totals());
        QStringList names;
        for (const auto &line : lines)
            names << line.first;
        QCOMPARE(names.join(u' '),
                 QStringLiteral("txtTJCF txtTJCY txtTrucks txtYC txtB40 txtB60 txtB80 txtB90 txtTP40 txtTP60 txtTP80 "
                                "txtTP90 txtB40.ToolTipText txtB60.ToolTipText txtB80.ToolTipText txtB90.ToolTipText"));
        // The first line is the cubic-feet total, 35.0000 for the 10x10x4 slab.
        QCOMPARE(lines.at(0).second, QStringLiteral("35.0000"));
        // The thirteenth line is txtB40.ToolTipText, whose text is the first bag weight, 117 × 40
        // lbs.
        QCOMPARE(lines.at(12).second, QStringLiteral("4,680 #"));
    }

    // Rows of the shapes that keep their inputs apart: the file holds them (fields 4, 13 to 17 and
    // 31, inch marks as ”) the same under any desktop, and they come back as typed through open and
    // combine; Edit Quantity recomputes from them, undo puts the row back, the CSV names them.
    void newShapeRowsThroughTheFile()
    {
        // Stairs, curb and gutter, a circle slab with option 1 and quantity 2, and ten post holes,
        // with inputs such as "3' 8\"" in feet and inches, then a plain slab.
        const QList<JobSectionRow> rows = {
            section(Stairs, 0, u"1"_s, {u"4"_s, u"7"_s, u"11"_s, u"3' 8\""_s, u"21"_s}, u"0"_s),
            section(CurbAndGutter, 0, u"1"_s, {u"50"_s, u"6"_s, u"6"_s, u"24"_s, u"6"_s}, u"10"_s),
            section(CircleSlab, 1, u"2"_s, {u"12"_s, u"0.5"_s}, u"5"_s),
            section(PostHole, 0, u"10"_s, {u"10"_s, u"3'"_s, u"3 1/2\""_s, u"3.5"_s, u"6"_s}, u"0"_s),
            slab(u"slab"_s, u"1"_s, u"10"_s, u"10"_s, u"4"_s),
        };
        JobDocument job;
        // Added one by one, so the totals come from the added rows, not from a file.
        for (const JobSectionRow &row : rows)
            job.addSection(row);
        QCOMPARE(job.totals().totalCubicFeet, u"272.3326"_s); // 38.3218 + 68.7500 + 118.7522 + 11.5086 + 35.0000
        QCOMPARE(job.saveAs(path("shapes.cej")), QString());
        QFile file(path("shapes.cej"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        file.close();
        // Windows-1252, as every job file that needs nothing more: the inch mark is 0x94.
        QVERIFY2(saved.contains("\"4\",\"shape 4\",1,\"4x7x11x3' 8\x94x21\",38.3218,1.4193,128,86,64,57,0,,"
                                "\"4\",\"7\",\"11\",\"3' 8\x94\",\"21\",,,,,,,,,,,,,,0\r\n"),
                 saved.constData());
        // The circle row of quantity 2: its inputs "12" and "0.5" both go into the dimension text
        // and into fields of their own.
        QVERIFY2(saved.contains("\"6\",\"shape 6\",2,\"12x0.5\",118.7522,4.3982,396,264,198,176,5,,\"12\",\"0.5\",,,,,,,,,,,,,,,,,1\r\n"),
                 saved.constData());

        // Under a decimal-comma desktop the same rows open alike and save byte for byte.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        JobDocument reopened;
        QVERIFY(reopened.open(path("shapes.cej")).ok());
        QCOMPARE(reopened.rowCount(), rows.size());
        QCOMPARE(reopened.rows().at(3).shapeInputs()[3], u"3,5"_s); // typed on this desktop, 3.5 reads 3,5
        QCOMPARE(reopened.saveAs(path("shapes-de.cej")), QString());
        QFile germanFile(path("shapes-de.cej"));
        QVERIFY(germanFile.open(QIODevice::ReadOnly));
        // The German save equals the US one byte for byte, so how the file writes numbers does not
        // follow the desktop.
        QCOMPARE(germanFile.readAll(), saved);
        // Back to US before the combine, so the rows read compare equal to rows built under US;
        // cleanup would only reset after the function ends.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

        JobDocument combined;
        combined.addSection(rows.last());
        // The combined rows land after the one row the job already held, so each expected row is
        // one place further down.
        QVERIFY(combined.combine(path("shapes.cej")).ok());
        QCOMPARE(combined.rowCount(), rows.size() + 1);
        for (qsizetype i = 0; i < rows.size(); ++i)
            QVERIFY2(combined.rows().at(i + 1) == rows.at(i), qPrintable(QString::number(i)));

        const JobSectionRow asRead = combined.rows().at(1);
        // Quantity 3 for the stairs row recomputes its figures from the inputs read from the file.
        QCOMPARE(combined.editQuantity(1, u"3"_s), QuantityEdit::Changed);
        const JobSectionRow tripled = section(Stairs, 0, u"3"_s, {u"4"_s, u"7"_s, u"11"_s, u"3' 8\""_s, u"21"_s}, u"0"_s);
        // The new cubic feet equal those of a stairs row built with quantity 3 and differ from the
        // quantity 1 row's.
        QVERIFY(combined.rows().at(1).figure(CubicFeetFigure) == tripled.figure(CubicFeetFigure));
        QVERIFY(!(combined.rows().at(1).figure(CubicFeetFigure) == rows.at(0).figure(CubicFeetFigure)));
        combined.undo();
        // Undo gives back the row exactly as it was read.
        QVERIFY(combined.rows().at(1) == asRead);

        const QString csv = QString::fromUtf8(jobdocument::jobAsCsv(combined.rows(), combined.totals(), combined.inputs()));
        // The CSV describes each row from its inputs, the inch mark doubled as a quote inside a
        // quoted field.
        QVERIFY2(csv.contains(u"4 steps, 7\"\" rise, 11\"\" tread, 3' 8\"\" wide, 21\"\" landing"_s), qPrintable(csv));
        QVERIFY2(csv.contains(u"10\"\" hole, 3' deep, 3 1/2\"\" x 3.5\"\" post, 6\"\" gravel"_s), qPrintable(csv));
    }

    // A metric job keeps its own truck limits and prices, totals in cubic metres and kilograms,
    // reopens as it was saved, refuses a US file to combine, and changes units only while empty.
    void metricJobThroughItsLife()
    {
        JobDocument job;
        priceTheJob(job);
        const std::pair<JobInput, const char *> metricInputs[] = {
            {JobInput::TruckMinimum, "2"}, {JobInput::TruckMaximum, "7"},
            {JobInput::TruckCostPerYard, "150"}, {JobInput::Price40, "4"}, {JobInput::Price60, "0"},
            {JobInput::Price80, "0"}, {JobInput::Price90, "0"},
        };
        // loadInput with Metric fills the metric values, which a US job keeps apart from its own.
        for (const auto &[which, text] : metricInputs)
            job.loadInput(which, QString::fromLatin1(text), UnitSystem::Metric);
        QCOMPARE(job.input(JobInput::TruckMaximum), QStringLiteral("9")); // still a US job

        // An empty text means the change was taken; the boxes now show the metric values.
        QVERIFY(job.setUnits(UnitSystem::Metric).isEmpty());
        QCOMPARE(job.units().system, UnitSystem::Metric);
        QCOMPARE(job.input(JobInput::TruckMaximum), QStringLiteral("7"));
        QCOMPARE(job.model().headerData(TotalCubicFeetColumn, Qt::Horizontal).toString(), u"Total Cubic Metres"_s);
        // A metric job has no cubic-yards column, so its header is empty.
        QCOMPARE(job.model().headerData(TotalCubicYardsColumn, Qt::Horizontal).toString(), QString());
        QCOMPARE(job.model().headerData(Bags40Column, Qt::Horizontal).toString(), u"20 kg"_s);
        QVERIFY(job.isModified());

        // A 5 by 4 metre patio, 10 centimetres thick.
        job.addSection(metricSlab(QStringLiteral("Patio"), QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("10")));
        const JobTotals &t = job.totals();
        // 5 × 4 × 0.10 = 2.0 cubic metres, and 5% waste makes 2.1000; the cubic-feet total stays
        // empty.
        QCOMPARE(t.totalCubicMetres, u"2.1000"_s);
        QCOMPARE(t.totalCubicFeet, QString());
        QCOMPARE(t.trucks, u"0" + kTruckSeparator + u".3"_s);
        QCOMPARE(t.truckCost, u"$340.20"_s); // 2.1 m³ at 150, with the job's 8% tax
        QCOMPARE(t.bags, (std::array<QString, 4>{u"224.0"_s, u"180.0"_s, u"149.0"_s, u"112.0"_s}));
        // The first weight is 224 bags × 20 kg = 4,480 kg, the size the first bag header shows.
        QCOMPARE(t.bagWeights, (std::array<QString, 4>{u"4,480 kg"_s, u"4,500 kg"_s, u"4,470 kg"_s, u"4,480 kg"_s}));
        QCOMPARE(t.bagCosts[0], u"$967.68"_s); // 224 bags at 4, with tax

        // A job with rows refuses to change units, and the message names both systems.
        const QString error = job.setUnits(UnitSystem::US);
        QVERIFY(error.contains(u"metric") && error.contains(u"US"));
        QCOMPARE(job.units().system, UnitSystem::Metric);

        const QString usFile = path("us-job.cej");
        QVERIFY(jobfiles::writeJobFile(usFile, {slab(QStringLiteral("walk"), QStringLiteral("1"), QStringLiteral("10"),
                                                      QStringLiteral("3"), QStringLiteral("4"))}));
        // A US file is refused for a metric job, and the job keeps its one row.
        const auto refused = job.combine(usFile);
        QCOMPARE(refused.status, Status::Unreadable);
        QVERIFY2(refused.error.contains(u"US units") && refused.error.contains(u"metric units"), qPrintable(refused.error));
        QCOMPARE(job.rowCount(), 1);

        const QString metricFile = path("metric-job.cej");
        QVERIFY(job.saveAs(metricFile).isEmpty());
        // The reopened job gets the same prices and metric inputs before the open, so its totals
        // can be compared with the saved job's.
        JobDocument reopened;
        priceTheJob(reopened);
        for (const auto &[which, text] : metricInputs)
            reopened.loadInput(which, QString::fromLatin1(text), UnitSystem::Metric);
        QVERIFY(reopened.open(metricFile).ok());
        QCOMPARE(reopened.units().system, UnitSystem::Metric);
        QCOMPARE(reopened.rows(), job.rows());
        QCOMPARE(reopened.totals(), job.totals());
        // The job's own metric file combines, doubling the row count to two.
        QVERIFY(reopened.combine(metricFile).ok());
        QCOMPARE(reopened.rowCount(), 2);

        // Emptied, the job may change units; undone, it is metric again with its own inputs.
        QVERIFY(job.removeAllSections());
        // Once the job is empty the change is taken, and the US boxes come back with their own 9.
        QVERIFY(job.setUnits(UnitSystem::US).isEmpty());
        QCOMPARE(job.input(JobInput::TruckMaximum), QStringLiteral("9"));
        // One undo takes back the unit change alone; the rows stay removed.
        job.undo();
        QCOMPARE(job.units().system, UnitSystem::Metric);
        QCOMPARE(job.input(JobInput::TruckMaximum), QStringLiteral("7"));
    }

    // The estimate's details are one undo step that marks the job changed; they reopen as saved
    // (a quote as ”), a combine keeps the open job's, and a new job has none.
    void detailsThroughTheJobsLife()
    {
        JobDocument job;
        job.addSection(slab(QStringLiteral("walk"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("3"),
                            QStringLiteral("4")));
        const QString plainFile = path("no-details.cej");
        QVERIFY(job.saveAs(plainFile).isEmpty());
        const QByteArray plainBytes = readAll(plainFile);
        // A job without details writes no record starting with "J".
        QVERIFY(!plainBytes.startsWith("\"J\""));

        JobDocument::JobDetails details;
        details[jobfiles::JobRecord::CustomerName] = u"Ana \"Nena\" Peña, Jr."_s;
        // A CRLF line break and a quoted nickname inside the values.
        details[jobfiles::JobRecord::CustomerAddress] = u"12 Elm St\r\nSpringfield"_s;
        details[jobfiles::JobRecord::Date] = u"2026-12-16"_s;
        details[jobfiles::JobRecord::Notes] = u"Net 30.\nPrices hold for 30 days."_s;
        QSignalSpy detailsChanged(&job, &JobDocument::detailsChanged);
        job.setDetails(details);
        // setDetails emits detailsChanged once for the whole set.
        QCOMPARE(detailsChanged.size(), 1);
        QVERIFY(job.isModified());
        QCOMPARE(job.undoStack().undoText(), u"Job Details"_s);
        // The straight double quote is stored as U+201D.
        QCOMPARE(job.details()[jobfiles::JobRecord::CustomerName], u"Ana \u201DNena\u201D Peña, Jr."_s);
        // The CRLF is kept as a single LF.
        QCOMPARE(job.details()[jobfiles::JobRecord::CustomerAddress], u"12 Elm St\nSpringfield"_s);
        job.setDetails(job.details());
        // Two steps, the add and the details; setting the same details again makes none.
        QCOMPARE(job.undoStack().count(), 2); // the same details are no step

        const QString detailsFile = path("details.cej");
        QVERIFY(job.saveAs(detailsFile).isEmpty());
        JobDocument reopened;
        QVERIFY(reopened.open(detailsFile).ok());
        QCOMPARE(reopened.details(), job.details());
        // A job opened with details is clean, like any job read whole.
        QVERIFY(!reopened.isModified());

        JobDocument other;
        JobDocument::JobDetails otherDetails;
        otherDetails[jobfiles::JobRecord::CustomerName] = u"Bo"_s;
        other.setDetails(otherDetails);
        QVERIFY(other.combine(detailsFile).ok());
        // The combine appended the rows but kept this job's details.
        QCOMPARE(other.details(), otherDetails);

        job.undo();
        QCOMPARE(job.details(), JobDocument::JobDetails{});
        QVERIFY(job.saveAs(plainFile).isEmpty());
        // Without details the file is byte for byte the one saved before any were set.
        QCOMPARE(readAll(plainFile), plainBytes); // no details: written as before there were any
        job.redo();
        // Redo gives back the details the file held.
        QCOMPARE(job.details(), reopened.details());
        job.newJob();
        QCOMPARE(job.details(), JobDocument::JobDetails{});
    }

    // The costs follow the rows and every cost box, each box's edit one undo step; the shared
    // boxes stay when the units change.
    void costsFollowEveryEdit()
    {
        JobDocument job;
        const std::pair<JobInput, const char *> inputs[] = {
            {JobInput::Tax, "0"}, {JobInput::TruckMaximum, "9"}, {JobInput::TruckCostPerYard, "120"},
            {JobInput::Price80, "5.10"}, {JobInput::CementBag, "14.25"}, {JobInput::SandYard, "38"},
            {JobInput::StoneYard, "42"},
        };
        for (const auto &[which, text] : inputs)
            job.loadInput(which, QString::fromLatin1(text));
        job.setCostMixtures({{u"1 - 2 - 3"_s, 7, 0.49, 0.67}});
        job.addSection(slab(QStringLiteral("Garage"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("10"),
                            QStringLiteral("4")));
        const auto lines = [&job] { return costLines(job.costs(), job.units()); };
        // Bags: 59 × 5.10 = $300.90 at 0% tax. Ready mix: 1.50 at 120 = $180.00. Mix your own: 10
        // × 14.25 + 0.64 × 38 + 0.87 × 42 = 142.50 + 24.32 + 36.54 = $203.36. The cheapest is the
        // ready mix.
        QCOMPARE(lines(), (QStringList{u"bags\t#80 lbs\t59.0\t$300.90"_s, u"readymix\t1.50\t1\t$180.00"_s,
                                       u"mixyourown\t1 - 2 - 3\t10\t0.64\t0.87\t$203.36"_s, u"cheapest\treadymix"_s}));

        job.setInput(JobInput::DeliveryFee, u"30"_s);
        // The fee's box is left, so its step is closed and labelled Change Delivery Fee.
        job.finishInput(JobInput::DeliveryFee);
        QCOMPARE(job.undoStack().undoText(), u"Change Delivery Fee"_s);
        QCOMPARE(lines().at(1), u"readymix\t1.50\t1\t$210.00"_s);
        // $180.00 plus the $30 fee is $210.00, so the $203.36 mix becomes the cheapest.
        QCOMPARE(lines().at(3), u"cheapest\tmixyourown"_s);
        job.setInput(JobInput::CostMixture, u"1 - 9 - 9"_s);
        // A label no mixture matches leaves every mix-your-own field as a dash.
        QCOMPARE(lines().at(2), u"mixyourown\t-\t-\t-\t-\t-"_s);
        // The first undo takes back the open mixture step, the second the delivery fee.
        job.undo();
        job.undo();
        QCOMPARE(lines().at(1), u"readymix\t1.50\t1\t$180.00"_s);
        QCOMPARE(job.costs().mixYourOwn.cementBags, 10.0);

        // Changed before the switch, to show which boxes the switch keeps.
        job.setInput(JobInput::OrderIncrement, u"1"_s);
        job.setInput(JobInput::CementBag, u"15"_s);
        QVERIFY(job.removeAllSections());
        QVERIFY(job.setUnits(UnitSystem::Metric).isEmpty());
        QCOMPARE(job.input(JobInput::OrderIncrement), u"0.25"_s); // a metric job's own
        QCOMPARE(job.input(JobInput::CementBag), u"15"_s);        // the same in either units
        // A metric job gets no mix-your-own cost, and the reason is given as MetricJob.
        QCOMPARE(job.costs().mixYourOwn.missing, MissingCost::MetricJob);
    }

    // A new job takes the units it was told to, whatever the last job's were.
    void newJobTakesTheNewJobUnits()
    {
        JobDocument job;
        // setNewJobUnits alone changes nothing; the units apply from the next newJob.
        job.setNewJobUnits(UnitSystem::Metric);
        job.newJob();
        QCOMPARE(job.units().system, UnitSystem::Metric);
        job.setNewJobUnits(UnitSystem::US);
        job.newJob();
        QCOMPARE(job.units().system, UnitSystem::US);
        QVERIFY(!job.isModified());
    }

    void storedInputsGoInAndComeBack_data()
    {
        QTest::addColumn<QLocale>("locale");
        // The decimal separator the boxes show under that locale.
        QTest::addColumn<QString>("point"); // as the boxes write the decimal separator
        QTest::newRow("decimal point") << QLocale(QLocale::English, QLocale::UnitedStates) << ".";
        QTest::newRow("decimal comma: the file keeps points") << QLocale(QLocale::German, QLocale::Germany) << ",";
    }

    void storedInputsGoInAndComeBack()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, point);
        QLocale::setDefault(locale);
        // Writes a stored dotted number the way the boxes show it: "4.5" reads "4,5" under the
        // German locale.
        auto shown = [&point](const char *text) { return QString::fromLatin1(text).replace(u'.', point); };
        // The settings file is removed first, so nothing from the other data row is read back.
        QFile::remove(path("stored.ini"));
        const settings::SettingsStore store(m_dir.path(), path("stored.ini"));
        // Stored with spaces, the tax comes back as "8", trimmed.
        store.write(settings::TaxPercent, QStringLiteral(" 8 "));
        store.write(settings::TruckMax, QStringLiteral("4.5"));
        store.write(settings::CostBagNinty, QStringLiteral("5.75"));
        store.write(settings::WastePercent, QStringLiteral("7.5"));
        store.write(settings::MeasurementUnits, QStringLiteral("US"));
        store.write(settings::CostSandYard, QStringLiteral("38.5"));
        store.write(settings::CostMixtureLabel, QStringLiteral("1 - 2.5 - 3.5"));
        JobDocument job;
        jobdocument::loadStoredInputs(job, store);
        QCOMPARE(job.input(JobInput::Tax), QStringLiteral("8"));
        QCOMPARE(job.input(JobInput::TruckMinimum), QStringLiteral("3")); // the default
        QCOMPARE(job.input(JobInput::TruckMaximum), shown("4.5"));
        QCOMPARE(job.input(JobInput::Price90), shown("5.75"));
        QCOMPARE(job.input(JobInput::SandYard), shown("38.5"));
        QCOMPARE(job.input(JobInput::CostMixture), QStringLiteral("1 - 2.5 - 3.5")); // a label, not a number
        QCOMPARE(job.input(JobInput::OrderIncrement), shown("0.25"));
        QCOMPARE(jobdocument::storedWastePercent(store), shown("7.5"));
        QVERIFY(!job.undoStack().canUndo());
        // Loading the stored inputs computes the totals, so the cubic-feet total reads zero
        // instead of staying empty as in a fresh document.
        QCOMPARE(job.totals().totalCubicFeet, shown("0.0000"));

        job.setInput(JobInput::TruckMinimum, shown("2.25"));
        jobdocument::saveInputs(job, store);
        // The store keeps points whatever the desktop, so "2,25" typed under German is written
        // "2.25".
        QCOMPARE(store.read(settings::TruckMin), QStringLiteral("2.25"));
        QCOMPARE(store.read(settings::TruckMax), QStringLiteral("4.5"));
        QCOMPARE(store.read(settings::TaxPercent), QStringLiteral("8"));
        QCOMPARE(store.read(settings::CostSandYard), QStringLiteral("38.5"));
        QCOMPARE(store.read(settings::CostMixtureLabel), QStringLiteral("1 - 2.5 - 3.5"));

        // A metric job starts with the metric keys, shares the tax, and writes both back.
        store.write(settings::MeasurementUnits, QStringLiteral("Metric"));
        store.write(settings::MetricTruckMax, QStringLiteral("6.5"));
        store.write(settings::metricBagPrice(3), QStringLiteral("7.25"));
        store.write(settings::metricBagMass(0), QStringLiteral("22.5"));
        // A yield of 0 counts as none, so the default, 0.0117, is used.
        store.write(settings::metricBagYield(1), QStringLiteral("0")); // no yield: the default
        JobDocument metric;
        jobdocument::loadStoredInputs(metric, store);
        QCOMPARE(metric.units().system, UnitSystem::Metric);
        QCOMPARE(metric.units().metricBags.kilograms[0], 22.5);
        // The second bag's yield is the default, since the stored value was 0.
        QCOMPARE(metric.units().metricBags.yields[1], 0.0117);
        QCOMPARE(metric.input(JobInput::Tax), QStringLiteral("8"));
        QCOMPARE(metric.input(JobInput::TruckMinimum), QStringLiteral("2")); // the metric default
        QCOMPARE(metric.input(JobInput::TruckMaximum), shown("6.5"));
        QCOMPARE(metric.input(JobInput::Price90), shown("7.25"));
        // Asked for US, a metric job still answers with the US value kept beside its own.
        QCOMPARE(metric.input(JobInput::TruckMaximum, UnitSystem::US), shown("4.5"));
        metric.setInput(JobInput::TruckCostPerYard, shown("95.5"));
        metric.setInput(JobInput::Tax, shown("6.5"));
        jobdocument::saveInputs(metric, store);
        // A metric job writes its truck cost to the metric key, and the US key keeps the 0 the US
        // save wrote.
        QCOMPARE(store.read(settings::MetricTruckCubicMetre), QStringLiteral("95.5"));
        QCOMPARE(store.read(settings::CostTruckYard), QStringLiteral("0"));
        // Tax is one key for both units, so the metric job's 6.5 replaces the 8.
        QCOMPARE(store.read(settings::TaxPercent), QStringLiteral("6.5"));
        QCOMPARE(store.read(settings::TruckMin), QStringLiteral("2.25"));
    }
};

// A main with a QCoreApplication and no GUI, which then runs every private slot above as a test.
QTEST_GUILESS_MAIN(JobDocumentTest)
#include "tst_jobdocument.moc"
