// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printersetup.h"

#include "basefolder.h"
#include "currentprinter.h"
#include "printersetupdialog.h"
#include "printerqueries.h"
#include "printersettings.h"

#include <QApplication>

namespace printersetup {

PrinterSetup::PrinterSetup(PrinterService &service, platform::Prompts &prompts)
    : m_service(service)
    , m_prompts(prompts)
{
}

PrinterSetup::~PrinterSetup()
{
    clearBaseFolder();
}

QString PrinterSetup::plugNameVersion()
{
    return QStringLiteral(QTRNPSD_TITLE) + u'\t' + QString::number(QTRNPSD_VERSION_MAJOR) + u'.'
        + QString::number(QTRNPSD_VERSION_MINOR) + u'.' + QString::number(QTRNPSD_VERSION_REVISION);
}

bool PrinterSetup::showPrinterSelectDialog(QString section, QString iniFile)
{
    // The dialog needs the caller's widget application; without one there is nothing to show.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    const SettingsTarget target = settingsTarget(section, iniFile, baseFolder());
    bool confirmed = false;
    {
        PrinterSetupDialog dialog(m_service, m_prompts);
        dialog.setSectionName(target.section);
        dialog.setIniFile(target.file);
        dialog.load();
        runDialog(dialog);
        confirmed = dialog.selectionMade();
    }
    QCoreApplication::processEvents(); // let the caller's windows repaint under the closed dialog
    return confirmed;
}

void PrinterSetup::runDialog(PrinterSetupDialog &dialog)
{
    dialog.exec();
}

qint16 PrinterSetup::recallProgramPrinter(qint16 &printerIndex, qint32 &paperBin,
                                          qint32 &paperSize, qint16 &colorMode,
                                          qint16 &copies, qint32 &orientation,
                                          qint32 &duplex, qint32 &printQuality,
                                          QString section, QString iniFile)
{
    const SettingsTarget target = settingsTarget(section, iniFile, baseFolder());
    printerIndex = -1;
    const QString storedName = readPrinterSetting(target.section, keys::PrinterName, QString(), target.file);
    if (storedName.isEmpty())
        return -1;
    const auto printers = m_service.printers();
    if (!printers)
        return -1;
    qsizetype position = -1;
    for (qsizetype i = 0; i < printers->size() && position < 0; ++i) {
        if (printers->at(i).name == storedName)
            position = i;
    }
    if (position < 0 || position > std::numeric_limits<qint16>::max())
        return -1;

    setLibraryCurrentPrinter(storedName);
    PrinterDefaults current;
    const bool known = readPrinterDefaults(m_service, storedName, current);
    // Without the printer's settings a missing key has no default, and the output keeps its value.
    auto currentText = [known](qint32 value) { return known ? QString::number(value) : QString(); };
    auto read = [&target](const QString &key, const QString &fallback, auto &out) {
        readInteger(readPrinterSetting(target.section, key, fallback, target.file), out);
    };
    read(keys::PrinterBin, currentText(current.paperBin), paperBin);
    read(keys::PrinterPaper, currentText(current.paperSize), paperSize);
    read(keys::PrinterColorMode, currentText(current.colorMode), colorMode);
    read(keys::PrinterCopies, currentText(current.copies), copies);
    read(keys::PrinterOrientation, QStringLiteral("1"), orientation);
    qint16 quality = 0;
    if (readInteger(readPrinterSetting(target.section, keys::PrinterPrintQuality,
                                       currentText(current.printQuality), target.file),
                    quality))
        printQuality = quality;

    if (!known || !current.duplexSupported) {
        duplex = 0;
    } else {
        qint32 stored = 0;
        if (readInteger(readPrinterSetting(target.section, keys::PrinterDuplex, QStringLiteral("1"), target.file),
                        stored))
            duplex = duplexForCaller(stored);
    }
    printerIndex = qint16(position);
    return printerIndex;
}

} // namespace printersetup
