// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimator/jobsectionmodel.h"
#include "scriptedprompts.h"
#include "settings/settingsstore.h"
#include "shell/mainwindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <clocale>
#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The boxes of the job totals in the order the command line's summary prints them.
const char *const kTotalBoxes[] = {
    "txtTJCF", "txtTJCY", "txtTrucks", "txtYC", "txtB40", "txtB60", "txtB80", "txtB90",
    "txtTP40", "txtTP60", "txtTP80", "txtTP90",
    "txtB40.ToolTipText", "txtB60.ToolTipText", "txtB80.ToolTipText", "txtB90.ToolTipText",
};

// What a user of each desktop types and sees. The run's locale comes from LANG and LC_ALL, set
// when the test is registered; each run also reads its files under the other locale.
struct Desktop
{
    const char *locale;
    const char *otherLocale;
    char point;
    // tax, truck minimum and maximum, truck cost, the four bag prices
    const char *prices[8];
    const char *oneAndAHalf;
    // the totals of the three worked sections at those prices, box by box
    QStringList totals;
    // no volume; the step of 12 ft x 1.5 ft x 6 in: cubic feet, and again for two of them
    const char *noCubicFeet;
    const char *stepCubicFeet;
    const char *twoStepsCubicFeet;
};

const Desktop kDesktops[] = {
    {"de_DE.UTF-8", "en_US.UTF-8", ',',
     {"8", "3", "9", "120", "3,50", "4,25", "5,10", "5,75"}, "1,5",
     {u"175,5067"_s, u"6,5003"_s, u"0    -    ,72"_s, u"842,44\u00A0€"_s, u"586,0"_s, u"391,0"_s, u"294,0"_s,
      u"261,0"_s, u"2.215,08\u00A0€"_s, u"1.794,69\u00A0€"_s, u"1.619,35\u00A0€"_s, u"1.620,81\u00A0€"_s,
      u"23.440 #"_s, u"23.460 #"_s, u"23.520 #"_s, u"23.490 #"_s},
     "0,0000", "9,4500", "18,9000"},
    {"en_US.UTF-8", "de_DE.UTF-8", '.',
     {"8", "3", "9", "120", "3.50", "4.25", "5.10", "5.75"}, "1.5",
     {u"175.5067"_s, u"6.5003"_s, u"0    -    .72"_s, u"$842.44"_s, u"586.0"_s, u"391.0"_s, u"294.0"_s,
      u"261.0"_s, u"$2,215.08"_s, u"$1,794.69"_s, u"$1,619.35"_s, u"$1,620.81"_s,
      u"23,440 #"_s, u"23,460 #"_s, u"23,520 #"_s, u"23,490 #"_s},
     "0.0000", "9.4500", "18.9000"},
};

// The job files both desktops write, byte for byte.
const QByteArray kReserved = ",,,,,,,,,,,,,,,,,,,,";
const QByteArray kWorkedJob = "\"1\",\"Slab\",1,\"10x10x4\",35,1.2963,117,78,59,52,5" + kReserved + "0\r\n"
                              "\"2\",\"Wall\",1,\"40x8\",107.52,3.9822,359,239,180,160,5" + kReserved + "0\r\n"
                              "\"3\",\"Posts\",4,\"10x12\",32.9867,1.2218,110,74,55,49,5" + kReserved + "0\r\n";
const QByteArray kStepJob = "\"1\",\"Step\",1,\"12x1.5x6\",9.45,0.35,32,21,16,14,5" + kReserved + "0\r\n";

const Desktop *desktopOfThisRun()
{
    const QByteArray locale = qgetenv("LC_ALL");
    for (const Desktop &desktop : kDesktops) {
        if (locale == desktop.locale)
            return &desktop;
    }
    return nullptr;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The whole program on a desktop whose numbers use a decimal comma, and on one that uses a
// point: what is typed reads as that desktop writes numbers, the figures show that way, and
// the files hold '.' so that each desktop opens what the other saved.
class WindowLocaleTest : public QObject
{
    Q_OBJECT

    const Desktop *m_desktop = nullptr;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<settings::SettingsStore> m_settings;
    ScriptedPrompts m_prompts;
    std::unique_ptr<shell::MainWindow> m_window;

    template<typename T = QLineEdit>
    T *child(const char *name) const
    {
        auto *found = m_window->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    QString text(const char *name) const { return child(name)->text(); }
    void type(const char *name, const char *value) const { child(name)->setText(QString::fromUtf8(value)); }
    void add() const { child<QAction>("mnuEdits(0)")->trigger(); }

    void enterSection(int tab, const char *description, const char *quantity, const char *length,
                      const char *width, const char *height)
    {
        child<QTabBar>("tbsType")->setCurrentIndex(tab);
        child<QRadioButton>("optIOF(0)")->click();
        type("txtDesp", description);
        type("txtQuantity", quantity);
        type("txtLength", length);
        type("txtWidth", width);
        type("txtHeight", height);
        type("txtWaste", "5");
    }

    const Desktop &otherDesktop() const
    {
        return std::strcmp(kDesktops[0].locale, m_desktop->otherLocale) == 0 ? kDesktops[0] : kDesktops[1];
    }

    QString saveAs(const char *name)
    {
        const QString path = m_dir->filePath(QString::fromLatin1(name));
        m_prompts.fileNames = {path};
        m_window->dispatchToolbarKey(QStringLiteral("SAVEAS"));
        return path;
    }

    // The command line's job summary, run under the other desktop's locale with the same settings.
    QStringList summaryUnderTheOtherLocale(const QString &job) const
    {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LANG"), QString::fromLatin1(m_desktop->otherLocale));
        env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(m_desktop->otherLocale));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir->path());
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(SLABROOK_BINARY), {QStringLiteral("--summary"), job});
        if (!program.waitForFinished(60000) || program.exitCode() != 0)
            return {u"failed: "_s + QString::fromUtf8(program.readAllStandardError())};
        QStringList texts;
        for (const QString &line : QString::fromUtf8(program.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
            texts << line.section(u'\t', 1);
        return texts;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_desktop = desktopOfThisRun();
        QVERIFY2(m_desktop, "run with LC_ALL set to de_DE.UTF-8 or en_US.UTF-8");
        // Without the generated locale the C library stays in "C" and nothing here would show
        // a reader that leans on it.
        const char *numeric = std::setlocale(LC_NUMERIC, nullptr);
        QVERIFY2(numeric && std::strcmp(numeric, m_desktop->locale) == 0,
                 "the locale is not generated on this machine (./dev test generates it)");
        QCOMPARE(std::localeconv()->decimal_point[0], m_desktop->point);
        QCOMPARE(QLocale().decimalPoint(), QString(QLatin1Char(m_desktop->point)));
        qputenv("CUPS_SERVER", QByteArray(QDir::tempPath().toUtf8() + "/no-such-scheduler.sock"));
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // Where the program itself looks when XDG_DATA_HOME is the temporary folder.
        m_settings = std::make_unique<settings::SettingsStore>(
            settings::SettingsStore::resolveDataFolder(QString(), QStringLiteral("slabrook"), m_dir->path(), QString()));
        // The worked examples are in US units, which a German desktop would not start with.
        QVERIFY(m_settings->ensureDataFolders());
        QVERIFY(m_settings->write(settings::MeasurementUnits, QStringLiteral("US")));
        m_prompts = ScriptedPrompts();
        m_window = std::make_unique<shell::MainWindow>(*m_settings, m_prompts);
    }

    void cleanup() { m_window.reset(); }

    void workedExamplesEndToEnd()
    {
        const char *const priceBoxes[] = {"txtTax", "txtMin", "txtMax", "txtTCPY", "txtP40", "txtP60", "txtP80", "txtP90"};
        for (int i = 0; i < 8; ++i)
            type(priceBoxes[i], m_desktop->prices[i]);
        enterSection(0, "Slab", "1", "10", "10", "4");
        add();
        enterSection(1, "Wall", "1", "40", "0", "8");
        add();
        enterSection(2, "Posts", "4", "10", "0", "12");
        add();

        QStringList shown;
        for (const char *box : kTotalBoxes) {
            const QString name = QString::fromLatin1(box);
            shown << (name.endsWith(u".ToolTipText") ? child(qPrintable(name.section(u'.', 0, 0)))->toolTip() : text(box));
        }
        QCOMPARE(shown, m_desktop->totals);

        const QString job = saveAs("worked.cej");
        QCOMPARE(readAll(job), kWorkedJob);
        // Closing keeps the prices for the next start, with points as well.
        QVERIFY(m_window->close());
        QCOMPARE(m_settings->read(settings::CostBagForty), QStringLiteral("3.50"));
        QCOMPARE(m_settings->read(settings::CostBagNinty), QStringLiteral("5.75"));

        QCOMPARE(summaryUnderTheOtherLocale(job), otherDesktop().totals);
    }

    void aTypedDecimalDimension()
    {
        // As the other desktop writes it, one and a half is no number here.
        const Desktop &other = otherDesktop();
        enterSection(0, "Step", "1", "12", other.oneAndAHalf, "6");
        QCOMPARE(text("txtPCF"), QString::fromLatin1(m_desktop->noCubicFeet));
        QVERIFY(!child<QAction>("mnuEdits(0)")->isEnabled());

        type("txtWidth", m_desktop->oneAndAHalf);
        QCOMPARE(text("txtTCF"), QString::fromLatin1(m_desktop->stepCubicFeet));
        add();
        const QString job = saveAs("step.cej");
        QCOMPARE(readAll(job), kStepJob);

        // Opened again, the row shows this desktop's separator and recomputes from it.
        m_window->openJobFile(job, false);
        const estimator::JobSectionModel &rows = m_window->jobModel();
        QCOMPARE(rows.rowCount(), 1);
        QCOMPARE(rows.row(0).dimensions(), u"12x"_s + QString::fromLatin1(m_desktop->oneAndAHalf) + u"x6");
        m_prompts.inputs = {QStringLiteral("2")};
        auto *list = child<QTreeView>("lsvJS");
        list->selectionModel()->setCurrentIndex(rows.index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        child<QAction>("mnuQuantitys")->trigger();
        QCOMPARE(text("txtTJCF"), QString::fromLatin1(m_desktop->twoStepsCubicFeet));
    }
};

QTEST_MAIN(WindowLocaleTest)
#include "tst_windowlocale.moc"
