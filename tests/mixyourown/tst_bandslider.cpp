// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mixyourown/bandslider.h"

#include <QImage>
#include <QPalette>
#include <QTest>

using mixyourown::BandSlider;

namespace {

// Takes the absolute difference of the two HSV hues modulo 360, then the shorter way round the
// colour circle; for hues 350 and 10 the difference is 340, which gives min(340, 20) = 20.
int hueDistance(const QColor &a, const QColor &b)
{
    const int d = std::abs(a.toHsv().hsvHue() - b.toHsv().hsvHue()) % 360;
    return std::min(d, 360 - d);
}

// Masks off the alpha byte on both sides, so a pixel counts when its red, green and blue match,
// whatever its alpha.
int countPixels(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    }
    return count;
}

} // namespace

class BandSliderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Light and dark windows with blue, orange and grey highlights; the grey one has no hue, so
    // only the saturation check applies to it.
    void bandStandsApartFromTheHighlight_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("highlight");
        QTest::newRow("light, blue highlight") << QColor(0xEFEFEF) << QColor(Qt::black) << QColor(0x308CC6);
        QTest::newRow("dark, blue highlight") << QColor(0x353535) << QColor(Qt::white) << QColor(0x2A82DA);
        QTest::newRow("dark, orange highlight") << QColor(0x2B2B2B) << QColor(Qt::white) << QColor(0xE95420);
        QTest::newRow("light, grey highlight") << QColor(0xF0F0F0) << QColor(Qt::black) << QColor(0x808080);
    }

    void bandStandsApartFromTheHighlight()
    {
        QFETCH(QColor, window);
        QFETCH(QColor, text);
        QFETCH(QColor, highlight);
        // The palette is built from the window colour alone, then the two roles the band depends
        // on are set over it.
        QPalette palette(window);
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Highlight, highlight);

        BandSlider slider(Qt::Horizontal);
        slider.setPalette(palette);
        slider.setRange(0, 100);
        slider.setValue(90);
        slider.resize(300, 30);
        // bandColour is worked out from the palette alone, so it can be checked before anything is
        // drawn.
        const QColor band = BandSlider::bandColour(palette);
        // A grey highlight reports hue -1 and skips the hue test; otherwise the band must sit at
        // least a quarter turn of the colour circle away from the highlight and have a saturation
        // of at least 150 out of 255.
        QVERIFY2(highlight.hsvHue() < 0 || hueDistance(band, highlight) >= 90,
                 qPrintable(band.name() + u" beside " + highlight.name()));
        QVERIFY2(band.hsvSaturation() >= 150, qPrintable(band.name()));

        // The two grabs differ only by setBand(20, 60), so any change in the pixel counts comes
        // from the band.
        const QImage without = slider.grab().toImage();
        slider.setBand(20, 60);
        const QImage with = slider.grab().toImage();
        // Drawn in that colour, and only when there is a band.
        QCOMPARE(countPixels(without, band.rgb()), 0);
        QVERIFY2(countPixels(with, band.rgb()) >= 50, qPrintable(QString::number(countPixels(with, band.rgb()))));
        // Outlined in the text colour.
        QVERIFY(countPixels(with, text.rgb()) > countPixels(without, text.rgb()));
    }
};

QTEST_MAIN(BandSliderTest)
#include "tst_bandslider.moc"
