// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mixyourown/mixturefile.h"
#include "mixyourown/mixturemodel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace mixyourown;
using namespace Qt::StringLiterals;

namespace {

// One row as "label|bags|sand|stone|water|strength", numbers in the general form.
QString summary(const MixtureRow &row)
{
    using estimator::numtext::general;
    // Values are formatted with general(), so the round trips compare the numbers' shown text and
    // not the doubles; the fifth file value (always 0 here) has no place in the summary.
    return QStringList{row.ratioLabel, general(row.bagsPerYard), general(row.sandPerYard),
                       general(row.stonePerYard), general(row.waterPerBag), row.strength}
        .join(u'|');
}

// Keeps the rows' order, so a comparison also checks that records come back in the order they were
// written.
QStringList summaries(const QList<MixtureRow> &rows)
{
    QStringList out;
    for (const MixtureRow &row : rows)
        out << summary(row);
    return out;
}

// Ends in the "@" marker line; the lines above it, including one with commas, must never be read
// as records.
const QByteArray kHeader = "comment line\r\nThe 11,12,13th spot\r\n=====\r\n@\r\n";

// Gives an empty array when the file cannot be opened, so a comparison against expected bytes
// fails instead of stopping the test.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class MixtureFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The built-in table is encoded as 13 header lines up to the "@" line, then one line per
    // mixture.
    void writesHeaderMarkerAndRecordsInWindows1252()
    {
        const QByteArray bytes = mixturefile::encode(builtInMixtures());
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines.size(), 13 + 4 + 1); // the last split piece is empty: the file ends in CR LF
        // Every line but the empty piece after the last line feed must end in CR.
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            QVERIFY2(lines[i].endsWith('\r'), qPrintable(QString::number(i)));
        QCOMPARE(lines[0], QByteArray("This file is for custom Mix Your Own measurements\r"));
        QCOMPARE(lines[1], QByteArray("Water is aprox. 6 gallons per 1 cu foot of cement and the program will "
                                      "estimate this value\r"));
        QCOMPARE(lines[3], QByteArray("The 11,12,13th spot is a string value for future use and must be "
                                      "enclosed in quotes\r"));
        QCOMPARE(lines[9], QByteArray("The 6,7,8,9,10 spot is a number value for future use must be zero\r"));
        QCOMPARE(lines[10], QByteArray("Leave the @ marker alone this tells the program when to load the "
                                       "measurements\r"));
        QCOMPARE(lines[11], QByteArray(87, '=') + '\r');
        QCOMPARE(lines[12], QByteArray("@\r"));
        // Each record has fifteen values: the quoted label, bags, sand, stone, a zero, water per
        // bag, five zeros, three empty quoted strings and the quoted strength. The fraction in the
        // label is one byte, as in the Windows-1252 row of decode_data.
        QCOMPARE(lines[14], QByteArray("\"1 - 2\xBC - 3\",6,0.51,0.66,0,6,0,0,0,0,0,\"\",\"\",\"\",\"Strongest\"\r"));
        QCOMPARE(lines[15],
                 QByteArray("\"1 - 2\xBE - 4\",5,0.51,0.74,0,6,0,0,0,0,0,\"\",\"\",\"\",\"Moderately strong\"\r"));
        QCOMPARE(lines[16], QByteArray("\"1 - 3 - 5\",4.5,0.48,0.82,0,6,0,0,0,0,0,\"\",\"\",\"\",\"Least strong\"\r"));
    }

    void roundTripKeepsLabelsNumbersAndOrder()
    {
        // A tiny value, a fifteen-digit value, 2.5e15, an empty strength and a label outside ASCII
        // must all survive encode then decode unchanged.
        const QList<MixtureRow> rows = {
            MixtureRow::oneYard(QStringLiteral("1 - 2\u00BE - 4"), 4.56, 0.07, 1e-05, 7.3, QStringLiteral("Walks, steps")),
            MixtureRow::oneYard(QStringLiteral("1 - 1.89 - 2.58"), 0.7, 123456789012345, 0.0001, 0.1, QString()),
            MixtureRow::oneYard(QStringLiteral("\u00E9t\u00E9"), 10, 1, 2.5e15, 6, QStringLiteral("last")),
        };
        QCOMPARE(summaries(mixturefile::decode(mixturefile::encode(rows))), summaries(rows));
    }

    // The ratio editor's labels show the user's decimal separator; the file is the same bytes
    // under either locale and each shows it its own way.
    void decimalCommaLabelsAreKeptWithPoints()
    {
        // The same bytes are decoded under both number locales to show how each one displays them.
        const auto us = estimator::numtext::NumberLocale::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        const auto de = estimator::numtext::NumberLocale::fromLocale(QLocale(QLocale::German, QLocale::Germany));
        // The label and the numbers are given in German form, with decimal commas, through the de
        // locale.
        const QList<MixtureRow> german = {MixtureRow::oneYard(QStringLiteral("1 - 2,25 - 3,5"), 5.5, 0.5, 0.75, 6.5,
                                                              QStringLiteral("Platten, innen"), de)};
        // Under de the file still holds decimal points ("2.25", "5.5"), while the comma inside the
        // quoted strength "Platten, innen" is kept as text.
        const QByteArray bytes = mixturefile::encode(german, de);
        QVERIFY2(bytes.endsWith("\"1 - 2.25 - 3.5\",5.5,0.5,0.75,0,6.5,0,0,0,0,0,\"\",\"\",\"\",\"Platten, innen\"\r\n"),
                 bytes.constData());
        // Read under the US locale the label keeps its points, and encoding that table again gives
        // the same bytes.
        const QList<MixtureRow> asUs = mixturefile::decode(bytes, us);
        QCOMPARE(asUs.value(0).ratioLabel, QStringLiteral("1 - 2.25 - 3.5"));
        QCOMPARE(asUs.value(0).bagsText, QStringLiteral("5.5"));
        QCOMPARE(mixturefile::encode(asUs, us), bytes);
        // Read under German the same points turn back into commas, in the label and in the bags
        // text alike.
        const QList<MixtureRow> asGerman = mixturefile::decode(bytes, de);
        QCOMPARE(asGerman.value(0).ratioLabel, QStringLiteral("1 - 2,25 - 3,5"));
        QCOMPARE(asGerman.value(0).bagsText, QStringLiteral("5,5"));
    }

    // A double quote in a label comes back as an apostrophe, and the CR LF in a strength as two
    // spaces; the record after it must still decode in step.
    void textThatCannotBeQuotedStaysReadable()
    {
        const QList<MixtureRow> rows = {
            MixtureRow::oneYard(QStringLiteral("a\"b"), 1, 1, 1, 6, QStringLiteral("two\r\nlines")),
            MixtureRow::oneYard(QStringLiteral("next"), 2, 2, 2, 6, QStringLiteral("ok")),
        };
        QCOMPARE(summaries(mixturefile::decode(mixturefile::encode(rows))),
                 QStringList({QStringLiteral("a'b|1|1|1|6|two  lines"), QStringLiteral("next|2|2|2|6|ok")}));
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("rows");
        // A full record of fifteen values; first is its summary, and its zero water would read as
        // 6.
        const QByteArray record = "\"1 - 2 - 3\",7,0.49,0.67,0,6,0,0,0,0,0,\"\",\"\",\"\",\"Ratio Strongest\"\r\n";
        const QString first = QStringLiteral("1 - 2 - 3|7|0.49|0.67|6|Ratio Strongest");

        QTest::newRow("empty file") << QByteArray() << QStringList();
        // A well-formed record is ignored while no "@" line has come before it.
        QTest::newRow("no marker") << QByteArray("just text\r\n" + record) << QStringList();
        QTest::newRow("marker without records") << QByteArray(kHeader + "\r\n\r\n") << QStringList();
        QTest::newRow("one record") << QByteArray(kHeader + record) << QStringList{first};
        // LF-only line ends work, and blank lines between or after records are skipped.
        QTest::newRow("LF line ends and blank lines")
            << QByteArray("@\n\n" + record.chopped(2) + "\n\n") << QStringList{first};
        QTest::newRow("marker inside quotes counts") << QByteArray("\"@\"\r\n" + record) << QStringList{first};
        // Neither "@@" nor "@ x" is a marker, so nothing after them is read.
        QTest::newRow("marker is case and blank exact")
            << QByteArray("@@\r\n@ x\r\n") << QStringList();
        QTest::newRow("zero water is six")
            << QByteArray(kHeader + "\"a\",4.5,0.48,0.82,0,0,0,0,0,0,0,\"\",\"\",\"\",\"w\"\r\n")
            << QStringList{QStringLiteral("a|4.5|0.48|0.82|6|w")};
        // Values are taken one after another across line breaks, so a record split over two lines
        // still fills all fifteen places.
        QTest::newRow("record over two lines")
            << QByteArray(kHeader + "\"a\",1,2,3,0,5,0,0\r\n0,0,0,\"\",\"\",\"\",\"s\"\r\n" + record)
            << QStringList{QStringLiteral("a|1|2|3|5|s"), first};
        // The first record has only fourteen values, so the next line's "b" becomes its strength;
        // the rest of that line starts a new record labelled "4" whose water 0 reads as 6, and
        // which runs out before its strength, keeping "b".
        QTest::newRow("fourteen values shift the next record")
            << QByteArray(kHeader + "\"a\",1,2,3,0,5,0,0,0,0,0,\"\",\"\",\"\"\r\n"
                                    "\"b\",4,5,6,0,7,0,0,0,0,0,\"\",\"\",\"\",\"t\"\r\n")
            << QStringList{QStringLiteral("a|1|2|3|5|b"), QStringLiteral("4|5|6|0|6|b")};
        // "x" and "six" read as zero (the zero water then as 6), ".5" as 0.5, and each still uses
        // up one place, so the next record is in step.
        QTest::newRow("not a number counts as zero and keeps step")
            << QByteArray(kHeader + "\"a\",x,.5,3,0,six,0,0,0,0,0,\"\",\"\",\"\",\"s\"\r\n" + record)
            << QStringList{QStringLiteral("a|0|0.5|3|6|s"), first};
        // general() keeps 1E-05 in exponent form and shows 2.5e+2 as 250; signs are accepted on
        // either side.
        QTest::newRow("exponent and signs")
            << QByteArray(kHeader + "\"e\",1E-05,2.5e+2,-1,0,+3,0,0,0,0,0,\"\",\"\",\"\",\"x\"\r\n")
            << QStringList{QStringLiteral("e|1E-05|250|-1|3|x")};
        // The file ends after bags 8, so the second record keeps the sand, stone, water and
        // strength of the record before it.
        QTest::newRow("file ending inside a record keeps the earlier values")
            << QByteArray(kHeader + record + "\"b\",8")
            << QStringList{first, QStringLiteral("b|8|0.49|0.67|6|Ratio Strongest")};
        // With no earlier record, the places never reached stay at zero: stone 0, water 0 shown as
        // 6 and an empty strength.
        QTest::newRow("partial first record starts from zero")
            << QByteArray(kHeader + "\"b\",8,1") << QStringList{QStringLiteral("b|8|1|0|6|")};
        // The unclosed quote takes the rest of its line, so the label is "a,1,2" and the numbers
        // start on the next line.
        QTest::newRow("unclosed quote ends at the line end")
            << QByteArray(kHeader + "\"a,1,2\r\n3,4,5,0,7,0,0,0,0,0,\"\",\"\",\"\",\"s\"\r\n")
            << QStringList{QStringLiteral("a,1,2|3|4|5|7|s")};
        // Text between a closing quote and the next comma is dropped, as is the blank after the
        // final quote.
        QTest::newRow("text after a closing quote is dropped")
            << QByteArray(kHeader + "\"a\"junk ,1,2,3,0,5,0,0,0,0,0,\"\",\"\",\"\",\"s\" \r\n")
            << QStringList{QStringLiteral("a|1|2|3|5|s")};
        // Unquoted items lose their outer blanks but keep inner ones, and empty unquoted items
        // serve for the three strings.
        QTest::newRow("blanks around unquoted items")
            << QByteArray(kHeader + "  a b  , 1 ,2,3,0,5,0,0,0,0,0,,,,  plain words  \r\n")
            << QStringList{QStringLiteral("a b|1|2|3|5|plain words")};
        // The one-byte Windows-1252 fraction and its two-byte UTF-8 form below decode to the same
        // characters.
        QTest::newRow("windows-1252 fractions")
            << QByteArray(kHeader + "\"1 - 2\xBC - 3\",6,0.51,0.66,0,6,0,0,0,0,0,\"\",\"\",\"\",\"Strongest\"\r\n")
            << QStringList{QStringLiteral("1 - 2\u00BC - 3|6|0.51|0.66|6|Strongest")};
        QTest::newRow("utf-8 fractions")
            << QByteArray(kHeader + "\"1 - 2\xC2\xBE - 4\",5,0.51,0.74,0,6,0,0,0,0,0,\"\",\"\",\"\",\"M\"\r\n")
            << QStringList{QStringLiteral("1 - 2\u00BE - 4|5|0.51|0.74|6|M")};
    }

    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, rows);
        QCOMPARE(summaries(mixturefile::decode(bytes)), rows);
    }

    // A decoded row shows one yard, and its water text is bags times water per bag: 4.5 × 6 = 27,
    // with the zero water read as 6.
    void readRowsShowOneYard()
    {
        const QList<MixtureRow> rows = mixturefile::decode(
            kHeader + "\"a\",4.5,0.48,0.82,0,0,0,0,0,0,0,\"\",\"\",\"\",\"w\"\r\n");
        QCOMPARE(rows.size(), 1);
        const MixtureRow &row = rows.first();
        QCOMPARE(QStringList({row.yardsText, row.bagsText, row.sandText, row.stoneText, row.waterText}),
                 QStringList({u"1"_s, u"4.5"_s, u"0.48"_s, u"0.82"_s, u"27"_s}));
    }

    // Text Windows-1252 lacks turns the whole file into UTF-8, as the job and settings files do;
    // text it holds stays in Windows-1252, as older installs read it.
    void anyTextSurvivesASave_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("strength");
        // Whether the label's UTF-8 bytes should appear in the saved file, that is whether the
        // whole file went to UTF-8.
        QTest::addColumn<bool>("utf8");
        QTest::newRow("Polish label, Cyrillic strength")
            << u"\u0141\u00F3d\u017A mix"_s << u"\u041F\u0440\u043E\u0447\u043D\u044B\u0439"_s << true;
        QTest::newRow("outside the basic plane") << u"mix \U0001F9F1"_s << u"strong"_s << true;
        // The label's é and ¼ and the strength's euro sign all exist in Windows-1252, so the file
        // stays in it and the UTF-8 form of the label is absent.
        QTest::newRow("Windows-1252 holds it") << u"caf\u00E9 \u00BC"_s << u"\u20AC strong"_s << false;
    }

    void anyTextSurvivesASave()
    {
        QFETCH(QString, label);
        QFETCH(QString, strength);
        QFETCH(bool, utf8);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MYOR.txt"));
        // write and read go through a real file in a folder that QTemporaryDir removes when the
        // test ends.
        QVERIFY(mixturefile::write(path, {MixtureRow::oneYard(label, 5, 0.5, 0.75, 6, strength)}).ok);
        const mixturefile::ReadResult read = mixturefile::read(path);
        QCOMPARE(read.status, mixturefile::ReadResult::Status::Read);
        QCOMPARE(read.rows.size(), 1);
        QCOMPARE(read.rows.first().ratioLabel, label);
        QCOMPARE(read.rows.first().strength, strength);
        const QByteArray bytes = readAll(path);
        QCOMPARE(bytes.contains(label.toUtf8()), utf8);
        // No question mark may appear, since none is in the text; one would mean a character was
        // replaced on encoding.
        QVERIFY(!bytes.contains('?'));
    }

    void readAndWriteFiles()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MYOR.txt"));
        // A path with no file reads as Missing, kept apart from Unreadable.
        QCOMPARE(mixturefile::read(path).status, mixturefile::ReadResult::Status::Missing);

        QVERIFY(mixturefile::write(path, builtInMixtures()).ok);
        const mixturefile::ReadResult result = mixturefile::read(path);
        QCOMPARE(result.status, mixturefile::ReadResult::Status::Read);
        QCOMPARE(summaries(result.rows), summaries(builtInMixtures()));

        // A folder named like a mixture file reads as Unreadable and comes with an error text.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.txt")));
        const mixturefile::ReadResult folder = mixturefile::read(dir.filePath(QStringLiteral("folder.txt")));
        QCOMPARE(folder.status, mixturefile::ReadResult::Status::Unreadable);
        QVERIFY(!folder.error.isEmpty());

        // Writing into a folder that does not exist fails with an error text.
        const platform::WriteResult failed =
            mixturefile::write(dir.filePath(QStringLiteral("missing/MYOR.txt")), builtInMixtures());
        QVERIFY(!failed.ok);
        QVERIFY(!failed.error.isEmpty());
        // The failed write elsewhere leaves the earlier file byte for byte as written.
        QCOMPARE(readAll(path), mixturefile::encode(builtInMixtures()));
    }

    // Opening a pipe waits for a writer, and a device may never end: refused unopened. The
    // read runs on another thread given ten seconds; a read stuck on the FIFO is set free by
    // opening its other end, so the test fails instead of hanging.
    // Far larger than any list of mixtures: refused unread, with the file's size.
    void oversizedFileIsUnreadable()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("huge.txt"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // A valid marker and record open the file, so a refusal can only come from its size.
        QVERIFY(out.write("@\r\n\"Mine\",1,2,3\r\n") > 0);
        // Grows the file to one byte over MaxMixtureFileSize.
        QVERIFY(out.resize(mixturefile::MaxMixtureFileSize + 1));
        out.close();
        const mixturefile::ReadResult result = mixturefile::read(path);
        QCOMPARE(result.status, mixturefile::ReadResult::Status::Unreadable);
        QVERIFY(result.rows.isEmpty());
        // The message holds the size formatted in the current locale followed by " bytes", and the
        // path with native separators.
        QVERIFY2(result.error.contains(QLocale().toString(mixturefile::MaxMixtureFileSize + 1) + u" bytes"),
                 qPrintable(result.error));
        QVERIFY2(result.error.contains(QDir::toNativeSeparators(path)), qPrintable(result.error));
    }

    void onlyRegularFilesAreRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a FIFO") << "fifo";
        // A path starting with '/' is used as it stands; the other kinds are made inside the
        // temporary folder.
        QTest::newRow("/dev/zero") << "/dev/zero";
        QTest::newRow("a folder") << "folder";
    }

    void onlyRegularFilesAreRead()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = kind.startsWith(u'/') ? kind : dir.filePath(kind + u".txt");
        // The FIFO is made with mode 0600 and the folder with mkpath; /dev/zero exists already.
        if (kind == u"fifo")
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == u"folder")
            QVERIFY(QDir().mkpath(path));
        // std::launch::async runs the read on its own thread, so a read that blocks can be timed
        // from here.
        std::future<mixturefile::ReadResult> reading =
            std::async(std::launch::async, [path] { return mixturefile::read(path); });
        if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // O_NONBLOCK keeps this open from blocking too; for a kind that cannot be opened for
            // writing it fails and nothing is closed.
            const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
            // Waits for the read thread to finish before failing, so it does not outlive the
            // temporary folder.
            reading.wait();
            QFAIL("the read did not come back");
        }
        const mixturefile::ReadResult result = reading.get();
        QCOMPARE(result.status, mixturefile::ReadResult::Status::Unreadable);
        QVERIFY(result.rows.isEmpty());
        QVERIFY(!result.error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(MixtureFileTest)
#include "tst_mixturefile.moc"
