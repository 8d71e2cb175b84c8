// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clsprintersetup.h"

#include "basefolder.h"
#include "currentprinter.h"
#include "frmprintersetup.h"
#include "printerqueries.h"
#include "printersettings.h"

#include <QApplication>

namespace printersetup {

// Only references are kept: the service and the prompts must outlive the component.
clsPrinterSetup::clsPrinterSetup(PrinterService &service, platform::Prompts &prompts)
    : m_service(service)
    , m_prompts(prompts)
{
}

clsPrinterSetup::~clsPrinterSetup()
{
    // The next component works the base folder out again and makes sure its Data folder exists
    // once more.
    clearBaseFolder();
}

QString clsPrinterSetup::PlugNameVersion()
{
    // The title, a tab, then major.minor.revision: for versions 2, 1 and 0 the text ends in
    // "2.1.0".
    return QStringLiteral(QTRNPSD_TITLE) + u'\t' + QString::number(QTRNPSD_VERSION_MAJOR) + u'.'
        + QString::number(QTRNPSD_VERSION_MINOR) + u'.' + QString::number(QTRNPSD_VERSION_REVISION);
}

bool clsPrinterSetup::ShowPrinterSelectDialog(QString sSecName, QString sIniFilePathName)
{
    // The dialog needs the caller's widget application; without one there is nothing to show.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    // The same section and file that RecallProgramPrinter reads, worked out from the caller's
    // names and the base folder.
    const SettingsTarget target = settingsTarget(sSecName, sIniFilePathName, BaseFolder());
    bool confirmed = false;
    {
        // The dialog lives only in this block, so it is destroyed before processEvents runs.
        // m_dialog points at it only while it exists.
        frmPrinterSetup dialog(m_service, m_prompts);
        dialog.setProgramSectionName(target.section);
        dialog.setProgramIniFileNamePath(target.file);
        dialog.Load();
        m_dialog = &dialog;
        runDialog(dialog);
        // Read after exec() returns: done() empties the lists but keeps the selection flag.
        confirmed = dialog.PrinterSelectionMade();
        m_dialog = nullptr;
    }
    QCoreApplication::processEvents(); // let the caller's windows repaint under the closed dialog
    return confirmed;
}

void clsPrinterSetup::runDialog(frmPrinterSetup &dialog)
{
    dialog.exec();
}

qint16 clsPrinterSetup::RecallProgramPrinter(qint16 &l_Printer_Index, qint32 &l_Printer_Bin,
                                             qint32 &l_Printer_Paper, qint16 &l_Printer_ColorMode,
                                             qint16 &l_Printer_Copies, qint32 &l_Printer_Orientation,
                                             qint32 &l_Printer_Duplex, qint32 &l_Printer_PrintQuality,
                                             QString sSecName, QString sIniFilePathName)
{
    const SettingsTarget target = settingsTarget(sSecName, sIniFilePathName, BaseFolder());
    // The index is the one output written before the printer is found, so every early return
    // leaves it at -1.
    l_Printer_Index = -1;
    const QString storedName = ReadPrinterSetting(target.section, keys::PrinterName, QString(), target.file);
    if (storedName.isEmpty())
        return -1;
    const auto printers = m_service.printers();
    if (!printers)
        return -1;
    qsizetype position = -1;
    // The first printer with the stored name wins, as in the dialog's Load, so the two agree when
    // names repeat.
    for (qsizetype i = 0; i < printers->size() && position < 0; ++i) {
        if (printers->at(i).name == storedName)
            position = i;
    }
    // A position beyond what qint16 holds cannot be returned, and it counts as not found.
    if (position < 0 || position > std::numeric_limits<qint16>::max())
        return -1;

    // A recall makes the stored printer the library's current one, the same as confirming it in
    // the dialog.
    setLibraryCurrentPrinter(storedName);
    PrinterDefaults current;
    const bool known = ReadPrinterDefaults(m_service, storedName, current);
    // Without the printer's settings a missing key has no default, and the output keeps its value.
    auto currentText = [known](qint32 value) { return known ? QString::number(value) : QString(); };
    auto read = [&target](const QString &key, const QString &fallback, auto &out) {
        readInteger(ReadPrinterSetting(target.section, key, fallback, target.file), out);
    };
    read(keys::PrinterBin, currentText(current.paperBin), l_Printer_Bin);
    read(keys::PrinterPaper, currentText(current.paperSize), l_Printer_Paper);
    read(keys::PrinterColorMode, currentText(current.colorMode), l_Printer_ColorMode);
    read(keys::PrinterCopies, currentText(current.copies), l_Printer_Copies);
    // A missing orientation reads as 1 whatever the printer's own setting is.
    read(keys::PrinterOrientation, QStringLiteral("1"), l_Printer_Orientation);
    // Read through a local and copied into the caller's qint32 only when the text is a number.
    qint16 quality = 0;
    if (readInteger(ReadPrinterSetting(target.section, keys::PrinterPrintQuality,
                                       currentText(current.printQuality), target.file),
                    quality))
        l_Printer_PrintQuality = quality;

    // A printer that is unknown or cannot print both sides gets 0. Otherwise a missing key reads
    // as 1 before it is mapped for the caller.
    if (!known || !current.duplexSupported) {
        l_Printer_Duplex = 0;
    } else {
        qint32 stored = 0;
        if (readInteger(ReadPrinterSetting(target.section, keys::PrinterDuplex, QStringLiteral("1"), target.file),
                        stored))
            l_Printer_Duplex = duplexForCaller(stored);
    }
    // Set last, once every other output has been read.
    l_Printer_Index = qint16(position);
    return l_Printer_Index;
}

} // namespace printersetup
