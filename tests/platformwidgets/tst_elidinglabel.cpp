// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platformwidgets/elidinglabel.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>

using namespace Qt::StringLiterals;

class ElidingLabelTest : public QObject
{
    Q_OBJECT

    static QString askedToolTip(platform::ElidingLabel &label)
    {
        QHelpEvent ask(QEvent::ToolTip, QPoint(1, 1), label.mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(&label, &ask);
        return label.toolTip();
    }

private Q_SLOTS:
    // A caption cut short shows its whole text in the tool tip, even when the text changed
    // after the label was last resized; whole again, it shows only its own tool tip.
    void toolTipFollowsTheText()
    {
        platform::ElidingLabel label(u"Total"_s, u"Tax percent on the dollar"_s);
        label.resize(label.fontMetrics().horizontalAdvance(u"Total Job Cubic"_s), 20);
        label.show();
        QCOMPARE(askedToolTip(label), u"Tax percent on the dollar"_s);
        QVERIFY(!label.isElided());

        label.setText(u"Total Job Cubic Metres of the whole job"_s);
        QVERIFY(label.isElided());
        QCOMPARE(askedToolTip(label), u"Total Job Cubic Metres of the whole job\nTax percent on the dollar"_s);

        label.setText(u"Total"_s);
        QCOMPARE(askedToolTip(label), u"Tax percent on the dollar"_s);
    }
};

QTEST_MAIN(ElidingLabelTest)
#include "tst_elidinglabel.moc"
