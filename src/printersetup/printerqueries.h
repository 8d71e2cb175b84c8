// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printerservice.h"

#include <QStringList>

class QWidget;

// The small routines the dialog and the recall ask the printing service through. None changes
// a printer; each reports failure by its result only. A printer is named by its device name
// and port; on CUPS the queue name alone identifies it, so the port is accepted and not needed.
namespace printersetup {

struct PrinterResolution
{
    qint32 x = 0;
    qint32 y = 0;
};

// A printer's current default settings, in the codes of its device-mode record.
struct PrinterDefaults
{
    qint32 orientation = 1;
    qint32 colorMode = 1;
    qint32 copies = 0;
    qint32 paperBin = 0;
    qint32 paperSize = 0;
    qint32 printQuality = 0; // -1 draft, -2 low, -3 medium, -4 high, or dots per inch
    qint32 qualityLevel = 0;
    QString resolutionText; // "600x600"; written only for a printer without quality levels
    bool duplexSupported = false;
    qint32 duplex = 1;
};

// Fills `defaults` from a device-mode record; resolutionText is left as it was for a quality level.
void applyDeviceMode(const platform::cups::DeviceMode &mode, PrinterDefaults &defaults);

// The arrays hold paper i (counted from 1) at position i - 1.
class PaperNameQuery
{
public:
    explicit PaperNameQuery(PrinterService &service) : m_service(service) {}
    // The number of papers; 0 when the printer reports none and -1 when it cannot be asked,
    // leaving both arrays as they were in either case.
    qint16 paperNames(const QString &deviceName, const QString &port, QList<qint16> &numbers,
                      QStringList &names);

private:
    PrinterService &m_service;
};

class PaperBinQuery
{
public:
    explicit PaperBinQuery(PrinterService &service) : m_service(service) {}
    qint16 paperBins(const QString &deviceName, const QString &port, QList<qint16> &numbers,
                     QStringList &names);

private:
    PrinterService &m_service;
};

// The number of resolutions; -1 when the printer reports none or cannot be asked.
qint16 printerResolutions(PrinterService &service, const QString &deviceName, const QString &port,
                          QList<PrinterResolution> &resolutions);
// 0 when it cannot be asked.
qint32 printerMaxCopies(PrinterService &service, const QString &deviceName, const QString &port);
bool readPrinterDefaults(PrinterService &service, const QString &printerName, PrinterDefaults &defaults);
QString defaultPrinterName(PrinterService &service);
bool showPrinterProperties(PrinterService &service, const QString &printerName, QWidget *owner);

// The text before its first NUL; a text without one, trimmed.
QString cutAtNul(const QString &text);

} // namespace printersetup
