// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/letterheadpainter.h"
#include "printing/pdfsurface.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <array>

using namespace printing;

namespace {

// `data` as gzip writes it: a compressed SVG file.
QByteArray gzipped(const QByteArray &data)
{
    QProcess gzip;
    // All input is written and the write channel closed, so gzip sees the end of its input and
    // finishes.
    gzip.start(QStringLiteral("gzip"), {QStringLiteral("-c")});
    gzip.write(data);
    gzip.closeWriteChannel();
    gzip.waitForFinished();
    return gzip.readAllStandardOutput();
}

void write(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

QByteArray encoded(const QImage &image, const char *format)
{
    // Encodes through QImage's writers into memory; format is a QImage format name such as "PNG".
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return data;
}

quint32 crc32(const QByteArray &data)
{
    // Bitwise CRC-32 with the reflected polynomial 0xedb88320, the checksum PNG chunks carry. 0u -
    // (crc & 1u) is all ones when the low bit is set, so the polynomial is applied only then. It
    // starts at all ones and ends inverted.
    quint32 crc = 0xffffffffu;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A real PNG whose header claims a picture far too large to decode.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    // A valid 1×1 PNG from Qt's encoder, whose header is then rewritten.
    QImage small(1, 1, QImage::Format_RGB32);
    small.fill(Qt::red);
    QByteArray png = encoded(small, "PNG");
    // The offset of the chunk type. Width and height are the first two 32-bit fields of the 13
    // bytes of IHDR data that follow it.
    const qsizetype ihdr = png.indexOf("IHDR");
    const auto put = [&png](qsizetype at, quint32 value) {
        // Big-endian, most significant byte first: 100000 is 0x000186A0 and is written as 00 01 86
        // A0.
        for (int i = 0; i < 4; ++i)
            png[at + i] = char(value >> (24 - 8 * i));
    };
    put(ihdr + 4, width);
    put(ihdr + 8, height);
    // The CRC covers the type and the 13 data bytes and follows right after them. It is recomputed
    // so the file stays valid and only the claimed size is wrong.
    put(ihdr + 4 + 13, crc32(png.mid(ihdr, 4 + 13)));
    return png;
}

QImage filled(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    return image;
}

} // namespace

class TestLetterheadLogo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusesWhatIsNoLogo_data();
    void refusesWhatIsNoLogo();
    void loadsEachKindKeepingItsShape();
    void noPathIsNoLogoAndNoError();
    void letterheadLinesFitTheWidthAndSkipWhatIsUnset();
    void paintsOnlyInsideItsArea();
};

void TestLetterheadLogo::refusesWhatIsNoLogo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents"); // null: no file is written
    QTest::addColumn<QString>("reason");

    const QString cannot = QStringLiteral("cannot be read");
    const QString notImage = QStringLiteral("is not a PNG, JPEG or SVG image");
    const QString tooLarge = QStringLiteral("is too large");
    // A file that is missing cannot be read. Text, empty, BMP, cut-off, broken or sizeless SVG and
    // gzip-compressed data all report "not an image".
    QTest::newRow("missing") << "gone.png" << QByteArray() << cannot;
    QTest::newRow("text named png") << "logo.png" << QByteArray("Our logo is a bird.\n") << notImage;
    QTest::newRow("empty") << "empty.png" << QByteArray("") << notImage;
    QTest::newRow("a BMP") << "logo.bmp" << encoded(filled(4, 4), "BMP") << notImage;
    QTest::newRow("cut-off PNG") << "cut.png" << encoded(filled(40, 40), "PNG").left(60) << notImage;
    QTest::newRow("broken SVG") << "logo.svg" << QByteArray("<svg xmlns='http://www.w3.org/2000/svg'><rect") << notImage;
    QTest::newRow("SVG of no size") << "flat.svg"
                                    << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 0'/>")
                                    << notImage;
    QTest::newRow("compressed SVG") << "logo.svgz"
                                    << gzipped("<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'/>")
                                    << notImage;
    // 100000 × 100000 is refused as too large, while 20000 × 1 is refused as not an image.
    QTest::newRow("huge pixel size") << "huge.png" << pngClaiming(100000, 100000) << tooLarge;
    QTest::newRow("a thread of a picture") << "thread.png" << pngClaiming(20000, 1) << notImage;
    // MaxLogoFileBytes + 1 bytes of 'x': the size reason, not the content reason, is expected.
    QTest::newRow("over 8 MiB") << "big.png" << QByteArray(MaxLogoFileBytes + 1, 'x') << tooLarge;
}

void TestLetterheadLogo::refusesWhatIsNoLogo()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // Only null contents skip the file. The "empty" row is a non-null empty array, so a zero-byte
    // file is written.
    if (!contents.isNull())
        write(path, contents);

    const LetterheadLogo logo = loadLetterheadLogo(path);
    QVERIFY(!logo.ok());
    QVERIFY(logo.image.isNull());
    // The error must name both the path and the reason.
    QVERIFY2(logo.error.contains(path) && logo.error.contains(reason), qPrintable(logo.error));
}

void TestLetterheadLogo::loadsEachKindKeepingItsShape()
{
    QTemporaryDir dir;
    write(dir.filePath(QStringLiteral("logo.png")), encoded(filled(300, 100), "PNG"));
    write(dir.filePath(QStringLiteral("logo.jpg")), encoded(filled(120, 240), "JPEG"));
    write(dir.filePath(QStringLiteral("wide.png")), encoded(filled(4000, 1000), "PNG"));
    write(dir.filePath(QStringLiteral("logo.svg")), "<?xml version='1.0'?>\n<svg xmlns='http://www.w3.org/2000/svg' width='200' height='50' "
                                    "viewBox='0 0 200 50'><rect width='200' height='50' fill='navy'/></svg>");
    // A directory by a logo's name is no file to read.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));

    // Expected width / height: 300×100 gives 3, 120×240 gives 0.5, and 4000×1000 gives 4 with no
    // side over 1600. The SVG's 200×50 gives 4.
    const struct { const char *name; double aspect; } cases[] = {
        {"logo.png", 3.0}, {"logo.jpg", 0.5}, {"wide.png", 4.0}, {"logo.svg", 4.0}};
    for (const auto &c : cases) {
        const QString name = QString::fromLatin1(c.name);
        const LetterheadLogo logo = loadLetterheadLogo(dir.filePath(name));
        QVERIFY2(logo.ok(), qPrintable(name + u": " + logo.error));
        QVERIFY(logo.error.isEmpty());
        QVERIFY2(qAbs(double(logo.image.width()) / logo.image.height() - c.aspect) < 0.02, c.name);
        QVERIFY2(std::max(logo.image.width(), logo.image.height()) <= 1600, c.name);
    }
    // The SVG is drawn, not left blank.
    const QImage svg = loadLetterheadLogo(dir.filePath(QStringLiteral("logo.svg"))).image;
    // Navy is (0, 0, 128); the centre pixel shows the rectangle was rendered.
    QCOMPARE(svg.pixelColor(svg.width() / 2, svg.height() / 2), QColor(0, 0, 128));
    QVERIFY(loadLetterheadLogo(dir.filePath(QStringLiteral("folder.png"))).error.contains(u"cannot be read"));
}

void TestLetterheadLogo::noPathIsNoLogoAndNoError()
{
    // An empty path is no logo and no error, which tells "none chosen" apart from a failed load.
    const LetterheadLogo logo = loadLetterheadLogo(QString());
    QVERIFY(!logo.ok());
    QVERIFY(logo.error.isEmpty());
}

void TestLetterheadLogo::letterheadLinesFitTheWidthAndSkipWhatIsUnset()
{
    Letterhead letterhead;
    letterhead.company = QStringLiteral("Peña & Hijos <b>Concrete</b>, \"Best\" in the whole wide valley and beyond");
    letterhead.address = {QStringLiteral("12 Main St"), QString(), QStringLiteral("Springfield\nIL")};
    letterhead.email = QStringLiteral("ana@example.com");
    LetterheadLogo logo;
    logo.image = filled(200, 100);

    const double width = 4;
    const LetterheadLayout layout = layoutLetterhead(letterhead, logo, width);
    // At width 4 the 200×100 image is laid out at 1.8 by 0.9, keeping its 2:1 shape.
    QCOMPARE(layout.logo.size(), QSizeF(1.8, 0.9));
    QStringList texts;
    for (const LetterheadText &line : layout.texts) {
        texts << line.text;
        QVERIFY(line.at.x() >= layout.logo.right());
        ReportFont font;
        font.setFamily(QStringLiteral("Arial"));
        font.setPointSize(line.points);
        font.setBold(line.bold);
        // Measured in Arial at the line's size and weight, each text must start right of the logo
        // and end within the width.
        QVERIFY2(line.at.x() + font.textWidth(line.text) <= width + 1e-9, qPrintable(line.text));
    }
    // The empty address line is skipped, "Springfield\nIL" is joined with a space, and no phone is
    // set.
    QCOMPARE(texts.size(), 4); // company, two address lines, e-mail: no blank line, no phone
    QVERIFY2(texts.at(0).startsWith(u"Peña & Hijos <") && texts.at(0).endsWith(u"..."), qPrintable(texts.at(0)));
    QCOMPARE(texts.at(2), QStringLiteral("Springfield IL"));
    QVERIFY(texts.at(3).contains(u"ana@example.com"));
    QVERIFY(layout.height >= layout.logo.height());

    // No letterhead texts and no logo give no texts and zero height.
    QVERIFY(layoutLetterhead(Letterhead{}, LetterheadLogo{}, width).texts.isEmpty());
    QCOMPARE(layoutLetterhead(Letterhead{}, LetterheadLogo{}, width).height, 0.0);
}

void TestLetterheadLogo::paintsOnlyInsideItsArea()
{
    Letterhead letterhead;
    letterhead.company = QStringLiteral("Slab & Sons");
    letterhead.phone = QStringLiteral("555-0100");
    LetterheadLogo logo;
    logo.image = filled(100, 100);

    QImage page(800, 400, QImage::Format_RGB32);
    page.fill(Qt::white);
    // The 60-pixel-high area is lower than the letterhead needs. paintLetterhead must report the
    // area's full height as used and paint nowhere outside it.
    const QRect area(100, 50, 500, 60); // lower than the letterhead: the rest is cut off
    QPainter painter(&page);
    const qreal used = paintLetterhead(painter, area, letterhead, logo);
    painter.end();
    QCOMPARE(used, qreal(area.height()));

    bool insideDrawn = false;
    // Every non-white pixel must lie inside the area, and at least one must exist.
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixel(x, y) == qRgb(255, 255, 255))
                continue;
            QVERIFY2(area.contains(x, y), qPrintable(QStringLiteral("drawn at %1,%2").arg(x).arg(y)));
            insideDrawn = true;
        }
    }
    QVERIFY(insideDrawn);
}

QTEST_MAIN(TestLetterheadLogo)
#include "tst_letterheadlogo.moc"
