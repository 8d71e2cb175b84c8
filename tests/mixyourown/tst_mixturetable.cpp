// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mixyourown/costmixture.h"
#include "mixyourown/mixturefile.h"
#include "mixyourown/mixturemodel.h"
#include "mixyourown/mixyourownsession.h"
#include "mixyourown/yardranges.h"
#include "scriptedprompts.h"
#include "settings/settingsstore.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace mixyourown;
using namespace Qt::StringLiterals;
using Answer = platform::Prompts::Answer;

namespace {

// Collects the display text of every column of one row, in column order: ratio, yards, bags, sand,
// stone, water and strength.
QStringList shown(const MixtureModel &model, int row)
{
    QStringList texts;
    for (int column = 0; column < MixtureModel::ColumnCount; ++column)
        texts << model.index(row, column).data().toString();
    return texts;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A data folder with its Mixes folder and settings file, and a session over it.
struct Fixture
{
    // Members are built in declaration order: the folder first, since the settings use its path,
    // then the settings and prompts the session takes by reference, and the tester last, over the
    // session's model.
    QTemporaryDir dir;
    settings::SettingsStore settings{dir.path(), dir.filePath(u"slabrook.ini"_s)};
    ScriptedPrompts prompts;
    MixYourOwnSession session{settings, prompts};
    // Checks the model's consistency through every change in the test and reports failures through
    // QtTest.
    QAbstractItemModelTester tester{&session.model(), QAbstractItemModelTester::FailureReportingMode::QtTest};

    // The session is not started here, so each test can arrange files and settings before calling
    // start().
    Fixture() { QDir(dir.path()).mkdir(u"Mixes"_s); }
    QString defaultFile() const { return session.defaultMixtureFile(); }
    // The yard-range index as text, read back from the settings file.
    QString storedRange() const { return settings.read(settings::MixRangeValue); }
};

} // namespace

class MixtureTableTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every figure is the one-yard figure times the yards, and water is bags × 6: for 1 - 3 - 5 at
    // 3 yards, 4.5 × 3 = 13.5 bags and 13.5 × 6 = 81 water.
    void builtInMixturesRescaled_data()
    {
        QTest::addColumn<int>("yards");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("3 yards, 1 - 2 - 3") << 3 << 0
            << QStringList{u"1 - 2 - 3"_s, u"3"_s, u"21"_s, u"1.47"_s, u"2.01"_s, u"126"_s, u"Ratio Strongest"_s};
        QTest::newRow("3 yards, 1 - 2¼ - 3") << 3 << 1
            << QStringList{u"1 - 2\u00BC - 3"_s, u"3"_s, u"18"_s, u"1.53"_s, u"1.98"_s, u"108"_s, u"Strongest"_s};
        QTest::newRow("3 yards, 1 - 2¾ - 4") << 3 << 2
            << QStringList{u"1 - 2\u00BE - 4"_s, u"3"_s, u"15"_s, u"1.53"_s, u"2.22"_s, u"90"_s, u"Moderately strong"_s};
        QTest::newRow("3 yards, 1 - 3 - 5") << 3 << 3
            << QStringList{u"1 - 3 - 5"_s, u"3"_s, u"13.5"_s, u"1.44"_s, u"2.46"_s, u"81"_s, u"Least strong"_s};
        QTest::newRow("10000 yards, 1 - 2 - 3") << 10000 << 0
            << QStringList{u"1 - 2 - 3"_s, u"10000"_s, u"70000"_s, u"4900"_s, u"6700"_s, u"420000"_s, u"Ratio Strongest"_s};
        QTest::newRow("1 yard, 1 - 3 - 5") << 1 << 3
            << QStringList{u"1 - 3 - 5"_s, u"1"_s, u"4.5"_s, u"0.48"_s, u"0.82"_s, u"27"_s, u"Least strong"_s};
    }

    void builtInMixturesRescaled()
    {
        QFETCH(int, yards);
        QFETCH(int, row);
        QFETCH(QStringList, texts);
        MixtureModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.loadDefaultMixtures();
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.rescaleMixtures(yards);
        QCOMPARE(changed.size(), 1); // one update for the whole table
        QCOMPARE(shown(model, row), texts);
    }

    // A job is costed with the mixture named by its ratio; a ratio the table lacks prices nothing.
    void costMixtureIsFoundByItsRatio()
    {
        // There is one cost mixture for each built-in row.
        const QList<estimator::CostMixture> mixtures = costMixtures(builtInMixtures());
        QCOMPARE(mixtures.size(), builtInMixtures().size());
        // The blanks around the ratio are ignored when looking it up.
        const auto found = estimator::findCostMixture(mixtures, u" 1 - 2 - 3 ");
        QVERIFY(found);
        QCOMPARE(found->label, QStringLiteral("1 - 2 - 3"));
        QCOMPARE(found->cementBags, 7.0);
        QCOMPARE(found->sand, 0.49);
        QCOMPARE(found->stone, 0.67);
        // An unknown ratio, or an empty list, finds nothing.
        QVERIFY(!estimator::findCostMixture(mixtures, u"1 - 9 - 9"));
        QVERIFY(!estimator::findCostMixture({}, u"1 - 2 - 3"));
    }

    void modelEditsAndEmptyTable()
    {
        MixtureModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Rescaling an empty table sends no dataChanged.
        model.rescaleMixtures(5);
        QCOMPARE(changed.size(), 0);
        model.loadDefaultMixtures();
        // The table is now four built-ins plus x; row 0 becomes y, and removing row 1 leaves y, 1
        // - 2¾ - 4, 1 - 3 - 5, x.
        model.appendRow(MixtureRow::oneYard(u"x"_s, 1, 2, 3, 4, u"s"_s));
        model.replaceRow(0, MixtureRow::oneYard(u"y"_s, 1, 2, 3, 4, u"t"_s));
        model.removeRowAt(1);
        model.removeRowAt(7); // out of range: nothing happens
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(shown(model, 0).first(), u"y"_s);
        QCOMPARE(shown(model, 3).first(), u"x"_s);
        // Column 2 is the bags column.
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), u"Cement Type 1 (94 lb bags)"_s);
        QCOMPARE(model.index(0, MixtureModel::WaterColumn).data(Qt::TextAlignmentRole).value<Qt::Alignment>()
                     & Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
    }

    void findMixtureComparesFourNumbersExactly()
    {
        MixtureModel model;
        model.loadDefaultMixtures();
        // Bags, sand, stone and water are compared with ==; 0.5 × 9 is exactly 4.5, so it matches
        // the 1 - 3 - 5 row.
        QVERIFY(model.findMixture(5, 0.51, 0.74, 6));
        QVERIFY(model.findMixture(0.5 * 9, 0.48, 0.82, 6));
        QVERIFY(!model.findMixture(5, 0.51, 0.74, 6.1));
        model.appendRow(MixtureRow::oneYard(u"x"_s, 0.7, 0.5, 0.5, 6, QString()));
        QVERIFY(model.findMixture(0.7, 0.5, 0.5, 6));
        QVERIFY(!model.findMixture(7 * 0.1, 0.5, 0.5, 6)); // 0.7 and 7 × 0.1 are different doubles
    }

    void storedRangeIndex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::newRow("first") << u"0"_s << 0;
        QTest::newRow("last") << u"8"_s << 8;
        QTest::newRow("above the ranges") << u"9"_s << 0;
        QTest::newRow("negative") << u"-1"_s << 0;
        // 5 is the index to keep when the text is no number; numbers outside 0 to 8 give 0, and
        // halves round to the even index.
        QTest::newRow("half rounds to even, down") << u"2.5"_s << 2;
        QTest::newRow("half rounds to even, up") << u"3.5"_s << 4;
        QTest::newRow("not a number keeps the last") << u"abc"_s << 5;
        QTest::newRow("empty keeps the last") << QString() << 5;
    }

    void storedRangeIndex()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QCOMPARE(rangeIndexFromText(text, 5), index);
        // The settings file is read the same on a decimal-comma desktop.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const int underDecimalComma = rangeIndexFromText(text, 5);
        // Back to the C locale so later tests see the same number format as before this one.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(underDecimalComma, index);
    }

    void menuEnabling()
    {
        // With no rows every edit action is off; with rows but nothing selected, adding and
        // deleting stay off too.
        const EditMenuState none = editMenuState(0, false);
        QVERIFY(!none.addNew && !none.addSimilar && !none.edit && !none.deleteItem);
        const EditMenuState unselected = editMenuState(3, false);
        QVERIFY(!unselected.addNew && !unselected.deleteItem);
        const EditMenuState selected = editMenuState(3, true);
        QVERIFY(selected.addNew && selected.addSimilar && selected.edit && selected.deleteItem);

        // fileMenuState takes the row count, the flag that alone enables New List, and the file
        // name; with no rows Save and Save As are off.
        const FileMenuState empty = fileMenuState(0, false, QString());
        QVERIFY(!empty.newList && !empty.save && !empty.saveAs);
        const FileMenuState rows = fileMenuState(2, false, u"/x/Mix1.txt"_s);
        QVERIFY(!rows.newList && rows.save && rows.saveAs);
        QVERIFY(fileMenuState(2, true, QString()).newList);
    }

    void startWithoutFileShowsBuiltInsAndStoredRange_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("maximum");
        QTest::newRow("range 8") << u"8"_s << 8 << 10000;
        // An index outside 0 to 8 falls back to 0, whose range allows at most 10 yards; index 8
        // allows 10000.
        QTest::newRow("9 gives the first range") << u"9"_s << 0 << 10;
        QTest::newRow("-1 gives the first range") << u"-1"_s << 0 << 10;
    }

    void startWithoutFileShowsBuiltInsAndStoredRange()
    {
        QFETCH(QString, stored);
        QFETCH(int, index);
        QFETCH(int, maximum);
        Fixture f;
        f.settings.write(settings::MixRangeValue, stored);
        QSignalSpy range(&f.session, &MixYourOwnSession::rangeChanged);
        f.session.start();
        // With no mixture file the four built-ins are shown.
        QCOMPARE(f.session.model().rowCount(), 4);
        QCOMPARE(f.session.rangeIndex(), index);
        QCOMPARE(f.session.maximumYards(), maximum);
        QCOMPARE(range.size(), 1);
        // The corrected index is written back, so a stored "9" becomes "0".
        QCOMPARE(f.storedRange(), QString::number(index));
        QVERIFY(!f.session.ratioAdded());
        // Starting without a file writes none.
        QVERIFY(!QFile::exists(f.defaultFile()));
    }

    void narrowingTheRangeLimitsTheYards()
    {
        Fixture f;
        f.session.start();
        f.session.setYardRange(1);
        QSignalSpy yards(&f.session, &MixYourOwnSession::yardsChanged);
        // Range 1 allows 40 yards, and the table is rescaled to it.
        f.session.setYards(40);
        QCOMPARE(shown(f.session.model(), 0)[1], u"40"_s);
        // Narrowing to range 0 caps the yards at its maximum of 10, announces it and rescales the
        // table.
        f.session.setYardRange(0);
        QCOMPARE(f.session.yards(), 10);
        QCOMPARE(yards.last().first().toInt(), 10);
        QCOMPARE(shown(f.session.model(), 0)[1], u"10"_s);
        // Yards beyond the range's maximum are clamped rather than taken.
        f.session.setYards(11);
        QCOMPARE(f.session.yards(), 10);
    }

    void closeWritesOnlyAChangedTable()
    {
        Fixture f;
        f.session.start();
        // Closing with an unchanged table writes nothing.
        QVERIFY(f.session.close());
        QVERIFY(!QFile::exists(f.defaultFile()));

        // Indexes outside the four rows delete nothing and leave the table unchanged.
        f.session.deleteItem(-1);
        f.session.deleteItem(4);
        QVERIFY(!f.session.ratioAdded());
        f.session.deleteItem(0);
        QVERIFY(f.session.ratioAdded());
        QCOMPARE(shown(f.session.model(), 0).first(), u"1 - 2\u00BC - 3"_s);
        QVERIFY(f.session.close());
        // Closing after a real change writes the three remaining rows to the default file.
        QCOMPARE(mixturefile::read(f.defaultFile()).rows.size(), 3);

        // A second fixture with its own folder; the written file is copied to where it looks.
        Fixture next; // a later opening reads the written file
        next.session.setFileName(QString());
        QFile::copy(f.defaultFile(), next.defaultFile());
        next.session.start();
        QCOMPARE(next.session.model().rowCount(), 3);
    }

    // Two windows on one mixture file: the second to write learns that the first changed it since
    // it was read, and chooses. Yes writes its own table, No keeps the file and shows it, Cancel
    // writes nothing and keeps the window open.
    void anotherWindowsChangeIsNotUndoneUnasked_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QStringList>("inFile"); // the ratios the file holds afterwards
        QTest::addColumn<QStringList>("shownAfter");
        // The four built-in ratios in table order; firstDeleted is the first window's deletion of
        // row 0, secondDeleted the second window's deletion of row 1.
        const QStringList all = {u"1 - 2 - 3"_s, u"1 - 2\u00BC - 3"_s, u"1 - 2\u00BE - 4"_s, u"1 - 3 - 5"_s};
        const QStringList firstDeleted = all.mid(1);
        const QStringList secondDeleted = {all[0], all[2], all[3]};
        QTest::newRow("yes: replace it") << Answer::Yes << true << secondDeleted << secondDeleted;
        QTest::newRow("no: keep theirs") << Answer::No << true << firstDeleted << firstDeleted;
        QTest::newRow("cancel: stay") << Answer::Cancel << false << firstDeleted << secondDeleted;
    }

    void anotherWindowsChangeIsNotUndoneUnasked()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, closes);
        QFETCH(QStringList, inFile);
        QFETCH(QStringList, shownAfter);
        Fixture f;
        // Both sessions start from the same file written here.
        QVERIFY(mixturefile::write(f.defaultFile(), builtInMixtures()).ok);
        ScriptedPrompts otherPrompts;
        MixYourOwnSession other(f.settings, otherPrompts);
        f.session.start();
        other.start();

        f.session.deleteItem(0);
        // The first window writes with no question, since the file has not changed since it read
        // it.
        QVERIFY(f.session.close());
        QVERIFY(f.prompts.asked.isEmpty());

        // The second window's table still holds all four rows, so row 1 is 1 - 2¼ - 3.
        other.deleteItem(1);
        otherPrompts.answers = {answer};
        QCOMPARE(other.close(), closes);
        QCOMPARE(otherPrompts.asked.size(), 1);
        // One Yes/No/Cancel question defaulting to Cancel, naming the file in native form.
        QCOMPARE(otherPrompts.asked[0].buttons, platform::Prompts::Buttons::YesNoCancel);
        QCOMPARE(otherPrompts.asked[0].defaultAnswer, Answer::Cancel);
        QVERIFY(otherPrompts.asked[0].text.contains(QDir::toNativeSeparators(f.defaultFile())));
        const auto ratios = [](const QList<MixtureRow> &rows) {
            QStringList labels;
            for (const MixtureRow &row : rows)
                labels << row.ratioLabel;
            return labels;
        };
        QCOMPARE(ratios(mixturefile::read(f.defaultFile()).rows), inFile);
        QCOMPARE(ratios(other.model().rows()), shownAfter);
    }

    // Only contents count: the same file written again unchanged asks nothing.
    void anUnchangedFileAsksNothing()
    {
        Fixture f;
        QVERIFY(mixturefile::write(f.defaultFile(), builtInMixtures()).ok);
        f.session.start();
        // The file is written again with the same bytes after the session read it.
        QVERIFY(mixturefile::write(f.defaultFile(), builtInMixtures()).ok);
        f.session.deleteItem(0);
        QVERIFY(f.session.close());
        QVERIFY(f.prompts.asked.isEmpty());
    }

    void savingAnEmptyTableKeepsTheFileAndStoresTheRange()
    {
        Fixture f;
        f.session.start();
        f.session.setYardRange(3);
        // An empty name saves to the default file.
        QVERIFY(f.session.writeMixtureFile(QString()).ok);
        const QByteArray before = readAll(f.defaultFile());
        // With the table empty and the stored range reset to 0, a second save must leave the
        // file's bytes alone yet store the range, 3, again.
        f.session.model().clear();
        f.settings.write(settings::MixRangeValue, u"0"_s);
        QVERIFY(f.session.writeMixtureFile(QString()).ok);
        QCOMPARE(readAll(f.defaultFile()), before);
        QCOMPARE(f.storedRange(), u"3"_s);
    }

    void savingSetsTheTableToOneYard()
    {
        Fixture f;
        f.session.start();
        f.session.setYards(7);
        QSignalSpy yards(&f.session, &MixYourOwnSession::yardsChanged);
        // Saving rescales the table to one yard, with one yardsChanged, so bags for 1 - 2 - 3 show
        // 7.
        f.session.saveMixtureFile();
        QCOMPARE(yards.size(), 1);
        QCOMPARE(f.session.yards(), 1);
        QCOMPARE(shown(f.session.model(), 0)[2], u"7"_s);
        QVERIFY(f.prompts.asked.isEmpty());
    }

    void failedSaveTellsWhichFileAndKeepsTheChangedFlag()
    {
        Fixture f;
        f.session.start();
        f.session.deleteItem(0);
        // A path in a folder that does not exist, so the save fails.
        const QString missing = f.dir.filePath(u"gone/Mix1.txt"_s);
        f.session.setFileName(missing);
        f.session.saveMixtureFile();
        QCOMPARE(f.prompts.asked.size(), 1);
        QVERIFY(f.prompts.asked[0].text.contains(missing));
        // The failed save is reported naming the path, and the table still counts as changed.
        QVERIFY(f.session.ratioAdded());

        // At close the user may stay rather than lose the mixtures.
        f.prompts.answers = {Answer::No, Answer::Yes};
        // Each close asks once, defaulting to No: No keeps the window open, Yes lets it close.
        QVERIFY(!f.session.close());
        QVERIFY(f.session.close());
        QCOMPARE(f.prompts.asked.size(), 3);
        QCOMPARE(f.prompts.asked[1].defaultAnswer, Answer::No);
    }

    void newListAsksThenWritesTheTableToTheDefaultFile()
    {
        Fixture f;
        const QString other = f.dir.filePath(u"Mixes/other.txt"_s);
        QVERIFY(mixturefile::write(other, {MixtureRow::oneYard(u"o"_s, 1, 2, 3, 4, u"s"_s)}).ok);
        f.session.start();
        // The scripted dialog returns other.txt, which has one row.
        f.prompts.fileNames = {other};
        f.session.openMixtureFile();
        QCOMPARE(f.session.fileName(), other);

        f.prompts.answers = {Answer::No};
        // Answering No keeps the one-row table and writes no default file.
        f.session.newMixtureList();
        QCOMPARE(f.session.model().rowCount(), 1);
        QCOMPARE(f.prompts.asked[0].title, u"Create new mix your own list?"_s);
        QCOMPARE(f.prompts.asked[0].text, u"This will clear all current mixtures.\n\n"
                                          "Do you want to create a new (mix your own) mixture list?\n\n"_s);
        QCOMPARE(f.prompts.asked[0].defaultAnswer, Answer::No);
        QCOMPARE(f.prompts.asked[0].icon, platform::Prompts::Icon::Question);
        QVERIFY(!QFile::exists(f.defaultFile()));

        f.prompts.answers = {Answer::Yes};
        // Yes empties the table and clears the file name, and the table shown before (row "o")
        // goes to the default file.
        f.session.newMixtureList();
        QCOMPARE(f.session.model().rowCount(), 0);
        QVERIFY(f.session.fileName().isEmpty());
        QCOMPARE(mixturefile::read(f.defaultFile()).rows.first().ratioLabel, u"o"_s);
    }

    void newListKeepsTheTableWhenTheDefaultFileCannotBeWritten()
    {
        Fixture f;
        f.session.start();
        // The write to the default file fails because a folder sits at its path.
        QVERIFY(QDir(f.dir.path()).mkdir(u"MYOR.txt"_s)); // a folder where the file belongs
        f.prompts.answers = {Answer::Yes};
        f.session.newMixtureList();
        // The table is kept, and the second question names the default file.
        QCOMPARE(f.session.model().rowCount(), 4);
        QCOMPARE(f.prompts.asked.size(), 2);
        QVERIFY(f.prompts.asked[1].text.contains(f.defaultFile()));
    }

    void openShowsOneYardAndReportsAnUnreadableFile()
    {
        Fixture f;
        const QString path = f.dir.filePath(u"Mixes/Mix1.txt"_s);
        QVERIFY(mixturefile::write(path, {MixtureRow::oneYard(u"m"_s, 2, 0.5, 0.25, 0, u"s"_s)}).ok);
        f.session.start();
        // Opening shows one yard whatever was set before; the file's zero water reads as 6 per
        // bag, so 2 bags give 12.
        f.session.setYards(5);
        f.prompts.fileNames = {path};
        f.session.openMixtureFile();
        const platform::Prompts::FileDialog &dialog = f.prompts.fileDialogs.first();
        QCOMPARE(dialog.title, u"Open Mixes File"_s);
        QCOMPARE(dialog.filter, u"Mix Your Own Files (*.txt)"_s);
        QCOMPARE(dialog.folder, f.settings.mixesFolder());
        QCOMPARE(shown(f.session.model(), 0),
                 QStringList({u"m"_s, u"1"_s, u"2"_s, u"0.5"_s, u"0.25"_s, u"12"_s, u"s"_s}));

        // With no scripted file name the dialog is cancelled and the open file stays.
        f.session.openMixtureFile(); // cancelled
        QCOMPARE(f.session.fileName(), path);

        QVERIFY(QDir(f.dir.path()).mkdir(u"Mixes/folder.txt"_s));
        f.prompts.fileNames = {f.dir.filePath(u"Mixes/folder.txt"_s)};
        // A folder picked as the mixture file is reported once, and the table goes back to the
        // four built-ins.
        f.session.openMixtureFile();
        QCOMPARE(f.session.model().rowCount(), 4);
        QCOMPARE(f.prompts.asked.size(), 1);
    }

    void openingAFifoTellsWhichFileInsteadOfWaiting()
    {
        Fixture f;
        f.session.start();
        const QString fifo = f.dir.filePath(u"Mixes/pipe.txt"_s);
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // Should the open wait on the FIFO, its other end is opened after ten seconds to set
        // it free, and the test fails.
        std::atomic<bool> done = false;
        std::atomic<bool> freed = false;
        // Polls every 100 ms for up to 100 rounds, about ten seconds; it captures by reference, so
        // it is joined before the locals go.
        std::thread watchdog([&] {
            for (int i = 0; i < 100 && !done; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (!done) {
                freed = true;
                // O_NONBLOCK lets this open return even if nobody reads, and opening the write end
                // frees an open waiting on the read end.
                const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0)
                    ::close(writer);
            }
        });
        f.prompts.fileNames = {fifo};
        f.session.openMixtureFile();
        // Set before join, so the watchdog stops polling soon after the open returns.
        done = true;
        watchdog.join();
        QVERIFY2(!freed, "the open waited on the FIFO");
        QCOMPARE(f.prompts.asked.size(), 1);
        QVERIFY2(f.prompts.asked.first().text.contains(fifo), qPrintable(f.prompts.asked.first().text));
        QCOMPARE(f.session.model().rowCount(), 4); // the built-in mixtures
    }

    void aMixtureFileThatCannotBeReadIsSaidAtTheStart()
    {
        Fixture f;
        // A folder at the default file's path makes it unreadable.
        QVERIFY(QDir().mkpath(f.session.defaultMixtureFile())); // a folder where the file belongs
        f.session.start();
        QCOMPARE(f.prompts.asked.size(), 1);
        QCOMPARE(f.prompts.asked.first().title, u"Mix Your Own"_s);
        QVERIFY(f.prompts.asked.first().text.contains(f.session.defaultMixtureFile()));
        QCOMPARE(f.session.model().rowCount(), 4); // the built-in mixtures
    }

    // A mixture file that cannot be understood is the user's until they say otherwise.
    void anUnreadableMixtureFileIsNeverWrittenOverUnasked_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("replace");
        // The length 14 keeps the zero bytes, at which the string would otherwise end.
        const QByteArray utf16("\xFF\xFE@\0\r\0\n\0\"\0m\0\"\0", 14);
        // A well-formed record with no "@" line before it.
        const QByteArray noMarker("\"Mine\",2,3,4,0,6,0,0,0,0,0,,,,\"\"\r\n");
        QTest::newRow("UTF-16, kept") << utf16 << false;
        QTest::newRow("UTF-16, replaced") << utf16 << true;
        QTest::newRow("no marker line, kept") << noMarker << false;
        QTest::newRow("no marker line, replaced") << noMarker << true;
    }

    void anUnreadableMixtureFileIsNeverWrittenOverUnasked()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, replace);
        Fixture f;
        QFile file(f.defaultFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();

        f.session.start();
        // The unreadable file is reported once, as the window opens.
        QCOMPARE(f.prompts.asked.size(), 1); // said when the window opens
        f.session.deleteItem(0);
        f.prompts.answers = {replace ? Answer::Yes : Answer::No, Answer::Yes};
        // Close asks whether to replace the file, with No as the default.
        QVERIFY(f.session.close());
        QCOMPARE(f.prompts.asked.at(1).title, u"Replace the mixture file?"_s);
        QCOMPARE(f.prompts.asked.at(1).defaultAnswer, Answer::No);

        const QString kept = f.defaultFile() + u".unreadable";
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Yes writes the three remaining rows and moves the old bytes to the ".unreadable" copy;
        // No leaves the file's bytes untouched and makes no copy.
        if (replace) {
            QCOMPARE(mixturefile::read(f.defaultFile()).rows.size(), 3);
            QFile original(kept);
            QVERIFY(original.open(QIODevice::ReadOnly));
            QCOMPARE(original.readAll(), contents);
        } else {
            QCOMPARE(file.readAll(), contents);
            QVERIFY(!QFileInfo::exists(kept));
        }
    }

    void saveAsProposesTheNextMixName()
    {
        Fixture f;
        f.session.start();
        // The dialog gets no file name back, so nothing is written.
        f.session.saveAsCommand(); // cancelled: nothing is written, not even the default file
        QCOMPARE(f.prompts.fileDialogs.last().fileName, u"Mix1"_s);
        QCOMPARE(f.prompts.fileDialogs.last().title, u"Save As"_s);
        QCOMPARE(f.prompts.fileDialogs.last().defaultSuffix, u"txt"_s);
        QVERIFY(!QFile::exists(f.defaultFile()));
        QVERIFY(f.session.fileName().isEmpty());

        const QString mix1 = f.dir.filePath(u"Mixes/Mix1.txt"_s);
        f.prompts.fileNames = {mix1};
        // Saving under Mix1.txt makes it the session's file name.
        f.session.saveAsCommand();
        QCOMPARE(f.session.fileName(), mix1);
        QVERIFY(QFile::exists(mix1));
        QFile::copy(mix1, f.dir.filePath(u"Mixes/Mix2.txt"_s));
        QFile::copy(mix1, f.dir.filePath(u"Mixes/notes.doc"_s));
        // Mix1 and Mix2 exist in the Mixes folder, so the next free number is proposed: Mix3.
        QCOMPARE(f.session.proposedSaveName(), u"Mix3"_s);
    }
};

QTEST_GUILESS_MAIN(MixtureTableTest)
#include "tst_mixturetable.moc"
