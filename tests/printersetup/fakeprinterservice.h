// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printersetup/printerservice.h"

#include <QHash>

// Printers made up by a test: each with a port and the capabilities CUPS would report.
class FakePrinterService final : public printersetup::PrinterService
{
public:
    QList<printersetup::Printer> installed;
    bool listReadable = true;
    QString defaultName;
    QHash<QString, printersetup::Capabilities> caps; // a printer missing here cannot be asked
    QHash<QString, int> copiesMaximum;               // missing: the query fails
    bool propertiesShown = true;
    QStringList propertiesAskedFor;
    printersetup::ServiceProblem serviceProblem; // given when the list cannot be read

    printersetup::Capabilities &add(const QString &name, const QString &port = QString())
    {
        installed.append({name, port.isEmpty() ? QStringLiteral("file:///dev/null") : port, name + u" Model 1"});
        return caps[name];
    }

    std::optional<QList<printersetup::Printer>> printers() override
    {
        if (!listReadable)
            return std::nullopt;
        return installed;
    }
    QString defaultPrinterName() override { return defaultName; }
    std::optional<printersetup::Capabilities> capabilities(const QString &printer) override
    {
        const auto found = caps.constFind(printer);
        if (found == caps.cend())
            return std::nullopt;
        return *found;
    }
    int maxCopies(const QString &printer) override { return copiesMaximum.value(printer, 0); }
    bool showProperties(const QString &printer, QWidget *) override
    {
        propertiesAskedFor.append(printer);
        return propertiesShown;
    }
    printersetup::ServiceProblem problem() const override
    {
        return listReadable ? printersetup::ServiceProblem() : serviceProblem;
    }
};

// A duplex colour laser with two trays and three resolutions, at 600 dpi, letter, upper tray.
inline printersetup::Capabilities laserCapabilities()
{
    printersetup::Capabilities c;
    c.papers = {{1, "Letter", QStringLiteral("Letter"), {}},
                {9, "A4", QStringLiteral("A4"), {}},
                {256, "Odd", QStringLiteral("Odd Card"), {}}};
    c.bins = {{1, "Upper", QStringLiteral("Upper Tray"), {}}, {2, "Lower", QStringLiteral("Lower Tray"), {}}};
    c.resolutions = {{300, 300, "300dpi"}, {600, 600, "600dpi"}, {1200, 1200, "1200dpi"}};
    c.colorDevice = true;
    c.defaults.color = 2;
    c.defaults.paperSize = 1;
    c.defaults.defaultSource = 1;
    c.defaults.copies = 1;
    c.defaults.printQuality = 600;
    c.defaults.yResolution = 600;
    c.defaults.fields = platform::cups::kDuplexField;
    c.defaults.duplex = 1;
    return c;
}

// A simplex grey printer with one paper, no sources and one fixed resolution.
inline printersetup::Capabilities plainCapabilities()
{
    printersetup::Capabilities c;
    c.papers = {{9, "A4", QStringLiteral("A4"), {}}};
    c.defaults.color = 1;
    c.defaults.paperSize = 9;
    c.defaults.copies = 2;
    c.defaults.printQuality = 300;
    c.defaults.yResolution = 300;
    return c;
}
