// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/pdfexport.h"
#include "printing/previewdocument.h"
#include "printing/listreportprinter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace printing;

namespace {

// The same string goes to exportPdf as the document title and is drawn by the list printer as the
// heading. The tests therefore look for it both in pdfinfo's Title field and in the extracted
// text.
const QString Title = QStringLiteral("Pour.cej - Concrete Estimate Report");

// Rows are named "Slab 1" to "Slab N", so finding the last name in the output shows the whole list
// was written. With 120 rows the report runs past one page.
std::unique_ptr<QStandardItemModel> makeList(int rows)
{
    auto model = std::make_unique<QStandardItemModel>(0, 2);
    model->setHorizontalHeaderLabels({QStringLiteral("Description"), QStringLiteral("Yards")});
    for (int r = 1; r <= rows; ++r)
        model->appendRow({new QStandardItem(u"Slab " + QString::number(r)), new QStandardItem(QStringLiteral("1.2346"))});
    return model;
}

// The lambda captures the model by reference, so the model must outlive every call to the returned
// callback.
RenderReport listReport(const QAbstractItemModel &model)
{
    return [&model](PrintSurface &surface) {
        ListReportPrinter printer;
        printer.setList({&model, {250, 150}, {}, 96});
        return printer.print(surface, 0.1, 8, Title, 1, true);
    };
}

// Waits at most 30 seconds and returns only standard output. If the tool is missing or hangs, the
// result is empty and the comparisons that follow fail instead of blocking.
QString run(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// MultilineOption makes ^ and $ match at each line of pdfinfo's output, so only a line that starts
// with the field name matches. A field that is absent gives an empty string.
QString infoField(const QString &info, const QString &field)
{
    const auto match = QRegularExpression(u'^' + field + QStringLiteral(":\\s*(.*)$"), QRegularExpression::MultilineOption)
                           .match(info);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

// A file that cannot be opened reads as an empty array, so it compares unequal to any expected
// contents instead of failing here.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestPdfExport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    // Every file these tests write goes into this folder, so an invalid folder would make every
    // path below invalid.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void shouldWriteTheReportTitledAndSignedAsThePreviewShowsIt()
    {
        const auto model = makeList(120);
        PageSetup setup;
        setup.pageSize = QPageSize(QPageSize::A4);
        const QString path = m_dir.filePath(QStringLiteral("Pour report.pdf"));

        // An empty string from exportPdf means the export succeeded. Any other string is the
        // message meant for the user.
        QCOMPARE(exportPdf(path, Title, setup, listReport(*model)), QString());

        const QString info = run(QStringLiteral("pdfinfo"), {path});
        QCOMPARE(infoField(info, QStringLiteral("Title")), Title);
        // The expected Creator is a fixed program name joined to the build's version macro.
        QCOMPARE(infoField(info, QStringLiteral("Creator")), QStringLiteral("Slabrook " SLABROOK_VERSION));
        QVERIFY2(infoField(info, QStringLiteral("Page size")).contains(u"(A4)"), qPrintable(info));
        // The page count is compared with a preview recorded from the same setup and callback, so
        // the PDF and the preview must paginate alike. Requiring more than one page makes that
        // comparison meaningful.
        const auto preview = PreviewDocument::record(setup, listReport(*model));
        QVERIFY(preview->pageCount() > 1);
        QCOMPARE(infoField(info, QStringLiteral("Pages")), QString::number(preview->pageCount()));
        const QString text = run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        // Finding the last row's text shows the list reached the final page, not just the first.
        QVERIFY2(text.contains(Title) && text.contains(u"Slab 120"), qPrintable(text.left(400)));
    }

    void shouldNameTheFileAndTheReasonWhenItCannotBeWritten_data()
    {
        QTest::addColumn<QString>("path");
        // Here the parent folder is missing.
        QTest::newRow("a folder that does not exist") << m_dir.filePath(QStringLiteral("no such folder/report.pdf"));
        // Here the path names the temporary folder itself, a directory that cannot be opened as a
        // file.
        QTest::newRow("a folder where the file would go") << m_dir.path();
    }
    void shouldNameTheFileAndTheReasonWhenItCannotBeWritten()
    {
        QFETCH(QString, path);
        // Counts calls to the render callback. Both bad paths must be refused before any drawing
        // starts.
        int renders = 0;
        const QString error = exportPdf(path, Title, PageSetup{}, [&renders](PrintSurface &) {
            ++renders;
            return true;
        });
        QVERIFY2(error.startsWith(u"The PDF could not be saved to " + QDir::toNativeSeparators(path) + u": "),
                 qPrintable(error));
        // The message must run a few characters past the fixed prefix and the path, so something
        // follows the colon.
        QVERIFY2(error.size() > QStringLiteral("The PDF could not be saved to : ").size() + path.size() + 3,
                 qPrintable(error)); // a reason follows
        QCOMPARE(renders, 0);
        // A failed export must not create the missing folder along the way.
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("no such folder"))));
    }

    // A report that fails halfway leaves the file that was there whole, and says so.
    void shouldKeepTheOldFileWhenTheReportFails()
    {
        // A folder of its own, so its file listing can show that no leftover file sits beside the
        // kept one.
        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.pdf"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old report");
        old.close();

        // The callback draws, aborts the surface and reports failure. exportPdf must then return
        // an error and leave the earlier file as it was.
        const QString error = exportPdf(path, Title, PageSetup{}, [](PrintSurface &surface) {
            surface.printText(QStringLiteral("half a report"));
            surface.abortDocument();
            return false;
        });
        QVERIFY2(error.startsWith(u"The PDF could not be saved to " + QDir::toNativeSeparators(path) + u": "),
                 qPrintable(error));
        QCOMPARE(contents(path), QByteArray("the old report"));
        // Only kept.pdf remains, so nothing written during the failed attempt was left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.pdf")});

        const auto model = makeList(3);
        // A later successful export to the same path replaces the old contents with a real PDF.
        QCOMPARE(exportPdf(path, Title, PageSetup{}, listReport(*model)), QString());
        QVERIFY(contents(path).startsWith("%PDF"));
    }
};

QTEST_MAIN(TestPdfExport)
#include "tst_pdfexport.moc"
