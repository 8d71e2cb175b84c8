// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/printerbinding.h"

#include "cupsfixture.h"

#include <QTest>

class TestPrinterBinding : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldFindThePrivateServersQueues()
    {
        QVERIFY2(cupsfixture::available(), "the private print server is not running");
        // The test fails at once when the fixture's server is down. Otherwise at least one queue
        // must be reported as installed.
        QVERIFY(printing::printerIsInstalled());
    }

    void shouldSayNoPrinterWhenTheServiceCannotBeReached()
    {
        cupsfixture::ScopedServer dead(cupsfixture::deadServer());
        // While the dead server is in use, an unreachable service counts as no printer rather than
        // an error.
        QVERIFY(!printing::printerIsInstalled());
    }
};

QTEST_GUILESS_MAIN(TestPrinterBinding)
#include "tst_printerbinding.moc"
