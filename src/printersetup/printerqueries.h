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
    qint32 yResolution = 0;
    QString resolutionText; // "600x600"; written only for a printer without quality levels
    bool duplexSupported = false;
    qint32 duplex = 1;
};

// Fills `defaults` from a device-mode record; resolutionText is left as it was for a quality level.
void applyDeviceMode(const platform::cups::DeviceMode &mode, PrinterDefaults &defaults);

// The arrays hold paper i (counted from 1) at position i - 1.
class clsPaperNames
{
public:
    explicit clsPaperNames(PrinterService &service) : m_service(service) {}
    // The number of papers; 0 when the printer reports none and -1 when it cannot be asked,
    // leaving both arrays as they were in either case.
    qint16 GetPaperNames(const QString &sPrnDN, const QString &sPrnPrt, QList<qint16> &PaperNumbers,
                         QStringList &PaperNames);

private:
    PrinterService &m_service;
};

class clsPaperBins
{
public:
    explicit clsPaperBins(PrinterService &service) : m_service(service) {}
    qint16 GetPaperBins(const QString &sPrnDN, const QString &sPrnPrt, QList<qint16> &BinNumbers,
                        QStringList &BinNames);

private:
    PrinterService &m_service;
};

// The number of resolutions; -1 when the printer reports none or cannot be asked.
qint16 GetPrinterResolutions(PrinterService &service, const QString &sPrnDN, const QString &sPrnPrt,
                             QList<PrinterResolution> &resolutions);
// 0 when it cannot be asked.
qint32 GetMaxCopies(PrinterService &service, const QString &sPrnDN, const QString &sPrnPrt);
bool ReadPrinterDefaults(PrinterService &service, const QString &printerName, PrinterDefaults &defaults);
QString GetDefaultPrinterName(PrinterService &service);
bool ShowPrinterProperties(PrinterService &service, const QString &printerName, QWidget *owner);

// The text before its first NUL; a text without one, trimmed.
QString CutAtNul(const QString &text);

} // namespace printersetup
