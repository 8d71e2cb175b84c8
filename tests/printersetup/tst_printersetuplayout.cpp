// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cupsfixture.h"
#include "scriptedprompts.h"

#include "platform/cups/printserver.h"
#include "platform/profilefile.h"
#include "printersetup/printersetupdialog.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace printersetup;

namespace {

// The controls a user sees: labels, lists, boxes and buttons, not the parts Qt builds them of.
QList<QWidget *> visibleControls(QWidget &dialog)
{
    // Walks every descendant of the dialog, not only direct children, so controls inside group
    // boxes are included.
    QList<QWidget *> controls;
    for (QWidget *widget : dialog.findChildren<QWidget *>()) {
        const bool control = qobject_cast<QLabel *>(widget) || qobject_cast<QComboBox *>(widget)
            || qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget)
            || qobject_cast<QAbstractSpinBox *>(widget);
        // A widget whose parent is a spin box or combo box is that box's inner piece, such as its
        // line edit. It lies inside its parent, so counting it would report an overlap on every
        // such box.
        const bool part = qobject_cast<QAbstractSpinBox *>(widget->parentWidget())
            || qobject_cast<QComboBox *>(widget->parentWidget());
        // isVisibleTo drops controls that are hidden themselves or sit inside a hidden container,
        // so unused pages don't count.
        if (control && !part && widget->isVisibleTo(&dialog))
            controls.append(widget);
    }
    return controls;
}

QRect inDialog(QWidget *widget, QWidget &dialog)
{
    // Controls in different group boxes have geometry relative to different parents. Mapping each
    // origin into dialog coordinates lets any two be compared.
    return QRect(widget->mapTo(&dialog, QPoint(0, 0)), widget->size());
}

QString nameOf(const QWidget *widget)
{
    // Falls back to the class name, so an unnamed control still shows up in a fault message, for
    // example as "QLabel".
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

} // namespace

// The printer setup dialog for every queue of the test scheduler, as the user sees it at the
// scale the test runs at (QT_SCALE_FACTOR): no control squashed or lying over another. Each
// picture is kept in test-output/ for people to look at.
class TestPrinterSetupLayout : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Gathers every fault before failing, so one run reports all problems at once rather than
    // stopping at the first.
    void checkLayout(PrinterSetupDialog &dialog, const QString &picture)
    {
        dialog.show();
        // Geometry is only settled once the window is shown and exposed. Measuring earlier would
        // read sizes from before layout.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QRect whole = dialog.rect();
        const QList<QWidget *> controls = visibleControls(dialog);
        // Guards against a dialog that built almost nothing, which would otherwise pass with no
        // pairs to compare.
        QVERIFY(controls.size() > 3);
        QStringList faults;
        for (qsizetype i = 0; i < controls.size(); ++i) {
            QWidget *control = controls.at(i);
            const QRect rect = inDialog(control, dialog);
            // Rectangles that only touch don't intersect. A control at x=0 with width 10 ends at
            // x=9, so a neighbour at x=10 is not an overlap.
            if (!whole.contains(rect))
                faults << nameOf(control) + QStringLiteral(" reaches outside the dialog");
            const QSize least = control->minimumSizeHint();
            if (rect.width() < least.width() || rect.height() < least.height())
                faults << nameOf(control) + QStringLiteral(" is squashed to %1x%2 (needs %3x%4)")
                                                .arg(rect.width()).arg(rect.height())
                                                .arg(least.width()).arg(least.height());
            // Starting j at i+1 checks each pair once and never compares a control with itself.
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                if (rect.intersects(inDialog(controls.at(j), dialog)))
                    faults << nameOf(control) + QStringLiteral(" overlaps ") + nameOf(controls.at(j));
            }
        }
        // Group boxes are not among the collected controls, so visible frames are compared
        // pairwise here by their geometry.
        const QList<QGroupBox *> frames = dialog.findChildren<QGroupBox *>();
        for (qsizetype i = 0; i < frames.size(); ++i) {
            for (qsizetype j = i + 1; j < frames.size(); ++j) {
                if (frames.at(i)->isVisible() && frames.at(j)->isVisible()
                    && frames.at(i)->geometry().intersects(frames.at(j)->geometry()))
                    faults << nameOf(frames.at(i)) + QStringLiteral(" overlaps ") + nameOf(frames.at(j));
            }
        }
        const QString output = qEnvironmentVariable("SLABROOK_TEST_OUTPUT");
        // The picture is saved before the verdict, so it is kept even when the test fails. It is
        // saved only when the output variable is set and the directory can be made.
        if (!output.isEmpty() && QDir().mkpath(output))
            dialog.grab().save(output + u'/' + picture);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    static QString scale()
    {
        // Used in picture names. With QT_SCALE_FACTOR=1.5, queue Office gives
        // printersetup-Office-1.5x.png.
        return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(cupsfixture::available(), "the private print server is not running"); }

    void shouldLayOutEveryQueueWithoutOverlap_data()
    {
        QTest::addColumn<QString>("queue");
        // One row per queue the server reports. If the query fails, value_or gives an empty list
        // and so no rows.
        platform::cups::PrintServer server;
        for (const auto &printer : server.printers().value_or(QList<platform::cups::Printer>()))
            QTest::newRow(qPrintable(printer.name)) << printer.name;
    }
    void shouldLayOutEveryQueueWithoutOverlap()
    {
        QFETCH(QString, queue);
        // Each queue gets its own profile in the temporary directory, so rows don't see each
        // other's settings.
        const QString ini = m_dir.filePath(queue + QStringLiteral(".ini"));
        // Storing the queue name under the Slabrook section lets load() preselect it. The combo
        // box check below confirms that it did.
        QVERIFY(platform::writeProfileString(ini, QStringLiteral("Slabrook"), QStringLiteral("Printer_Name"), queue));
        const auto service = makeCupsPrinterService();
        ScriptedPrompts prompts;
        PrinterSetupDialog dialog(*service, prompts);
        dialog.setSectionName(QStringLiteral("Slabrook"));
        dialog.setIniFile(ini);
        dialog.load();
        QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("cboPrinters"))->currentText(), queue);
        checkLayout(dialog, QStringLiteral("printersetup-%1-%2x.png").arg(queue, scale()));
    }

    void shouldLayOutTheMessageWhenThereIsNoPrintService()
    {
        // Keeps the dead server in place only for this test's scope.
        const cupsfixture::ScopedServer dead(cupsfixture::deadServer());
        const auto service = makeCupsPrinterService();
        ScriptedPrompts prompts;
        PrinterSetupDialog dialog(*service, prompts);
        dialog.setSectionName(QStringLiteral("Slabrook"));
        dialog.setIniFile(m_dir.filePath(QStringLiteral("none.ini")));
        dialog.load();
        // Expects the message to have exactly two entries before its layout is checked.
        QCOMPARE(dialog.noPrinterMessage().size(), 2);
        checkLayout(dialog, QStringLiteral("printersetup-no-print-service-%1x.png").arg(scale()));
    }
};

QTEST_MAIN(TestPrinterSetupLayout)
#include "tst_printersetuplayout.moc"
