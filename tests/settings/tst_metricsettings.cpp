// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimator/metricunits.h"
#include "settings/settingsstore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace settings;
using namespace estimator;

namespace {

// The bags as a job reads them from the settings.
CheckedMetricBags storedMetricBags(const SettingsStore &store)
{
    // MetricBagTexts holds the raw stored text of each bag's mass and yield, one slot per bag
    // index, before any parsing. metricBagSizes then turns the whole set into numbers together
    // with a per-bag fall-back flag.
    MetricBagTexts texts;
    // Bag indexes run from 0 to MetricBags minus one, while the file's keys count from one. Index
    // 0 is read from Bag1Mass and Bag1Yield, as metricKeysAndDefaults shows.
    for (int bag = 0; bag < MetricBags; ++bag) {
        texts.kilograms[bag] = store.read(metricBagMass(bag));
        texts.yields[bag] = store.read(metricBagYield(bag));
    }
    return metricBagSizes(texts);
}

// Four value-initialised flags, all false: the expected result when no bag had to fall back to its
// default.
constexpr std::array<bool, 4> kNone{};

} // namespace

// Every test shares one settings file in a temporary directory that lives as long as the test
// object. init deletes that file before each test function, so no earlier write leaks into the
// next test.
class MetricSettingsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The one file that both writeIni and every store below use, so what is written is what is
    // read.
    QString iniPath() const { return m_dir.filePath(QStringLiteral("slabrook.ini")); }
    // A new store on each call. Reading through it sees whatever writeIni last left on disk.
    SettingsStore store() const { return SettingsStore(m_dir.path(), iniPath()); }
    // Replaces the whole file, because Truncate drops any longer earlier content. A failing
    // QVERIFY or QCOMPARE here only returns from this helper: the failure is recorded, but the
    // calling test goes on.
    void writeIni(const QByteArray &text) const
    {
        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(text), text.size());
    }

private Q_SLOTS:
    // Each test function starts with no settings file, and so with every default.
    void init() { QFile::remove(iniPath()); }

    // Each locale gets four rows: nothing stored, an unrecognised value, and the two accepted
    // values. Only exactly "US" or "Metric" overrides the locale. Lower-case "metric" counts as
    // unknown, so the locale decides.
    void unitsOfANewJob_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<UnitSystem>("units");
        // The region decides, not the language: es_US expects US units while es_MX and es_ES
        // expect metric. The C and POSIX locales expect US units.
        const struct { const char *name; UnitSystem byLocale; } locales[] = {
            {"C", UnitSystem::US},         {"POSIX", UnitSystem::US},     {"en_US", UnitSystem::US},
            {"es_US", UnitSystem::US},     {"es_MX", UnitSystem::Metric}, {"es_ES", UnitSystem::Metric},
            {"de_DE", UnitSystem::Metric}, {"en_GB", UnitSystem::Metric},
        };
        for (const auto &locale : locales) {
            const QString name = QString::fromLatin1(locale.name);
            // An empty QString() stands for no stored value.
            QTest::addRow("%s, by the locale", locale.name) << name << QString() << locale.byLocale;
            QTest::addRow("%s, unknown value", locale.name) << name << QStringLiteral("metric") << locale.byLocale;
            QTest::addRow("%s, US", locale.name) << name << QStringLiteral("US") << UnitSystem::US;
            QTest::addRow("%s, Metric", locale.name) << name << QStringLiteral("Metric") << UnitSystem::Metric;
        }
    }

    void unitsOfANewJob()
    {
        QFETCH(QString, locale);
        QFETCH(QString, setting);
        QFETCH(UnitSystem, units);
        // First the decision is made from a value in hand, then again from what the store reads
        // back.
        QCOMPARE(newJobUnits(setting, QLocale(locale)), units);
        // The same through the settings file, as the program reads it.
        writeIni("[Measurement]\nUnits=" + setting.toLatin1() + "\n");
        // For the empty row the file holds "Units=" with nothing after it. The read must give text
        // that newJobUnits again treats as unset, so the locale still decides.
        QCOMPARE(newJobUnits(store().read(MeasurementUnits), QLocale(locale)), units);
    }

    // Three stages: no file gives the built-in bag defaults, a written file overrides only the
    // keys it names, and a removed file brings every default back.
    void metricKeysAndDefaults()
    {
        const CheckedMetricBags bags = storedMetricBags(store());
        // Default masses for bag indexes 0 to 3. The arrays are compared exactly, so each default
        // must come out as exactly this double.
        QCOMPARE(bags.sizes.kilograms, (std::array<double, 4>{20, 25, 30, 40}));
        QCOMPARE(bags.sizes.yields, (std::array<double, 4>{0.0094, 0.0117, 0.0141, 0.0188}));
        // With no file nothing is read, so no bag is flagged. A missing value is not a bad value.
        QCOMPARE(bags.kilogramsFellBack, kNone);
        QCOMPARE(bags.yieldsFellBack, kNone);

        // Only bags 1 and 4 get a mass and a yield, so indexes 1 and 2 must keep their defaults.
        // Bag3Price and the truck keys are there to check plain reads.
        writeIni("[Metric]\nBag1Mass=22.5\nBag1Yield=0.0105\nBag4Mass=50\nBag4Yield=0.0235\nBag3Price=7.25\n"
                 "TruckMin=1.5\nTruckMax=8\nTruckCubicMetre=140\nOrderIncrement=0.5\nShortLoadBelow=3\n"
                 "[Measurement]\nUnits=Metric\n");
        const auto s = store();
        const CheckedMetricBags stored = storedMetricBags(s);
        // Index 0 comes from Bag1Mass (22.5) and index 3 from Bag4Mass (50). The middle two stay
        // at the defaults 25 and 30.
        QCOMPARE(stored.sizes.kilograms, (std::array<double, 4>{22.5, 25, 30, 50}));
        QCOMPARE(stored.sizes.yields, (std::array<double, 4>{0.0105, 0.0117, 0.0141, 0.0235}));
        // Keys left unset fall back without a flag; only a value that is present but unusable
        // raises one.
        QCOMPARE(stored.yieldsFellBack, kNone);
        QCOMPARE(s.read(metricBagPrice(2)), QStringLiteral("7.25"));
        // Bag1Price is not in the file, so its default comes back as the text "0".
        QCOMPARE(s.read(metricBagPrice(0)), QStringLiteral("0"));
        QCOMPARE(s.read(MetricTruckMin), QStringLiteral("1.5"));
        QCOMPARE(s.read(MetricTruckMax), QStringLiteral("8"));
        QCOMPARE(s.read(MetricTruckCubicMetre), QStringLiteral("140"));
        QCOMPARE(s.read(MetricOrderIncrement), QStringLiteral("0.5"));
        QCOMPARE(s.read(MetricShortLoadBelow), QStringLiteral("3"));
        QCOMPARE(s.read(MeasurementUnits), QStringLiteral("Metric"));
        // The US truck limits are other keys and keep their own defaults.
        QCOMPARE(s.read(TruckMin), QStringLiteral("3"));

        // A new store made after the file is removed shows that no value is kept from the previous
        // store.
        QFile::remove(iniPath());
        const auto empty = store();
        // The metric truck defaults differ from the US ones: 2 here against TruckMin's 3.
        QCOMPARE(empty.read(MetricTruckMin), QStringLiteral("2"));
        QCOMPARE(empty.read(MetricTruckMax), QStringLiteral("7"));
        QCOMPARE(empty.read(MetricTruckCubicMetre), QStringLiteral("0"));
        QCOMPARE(empty.read(MetricOrderIncrement), QStringLiteral("0.25"));
        QCOMPARE(empty.read(MetricShortLoadBelow), QStringLiteral("0"));
        // The unit setting has no default of its own. The empty result is left for newJobUnits to
        // settle from the locale.
        QCOMPARE(empty.read(MeasurementUnits), QString());
    }

    // A yield that is no positive number would give no bag count; the default stands and the
    // bag is named so the user can be told.
    void badValuesFallBackAndAreReported_data()
    {
        // Each row's value is written both as bag 2's yield and as bag 4's mass.
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("zero") << QByteArray("0");
        QTest::newRow("negative") << QByteArray("-0.0117");
        QTest::newRow("text") << QByteArray("a lot");
        // 1e400 is beyond the largest double, so the conversion overflows. It must count as bad
        // rather than become infinity.
        QTest::newRow("beyond the double range") << QByteArray("1e400");
        // The key is present but empty. It is flagged, unlike a key that is missing altogether.
        QTest::newRow("empty") << QByteArray("");
    }

    void badValuesFallBackAndAreReported()
    {
        QFETCH(QByteArray, value);
        // Bag3Yield=0.02 is a good value beside the bad ones. It must be taken, which shows that
        // one bad bag does not throw away the others.
        writeIni("[Metric]\nBag2Yield=" + value + "\nBag3Yield=0.02\nBag4Mass=" + value + "\n");
        const CheckedMetricBags bags = storedMetricBags(store());
        QCOMPARE(bags.sizes.yields, (std::array<double, 4>{0.0094, 0.0117, 0.02, 0.0188}));
        QCOMPARE(bags.sizes.kilograms, (std::array<double, 4>{20, 25, 30, 40}));
        // The flags follow bag indexes: bag 2's yield is index 1 and bag 4's mass is index 3.
        QCOMPARE(bags.yieldsFellBack, (std::array<bool, 4>{false, true, false, false}));
        QCOMPARE(bags.kilogramsFellBack, (std::array<bool, 4>{false, false, false, true}));
    }
};

// QTEST_GUILESS_MAIN builds a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(MetricSettingsTest)
#include "tst_metricsettings.moc"
