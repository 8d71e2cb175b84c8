// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printersetup.h"

#include "basefolder.h"
#include "currentprinter.h"
#include "printersetupdialog.h"
#include "printersettings.h"

#include <QApplication>

#include <algorithm>
#include <limits>
#include <type_traits>

namespace printersetup {

PrinterSetup::PrinterSetup(PrinterService &service, platform::Prompts &prompts)
    : m_service(service)
    , m_prompts(prompts)
{
}

PrinterSetup::~PrinterSetup()
{
    // The destructor clears the base folder.
    clearBaseFolder();
}

QString PrinterSetup::plugNameVersion()
{
    // The title, a tab, then major.minor.revision, e.g. "Title\t1.2.3".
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

// Reads the stored choice and fills it in with defaults. Unless askService is false, it then looks
// for the stored printer and fits the choice to what that printer offers.
PrinterSetup::Recall PrinterSetup::recall(QString section, QString iniFile, bool askService)
{
    namespace cups = platform::cups;
    const SettingsTarget target = settingsTarget(section, iniFile, baseFolder());
    const StoredChoice stored = readStoredChoice(target.section, target.file);
    Recall found;
    found.printerName = stored.printerName;
    if (stored.printerName.isEmpty())
        return found;

    // As stored, for a caller that lays out a page without a printer: the paper and orientation
    // are known without one.
    ChoiceCodes &codes = found.choice.codes;
    // Missing keys take defaults: bin and paper 0, monochrome, and duplex off. Copies are at least
    // 1, so a stored 0 or -3 gives 1, and any orientation but 2 gives 1.
    codes.paperBin = stored.paperBin.value_or(0);
    codes.paperSize = stored.paperSize.value_or(0);
    codes.colorMode = stored.colorMode.value_or(cups::kMonochrome);
    codes.copies = std::max(1, stored.copies.value_or(1));
    codes.orientation = stored.orientation == 2 ? 2 : 1;
    codes.duplex = stored.duplex.value_or(cups::duplex::Off);
    codes.printQuality = stored.printQuality.value_or(0);
    found.keepCallers = stored.notNumbers;
    found.status = Recall::Status::Unchecked;
    // Job options are worked out without a queue first, so a caller that does not ask the service
    // still receives them.
    found.jobOptions = cups::jobOptionsWithoutQueue(codes);
    if (!askService)
        return found;

    const auto printers = m_service.printers();
    if (!printers) {
        found.status = Recall::Status::NoService;
        found.problem = m_service.problem();
        return found;
    }
    qsizetype position = -1;
    // The first printer with the stored name wins; the loop stops once position is set.
    for (qsizetype i = 0; i < printers->size() && position < 0; ++i) {
        if (printers->at(i).name == stored.printerName)
            position = i;
    }
    // The index is returned as a qint16, so a printer placed beyond its range counts as gone.
    if (position < 0 || position > std::numeric_limits<qint16>::max()) {
        found.status = Recall::Status::PrinterGone;
        return found;
    }

    // Only a found printer becomes the library's current one.
    setLibraryCurrentPrinter(stored.printerName);
    found.status = Recall::Status::Found;
    found.index = qint16(position);
    if (const auto caps = m_service.capabilities(stored.printerName)) {
        // With capabilities, the stored choice is brought to what the queue offers, with the
        // queue's own copy limit.
        found.choice = fitToQueue(stored, *caps, m_service.maxCopies(stored.printerName));
        found.jobOptions = cups::jobOptions(found.choice.codes, *caps);
    } else {
        // Without the printer's settings a missing key has no default, and the caller keeps its
        // value; nothing tells which values it offers, so the stored ones stand.
        constexpr unsigned everyValue = replaced::Paper | replaced::Bin | replaced::ColorMode | replaced::Copies
            | replaced::PrintQuality;
        // For example, a stored choice without copies and paper keys gives missing = Copies |
        // Paper; these bits join keepCallers, so the caller's own copies and paper stay.
        unsigned missing = 0;
        if (!stored.paperBin)
            missing |= replaced::Bin;
        if (!stored.paperSize)
            missing |= replaced::Paper;
        if (!stored.colorMode)
            missing |= replaced::ColorMode;
        if (!stored.copies)
            missing |= replaced::Copies;
        if (!stored.printQuality)
            missing |= replaced::PrintQuality;
        found.keepCallers |= missing & everyValue;
        // Duplex is not added to keepCallers, so the caller receives callerDuplexCode(0).
        codes.duplex = 0; // no duplex unit known
    }
    return found;
}

qint16 PrinterSetup::recallProgramPrinter(qint16 &printerIndex, qint32 &paperBin, qint32 &paperSize,
                                          qint16 &colorMode, qint16 &copies, qint32 &orientation,
                                          qint32 &duplex, qint32 &printQuality, QString section, QString iniFile)
{
    // The index is set to -1 first, so a failed recall reports -1 both as the result and in
    // printerIndex; the other outputs are then left as the caller passed them.
    printerIndex = -1;
    const Recall found = recall(std::move(section), std::move(iniFile));
    if (found.status != Recall::Status::Found)
        return -1;
    const ChoiceCodes &codes = found.choice.codes;
    // put writes a value only when its bit is not in keepCallers, casting the int to the output's
    // own type (qint16 for color mode and copies).
    auto put = [&found](unsigned bit, auto &out, int value) {
        if (!(found.keepCallers & bit))
            out = std::remove_reference_t<decltype(out)>(value);
    };
    put(replaced::Bin, paperBin, codes.paperBin);
    put(replaced::Paper, paperSize, codes.paperSize);
    put(replaced::ColorMode, colorMode, codes.colorMode);
    put(replaced::Copies, copies, codes.copies);
    put(replaced::Orientation, orientation, codes.orientation);
    put(replaced::Duplex, duplex, platform::cups::callerDuplexCode(codes.duplex));
    put(replaced::PrintQuality, printQuality, codes.printQuality);
    printerIndex = found.index;
    return printerIndex;
}

} // namespace printersetup
