// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printersetup/qtrnpsd.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The installed library, loaded by a name that passes through a link, as on a system whose /lib
// is a link to /usr/lib: its dialog still speaks the desktop's language (the test runs in
// Spanish), its translations being found beside the library's real folder.
class TestLibraryTranslation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldFindItsTranslationsThroughALinkedFolder()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("usr/lib")));
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("usr/share/slabrook/translations")));
        QVERIFY(QFile::link(QStringLiteral("usr/lib"), root.filePath(QStringLiteral("lib"))));
        QVERIFY(QFile::copy(QStringLiteral(QTRNPSD_LIBRARY), root.filePath(QStringLiteral("usr/lib/libqtrnpsd.so.1"))));
        QVERIFY(QFile::copy(QStringLiteral(QTRNPSD_TRANSLATIONS "/qtrnpsd_es.qm"),
                            root.filePath(QStringLiteral("usr/share/slabrook/translations/qtrnpsd_es.qm"))));

        QLibrary library(root.filePath(QStringLiteral("lib/libqtrnpsd.so.1")));
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        const auto create = reinterpret_cast<qtrnpsd_create_fn>(library.resolve("qtrnpsd_create"));
        const auto release = reinterpret_cast<qtrnpsd_release_fn>(library.resolve("qtrnpsd_release"));
        const auto show = reinterpret_cast<qtrnpsd_ShowPrinterSelectDialog_fn>(
            library.resolve("qtrnpsd_ShowPrinterSelectDialog"));
        QVERIFY(create && release && show);

        // Looked for until it shows: timers run while the dialog asks the print service.
        QString title;
        QTimer answer;
        answer.setInterval(20);
        connect(&answer, &QTimer::timeout, this, [&title, &answer] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                answer.stop();
                title = dialog->windowTitle();
                dialog->close();
            }
        });
        answer.start();
        qtrnpsd_component *component = create(QTRNPSD_CLASS_NAME);
        const QByteArray settings = QFile::encodeName(root.filePath(QStringLiteral("host.ini")));
        QCOMPARE(show(component, "Host", settings.constData()), 0);
        release(component);
        QCOMPARE(title, QStringLiteral("Configurar impresora"));
    }
};

QTEST_MAIN(TestLibraryTranslation)
#include "tst_librarytranslation.moc"
