// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filesizelimit.h"
#include "jobfiles/jobfile.h"
#include "jobfiles/jobrecords.h"

#include "estimator/jobsectionmodel.h"
#include "estimator/jobsectionrow.h"
#include "estimator/numbertext.h"
#include "platform/textencoding.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <future>
#include <optional>
#include <sys/stat.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace estimator;
using namespace jobfiles;
using namespace Qt::StringLiterals;
using numtext::NumberLocale;

// Lets JobSectionRow be a QTest data column and be fetched with QFETCH in writesRecords.
Q_DECLARE_METATYPE(estimator::JobSectionRow)

namespace {

// Built once on first use and shared by every test that writes or reads with a decimal point.
const NumberLocale &usLocale()
{
    static const NumberLocale nl = NumberLocale::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    return nl;
}

// The decimal-comma locale, for the tests that show a job reads the same under either locale.
const NumberLocale &germanLocale()
{
    static const NumberLocale nl = NumberLocale::fromLocale(QLocale(QLocale::German, QLocale::Germany));
    return nl;
}

// A row as the job list holds it after Add: the texts as typed, the figures as their cells show them.
JobSectionRow sectionRow(const QString &shape, const QString &description, const QString &quantity,
                         const QString &dimensions, std::array<double, 6> figures, const QString &sizeOption,
                         const QString &waste)
{
    JobSectionRow row;
    row.setShapeCode(shape);
    row.setTexts(description, quantity, dimensions, waste);
    // Each figure is stored as numtext::significantDigits of the given double; the array holds the
    // cubic feet, cubic yards and the four bag figures in the order the file writes them.
    for (int i = 0; i < FigureCount; ++i)
        row.setFigure(i, numtext::significantDigits(figures[i]));
    // Only the text "1" gives size option 1; any other text gives 0.
    row.setSizeOption(sizeOption == u"1" ? 1 : 0);
    return row;
}

QString cell(const JobSectionRow &row, int column, const NumberLocale &nl = usLocale())
{
    // The text the job list shows in that column; figure cells come back right-aligned, which is
    // why rowParts trims them.
    return JobSectionModel::cellText(row, column, nl);
}

JobSectionRow garageSlab()
{
    // A 10x10x4 slab at 5 % waste with its figures; the record it writes is the reference in
    // several tests.
    return sectionRow(QStringLiteral("1"), QStringLiteral("Garage floor"), QStringLiteral("1"),
                      QStringLiteral("10x10x4"), {35, 1.2963, 117, 78, 59, 52}, QStringLiteral("0"), QStringLiteral("5"));
}

// The parts of a row a reading test looks at, figures without their alignment spaces.
QStringList rowParts(const JobSectionRow &row)
{
    // The shape code and icon key come first, then each column's cell, figure columns trimmed,
    // then size option and waste; comparing these lists compares rows by what the user sees and a
    // save writes.
    QStringList parts{row.shapeCode(), QString::fromLatin1(row.shownShape().iconKey)};
    for (int column = 0; column < JobColumnCount; ++column)
        parts << (column >= TotalCubicFeetColumn ? cell(row, column).trimmed() : cell(row, column));
    return parts << QString::number(row.sizeOption()) << row.waste();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty bytes, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// After the waste percent: the comma ending it and one after each of the 19 reserved fields.
const QByteArray kReserved = ",,,,,,,,,,,,,,,,,,,,";


// Root may write into a read-only folder; run the save as "nobody" in a child process so the
// folder refuses it as it refuses a user.
platform::WriteResult writeWithoutRoot(const std::function<platform::WriteResult()> &save)
{
    // When not running as root, the folder's permissions already apply, so the save runs here in
    // the test's own process.
    if (geteuid() != 0)
        return save();
    // The pipe carries the child's result back to the parent.
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {true, QStringLiteral("pipe failed")};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        // If dropping to the unprivileged group and user fails, the child exits without writing,
        // and the parent returns a failure with an empty message.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(2);
        // The save runs in the child, so it meets the folder's permissions as an ordinary user;
        // its result goes back as '1' or '0' followed by the error text in UTF-8.
        const platform::WriteResult result = save();
        const QByteArray message = QByteArray(result.ok ? "1" : "0") + result.error.toUtf8();
        [[maybe_unused]] const ssize_t sent = write(pipeEnds[1], message.constData(), size_t(message.size()));
        // _exit ends the child without running destructors or exit handlers, so the child's copy
        // of the test object never removes the temporary folder.
        _exit(0);
    }
    // Closing the parent's write end lets read return 0 once the child has exited.
    close(pipeEnds[1]);
    QByteArray message;
    char buffer[512];
    ssize_t got = 0;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        message.append(buffer, got);
    close(pipeEnds[0]);
    int status = 0;
    // Reaps the child so no zombie process stays behind.
    waitpid(child, &status, 0);
    // The first byte says whether the save succeeded; the rest is the error text.
    return {message.startsWith('1'), QString::fromUtf8(message.mid(1))};
}

// readJobFile on another thread, given ten seconds. A read stuck on a FIFO is set free by
// opening its other end, so the test fails instead of hanging.
std::optional<JobFileRead> readWithin(const QString &file)
{
    // The read runs on its own thread, so a read blocked in open cannot stop the test.
    std::future<JobFileRead> reading = std::async(std::launch::async, [file] { return readJobFile(file); });
    if (reading.wait_for(std::chrono::seconds(10)) == std::future_status::ready)
        return reading.get();
    // Opening the FIFO for writing, without blocking, lets a reader stuck in open go on.
    const int writer = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0)
        ::close(writer);
    // Waits for the read thread before the future goes out of scope.
    reading.wait();
    // No value means the read did not return within ten seconds.
    return std::nullopt;
}

} // namespace

namespace estimator {
// Failure messages show the row's parts rather than <null>.
char *toString(const JobSectionRow &row)
{
    // Found through the row's namespace when QCOMPARE prints two rows that differ.
    return QTest::toString(rowParts(row).join(u'|'));
}
} // namespace estimator

// Tests of the job file format: encodeRecords and decodeRecords on bytes, and writeJobFile and
// readJobFile on files in a temporary folder that lasts as long as the test object.
class JobFileTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Every file a test writes goes into m_dir.
    QString path(const QString &name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    // Runs after each test function, so a German or US default set by one test never reaches the
    // next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void fileNumbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole value has no point") << 5.0 << "5";
        QTest::newRow("trailing zeros dropped") << 12.3450 << "12.345";
        QTest::newRow("below one keeps the zero") << 0.5 << "0.5";
        QTest::newRow("negative") << -1.25 << "-1.25";
        // Negative zero is written without its sign.
        QTest::newRow("negative zero") << -0.0 << "0";
        // 1/3 keeps 15 significant digits.
        QTest::newRow("15 significant digits") << 1.0 / 3.0 << "0.333333333333333";
        // 66.666666666666671 rounded at its 15th significant digit ends in 667.
        QTest::newRow("rounded at the 15th digit") << 2.0 / 3.0 * 100 << "66.6666666666667";
        QTest::newRow("small, no exponent") << 0.0000001 << "0.0000001";
        // Numbers are written out in full, never with an exponent, whatever their size.
        QTest::newRow("large, no exponent") << 1.5e20 << "150000000000000000000";
        QTest::newRow("whole with 15 digits") << 123456789012345.0 << "123456789012345";
        // A 1 followed by 300 zeros.
        QTest::newRow("1e300 written out") << 1e300 << QString(u'1' + QString(300, u'0'));
        // 323 zeros after the point, then the significant digits.
        QTest::newRow("smallest double written out") << 5e-324 << QString(u"0." + QString(323, u'0') + u"494065645841247");
    }

    void fileNumbers()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(jobfiles::records::fileNumber(value), text);
    }

    void writesRecords_data()
    {
        QTest::addColumn<JobSectionRow>("row");
        QTest::addColumn<QByteArray>("record"); // Windows-1252

        // 11 fields, the 19 reserved ones and the size option make 31 fields and 30 commas, and CR
        // LF ends the record; text fields are quoted, numbers are not.
        QTest::newRow("slab 10x10x4 inches, 5% waste")
            << garageSlab() << QByteArray("\"1\",\"Garage floor\",1,\"10x10x4\",35,1.2963,117,78,59,52,5" + kReserved + "0\r\n");

        JobSectionRow block = sectionRow(QStringLiteral("2"), QStringLiteral("Back wall"), QStringLiteral("3"),
                                         QStringLiteral("40x8"), {66.66666, 2.46913, 3, 2.5, 0.5, 0}, QStringLiteral("1"),
                                         QStringLiteral("5.50"));
        // 66.66666 is written as its cell shows it, 66.6667, and the waste typed 5.50 as the
        // number 5.5; size option 1 is the last field.
        QTest::newRow("block fill, 12-inch block, waste typed 5.50")
            << block << QByteArray("\"2\",\"Back wall\",3,\"40x8\",66.6667,2.4691,3,2.5,0.5,0,5.5" + kReserved + "1\r\n");

        JobSectionRow unknown = garageSlab();
        unknown.setShapeCode(u"9");
        unknown.setSizeOption(1);
        // A shape code that names no shape writes size option 0, whatever the row holds.
        QTest::newRow("unknown shape writes size option 0")
            << unknown << QByteArray("\"9\",\"Garage floor\",1,\"10x10x4\",35,1.2963,117,78,59,52,5" + kReserved + "0\r\n");

        JobSectionRow commas = garageSlab();
        commas.setDescription(u"  Porch, steps, and walk  ");
        // The quotes keep the commas and the outer spaces inside one field.
        QTest::newRow("description with commas and spaces stays whole in quotes")
            << commas << QByteArray("\"1\",\"  Porch, steps, and walk  \",1,\"10x10x4\",35,1.2963,117,78,59,52,5" + kReserved + "0\r\n");

        JobSectionRow quote = garageSlab();
        quote.setDescription(u"12\" pad");
        // A double quote in a description is written as byte 0x94, a closing quotation mark, so
        // the quoted field holds no double quote.
        QTest::newRow("double quote becomes a closing quotation mark")
            << quote << QByteArray("\"1\",\"12\x94 pad\",1,\"10x10x4\",35,1.2963,117,78,59,52,5" + kReserved + "0\r\n");

        JobSectionRow damaged = garageSlab();
        damaged.setQuantity(u"two, maybe");
        damaged.setFigure(CubicFeetFigure, RowFigure{});
        damaged.setFigure(FirstBagFigure, RowFigure{});
        damaged.setWaste(u"");
        // A quantity that is no number is written quoted, as text; the empty figures and the empty
        // waste become empty fields.
        QTest::newRow("not numbers: quantity kept as text, figures and empty waste empty")
            << damaged << QByteArray("\"1\",\"Garage floor\",\"two, maybe\",\"10x10x4\",,1.2963,,78,59,52," + kReserved + "0\r\n");

        JobSectionRow negative = sectionRow(QStringLiteral("3"), QStringLiteral("Odd"), QStringLiteral("-2"),
                                            QStringLiteral("12x-3"), {-1.25, -0.0463, -4, 0, 0, 0}, QStringLiteral("0"),
                                            QStringLiteral("-5"));
        // Negative quantities, figures and waste are written as numbers, unquoted; the dimensions
        // stay quoted text.
        QTest::newRow("negative numbers")
            << negative << QByteArray("\"3\",\"Odd\",-2,\"12x-3\",-1.25,-0.0463,-4,0,0,0,-5" + kReserved + "0\r\n");
    }

    void writesRecords()
    {
        QFETCH(JobSectionRow, row);
        QFETCH(QByteArray, record);
        // Under the US locale a '.' in the typed texts stays as it is.
        QCOMPARE(jobfiles::records::encodeRecords({row}, usLocale()), record);
    }

    // The file holds '.' in the typed dimensions and waste as in the figures, so a job saved on
    // a decimal-comma desktop opens unchanged on a decimal-point one, and the other way round.
    void decimalCommaJobsReadTheSameUnderEitherLocale()
    {
        // Typed under a decimal comma, the dimensions and the waste hold ',' as their decimal
        // separator.
        const JobSectionRow row = sectionRow(QStringLiteral("1"), QStringLiteral("Terrasse"), QStringLiteral("2"),
                                             QStringLiteral("10,5x8x-0,25"), {1234.5678, 45.7247, 1.5, 0, 0, 0},
                                             QStringLiteral("1"), QStringLiteral("7,5"));
        // The cell shows the decimal comma under the German locale.
        QCOMPARE(cell(row, TotalCubicFeetColumn, germanLocale()).trimmed(), QStringLiteral("1234,5678"));
        const QByteArray record = "\"1\",\"Terrasse\",2,\"10.5x8x-0.25\",1234.5678,45.7247,1.5,0,0,0,7.5"
                                  + kReserved + "1\r\n";
        // Under German the writer turns each ',' in the numbers of the dimensions and waste into
        // '.'.
        QCOMPARE(jobfiles::records::encodeRecords({row}, germanLocale()), record);

        // Read under US, the '.' texts stay as they are.
        const JobSectionRow asUs = jobfiles::records::decodeRecords(record, usLocale()).value(0);
        QCOMPARE(asUs.dimensions(), QStringLiteral("10.5x8x-0.25"));
        QCOMPARE(asUs.waste(), QStringLiteral("7.5"));
        QCOMPARE(cell(asUs, TotalCubicFeetColumn).trimmed(), QStringLiteral("1234.5678"));
        // Written again under US, the very same bytes come out.
        QCOMPARE(jobfiles::records::encodeRecords({asUs}, usLocale()), record);
        // Read under German, each '.' turns back into ',' and the row equals the one typed.
        QCOMPARE(jobfiles::records::decodeRecords(record, germanLocale()).value(0), row);

        // Dimensions from an older save under a decimal comma, and text that is no number, stay as they are.
        const QByteArray older = "\"2\",\"Mauer\",1,\"40,5xa.b\",1,1,1,1,1,1,5" + kReserved + "0\r\n";
        // "40,5xa.b" has parts that are no numbers, so nothing in it is changed.
        QCOMPARE(jobfiles::records::decodeRecords(older, germanLocale()).value(0).dimensions(), QStringLiteral("40,5xa.b"));
    }

    void readsRecords_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("rowCount");
        // The last row: shape, icon, the nine cells (figures without alignment), size option, waste.
        QTest::addColumn<QString>("lastRow");

        // The garage slab record without its line end, and its parts as rowParts gives them.
        const QByteArray slab = "\"1\",\"Garage floor\",1,\"10x10x4\",35,1.2963,117,78,59,52,5" + kReserved + "0";
        const char *slabParts = "1|footslab|Garage floor|1|10x10x4|35.0000|1.2963|117.0|78.0|59.0|52.0|0|5";

        QTest::newRow("one record, CR LF") << QByteArray(slab + "\r\n") << 1 << slabParts;
        QTest::newRow("LF line ends") << QByteArray(slab + "\n" + slab + "\n") << 2 << slabParts;
        QTest::newRow("CR line ends") << QByteArray(slab + "\r" + slab) << 2 << slabParts;
        QTest::newRow("no line end after the last record") << slab << 1 << slabParts;
        // Blank lines and a line of spaces give no fields, so they make no records.
        QTest::newRow("blank lines hold no fields") << QByteArray("\r\n" + slab + "\r\n\r\n   \r\n" + slab + "\r\n\r\n") << 2 << slabParts;
        // An empty file gives no rows; the last-row column is not looked at.
        QTest::newRow("empty file") << QByteArray() << 0 << "";

        // Figures are shown reformatted: 66.66666 as 66.6667, 2.96 as 3.0, 0.04 as 0.0 and 1e2 as
        // 100.0, while the waste keeps its text 5.50.
        QTest::newRow("stored figures reformatted")
            << QByteArray("\"1\",\"x\",3,\"1x2x3\",66.66666,2.4691333,3,2.96,0.04,1e2,5.50" + kReserved + "1\r\n") << 1
            << "1|footslab|x|3|1x2x3|66.6667|2.4691|3.0|3.0|0.0|100.0|1|5.50";
        // A leading point reads as a number: .5 as 0.5000 and .25 as 0.3 in a one-decimal bag
        // cell; the waste text .5 is kept. Shape 2 shows the block fill icon.
        QTest::newRow(".5 and 0.5 both read")
            << QByteArray("\"2\",\"x\",1,\"1x2\",.5,0.5,-.5,.25,0,0,.5" + kReserved + "0\r\n") << 1
            << "2|blockfill|x|1|1x2|0.5000|0.5000|-0.5|0.3|0.0|0.0|0|.5";
        // The unknown code 9 is kept, shows the slab icon, and its size option 1 is read as it is.
        QTest::newRow("unknown shape: slab icon, code kept")
            << QByteArray("\"9\",\"x\",1,\"1x2x3\",1,1,1,1,1,1,5" + kReserved + "1\r\n") << 1
            << "9|footslab|x|1|1x2x3|1.0000|1.0000|1.0|1.0|1.0|1.0|1|5";
        QTest::newRow("column pillar icon")
            << QByteArray("\"3\",\"x\",1,\"1x2\",1,1,1,1,1,1,5" + kReserved + "0\r\n") << 1
            << "3|columnpillar|x|1|1x2|1.0000|1.0000|1.0|1.0|1.0|1.0|0|5";
        // abc, an empty field and 1x each leave their figure empty; the fields after them are
        // still read in place.
        QTest::newRow("not a number leaves the cell empty, the rest of the record is read")
            << QByteArray("\"1\",\"x\",1,\"1x2x3\",abc,,1,1x,1,1,5" + kReserved + "0\r\n") << 1
            << "1|footslab|x|1|1x2x3|||1.0||1.0|1.0|0|5";
        // Spaces before an opening quote are skipped, text after a closing quote up to the comma
        // is dropped, and unquoted numbers are trimmed, so "  2  " reads as 2.
        QTest::newRow("quote rules: spaces before, text after the closing quote dropped")
            << QByteArray("  \"1\"junk,   \"a, b \"  c ,  2  ,\"1x2x3\" ,1,1,1,1,1,1,  5  " + kReserved + "0\r\n") << 1
            << "1|footslab|a, b |2|1x2x3|1.0000|1.0000|1.0|1.0|1.0|1.0|0|5";
        QTest::newRow("unquoted text fields trimmed")
            << QByteArray("1 , Garage , 1 , 10x10x4 ,1,1,1,1,1,1,5" + kReserved + "0\r\n") << 1
            << "1|footslab|Garage|1|10x10x4|1.0000|1.0000|1.0|1.0|1.0|1.0|0|5";
        // The line end after the sixth field does not end the record: fields are counted, and the
        // 31st closes it.
        QTest::newRow("fields are taken 31 at a time across line ends")
            << QByteArray("\"1\",\"x\",1,\"1x2x3\",1,1\r\n1,1,1,1,5" + kReserved + "1\r\n") << 1
            << "1|footslab|x|1|1x2x3|1.0000|1.0000|1.0|1.0|1.0|1.0|1|5";
        // The second record has five fields; the rest read as empty and the size option as 0.
        QTest::newRow("last record cut short: missing fields empty, size option 0 as a save writes it")
            << QByteArray(slab + "\r\n\"2\",\"cut\",4,\"1x2\",3.5\r\n") << 2
            << "2|blockfill|cut|4|1x2|3.5000||||||0|";
        // Two fields and a trailing comma make a third, empty field; a record of three fields
        // still becomes a row.
        QTest::newRow("trailing comma promises one more field")
            << QByteArray("\"1\",\"x\",") << 1
            << "1|footslab|x|||||||||0|";
        // The CR LF inside the open quote belongs to the description.
        QTest::newRow("unclosed quote runs to the end of the file")
            << QByteArray("\"1\",\"open, still\r\nopen") << 1
            << "1|footslab|open, still\r\nopen|||||||||0|";
        // Field 31 is empty and is read as size option 0.
        QTest::newRow("full record with an empty size option reads it as 0")
            << QByteArray("\"1\",\"x\",1,\"1x2x3\",1,1,1,1,1,1,5" + kReserved + "\r\n") << 1
            << "1|footslab|x|1|1x2x3|1.0000|1.0000|1.0|1.0|1.0|1.0|0|5";
        // Windows-1252 bytes and the UTF-8 bytes of the next row read back as the same text.
        QTest::newRow("Windows-1252 text")
            << QByteArray("\"1\",\"\xBC slab \x80\",1,\"1x2x3\",1,1,1,1,1,1,5" + kReserved + "0\r\n") << 1
            << "1|footslab|¼ slab €|1|1x2x3|1.0000|1.0000|1.0|1.0|1.0|1.0|0|5";
        QTest::newRow("UTF-8 text")
            << QByteArray("\"1\",\"\xC2\xBC slab \xE2\x82\xAC\",1,\"1x2x3\",1,1,1,1,1,1,5" + kReserved + "0\r\n") << 1
            << "1|footslab|¼ slab €|1|1x2x3|1.0000|1.0000|1.0|1.0|1.0|1.0|0|5";
    }

    void readsRecords()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, rowCount);
        QFETCH(QString, lastRow);
        const QList<JobSectionRow> rows = jobfiles::records::decodeRecords(file, usLocale());
        QCOMPARE(rows.size(), rowCount);
        // Rows exist to compare only when the file held any.
        if (rowCount > 0)
            QCOMPARE(rowParts(rows.last()), lastRow.split(u'|'));
    }

    void recordCutShortReadsTheSameAfterASave()
    {
        // One record of five fields and one whose size option field is empty; each must read the
        // same after a save, so the writer writes what the reader filled in.
        for (const QByteArray &cut : {QByteArray("\"1\",\"cut\",4,\"1x2x3\",3.5"),
                                     QByteArray("\"2\",\"cut\",4,\"1x2\",3.5,1,1,1,1,1,5" + kReserved)}) {
            const QList<JobSectionRow> read = jobfiles::records::decodeRecords(cut, usLocale());
            QCOMPARE(read.size(), 1);
            QCOMPARE(jobfiles::records::decodeRecords(jobfiles::records::encodeRecords(read, usLocale()), usLocale()), read);
        }
    }

    void damagedRecordsAreCutOrLeftOut_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<qsizetype>("emptyRecords");
        QTest::addColumn<qsizetype>("overlongFields");
        QTest::addColumn<QString>("description"); // of the last row

        const QByteArray slab = "\"1\",\"Garage floor\",1,\"10x10x4\",35,1.2963,117,78,59,52,5" + kReserved + "0\r\n";
        // 30 commas: one record of 31 empty fields.
        const QByteArray emptyRecord = QByteArray(30, ',') + "\r\n";
        // 2 << 20 is 2,097,152 bytes; the description keeps 45 characters, and the cut counts as
        // one over-long field.
        QTest::newRow("2 MB quoted description cut to 45 characters")
            << QByteArray("\"1\",\"" + QByteArray(2 << 20, 'd') + "\",1,\"1x2x3\",1,1,1,1,1,1,5" + kReserved + "0\r\n")
            << 1 << qsizetype(0) << qsizetype(1) << QString(45, u'd');
        // The unclosed quote runs to the end of the file; the description is still cut to 45 and
        // the record is still a row.
        QTest::newRow("unclosed 2 MB description")
            << QByteArray(slab + "\"1\",\"" + QByteArray(2 << 20, 'd')) << 2 << qsizetype(0) << qsizetype(1)
            << QString(45, u'd');
        // 10 MiB of commas make 10,485,761 empty fields: 338,250 records and one cut short.
        QTest::newRow("10 MB of commas after a record")
            << QByteArray(slab + QByteArray(10 << 20, ',')) << 1 << qsizetype(338251) << qsizetype(0)
            << QStringLiteral("Garage floor");
        // An empty record, then "" and 29 commas: the quoted empty field still leaves all 31
        // fields empty, so both records are left out and counted.
        QTest::newRow("empty records and blank quoted fields between records")
            << QByteArray(slab + emptyRecord + "\"\"," + emptyRecord.mid(1) + slab) << 2 << qsizetype(2) << qsizetype(0)
            << QStringLiteral("Garage floor");
        // The 2,000-digit quantity, the 500-character dimensions and the 1,000-character reserved
        // field 12 are each cut, three over-long fields; 19 commas then bring the record to 31
        // fields.
        QTest::newRow("a 2,000-digit quantity, dimensions and reserved field cut")
            << QByteArray("\"1\",\"x\"," + QByteArray(2000, '7') + ",\"" + QByteArray(500, 'x') + "\",1,1,1,1,1,1,5,"
                          + QByteArray(1000, 'r') + kReserved.mid(1) + "0\r\n")
            << 1 << qsizetype(0) << qsizetype(3) << QStringLiteral("x");
        // 44 characters plus one that QString holds as two UTF-16 units make 46; the cut falls at
        // 44, so no half of the pair is kept.
        QTest::newRow("a description cut between the halves of a pair")
            << QByteArray("\"1\",\"" + QByteArray(44, 'd') + "\xF0\x9F\xA7\xB1\",1,\"1x2x3\"") << 1 << qsizetype(0)
            << qsizetype(1) << QString(44, u'd');
        // Exactly 45 characters is within the limit.
        QTest::newRow("45 characters are no damage")
            << QByteArray("\"1\",\"" + QByteArray(45, 'd') + "\",1,\"1x2x3\"") << 1 << qsizetype(0) << qsizetype(0)
            << QString(45, u'd');
    }

    void damagedRecordsAreCutOrLeftOut()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, rowCount);
        QFETCH(qsizetype, emptyRecords);
        QFETCH(qsizetype, overlongFields);
        QFETCH(QString, description);
        jobfiles::records::Damage damage;
        // Damage collects what was cut or left out while the rows are read.
        const QList<JobSectionRow> rows = jobfiles::records::decodeRecords(file, usLocale(), &damage);
        QCOMPARE(rows.size(), rowCount);
        QCOMPARE(damage.emptyRecords, emptyRecords);
        QCOMPARE(damage.overlongFields, overlongFields);
        // Every data row yields at least one row, so last() has one to return.
        QCOMPARE(rows.last().description(), description);
        for (const JobSectionRow &row : rows) {
            // FieldLength bounds the quantity and dimensions of each row kept.
            QVERIFY(row.quantity().size() <= jobfiles::records::FieldLength);
            QVERIFY(row.dimensions().size() <= jobfiles::records::FieldLength);
        }
        // What was kept is what a save keeps.
        QCOMPARE(jobfiles::records::decodeRecords(jobfiles::records::encodeRecords(rows, usLocale()), usLocale()), rows);
    }

    void damagedFileSaysWhatWasKeptAndLeftOut()
    {
        // The message groups its counts as the US default locale writes them, 338,251.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QByteArray slab = "\"1\",\"Garage floor\",1,\"10x10x4\",35,1.2963,117,78,59,52,5" + kReserved + "0\r\n";
        const QString file = path(QStringLiteral("damaged.cej"));
        // Two slabs, a record of 31 fields whose 2 MiB description is cut, then 10 MiB of commas:
        // 3 rows, 338,251 empty records and one over-long field.
        QVERIFY(writeAll(file, slab + slab + "\"1\",\"" + QByteArray(2 << 20, 'd') + "\"" + QByteArray(29, ',') + "\r\n"
                                 + QByteArray(10 << 20, ',')));
        const JobFileRead read = readJobFile(file);
        QCOMPARE(read.rows.size(), 3);
        QVERIFY(read.damaged);
        QCOMPARE(read.error, QStringLiteral("The job file %1 is damaged: 3 sections were read; 338,251 empty records were "
                                            "left out; 1 over-long field was cut short.").arg(file));

        const QString commas = path(QStringLiteral("commas.cej"));
        // 31 commas are 32 empty fields: one record of 31 and one of a single field, both left
        // out.
        QVERIFY(writeAll(commas, QByteArray(31, ',')));
        const JobFileRead empty = readJobFile(commas);
        QVERIFY(empty.rows.isEmpty());
        QVERIFY(empty.damaged);
        QCOMPARE(empty.error, QStringLiteral("The job file %1 is damaged: 0 sections were read; 2 empty records were left out.")
                                  .arg(commas));
    }

    // Records that do not fill their line with 31 fields shift every field after them: such a
    // file is read as the fields fall, but reported as read in part.
    void misshapenRecordsAreSaid_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<qsizetype>("misshapen");
        const QByteArray slab = "\"1\",\"Garage floor\",1,\"10x10x4\",35,1.2963,117,78,59,52,5" + kReserved + "0\r\n";
        // The second slab is cut after 40 bytes, so its record falls short of 31 fields on its
        // line; it is still a row.
        QTest::newRow("cut in the middle of a record") << QByteArray(slab + slab.left(40)) << 2 << qsizetype(1);
        // A header line of five fields is read as one row of those texts, and reported.
        QTest::newRow("only a header line")
            << QByteArray("Shape,Description,Quantity,Dimensions,Total Cubic Feet\r\n") << 1 << qsizetype(1);
        QByteArray wide = "\"1\",\"wide\"";
        for (int i = 2; i < 200; ++i)
            wide += ",1";
        // "wide" has 200 fields; with the slab's 31 that is 231 fields, 7 × 31 + 14, read as eight
        // rows, none of them lined up with a line.
        QTest::newRow("a record of 200 fields") << QByteArray(wide + "\r\n" + slab) << 8 << qsizetype(8);
        // The byte at 30 is dropped and the line broken there, so neither line holds 31 fields.
        QTest::newRow("a record broken over two lines") << QByteArray(slab.left(30) + "\r\n" + slab.mid(31)) << 1
                                                        << qsizetype(1);
        QTest::newRow("whole records are no damage") << QByteArray(slab + slab) << 2 << qsizetype(0);
        // The CR LF lies inside a quoted field, so the record's 31 fields still count as one line.
        QTest::newRow("a line end in a quoted description is no damage")
            << QByteArray("\"1\",\"two\r\nlines\",1,\"10x10x4\",35,1.2963,117,78,59,52,5" + kReserved + "0") << 1
            << qsizetype(0);
    }

    void misshapenRecordsAreSaid()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, rowCount);
        QFETCH(qsizetype, misshapen);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString name = path(QStringLiteral("misshapen.cej"));
        QVERIFY(writeAll(name, file));
        const JobFileRead read = readJobFile(name);
        QCOMPARE(read.rows.size(), rowCount);
        QCOMPARE(read.damaged, misshapen > 0);
        // The message has a singular and a plural wording; the plural one carries the count.
        if (misshapen == 1)
            QVERIFY2(read.error.contains(u"; 1 record did not have exactly 31 fields on its line"), qPrintable(read.error));
        else if (misshapen > 1)
            QVERIFY2(read.error.contains(u"; %1 records did not have exactly 31 fields on their line"_s.arg(misshapen)),
                     qPrintable(read.error));
        else
            QVERIFY2(read.ok(), qPrintable(read.error));
    }

    // Opening a pipe waits for a writer, and a device may never end; they are refused unopened.
    void onlyRegularFilesAreOpened_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a FIFO") << "fifo" << "it is not a regular file";
        QTest::newRow("/dev/zero") << "/dev/zero" << "it is not a regular file";
        QTest::newRow("a folder") << "folder" << "it is a folder, not a file";
    }

    void onlyRegularFilesAreOpened()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // A kind starting with '/' is a path used as it is; the other kinds are files in the
        // temporary folder.
        const QString file = kind.startsWith(u'/') ? kind : path(kind + u".cej");
        if (kind == u"fifo")
            QVERIFY(QFile::exists(file) || mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
        else if (kind == u"folder")
            QVERIFY(QDir().mkpath(file));
        // readWithin frees a read stuck on the FIFO, so a refusal that never comes fails the test
        // instead of hanging it.
        const std::optional<JobFileRead> read = readWithin(file);
        QVERIFY2(read, "the read did not come back");
        QVERIFY(read->rows.isEmpty());
        // Refused files are reported as errors, not as damaged jobs.
        QVERIFY(!read->damaged);
        QVERIFY2(read->error.contains(file), qPrintable(read->error));
        QVERIFY2(read->error.contains(reason), qPrintable(read->error));
    }

    // A file larger than any job the program writes is refused before it is read into memory.
    void oversizedFileIsRefusedWithItsSize()
    {
        const QString file = path(QStringLiteral("huge.cej"));
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QVERIFY(out.write("\"1\",\"slab\",\"1\",\"1x1x1\"\r\n") > 0);
            // One byte over the largest size the reader takes.
            QVERIFY(out.resize(jobfiles::MaxJobFileSize + 1)); // sparse: no disk is used for the rest
        }
        const JobFileRead read = jobfiles::readJobFile(file, usLocale());
        QVERIFY(read.rows.isEmpty());
        QVERIFY(!read.damaged);
        QVERIFY2(read.error.contains(file), qPrintable(read.error));
        // The expected size is formatted by the default locale, as the message formats it.
        QVERIFY2(read.error.contains(QLocale().toString(jobfiles::MaxJobFileSize + 1) + u" bytes"), qPrintable(read.error));

        QVERIFY(QFile::resize(file, 100)); // the same file, back to a size a job can have, is read
        const JobFileRead small = jobfiles::readJobFile(file, usLocale());
        // The same file, now 100 bytes, gives the one record.
        QCOMPARE(small.rows.size(), 1);
        QCOMPARE(small.rows.first().description(), QStringLiteral("slab"));
    }

    void readFiguresAreRightAlignedTo18()
    {
        const QList<JobSectionRow> rows = jobfiles::records::decodeRecords(
            "\"1\",\"x\",1,\"1x2x3\",66.66666,123456789012345,3,0,0,1e20,5" + kReserved + "0\r\n", usLocale());
        QCOMPARE(rows.size(), 1);
        // 66.66666 shows as 66.6667 with 11 spaces before it, 18 characters in all.
        QCOMPARE(cell(rows[0], TotalCubicFeetColumn), QStringLiteral("           66.6667"));
        // Bag figures have one decimal: 3 shows as 3.0 behind 15 spaces.
        QCOMPARE(cell(rows[0], Bags40Column), QStringLiteral("               3.0"));
        // A longer text stays whole.
        QCOMPARE(cell(rows[0], TotalCubicYardsColumn), QStringLiteral("123456789012345.0000"));
        // A number beyond what a figure holds says so, and a save writes it back as it was.
        QCOMPARE(cell(rows[0], Bags90Column).trimmed(), numtext::overflowText());
        // The save writes 1e20 in full, 21 digits, just as the number was read.
        QVERIFY(jobfiles::records::encodeRecords(rows, usLocale()).contains(",3,0,0,100000000000000000000,5,"));
    }

    // Only the exact codes name a shape; any other code is kept as read and shows a slab.
    void readerIconsAgreeWithTheJobList_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("icon");
        // Only the codes 1, 2 and 3 name the three shapes; an empty code, 0, 8, a leading zero, a
        // leading space and a shape's name do not.
        const std::pair<const char *, const char *> cases[] = {
            {"1", "footslab"}, {"2", "blockfill"}, {"3", "columnpillar"}, {"", "footslab"}, {"0", "footslab"},
            {"8", "footslab"}, {"02", "footslab"}, {" 2", "footslab"}, {"blockfill", "footslab"}};
        for (const auto &[shape, icon] : cases)
            QTest::newRow(shape) << QString::fromLatin1(shape) << QString::fromLatin1(icon);
    }

    void readerIconsAgreeWithTheJobList()
    {
        QFETCH(QString, shape);
        QFETCH(QString, icon);
        // The shape code goes in quotes, so spaces and the empty code reach the reader unchanged.
        const QByteArray record = "\"" + shape.toLatin1() + "\",\"x\",1,\"1x2x3\",1,1,1,1,1,1,5" + kReserved + "0\r\n";
        const QList<JobSectionRow> rows = jobfiles::records::decodeRecords(record, usLocale());
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].shapeCode(), shape);
        QCOMPARE(QString::fromLatin1(rows[0].shownShape().iconKey), icon);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("stored"); // what the description reads back as
        QTest::addColumn<bool>("german");

        const QString quote = QStringLiteral("12\" pad, 4\" thick");
        // Each double quote reads back as U+201D.
        const QString quoteStored = u"12\u201D pad, 4\u201D thick"_s;
        for (bool german : {false, true}) {
            const QString locale = german ? QStringLiteral(" (de_DE)") : QStringLiteral(" (en_US)");
            // Row names carry the locale, since both locales repeat the same rows.
            auto row = [&](const QString &name) -> QTestData & { return QTest::newRow(qPrintable(name + locale)); };
            row(QStringLiteral("plain")) << QStringLiteral("Garage floor") << QStringLiteral("Garage floor") << german;
            row(QStringLiteral("commas and outer spaces")) << QStringLiteral("  a, b,, c  ") << QStringLiteral("  a, b,, c  ") << german;
            row(QStringLiteral("Windows-1252 letters")) << u"\u00BC bag \u20AC5 na\u00EFve"_s
                                                        << u"\u00BC bag \u20AC5 na\u00EFve"_s << german;
            // Letters beyond Windows-1252 must still read back unchanged.
            row(QStringLiteral("beyond Windows-1252")) << u"\u0141\u00F3d\u017A \u65E5\u672C \U0001F9F1"_s
                                                       << u"\u0141\u00F3d\u017A \u65E5\u672C \U0001F9F1"_s << german;
            // Text whose Windows-1252 bytes could pass for UTF-8 must read back as these same two
            // letters.
            row(QStringLiteral("1252 bytes that look like UTF-8")) << u"\u00C3\u00A9"_s << u"\u00C3\u00A9"_s << german;
            row(QStringLiteral("double quotes")) << quote << quoteStored << german;
            row(QStringLiteral("empty")) << QString() << QString() << german;
        }
    }

    void roundTrip()
    {
        QFETCH(QString, description);
        QFETCH(QString, stored);
        QFETCH(bool, german);
        // The default locale decides how the typed dimensions and waste are parsed; cleanup puts
        // it back.
        if (german)
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const NumberLocale nl = NumberLocale::current();

        // The second row's dimensions and waste use the locale's decimal separator; the third has
        // an empty waste and a tiny cubic-feet figure.
        QList<JobSectionRow> rows{
            sectionRow(QStringLiteral("1"), description, QStringLiteral("1"), QStringLiteral("10x10x4"),
                       {35, 1.2963, 117, 78, 59, 52}, QStringLiteral("0"), QStringLiteral("5")),
            sectionRow(QStringLiteral("2"), description, QStringLiteral("12"), german ? QStringLiteral("40,5x8") : QStringLiteral("40.5x8"),
                       {-12.345, -0.4572, 1234567.5, 0, 0.5, 0}, QStringLiteral("1"), german ? QStringLiteral("7,5") : QStringLiteral("7.5")),
            sectionRow(QStringLiteral("3"), description, QStringLiteral("-3"), QStringLiteral("1x2"),
                       {0.0001, 0, 0, 0, 0, 0}, QStringLiteral("1"), QString()),
        };
        const QString file = path(QStringLiteral("roundtrip.cej"));
        QVERIFY(writeJobFile(file, rows).ok);
        const QByteArray bytes = readAll(file);
        // Under either locale the file holds the figures and the waste with '.'.
        QVERIFY(bytes.contains(",-12.345,-0.4572,1234567.5,0,0.5,0,7.5,"));

        const JobFileRead read = readJobFile(file);
        QVERIFY(read.ok());
        // The description is expected back in its stored form, with any double quote turned into
        // U+201D.
        for (JobSectionRow &row : rows)
            row.setDescription(stored);
        QCOMPARE(read.rows, rows);
    }

    // A metric job: the "J" record first, each row's field 12 "M", its cubic metres in field 5
    // and field 6 empty; the details keep quotes (as ”), commas and line breaks.
    void metricJobReopensExactly()
    {
        JobSectionRow slab = sectionRow(QStringLiteral("1"), QStringLiteral("Patio"), QStringLiteral("1"),
                                        QStringLiteral("5x4x10"), {2.1, 0, 224, 180, 149, 112}, QStringLiteral("0"),
                                        QStringLiteral("5"));
        // A metric row has no cubic yards.
        slab.setFigure(CubicYardsFigure, RowFigure{});
        slab.setUnits(UnitSystem::Metric);
        // Job details are written in a "J" record ahead of the rows.
        JobRecord job;
        job.units = UnitSystem::Metric;
        job.details[JobRecord::CustomerName] = u"Ana \"la jefa\" Pérez, S.A."_s;
        job.details[JobRecord::Notes] = u"Line one\nLine two"_s;

        const QString file = path(QStringLiteral("metric.cej"));
        QVERIFY(writeJobFile(file, {slab}, usLocale(), job).ok);
        const QList<QByteArray> lines = readAll(file).split('\n');
        // The name is written in Windows-1252 with its double quotes as byte 0x94, and the note's
        // line break as CR LF inside the quotes, so the record spans two lines.
        QCOMPARE(lines.value(0), QByteArray("\"J\",\"Ana \x94la jefa\x94 P\xE9rez, S.A.\",\"\",\"\",\"\",\"\",\"Line one\r"));
        QCOMPARE(lines.value(1), QByteArray("Line two\",,,,,\"M\",,,,,,,,,,,,,,,,,,,\r"));
        // The row's field 12 says "M"; its cubic metres sit where a US row keeps cubic feet, and
        // the yards field is empty.
        QCOMPARE(lines.value(2), QByteArray("\"1\",\"Patio\",1,\"5x4x10\",2.1,,224,180,149,112,5,\"M\",,,,,,,,,,,,,,,,,,,0\r"));

        const JobFileRead read = readJobFile(file, usLocale());
        QVERIFY2(read.ok(), qPrintable(read.error));
        // The row and the details come back as saved, the note's line break as a single \n.
        QCOMPARE(read.rows, QList<JobSectionRow>{slab});
        JobRecord expected = job;
        expected.details[JobRecord::CustomerName] = u"Ana \u201Dla jefa\u201D Pérez, S.A."_s;
        QCOMPARE(read.job, expected);
        // The cubic metres show in the first volume column with four decimals; the second volume
        // column stays empty.
        QCOMPARE(cell(read.rows.first(), TotalCubicFeetColumn).trimmed(), u"2.1000"_s);
        QCOMPARE(cell(read.rows.first(), TotalCubicYardsColumn), QString());
    }

    // A row in other units than its job's is left out and said, never read as the job's units;
    // a "J" record anywhere but first stays a row of a code no shape has, as it always was.
    void rowsOfOtherUnitsAreLeftOut()
    {
        // A US row: field 12 is empty and the row has 31 fields.
        const QByteArray usRow = "\"1\",\"US slab\",1,\"10x10x4\",35,1.2963,117,78,59,52,5,,,,,,,,,,,,,,,,,,,,0\r\n";
        const QByteArray metricRow = "\"1\",\"Metric slab\",1,\"5x4x10\",2.1,,224,180,149,112,5,\"M\",,,,,,,,,,,,,,,,,,,0\r\n";
        const QByteArray metricJob = "\"J\",\"\",\"\",\"\",\"\",\"\",\"\",,,,,\"M\",,,,,,,,,,,,,,,,,,,\r\n";

        records::Damage damage;
        JobRecord job;
        // Without a "J" record first, the job is US, and the metric row is left out and counted.
        QList<JobSectionRow> rows = records::decodeRecords(usRow + metricRow, usLocale(), &damage, &job);
        QCOMPARE(job.units, UnitSystem::US);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().description(), u"US slab"_s);
        QCOMPARE(damage.otherUnitRows, 1);

        // The "J" record first makes the job metric; the US row is left out, and the "J" record at
        // the end becomes a row with shape code J, its "M" matching the job.
        rows = records::decodeRecords(metricJob + usRow + metricRow + metricJob, usLocale(), &damage, &job);
        QCOMPARE(job.units, UnitSystem::Metric);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).description(), u"Metric slab"_s);
        QCOMPARE(rows.at(1).shapeCode(), u"J"_s);
        QCOMPARE(damage.otherUnitRows, 1);

        // Saved, a row of code "J" is never taken for the job's record.
        QList<JobSectionRow> jRow{rows.at(1)};
        // A row with code J, saved with a metric job, reads back as a row, not as the job's
        // record.
        QCOMPARE(records::decodeRecords(records::encodeRecords(jRow, usLocale(), job), usLocale()), jRow);
        job.units = UnitSystem::US;
        jRow.first().setUnits(UnitSystem::US);
        // The same holds for a US job and row.
        QCOMPARE(records::decodeRecords(records::encodeRecords(jRow, usLocale(), job), usLocale()), jRow);

        const QString file = path(QStringLiteral("mixed.cej"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(metricJob + usRow + metricRow);
        out.close();
        // A file reads the same way, and its message names what was left out.
        const JobFileRead read = readJobFile(file, usLocale());
        QVERIFY(read.damaged);
        QVERIFY2(read.error.contains(u"1 section in other units than the job's was left out"), qPrintable(read.error));
    }

    void emptyJobIsAnEmptyFile()
    {
        const QString file = path(QStringLiteral("empty.cej"));
        QVERIFY(writeAll(file, "old contents"));
        // Saving an empty job replaces the old contents with zero bytes.
        QVERIFY(writeJobFile(file, {}).ok);
        QCOMPARE(QFileInfo(file).size(), 0);
        const JobFileRead read = readJobFile(file);
        QVERIFY(read.ok());
        QVERIFY(read.rows.isEmpty());
    }

    void savingOverwritesTheWholeFile()
    {
        const QString file = path(QStringLiteral("resave.cej"));
        QVERIFY(writeJobFile(file, {garageSlab(), garageSlab(), garageSlab()}).ok);
        // The second, shorter save must leave none of the first save's later records behind.
        QVERIFY(writeJobFile(file, {garageSlab()}).ok);
        QCOMPARE(readJobFile(file).rows.size(), 1);
    }

    void unreadableFilesSayWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isFolder");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file") << "nothing-here.cej" << false << "could not be opened: No such file";
        // A folder named like a job file cannot be opened as one.
        QTest::newRow("a folder") << "folder.cej" << true << "could not be opened";
        // Opens, but reading its first page fails.
        QTest::newRow("a read that fails") << "/proc/self/mem" << false << "could not be read to its end: Input/output error";
    }

    void unreadableFilesSayWhy()
    {
        QFETCH(QString, name);
        QFETCH(bool, isFolder);
        QFETCH(QString, reason);
        // Absolute names are used as they are.
        const QString file = QDir::isAbsolutePath(name) ? name : path(name);
        // mkpath with a relative name makes the folder inside m_dir.
        if (isFolder)
            QVERIFY(QDir(m_dir.path()).mkpath(name));
        const JobFileRead read = readJobFile(file);
        QVERIFY(!read.ok());
        QVERIFY(read.rows.isEmpty());
        QVERIFY2(read.error.contains(file), qPrintable(read.error));
        QVERIFY2(read.error.contains(reason), qPrintable(read.error));
    }

    void failedSaveToMissingFolderSaysWhy()
    {
        const QString file = path(QStringLiteral("no/such/folder/job.cej"));
        const platform::WriteResult result = writeJobFile(file, {garageSlab()});
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(file), qPrintable(result.error));
        QVERIFY2(result.error.contains(QStringLiteral("No such file or directory")), qPrintable(result.error));
        // A failed save leaves no file behind.
        QVERIFY(!QFile::exists(file));
    }

    void failedSaveToReadOnlyFolderKeepsTheOldFile()
    {
        // The folders must let "nobody" through; only the job's own folder is read-only.
        QFile::setPermissions(m_dir.path(), QFile::permissions(m_dir.path()) | QFile::ReadOther | QFile::ExeOther);
        const QString folder = path(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + u"/job.cej";
        const QByteArray old = jobfiles::records::encodeRecords({garageSlab()}, usLocale());
        QVERIFY(writeAll(file, old));
        QVERIFY(QFile::setPermissions(file, QFile::permissions(file) | QFile::WriteOther)); // only the folder refuses
        // The folder loses its owner's write permission; read and search stay for everyone.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                                  | QFile::ReadOther | QFile::ExeOther));
        // Through writeWithoutRoot the folder refuses the save even when the test runs as root.
        const platform::WriteResult result =
            writeWithoutRoot([&] { return writeJobFile(file, {garageSlab(), garageSlab()}); });
        // Gives the owner write permission again, before the checks, so the temporary folder can
        // be removed afterwards.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(file), qPrintable(result.error));
        QVERIFY2(result.error.contains(QStringLiteral("Permission denied")), qPrintable(result.error));
        // The refused save leaves the old bytes as they were.
        QCOMPARE(readAll(file), old);
    }

    void failedSaveOnFullDiskKeepsTheOldFile()
    {
        const QString file = path(QStringLiteral("full.cej"));
        const QByteArray old = jobfiles::records::encodeRecords({garageSlab()}, usLocale());
        QVERIFY(writeAll(file, old));
        // At the 78 bytes encodeRecords gives this record, 200 rows come to 15,600 bytes, far past
        // the 1,024 allowed.
        const QList<JobSectionRow> many(200, garageSlab());
        platform::WriteResult result;
        {
            // The limit holds only inside this block, so readAll and later tests write without it.
            FileSizeLimit limit(1024);
            result = writeJobFile(file, many);
        }
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(file), qPrintable(result.error));
        // The save reports the system's "File too large" error.
        QVERIFY2(result.error.contains(QStringLiteral("File too large")), qPrintable(result.error));
        // The old file is left as it was.
        QCOMPARE(readAll(file), old);
    }
};

QTEST_GUILESS_MAIN(JobFileTest)
#include "tst_jobfile.moc"
