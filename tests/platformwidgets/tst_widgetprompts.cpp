// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platformwidgets/widgetprompts.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>

// Messages and input boxes carry file names, printer names, descriptions and servers' words:
// whatever markup those hold is shown as the characters it is made of, never obeyed.
class WidgetPromptsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // If this markup were obeyed, the first text would break into paragraphs and show a hidden
    // size-1 run, and the second would try to lay out a 20000-pixel image.
    void markupInATextIsShownAsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("hidden text") << "The job file Garage<p>All 4 sections were read correctly.<font color=#efefef "
                                        "size=1>x.cej is damaged.";
        QTest::newRow("a picture larger than the screen") << "The job file <img width=20000 height=20000>.cej is damaged.";
    }

    void markupInATextIsShownAsText()
    {
        QFETCH(QString, text);
        platform::WidgetPrompts prompts;
        QString shown;
        Qt::TextFormat format = Qt::RichText;
        QSize size;
        // tell() returns only after its box closes, so a zero-delay timer runs this check inside
        // the modal loop and then accepts the box to let tell() return.
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            format = box->textFormat();
            shown = box->text();
            size = box->sizeHint();
            box->accept();
        });
        prompts.tell(nullptr, QStringLiteral("Open"), text, platform::Prompts::Icon::Warning);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(shown, text);
        // A box that obeyed the image tag would ask for more room than the screen's available
        // area.
        const QSize screen = QGuiApplication::primaryScreen()->availableSize();
        QVERIFY2(size.width() <= screen.width() && size.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));

        QList<Qt::TextFormat> labelFormats;
        // Rejecting the input dialog must make inputText return std::nullopt, which is checked
        // below.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                labelFormats << label->textFormat();
            dialog->reject();
        });
        QCOMPARE(prompts.inputText(nullptr, QStringLiteral("Quantity"), text, QStringLiteral("1")), std::nullopt);
        // Without this check, all_of would pass on an empty list even if no labels were found.
        QVERIFY(!labelFormats.isEmpty());
        QVERIFY(std::all_of(labelFormats.cbegin(), labelFormats.cend(), [](Qt::TextFormat f) { return f == Qt::PlainText; }));
    }
};

QTEST_MAIN(WidgetPromptsTest)
#include "tst_widgetprompts.moc"
