#include "filesizelimit.h"
#include "platform/profilefile.h"
#include "platform/textencoding.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace platform;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class ProfileFileTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

private Q_SLOTS:
    void reading_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Truck" << "Min" << "3";
        QTest::newRow("names ignore case") << "tRUCK" << "mAX" << "9";
        QTest::newRow("spaces around value and names") << "Tax" << "Percent" << "8.25";
        QTest::newRow("surrounding quotes removed") << "Calculator" << "Calc" << "/usr/bin/gnome-calculator";
        QTest::newRow("inner quotes kept") << "Quoted" << "Inner" << "say \"hi\" now";
        QTest::newRow("first section wins") << "Dup" << "Key" << "first";
        QTest::newRow("empty value") << "Truck" << "Empty" << "";
        QTest::newRow("missing key") << "Truck" << "Nope" << "fallback";
        QTest::newRow("missing section") << "Nope" << "Min" << "fallback";
        QTest::newRow("key outside any section is unreachable") << "" << "Orphan" << "fallback";
        QTest::newRow("equals sign in value") << "Quoted" << "Formula" << "a=b";
    }

    void reading()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const QString file = path("read.ini");
        writeAll(file, "Orphan=1\r\n; a comment\r\n[Truck]\r\nMin=3\r\nMax=9\r\nEmpty=\r\n\r\n"
                       "  [ Tax ]  \r\n  Percent =   8.25   \r\n"
                       "[Calculator]\nCalc=\"/usr/bin/gnome-calculator\"\n"
                       "[Quoted]\nInner=say \"hi\" now\nFormula=a=b\n"
                       "[Dup]\nKey=first\n[Dup]\nKey=second\n");
        QCOMPARE(readProfileString(file, section, key, QStringLiteral("fallback")), expected);
    }

    void missingFileGivesFallback()
    {
        QCOMPARE(readProfileString(path("none.ini"), u"A", u"B", QStringLiteral("x")), QStringLiteral("x"));
    }

    void longValueIsCutTo254()
    {
        const QString file = path("long.ini");
        QVERIFY(writeProfileString(file, QStringLiteral("S"), QStringLiteral("K"), QString(300, u'v')));
        QCOMPARE(readProfileString(file, u"S", u"K", QString()), QString(254, u'v'));
    }

    void writingKeepsEveryOtherLine()
    {
        const QString file = path("keep.ini");
        writeAll(file, "; settings\r\n[Truck]\r\nMin=3\r\nMax=9\r\n\r\n[Cost]\r\nTruckYard=120\r\njunk line\r\n");
        QVERIFY(writeProfileString(file, QStringLiteral("truck"), QStringLiteral("max"), QStringLiteral("12")));
        QVERIFY(writeProfileString(file, QStringLiteral("Truck"), QStringLiteral("Extra"), QStringLiteral("x")));
        QVERIFY(writeProfileString(file, QStringLiteral("Tax"), QStringLiteral("Percent"), QStringLiteral("8")));
        QCOMPARE(readAll(file), QByteArray("; settings\r\n[Truck]\r\nMin=3\r\nmax=12\r\nExtra=x\r\n\r\n"
                                           "[Cost]\r\nTruckYard=120\r\njunk line\r\n[Tax]\r\nPercent=8\r\n"));
    }

    void writingCreatesTheFile()
    {
        const QString file = path("new.ini");
        QVERIFY(writeProfileString(file, QStringLiteral("Waste"), QStringLiteral("Percent"), QStringLiteral("5")));
        QCOMPARE(readAll(file), QByteArray("[Waste]\r\nPercent=5\r\n"));
    }

    void lineBreaksCannotAddLines()
    {
        const QString file = path("inject.ini");
        QVERIFY(writeProfileString(file, QStringLiteral("Calculator"), QStringLiteral("Calc"),
                                   QStringLiteral("calc\r\n[Truck]\nMin=0")));
        QCOMPARE(readProfileString(file, u"Truck", u"Min", QStringLiteral("3")), QStringLiteral("3"));
        QCOMPARE(readProfileString(file, u"Calculator", u"Calc", QString()), QStringLiteral("calc  [Truck] Min=0"));
    }

    void removingAKey()
    {
        const QString file = path("remove.ini");
        writeAll(file, "[P]\r\nPrinter_Name=Laser\r\nPrinter_Duplex=2\r\n");
        QVERIFY(removeProfileKey(file, u"p", u"PRINTER_DUPLEX"));
        QCOMPARE(readAll(file), QByteArray("[P]\r\nPrinter_Name=Laser\r\n"));
        QVERIFY(removeProfileKey(file, u"P", u"Printer_Duplex")); // already gone
        QVERIFY(removeProfileKey(path("absent.ini"), u"P", u"K"));
    }

    void encodings()
    {
        const QString file = path("enc.ini");
        QVERIFY(writeProfileString(file, QStringLiteral("Mix"), QStringLiteral("Name"), QStringLiteral("\u00BC yard \u20AC \u4E2D")));
        QCOMPARE(readAll(file), QByteArray("[Mix]\r\nName=\xBC yard \x80 ?\r\n"));
        QCOMPARE(readProfileString(file, u"Mix", u"Name", QString()), QStringLiteral("\u00BC yard \u20AC ?"));

        writeAll(file, "[Mix]\nName=\xC2\xBC yard\n"); // UTF-8 from a Linux editor
        QCOMPARE(readProfileString(file, u"Mix", u"Name", QString()), QStringLiteral("\u00BC yard"));
        writeAll(file, "\xEF\xBB\xBF[Mix]\nName=plain\n"); // with a byte order mark
        QCOMPARE(readProfileString(file, u"Mix", u"Name", QString()), QStringLiteral("plain"));
    }

    void failedWriteLeavesTheOldFileWhole()
    {
        QCOMPARE(writeProfileString(path("no/such/folder/x.ini"), QStringLiteral("A"), QStringLiteral("B"),
                                    QStringLiteral("C")), false);

        // A file size limit makes the write fail the way a full disk does.
        const QString file = path("full.ini");
        writeAll(file, "[A]\r\nB=old\r\n");
        FileSizeLimit limit(64);
        QCOMPARE(writeProfileString(file, QStringLiteral("A"), QStringLiteral("B"), QString(1000, u'x')), false);
        QCOMPARE(readAll(file), QByteArray("[A]\r\nB=old\r\n"));
    }

    void decodingAnyBytesEnds()
    {
        QByteArray bytes;
        for (int i = 0; i < 256; ++i)
            bytes.append(char(i));
        const QString text = decodeTextFile(bytes);
        QCOMPARE(text.size(), 256); // not UTF-8: one character a byte
        QCOMPARE(text.at(0x80), QChar(0x20AC));
        QCOMPARE(text.at(0x81), QChar(0x81));
        QCOMPARE(encodeWindows1252(text), bytes);
        ProfileText profile(text);
        QVERIFY(!profile.value(u"x", u"y"));
    }
};

QTEST_GUILESS_MAIN(ProfileFileTest)
#include "tst_profilefile.moc"
