// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printerqueries.h"

namespace printersetup {
namespace {

// The member pointer picks which list of the capabilities to copy (papers or bins). It returns -1
// without capabilities, 0 for an empty list, or else the count; both arrays are cleared only when
// there is something to put in them.
qint16 codedChoices(const std::optional<Capabilities> &caps, QList<platform::cups::CodedChoice> Capabilities::*list,
                    QList<qint16> &numbers, QStringList &names)
{
    if (!caps)
        return -1;
    const auto &choices = (*caps).*list;
    if (choices.isEmpty())
        return 0;
    numbers.clear();
    names.clear();
    for (const auto &choice : choices) {
        // Codes are narrowed to qint16 and names are cut at their first NUL.
        numbers.append(qint16(choice.code));
        names.append(cutAtNul(choice.name));
    }
    return qint16(choices.size());
}

} // namespace

void applyDeviceMode(const platform::cups::DeviceMode &mode, PrinterDefaults &defaults)
{
    // Any orientation or color code other than 2 becomes 1, so 0 or 3 both give 1.
    defaults.orientation = mode.orientation == 2 ? 2 : 1;
    defaults.colorMode = mode.color == 2 ? 2 : 1;
    defaults.copies = mode.copies;
    defaults.paperBin = mode.defaultSource;
    defaults.paperSize = mode.paperSize;
    defaults.printQuality = mode.printQuality;
    // Print quality -1 to -4 is a level, stored positive: -3 gives qualityLevel 3. Any other value
    // is a horizontal resolution, copied unchanged; 600 with yResolution 600 gives "600x600".
    const bool isLevel = mode.printQuality >= -4 && mode.printQuality <= -1;
    defaults.qualityLevel = isLevel ? -mode.printQuality : mode.printQuality;
    if (!isLevel)
        defaults.resolutionText = QString::number(mode.printQuality) + u'x' + QString::number(mode.yResolution);
    defaults.duplexSupported = (mode.fields & platform::cups::kDuplexField) != 0;
    // Duplex is kept only when the record's field mask marks it and the value is 1 to 3; otherwise
    // it is 1, so duplex 2 without the field bit gives 1.
    defaults.duplex = defaults.duplexSupported && mode.duplex >= 1 && mode.duplex <= 3 ? mode.duplex : 1;
}

qint16 PaperNameQuery::paperNames(const QString &deviceName, const QString &, QList<qint16> &numbers,
                                  QStringList &names)
{
    return codedChoices(m_service.capabilities(deviceName), &Capabilities::papers, numbers, names);
}

qint16 PaperBinQuery::paperBins(const QString &deviceName, const QString &, QList<qint16> &numbers,
                                QStringList &names)
{
    return codedChoices(m_service.capabilities(deviceName), &Capabilities::bins, numbers, names);
}

// Unlike the paper and bin queries, an empty list also gives -1, and the array is cleared only
// when there is at least one resolution.
qint16 printerResolutions(PrinterService &service, const QString &deviceName, const QString &,
                          QList<PrinterResolution> &resolutions)
{
    const auto caps = service.capabilities(deviceName);
    if (!caps || caps->resolutions.isEmpty())
        return -1;
    resolutions.clear();
    for (const auto &resolution : caps->resolutions)
        resolutions.append({resolution.x, resolution.y});
    return qint16(resolutions.size());
}

qint32 printerMaxCopies(PrinterService &service, const QString &deviceName, const QString &)
{
    // Negative answers from the service are reported as 0.
    return std::max(0, service.maxCopies(deviceName));
}

bool readPrinterDefaults(PrinterService &service, const QString &printerName, PrinterDefaults &defaults)
{
    const auto caps = service.capabilities(printerName);
    if (!caps)
        return false;
    applyDeviceMode(caps->defaults, defaults);
    return true;
}

QString defaultPrinterName(PrinterService &service)
{
    return service.defaultPrinterName();
}

bool showPrinterProperties(PrinterService &service, const QString &printerName, QWidget *owner)
{
    // An empty name is refused before the service is asked.
    return !printerName.isEmpty() && service.showProperties(printerName, owner);
}

QString cutAtNul(const QString &text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    // "Letter\0xx" gives "Letter"; only a text without a NUL is trimmed.
    return nul >= 0 ? text.left(nul) : text.trimmed();
}

} // namespace printersetup
