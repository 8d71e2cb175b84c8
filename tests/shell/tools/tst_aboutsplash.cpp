// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/tools/aboutbox.h"
#include "shell/tools/splashscreen.h"

#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace shell::tools;

namespace {

// Looks up a QLabel by object name anywhere below the window. A missing label gives "<no name>"
// instead of a null dereference, so the failing comparison shows which label was absent.
QString labelText(QWidget &window, const char *name)
{
    auto *label = window.findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

// A filled 32x32 pixmap is enough to make a non-null icon.
QIcon someIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::darkGreen);
    return QIcon(pixmap);
}

} // namespace

class AboutSplashTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aboutBoxShowsNameVersionAndThanks()
    {
        QWidget mainWindow;
        AboutBox box(&mainWindow);
        // {2, 1, 3} is the version, shown as "Version 2.1.3".
        configureAboutBox(box, {2, 1, 3});
        QCOMPARE(labelText(box, "lblTitle"), QStringLiteral("Slabrook"));
        QCOMPARE(labelText(box, "lblVersion"), QStringLiteral("Version 2.1.3"));
        QCOMPARE(labelText(box, "lblWarnCaption"),
                 QStringLiteral("Thank you for finding this application to be a valued addition to your software."));
        // The box keeps as its parent the window passed to its constructor.
        QCOMPARE(box.parentWidget(), &mainWindow);

        // Showing the box must also make its icon label visible.
        box.showSplashScreen(someIcon(), 0);
        QVERIFY(box.isVisible());
        QVERIFY(box.findChild<QLabel *>(QStringLiteral("imgIcon"))->isVisible());
        // Clicking OK hides the box and leaves Accepted as its result.
        QTest::mouseClick(box.findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QVERIFY(!box.isVisible());
        QCOMPARE(box.result(), int(QDialog::Accepted));
    }

    void splashColours_data()
    {
        // The colour is one int with red in the lowest byte, green in the middle byte and blue in
        // the highest. So 128 (0x000080) is red 128 and 0xFF0000 is blue 255.
        QTest::addColumn<int>("bgr");
        QTest::addColumn<QColor>("color");
        QTest::newRow("128 is dark red") << 128 << QColor(128, 0, 0);
        QTest::newRow("blue in the high byte") << 0xFF0000 << QColor(0, 0, 255);
        QTest::newRow("green in the middle") << 0x00FF00 << QColor(0, 255, 0);
    }

    void splashColours()
    {
        QFETCH(int, bgr);
        QFETCH(QColor, color);
        QCOMPARE(SplashScreen::colorFromBgr(bgr), color);
    }

    void startupSplashShowsProgressAndClosesItself()
    {
        // A QPointer clears itself when the splash is deleted, which is how the test sees the
        // splash close itself.
        QPointer<SplashScreen> splash = showStartupSplash(nullptr, someIcon(), {2, 1, 3});
        QVERIFY(splash);
        QVERIFY(splash->isVisible());
        QCOMPARE(labelText(*splash, "lblTitle"), QStringLiteral("Slabrook"));
        QCOMPARE(labelText(*splash, "lblAlias"), QStringLiteral("Alias  ~  TVO"));
        QCOMPARE(labelText(*splash, "lblStatus"), QStringLiteral("Loading Program Settings"));
        QCOMPARE(labelText(*splash, "lblVersion"), QStringLiteral("Version 2.1.3"));
        // The status text is drawn in the same dark red that colorFromBgr(128) gives.
        QCOMPARE(splash->findChild<QLabel *>(QStringLiteral("lblStatus"))->palette().color(QPalette::WindowText),
                 QColor(128, 0, 0));

        auto *progress = splash->findChild<QProgressBar *>(QStringLiteral("prgLoading"));
        // Each call sets the bar to exactly the step given, up to 100.
        for (int step : {5, 10, 20, 30, 40, 50, 60, 100}) {
            splash->showProgress(QStringLiteral("Loading...."), step);
            QCOMPARE(progress->value(), step);
        }
        // The progress label keeps the text from the last call.
        QCOMPARE(labelText(*splash, "lblProgress"), QStringLiteral("Loading...."));

        // Nobody closes it: its own time runs out and it goes away.
        QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 10000);
    }
};

// QTEST_MAIN builds a QApplication, which the widgets need.
QTEST_MAIN(AboutSplashTest)
#include "tst_aboutsplash.moc"
