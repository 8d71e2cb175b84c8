// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/printoptionsdialog.h"
#include "estimator/jobsectionmodel.h"
#include "platformwidgets/inputalert.h"
#include "printing/printoptions.h"
#include "settings/settingsstore.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

using printing::PrintOptionsDialog;
using printing::PrintOptions;

// Each test runs against a fresh settings store in a temporary directory; m_jobList supplies the
// nine captions of a job list, with no rows.
class TestPrintOptions : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Rebuilt by init before each test.
    std::unique_ptr<settings::SettingsStore> m_store;
    QStandardItemModel m_jobList{0, 9};

    // Reads from the Print section; the "<missing>" fallback tells an absent key apart from any
    // stored text.
    QString value(const QString &key, const QString &fallback = QStringLiteral("<missing>")) const
    {
        return m_store->readValue(QStringLiteral("Print"), key, fallback);
    }
    // Writes into the Print section; a failed write fails the test through QVERIFY, which returns
    // from this helper only.
    void store(const QString &key, const QString &text)
    {
        QVERIFY(m_store->writeValue(QStringLiteral("Print"), key, text));
    }
    // Looks a widget up by object name; on a miss it logs the name and returns null, so the output
    // shows which name was not found.
    template<typename T>
    static T *child(QWidget &dialog, const QString &name)
    {
        T *widget = dialog.findChild<T *>(name);
        if (!widget)
            qWarning("no child %s", qPrintable(name));
        return widget;
    }
    // Sets every item's state: listed rows are checked and the rest unchecked, so an empty list
    // unticks all of them.
    static void tick(QListWidget *list, const QList<int> &rows)
    {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(rows.contains(i) ? Qt::Checked : Qt::Unchecked);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Every store lives under this directory, which QTemporaryDir removes when the fixture is
        // destroyed.
        QVERIFY(m_dir.isValid());
        // Nine captions, so column switches 1 to 9 follow them in order; item 3 is "Total Cubic
        // Feet".
        m_jobList.setHorizontalHeaderLabels({QStringLiteral("Description"), QStringLiteral("Quantity"),
                                             QStringLiteral("Dimensions"), QStringLiteral("Total Cubic Feet"),
                                             QStringLiteral("Total Cubic Yards"), QStringLiteral("#40 lbs"),
                                             QStringLiteral("#60 lbs"), QStringLiteral("#80 lbs"),
                                             QStringLiteral("#90 lbs")});
    }
    void init()
    {
        const QString ini = m_dir.filePath(QStringLiteral("slabrook.ini"));
        // Deleting the ini first means nothing an earlier test wrote is seen.
        QFile::remove(ini);
        m_store = std::make_unique<settings::SettingsStore>(m_dir.path(), ini);
    }

    void shouldLoadSizeAndGrid_data()
    {
        // A null string means the key is never written, which is not the same as writing empty
        // text.
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("expectedSize");
        QTest::addColumn<int>("expectedGrid");
        // With nothing stored, size is 6 and grid 1.
        QTest::newRow("first start") << QString() << QString() << 6 << 1;
        QTest::newRow("stored values") << QStringLiteral("9") << QStringLiteral("0") << 9 << 0;
        // 5 and 10 are the ends of the accepted range; 12 and 4 fall outside it and give 6.
        QTest::newRow("smallest and largest size") << QStringLiteral("5") << QStringLiteral("1") << 5 << 1;
        QTest::newRow("size 10") << QStringLiteral("10") << QStringLiteral("1") << 10 << 1;
        QTest::newRow("size 12 gives 6") << QStringLiteral("12") << QStringLiteral("1") << 6 << 1;
        QTest::newRow("size 4 gives 6") << QStringLiteral("4") << QStringLiteral("1") << 6 << 1;
        // A non-number leaves size at 6 but reads grid as 0, not the first-start 1.
        QTest::newRow("non-numbers keep the start values") << QStringLiteral("big") << QStringLiteral("on") << 6 << 0;
        // Grid is kept as read, even negative.
        QTest::newRow("any non-zero grid") << QStringLiteral("7") << QStringLiteral("-3") << 7 << -3;
        // 70000 and 40000 both exceed 32767, the largest signed 16-bit value, and load like
        // non-numbers: size 6, grid 0.
        QTest::newRow("beyond 16 bits is not a number") << QStringLiteral("70000") << QStringLiteral("40000") << 6 << 0;
    }
    void shouldLoadSizeAndGrid()
    {
        QFETCH(QString, size);
        QFETCH(QString, grid);
        QFETCH(int, expectedSize);
        QFETCH(int, expectedGrid);
        // isNull, not isEmpty, separates rows that write nothing from rows that write text.
        if (!size.isNull())
            store(QStringLiteral("Size"), size);
        if (!grid.isNull())
            store(QStringLiteral("Grid"), grid);
        PrintOptions options;
        options.load(*m_store);
        QCOMPARE(options.size, expectedSize);
        QCOMPARE(options.grid, expectedGrid);
    }

    // Both values are written as decimal text.
    void shouldSaveSizeAndGridAsNumbers()
    {
        PrintOptions options;
        options.size = 8;
        options.grid = 0;
        // save reports whether the store write succeeded.
        QVERIFY(options.save(*m_store));
        QCOMPARE(value(QStringLiteral("Size")), QStringLiteral("8"));
        QCOMPARE(value(QStringLiteral("Grid")), QStringLiteral("0"));
    }

    // What a report prints: a missing switch prints its column, any non-zero number does too,
    // "0" and a text that is not a number do not.
    void shouldReadOneColumnSwitchPerColumn_data()
    {
        // column2 is the text stored under lsvJS_Column2; null leaves the key absent.
        QTest::addColumn<QString>("column2");
        QTest::addColumn<bool>("printed");
        QTest::newRow("missing key") << QString() << true;
        // "2" is column 2's own number, the form the dialog writes for a ticked column.
        QTest::newRow("switched on by its number") << QStringLiteral("2") << true;
        QTest::newRow("any non-zero number") << QStringLiteral("7") << true;
        QTest::newRow("zero") << QStringLiteral("0") << false;
        QTest::newRow("not a number") << QStringLiteral("yes") << false;
    }
    void shouldReadOneColumnSwitchPerColumn()
    {
        QFETCH(QString, column2);
        QFETCH(bool, printed);
        if (!column2.isNull())
            store(QStringLiteral("lsvJS_Column2"), column2);
        // Another list's switch of the same number stays its own.
        store(QStringLiteral("lvwMx_Column3"), QStringLiteral("0"));
        // readColumnSwitches reads prefix_ColumnN for N from 1 to the count and returns one flag
        // each. Only the second varies here, and lvwMx_Column3 = 0 leaves lsvJS column 3 printed.
        QCOMPARE(printing::readColumnSwitches(*m_store, QStringLiteral("lsvJS"), 4),
                 (QList<bool>{true, printed, true, true}));
        // A count of 0 gives an empty list.
        QVERIFY(printing::readColumnSwitches(*m_store, QStringLiteral("lsvJS"), 0).isEmpty());
    }

    void shouldOpenWithItsControlsAndEveryColumnTickedOnFirstStart()
    {
        // Loaded from an empty store, so the first-start size 6 and grid 1 apply.
        PrintOptions options;
        options.load(*m_store);
        PrintOptionsDialog dialog(options, *m_store);
        // Fills the column list from the model's headers; the prefix picks which stored switches
        // tick them.
        dialog.addColumnNames(m_jobList, QStringLiteral("lsvJS"));

        QCOMPARE(dialog.windowTitle(), QStringLiteral("Print Options"));
        QCOMPARE(child<QLabel>(dialog, QStringLiteral("lbl(0)"))->text(), QStringLiteral("Grid lines"));
        QCOMPARE(child<QLabel>(dialog, QStringLiteral("lbl(1)"))->text(), QStringLiteral("Font Size"));
        QCOMPARE(child<QLabel>(dialog, QStringLiteral("lbl(2)"))->text(), QStringLiteral("Print Columns"));
        QCOMPARE(child<QCheckBox>(dialog, QStringLiteral("chkGrid"))->text(), QStringLiteral("Print grid Lines"));
        QVERIFY(child<QCheckBox>(dialog, QStringLiteral("chkGrid"))->isChecked());
        QCOMPARE(child<QPushButton>(dialog, QStringLiteral("cmdOK"))->text(), QStringLiteral("&OK"));
        QVERIFY(child<QPushButton>(dialog, QStringLiteral("cmdOK"))->isDefault());
        QCOMPARE(child<QPushButton>(dialog, QStringLiteral("cmdCancel"))->text(), QStringLiteral("&Cancel"));
        // One radio button per size from 5 to 10, named optSize(size); only the current size is
        // checked.
        for (int size = 5; size <= 10; ++size) {
            auto *option = child<QRadioButton>(dialog, QStringLiteral("optSize(%1)").arg(size));
            QCOMPARE(option->text(), QString::number(size));
            QCOMPARE(option->isChecked(), size == 6);
        }
        auto *columns = child<QListWidget>(dialog, QStringLiteral("lstColumns"));
        QCOMPARE(columns->count(), 9);
        QCOMPARE(columns->item(3)->text(), QStringLiteral("Total Cubic Feet"));
        // No switch is stored, so all nine columns start ticked.
        for (int i = 0; i < 9; ++i)
            QCOMPARE(columns->item(i)->checkState(), Qt::Checked);
        // The input alert starts hidden.
        QVERIFY(child<platform::InputAlert>(dialog, QStringLiteral("ErrInput1"))->isHidden());
    }

    void shouldTickOnlySwitchedOnColumnsAndMendAnOutOfRangeSize()
    {
        // Switch 1 is absent, 2 is "0", 3 is not a number and 4 is non-zero.
        store(QStringLiteral("lsvJS_Column2"), QStringLiteral("0"));
        store(QStringLiteral("lsvJS_Column3"), QStringLiteral("x"));
        store(QStringLiteral("lsvJS_Column4"), QStringLiteral("4"));
        PrintOptions options;
        // 12 is outside 5 to 10, so the dialog selects 6 and writes 6 back into options.
        options.size = 12;
        PrintOptionsDialog dialog(options, *m_store);
        dialog.addColumnNames(m_jobList, QStringLiteral("lsvJS"));
        QVERIFY(child<QRadioButton>(dialog, QStringLiteral("optSize(6)"))->isChecked());
        QCOMPARE(options.size, 6);
        // options were never loaded here, and the grid box comes out unchecked.
        QVERIFY(!child<QCheckBox>(dialog, QStringLiteral("chkGrid"))->isChecked());
        auto *columns = child<QListWidget>(dialog, QStringLiteral("lstColumns"));
        const QList<Qt::CheckState> states{columns->item(0)->checkState(), columns->item(1)->checkState(),
                                           columns->item(2)->checkState(), columns->item(3)->checkState()};
        // Absent and "4" tick their columns; "0" and "x" do not.
        QCOMPARE(states, (QList<Qt::CheckState>{Qt::Checked, Qt::Unchecked, Qt::Unchecked, Qt::Checked}));
    }

    void shouldRefuseAnEmptyColumnChoiceUntilTheListIsClicked()
    {
        PrintOptions options;
        PrintOptionsDialog dialog(options, *m_store);
        dialog.addColumnNames(m_jobList, QStringLiteral("lsvJS"));
        dialog.show();
        auto *columns = child<QListWidget>(dialog, QStringLiteral("lstColumns"));
        // Unticks all nine columns before pressing OK.
        tick(columns, {});
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("cmdOK")), Qt::LeftButton);

        auto *alert = child<platform::InputAlert>(dialog, QStringLiteral("ErrInput1"));
        QVERIFY(alert->isVisible());
        QCOMPARE(alert->message(), QStringLiteral("Must have at least one column selected"));
        QVERIFY(dialog.isVisible());
        // OK was refused, so the dialog stays open and has not accepted.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // Nothing is saved, neither a column switch nor the size.
        QCOMPARE(value(QStringLiteral("lsvJS_Column1")), QStringLiteral("<missing>"));
        QCOMPARE(value(QStringLiteral("Size")), QStringLiteral("<missing>"));

        // A click in the list, near its bottom-left corner, hides the alert and clears its
        // message.
        QTest::mouseClick(columns->viewport(), Qt::LeftButton, {}, QPoint(2, columns->viewport()->height() - 2));
        QVERIFY(!alert->isVisible());
        QVERIFY(alert->message().isEmpty());
    }

    void shouldSaveColumnsSizeAndGridOnOk()
    {
        PrintOptions options;
        options.size = 6;
        options.grid = 1;
        PrintOptionsDialog dialog(options, *m_store);
        dialog.addColumnNames(m_jobList, QStringLiteral("lsvJS"));
        dialog.show();
        // Only columns 1 and 3 are ticked.
        tick(child<QListWidget>(dialog, QStringLiteral("lstColumns")), {0, 2});
        child<QRadioButton>(dialog, QStringLiteral("optSize(9)"))->setChecked(true);
        child<QCheckBox>(dialog, QStringLiteral("chkGrid"))->setChecked(false);
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("cmdOK")), Qt::LeftButton);

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // OK copies the chosen size and grid into options as well as into the store.
        QCOMPARE(options.size, 9);
        QCOMPARE(options.grid, 0);
        QCOMPARE(value(QStringLiteral("Size")), QStringLiteral("9"));
        QCOMPARE(value(QStringLiteral("Grid")), QStringLiteral("0"));
        QStringList switches;
        for (int c = 1; c <= 9; ++c)
            switches << value(u"lsvJS_Column" + QString::number(c));
        // A ticked column is stored as its own 1-based number and an unticked one as "0", so rows
        // 0 and 2 give "1" and "3".
        QCOMPARE(switches, (QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("3"),
                                        QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                        QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
        // Another list keeps its own switches.
        QCOMPARE(value(QStringLiteral("lvwMx_Column2")), QStringLiteral("<missing>"));
    }

    // The working lines are the estimate's alone: the job list's window offers the switch, reads
    // Print/Working and saves it on OK; another list's window neither shows nor changes it.
    void shouldOfferAndSaveTheWorkingSwitchForTheJobListOnly()
    {
        store(QStringLiteral("Working"), QStringLiteral("1"));
        PrintOptions options;
        options.load(*m_store);
        QVERIFY(options.showWorking());

        // Both dialogs below share this options object, so the second sees what the first left.
        PrintOptionsDialog mixtures(options, *m_store);
        mixtures.addColumnNames(m_jobList, QStringLiteral("lvwMx"));
        mixtures.show();
        // Another list's dialog hides chkWorking.
        QVERIFY(!child<QCheckBox>(mixtures, QStringLiteral("chkWorking"))->isVisible());
        QTest::mouseClick(child<QPushButton>(mixtures, QStringLiteral("cmdOK")), Qt::LeftButton);
        // OK in that dialog leaves the stored "1" as it was.
        QCOMPARE(value(QStringLiteral("Working")), QStringLiteral("1"));

        PrintOptionsDialog dialog(options, *m_store);
        dialog.addColumnNames(m_jobList, QStringLiteral("lsvJS"));
        dialog.show();
        QCheckBox *working = child<QCheckBox>(dialog, QStringLiteral("chkWorking"));
        QVERIFY(working->isVisible());
        QCOMPARE(working->text(), QStringLiteral("Show how each figure was found"));
        QVERIFY(working->isChecked());
        working->setChecked(false);
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("cmdOK")), Qt::LeftButton);
        // The job list's dialog writes the box's state into options and stores it as "0".
        QVERIFY(!options.showWorking());
        QCOMPARE(value(QStringLiteral("Working")), QStringLiteral("0"));
    }

    // A metric job's list offers its eight columns under their metric headings; the switches
    // keep their US numbers, so the first bag is still switch 6 and switch 5, not offered, keeps
    // what it held.
    void shouldOfferAMetricJobsColumnsUnderTheirUsNumbers()
    {
        estimator::JobSectionModel metricJob;
        estimator::JobUnits metric;
        // Metric units change the headers the job model offers.
        metric.system = estimator::UnitSystem::Metric;
        metricJob.setUnits(metric);
        // Switches 5 and 6 both start off.
        store(QStringLiteral("lsvJS_Column5"), QStringLiteral("0"));
        store(QStringLiteral("lsvJS_Column6"), QStringLiteral("0"));
        PrintOptions options;
        PrintOptionsDialog dialog(options, *m_store);
        dialog.addColumnNames(metricJob, QStringLiteral("lsvJS"));
        dialog.show();
        auto *columns = child<QListWidget>(dialog, QStringLiteral("lstColumns"));
        QStringList names;
        for (int i = 0; i < columns->count(); ++i)
            names << columns->item(i)->text();
        QCOMPARE(names, (QStringList{QStringLiteral("Description"), QStringLiteral("Quantity"),
                                     QStringLiteral("Dimensions"), QStringLiteral("Total Cubic Metres"),
                                     QStringLiteral("20 kg"), QStringLiteral("25 kg"), QStringLiteral("30 kg"),
                                     QStringLiteral("40 kg")}));
        // Item 3 is switch 4, which is absent and therefore ticked.
        QCOMPARE(columns->item(3)->checkState(), Qt::Checked);
        // The first bag reads switch 6, not switch 5.
        QCOMPARE(columns->item(4)->checkState(), Qt::Unchecked); // switch 6

        // Items 0, 3, 4 and 7 stand for switches 1, 4, 6 and 9.
        tick(columns, {0, 3, 4, 7});
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("cmdOK")), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QStringList switches;
        for (int c = 1; c <= 9; ++c)
            switches << value(u"lsvJS_Column" + QString::number(c));
        // Each ticked item writes its US number; switch 5 is not offered and keeps its stored "0".
        QCOMPARE(switches, (QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"),
                                        QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("6"),
                                        QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("9")}));
    }

    void shouldChangeNothingOnCancel()
    {
        PrintOptions options;
        // Values are set directly, not loaded, so the store begins empty.
        options.size = 7;
        options.grid = 1;
        PrintOptionsDialog dialog(options, *m_store);
        dialog.addColumnNames(m_jobList, QStringLiteral("lvwMx"));
        dialog.show();
        child<QRadioButton>(dialog, QStringLiteral("optSize(10)"))->setChecked(true);
        tick(child<QListWidget>(dialog, QStringLiteral("lstColumns")), {1});
        // Cancel after choosing size 10 and ticking only column 2.
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("cmdCancel")), Qt::LeftButton);

        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(options.size, 7);
        QCOMPARE(options.grid, 1);
        // No ini file exists, so Cancel wrote nothing at all.
        QVERIFY(!QFile::exists(m_store->programIniFile()));
    }
};

QTEST_MAIN(TestPrintOptions)
#include "tst_printoptions.moc"
