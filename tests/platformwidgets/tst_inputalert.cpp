// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platformwidgets/inputalert.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace platform;

namespace {

// A window shaped like the ones that use the alert: the buddy sits in the right-hand column
// and the window's buttons lie straight below it.
struct Fixture
{
    // The window owns every widget created below through Qt parenting, so the fixture keeps only
    // plain pointers into it and nothing is deleted by hand.
    QDialog window;
    QWidget *buddy = nullptr;
    InputAlert *alert = nullptr;

    // listBuddy picks a QListWidget or a QLineEdit as the buddy; width sets the window's width,
    // and its height is the size hint or 160, whichever is larger.
    Fixture(bool listBuddy, int width)
    {
        auto *layout = new QGridLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("Font Size"), &window), 0, 0);
        if (listBuddy) {
            auto *list = new QListWidget(&window);
            list->addItems({QStringLiteral("Sections"), QStringLiteral("Cubic Yards")});
            buddy = list;
        } else {
            buddy = new QLineEdit(&window);
        }
        layout->addWidget(buddy, 0, 1);
        // Row 1 holds the Ok and Cancel box across both columns, and row 2 holds Close under the
        // buddy's column, so every button lies below the buddy.
        auto *boxes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &window);
        layout->addWidget(boxes, 1, 0, 1, 2);
        layout->addWidget(new QPushButton(QStringLiteral("&Close"), &window), 2, 1);
        // The alert is a child of the window but is not added to the grid, so the layout never
        // moves or sizes it.
        alert = new InputAlert(buddy, &window);
        // Tall enough to hold a wrapped message somewhere that is not a button.
        window.resize(width, std::max(window.sizeHint().height(), 160));
        window.show();
        // Activating the layout sets the children's geometry now rather than on a later event, so
        // the geometry the tests read is current.
        layout->activate();
    }
};

} // namespace

class InputAlertTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The cases are a list buddy, a line edit in a window narrower than the text on one line so
    // the message must wrap, and a short message with plenty of room.
    void messageIsWholeInsideItsWindowAndClearOfButtons_data()
    {
        QTest::addColumn<bool>("listBuddy");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::newRow("no column message below a list, buttons under it")
            << true << 260 << QStringLiteral("Must have at least one column selected");
        QTest::newRow("duplicate ratio message in a window narrower than the text")
            << false << 240 << QStringLiteral("Mix ratio was already found in your custom (mix your own) mixtures");
        QTest::newRow("short message in a wide window")
            << false << 600 << QStringLiteral("Can not have ( # ) in Description");
    }

    void messageIsWholeInsideItsWindowAndClearOfButtons()
    {
        QFETCH(bool, listBuddy);
        QFETCH(int, width);
        QFETCH(QString, text);
        Fixture f(listBuddy, width);

        f.alert->showMessage(text);

        QVERIFY(f.alert->isVisible());
        // The alert's parent is the window, so its geometry is already in window coordinates and
        // can be checked against window.rect().
        const QRect alertRect = f.alert->geometry();
        QVERIFY2(f.window.rect().contains(alertRect),
                 qPrintable(QStringLiteral("alert %1,%2 %3x%4 outside window %5x%6")
                                .arg(alertRect.x()).arg(alertRect.y()).arg(alertRect.width())
                                .arg(alertRect.height()).arg(f.window.width()).arg(f.window.height())));

        const auto *label = f.alert->findChild<QLabel *>(QStringLiteral("message"));
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QVERIFY(f.alert->rect().contains(label->geometry()));
        const QRect room = label->contentsRect();
        // Wrapping the text to the label's width inside a very tall rectangle gives the height it
        // really needs; if either size exceeds the contents rect, part of the message is clipped.
        const QRect needed =
            QFontMetrics(label->font()).boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                 qPrintable(QStringLiteral("text needs %1x%2, has %3x%4")
                                .arg(needed.width()).arg(needed.height()).arg(room.width()).arg(room.height())));

        QList<QWidget *> buttons;
        for (QPushButton *b : f.window.findChildren<QPushButton *>())
            buttons << b;
        for (QDialogButtonBox *b : f.window.findChildren<QDialogButtonBox *>())
            buttons << b;
        // findChildren searches all descendants, so this counts Ok, Cancel and Close, plus the
        // button box itself, for four.
        QCOMPARE(buttons.size(), 4);
        for (const QWidget *button : std::as_const(buttons)) {
            // Ok and Cancel are positioned relative to the box, so each rectangle is mapped into
            // window coordinates before it is compared with the alert.
            const QRect buttonRect(button->mapTo(&f.window, QPoint(0, 0)), button->size());
            QVERIFY2(!buttonRect.intersects(alertRect), button->metaObject()->className());
        }
    }

    void followsItsWindowWhenTheWindowShrinks()
    {
        Fixture f(false, 600);
        const QString text = QStringLiteral("Mix ratio was already found in your custom (mix your own) mixtures");
        f.alert->showMessage(text);
        f.window.resize(250, f.window.height());
        // The shrink takes effect through the layout, so it is activated before the alert's
        // geometry is checked.
        f.window.layout()->activate();
        QVERIFY(f.window.rect().contains(f.alert->geometry()));
        QCOMPARE(f.alert->message(), text);
    }
};

QTEST_MAIN(InputAlertTest)
#include "tst_inputalert.moc"
