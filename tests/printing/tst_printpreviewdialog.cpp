// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/previewdocument.h"
#include "printing/listreportprinter.h"
#include "printing/printpreviewdialog.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

using namespace printing;
using Zoom = PrintPreviewDialog::Zoom;

namespace {

// A list report of `rows` rows: about 40 rows a page at 8 points on Letter.
std::unique_ptr<PreviewDocument> listReport(int rows, PrintSurface::Orientation orientation = PrintSurface::Orientation::Portrait)
{
    // The lambda below captures this local model by reference, so record must finish the recording
    // before listReport returns and model is destroyed.
    QStandardItemModel model(0, 2);
    model.setHorizontalHeaderLabels({QStringLiteral("Description"), QStringLiteral("Yards")});
    // Every row has the same yards text; only the description tells rows apart.
    for (int r = 1; r <= rows; ++r)
        model.appendRow({new QStandardItem(u"Slab " + QString::number(r)), new QStandardItem(QStringLiteral("1.2346"))});
    // Only the orientation differs from a default PageSetup.
    PageSetup setup;
    setup.orientation = orientation;
    return PreviewDocument::record(setup, [&model, orientation](PrintSurface &surface) {
        ListReportPrinter printer;
        // Column widths of 250 and 150 pixels at 96 per inch.
        printer.setList({&model, {250, 150}, {}, 96});
        // 0.1-inch row spacing, 8 points and grid on; the bool is true for portrait.
        return printer.print(surface, 0.1, 8, QStringLiteral("Pour.cej - Concrete Estimate Report"),
                             orientation == PrintSurface::Orientation::Portrait, true);
    });
}

// Looks a descendant up by object name; on a miss it logs the name and returns null.
template<typename T>
T *child(const QWidget &parent, const char *name)
{
    T *found = parent.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qWarning("no child named %s", name);
    return found;
}

// The dialog's page label text, "Page N of M".
QString pageLabel(const PrintPreviewDialog &dialog)
{
    return child<QLabel>(dialog, "pageLabel")->text();
}

// Waits until the window is active so the tests' key clicks reach its widgets; QVERIFY here ends
// only this helper.
void showAndActivate(PrintPreviewDialog &dialog)
{
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

} // namespace

class TestPrintPreviewDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldOpenOnTheFirstPageAndDrawOnlyThatOne()
    {
        // 2000 rows give well over 40 pages.
        PrintPreviewDialog dialog(listReport(2000), QStringLiteral("Pour.cej - Concrete Estimate Report"));
        QCOMPARE(dialog.objectName(), QStringLiteral("PrintPreview"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Print Preview - Pour.cej - Concrete Estimate Report"));
        const int pages = dialog.pageCount();
        QVERIFY(pages > 40);
        QCOMPARE(dialog.currentPage(), 1);
        QCOMPARE(pageLabel(dialog), QStringLiteral("Page 1 of %1").arg(pages));
        // Nothing is painted before the dialog is shown.
        QCOMPARE(dialog.pagesPainted(), QList<int>{});

        showAndActivate(dialog);
        // grab forces a paint, and only the current page is drawn.
        dialog.grab();
        QCOMPARE(dialog.pagesPainted(), QList<int>{1});

        child<QAction>(dialog, "lastPage")->trigger();
        dialog.grab();
        // Jumping to the last page adds only that page; the pages between are never drawn.
        QCOMPARE(dialog.pagesPainted(), (QList<int>{1, pages}));
    }

    void shouldTurnPagesByButtonKeyAndPageNumber()
    {
        PrintPreviewDialog dialog(listReport(400), QStringLiteral("Report"));
        const int pages = dialog.pageCount();
        QVERIFY(pages >= 8);
        showAndActivate(dialog);
        QWidget *area = child<QScrollArea>(dialog, "previewArea");
        auto *number = child<QSpinBox>(dialog, "pageNumber");
        const auto action = [&dialog](const char *name) { return child<QAction>(dialog, name); };

        // On page 1 the first and previous actions are disabled.
        QVERIFY(!action("firstPage")->isEnabled() && !action("previousPage")->isEnabled());
        action("nextPage")->trigger();
        QCOMPARE(dialog.currentPage(), 2);
        QCOMPARE(number->value(), 2);
        QCOMPARE(pageLabel(dialog), QStringLiteral("Page 2 of %1").arg(pages));
        action("lastPage")->trigger();
        QCOMPARE(dialog.currentPage(), pages);
        QVERIFY(!action("nextPage")->isEnabled() && !action("lastPage")->isEnabled());
        action("nextPage")->trigger(); // stays on the last page
        QCOMPARE(dialog.currentPage(), pages);
        action("previousPage")->trigger();
        QCOMPARE(dialog.currentPage(), pages - 1);
        action("firstPage")->trigger();
        QCOMPARE(dialog.currentPage(), 1);

        // Page keys go to the scroll area and move one page each; End and Home jump to the ends.
        QTest::keyClick(area, Qt::Key_PageDown);
        QTest::keyClick(area, Qt::Key_PageDown);
        QCOMPARE(dialog.currentPage(), 3);
        QTest::keyClick(area, Qt::Key_PageUp);
        QCOMPARE(dialog.currentPage(), 2);
        QTest::keyClick(area, Qt::Key_End);
        QCOMPARE(dialog.currentPage(), pages);
        QTest::keyClick(area, Qt::Key_Home);
        QCOMPARE(dialog.currentPage(), 1);

        // Typing a page number goes there when confirmed, and only there.
        number->setFocus();
        number->selectAll();
        QTest::keyClicks(number, QString::number(pages - 2));
        // Typed digits alone do not change the page; Return confirms it.
        QCOMPARE(dialog.currentPage(), 1);
        QTest::keyClick(number, Qt::Key_Return);
        QCOMPARE(dialog.currentPage(), pages - 2);
        QCOMPARE(pageLabel(dialog), QStringLiteral("Page %1 of %2").arg(pages - 2).arg(pages));
        // A value past the last page lands on the last page.
        number->setValue(pages + 5);
        QCOMPARE(dialog.currentPage(), pages);
    }

    void shouldFitAndStepTheZoom()
    {
        PrintPreviewDialog dialog(listReport(200), QStringLiteral("Report"));
        dialog.resize(700, 600);
        showAndActivate(dialog);
        auto *area = child<QScrollArea>(dialog, "previewArea");
        QWidget *page = child<QWidget>(dialog, "previewPage");
        auto *zoomLabel = child<QLabel>(dialog, "zoomLabel");

        // Fit width first: the page spans the area's width, and reads top to bottom.
        QCOMPARE(dialog.zoom(), Zoom::FitWidth);
        QVERIFY(child<QAction>(dialog, "fitWidth")->isChecked());
        const int room = area->maximumViewportSize().width();
        // Fit width makes the page 80 to 100 percent of the viewport's width, and taller than the
        // visible area, so it scrolls.
        QVERIFY2(page->width() > room * 0.8 && page->width() < room, qPrintable(QString::number(page->width())));
        QVERIFY(page->height() > area->viewport()->height());
        // The label shows the factor as a rounded percentage.
        QCOMPARE(zoomLabel->text(), QString::number(qRound(dialog.zoomFactor() * 100)) + u'%');

        // Fit page: the whole page shows; it follows the window's size.
        child<QAction>(dialog, "fitPage")->trigger();
        QCOMPARE(dialog.zoom(), Zoom::FitPage);
        QVERIFY(child<QAction>(dialog, "fitPage")->isChecked() && !child<QAction>(dialog, "fitWidth")->isChecked());
        QVERIFY(page->height() <= area->maximumViewportSize().height());
        // Fit page keeps the whole page within the viewport height, filling at least 80 percent of
        // it.
        QVERIFY(page->height() > area->maximumViewportSize().height() * 0.8);
        const int fittedHeight = page->height();
        dialog.resize(700, 900);
        // QTRY_VERIFY waits, because the refit follows the resize only after events are handled.
        QTRY_VERIFY(page->height() > fittedHeight);

        // Steps: from 0.5 in and out, by menu and by keys, within 25% to 400%.
        dialog.setZoomFactor(0.5);
        QCOMPARE(dialog.zoom(), Zoom::Fixed);
        QCOMPARE(zoomLabel->text(), QStringLiteral("50%"));
        const QSize half = page->size();
        child<QAction>(dialog, "zoomIn")->trigger();
        // One step in from 50% gives 67% and the next 75%; two steps out return exactly to 0.5 and
        // the same page size.
        QCOMPARE(zoomLabel->text(), QStringLiteral("67%"));
        QTest::keyClick(area, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(zoomLabel->text(), QStringLiteral("75%"));
        QTest::keyClick(area, Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(area, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(dialog.zoomFactor(), 0.5);
        QCOMPARE(page->size(), half);
        dialog.setZoomFactor(1);
        // At factor 1 the width is twice the 0.5 width, within a pixel of rounding, and equals 8.5
        // inches at the logical DPI.
        QVERIFY(qAbs(page->width() - 2 * half.width()) <= 1);
        QCOMPARE(page->width(), qRound(8.5 * page->logicalDpiX()));

        dialog.setZoomFactor(4);
        // At 400% zoom in is disabled and triggering it changes nothing; 25% does the same for
        // zoom out.
        QVERIFY(!child<QAction>(dialog, "zoomIn")->isEnabled());
        child<QAction>(dialog, "zoomIn")->trigger();
        QCOMPARE(dialog.zoomFactor(), 4.0);
        dialog.setZoomFactor(0.25);
        QVERIFY(!child<QAction>(dialog, "zoomOut")->isEnabled());
        child<QAction>(dialog, "zoomOut")->trigger();
        QCOMPARE(dialog.zoomFactor(), 0.25);

        // A fixed zoom stays when the window changes size.
        dialog.resize(600, 500);
        // Lets the resize be handled before the factor is checked.
        QTest::qWait(10);
        QCOMPARE(dialog.zoomFactor(), 0.25);
    }

    // A landscape page is shown turned, at the same zoom.
    void shouldShowALandscapePageTurned()
    {
        PrintPreviewDialog dialog(listReport(10, PrintSurface::Orientation::Landscape), QStringLiteral("Report"));
        dialog.setZoomFactor(1);
        QWidget *page = child<QWidget>(dialog, "previewPage");
        // Not even shown: at factor 1 a landscape Letter page measures 11 by 8.5 inches at the
        // logical DPI.
        QCOMPARE(page->size(), QSize(11 * page->logicalDpiX(), qRound(8.5 * page->logicalDpiX())));
    }

    void shouldAskToPrintOrExportAndCloseOnEscape()
    {
        PrintPreviewDialog dialog(listReport(100), QStringLiteral("Report"));
        showAndActivate(dialog);
        QSignalSpy print(&dialog, &PrintPreviewDialog::printRequested);
        QSignalSpy exportPdf(&dialog, &PrintPreviewDialog::exportPdfRequested);
        auto *printButton = child<QPushButton>(dialog, "print");
        auto *exportButton = child<QPushButton>(dialog, "exportPdf");
        QCOMPARE(printButton->text(), QStringLiteral("Print"));
        QCOMPARE(exportButton->text(), QStringLiteral("Export PDF"));

        QTest::mouseClick(printButton, Qt::LeftButton);
        // Each button emits only its own signal.
        QCOMPARE(print.count(), 1);
        QCOMPARE(exportPdf.count(), 0);
        QTest::mouseClick(exportButton, Qt::LeftButton);
        QCOMPARE(exportPdf.count(), 1);
        QCOMPARE(print.count(), 1);

        // Enter confirms a page number; it prints nothing.
        auto *number = child<QSpinBox>(dialog, "pageNumber");
        number->setFocus();
        // Return in the page box neither emits printRequested nor closes the dialog.
        QTest::keyClick(number, Qt::Key_Return);
        QCOMPARE(print.count(), 1);
        QVERIFY(dialog.isVisible());

        // Escape rejects and hides the dialog without emitting either signal.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(print.count(), 1);
        QCOMPARE(exportPdf.count(), 1);
    }

    void shouldShowAnEmptyDocumentWithoutPages()
    {
        // A document with no recorded pages.
        PrintPreviewDialog dialog(std::make_unique<PreviewDocument>(PageSetup{}), QStringLiteral("Nothing"));
        QCOMPARE(dialog.pageCount(), 0);
        // With no pages the current page is 0, not 1.
        QCOMPARE(dialog.currentPage(), 0);
        QCOMPARE(pageLabel(dialog), QStringLiteral("Page 0 of 0"));
        QVERIFY(!child<QAction>(dialog, "nextPage")->isEnabled());
        showAndActivate(dialog);
        dialog.grab();
        // Showing and grabbing paints no page.
        QCOMPARE(dialog.pagesPainted(), QList<int>{});
    }
};

// These widget tests need the full application that QTEST_MAIN creates.
QTEST_MAIN(TestPrintPreviewDialog)
#include "tst_printpreviewdialog.moc"
