// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

// The library's C entry points: the component created by name and its three members.
// No exception crosses into the caller.
#include "qtrnpsd.h"

#include "printersetup.h"
#include "hostapplication.h"
#include "librarytranslation.h"
#include "printerservice.h"

#include "platform/cups/printercodes.h"

#include "platformwidgets/widgetprompts.h"

#include <cstdio>
#include <cstring>
#include <memory>

// Holds one component's objects. setup keeps references to the service and the prompts, so those
// two are declared first: they are built before it and destroyed after it.
struct qtrnpsd_component
{
    std::unique_ptr<printersetup::PrinterService> service = printersetup::makeCupsPrinterService();
    platform::WidgetPrompts prompts;
    printersetup::PrinterSetup setup{*service, prompts};
};

namespace {

// A NULL pointer becomes a null QString. Any other text is converted into a QString owned here, so
// no caller pointer is kept past the call.
QString fromCaller(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// Copies UTF-8 text into a fixed buffer, cut before a character that would not fit whole.
template<std::size_t N>
void copyText(char (&buffer)[N], const QString &text)
{
    QByteArray bytes = text.toUtf8();
    // One pass is enough, because truncating at or below N-1 leaves room for the terminator. With
    // N 4, "abé" (61 62 C3 A9, 4 bytes) backs up from the continuation byte A9 to C3 and keeps
    // "ab"; "abcé" (5 bytes) cuts at C3 and keeps "abc".
    while (bytes.size() >= qsizetype(N)) {
        qsizetype end = N - 1;
        while (end > 0 && (uchar(bytes.at(end)) & 0xC0) == 0x80)
            --end; // the start of the character that would be cut
        bytes.truncate(end);
    }
    // bytes.size() is now below N, so both the copy and the terminator stay inside buffer.
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
    buffer[bytes.size()] = '\0';
}

// Maps the setup's recall status onto the QTRNPSD_RECALL_* values of the header. The return after
// the switch covers a value outside the listed enumerators.
int recallResult(printersetup::PrinterSetup::Recall::Status status)
{
    using Status = printersetup::PrinterSetup::Recall::Status;
    switch (status) {
    case Status::Found: return QTRNPSD_RECALL_FOUND;
    case Status::NothingStored: return QTRNPSD_RECALL_NOTHING_STORED;
    case Status::PrinterGone: return QTRNPSD_RECALL_PRINTER_GONE;
    case Status::NoService: return QTRNPSD_RECALL_NO_PRINT_SERVICE;
    case Status::Unchecked: return QTRNPSD_RECALL_NOT_CHECKED;
    }
    return QTRNPSD_RECALL_NOTHING_STORED;
}

// A function-local static is built once, on first use, and lives until the process ends. The
// pointer handed to C callers therefore stays valid and is never freed by them.
const QByteArray &plugNameVersion()
{
    static const QByteArray text = printersetup::PrinterSetup::plugNameVersion().toUtf8();
    return text;
}

} // namespace

extern "C" {

qtrnpsd_component *qtrnpsd_create(const char *className)
{
    // The name must match QTRNPSD_CLASS_NAME exactly, byte for byte. NULL and any other name give
    // NULL without allocating anything.
    if (!className || std::strcmp(className, QTRNPSD_CLASS_NAME) != 0)
        return nullptr;
    // Allocation and the members' constructors may throw; the catch turns that into NULL so no
    // exception reaches C code.
    try {
        return new qtrnpsd_component;
    } catch (...) {
        return nullptr;
    }
}

void qtrnpsd_release(qtrnpsd_component *component)
{
    // delete on NULL does nothing, which is what lets a NULL release pass harmlessly.
    delete component;
}

const char *qtrnpsd_PlugNameVersion(qtrnpsd_component *component)
{
    // The component is only checked, not used: every component returns the same shared text.
    if (!component)
        return nullptr;
    return plugNameVersion().constData();
}

int qtrnpsd_ShowPrinterSelectDialog(qtrnpsd_component *component, const char *sSecName, const char *sIniFilePathName)
{
    if (!component)
        return 0;
    try {
        // A non-empty text from prepareDialogApplication is the reason no dialog can be shown. An
        // empty text means the dialog may go ahead.
        if (const QString why = printersetup::prepareDialogApplication(); !why.isEmpty()) {
            // The caller sees only 0; the reason goes where a developer will look.
            std::fprintf(stderr, "qtrnpsd: ShowPrinterSelectDialog shows no dialog: %s.\n", why.toLocal8Bit().constData());
            return 0;
        }
        // Translations are installed before the dialog is shown.
        printersetup::installLibraryTranslation();
        const bool confirmed = component->setup.showPrinterSelectDialog(fromCaller(sSecName), fromCaller(sIniFilePathName));
        // Runs after the modal dialog has returned, on the normal path only; a throw goes straight
        // to the catch.
        printersetup::dialogClosed();
        return confirmed ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

int16_t qtrnpsd_RecallProgramPrinter(qtrnpsd_component *component, int16_t *l_Printer_Index, int32_t *l_Printer_Bin,
                                     int32_t *l_Printer_Paper, int16_t *l_Printer_ColorMode,
                                     int16_t *l_Printer_Copies, int32_t *l_Printer_Orientation,
                                     int32_t *l_Printer_Duplex, int32_t *l_Printer_PrintQuality,
                                     const char *sSecName, const char *sIniFilePathName)
{
    // Every output pointer is dereferenced below, so a NULL among them, or a NULL component,
    // returns -1 before the setup is reached.
    if (!component || !l_Printer_Index || !l_Printer_Bin || !l_Printer_Paper || !l_Printer_ColorMode
        || !l_Printer_Copies || !l_Printer_Orientation || !l_Printer_Duplex || !l_Printer_PrintQuality)
        return -1;
    try {
        // The outputs are passed as references, so the setup writes straight into the caller's
        // variables; its return value is handed back unchanged.
        return component->setup.recallProgramPrinter(*l_Printer_Index, *l_Printer_Bin, *l_Printer_Paper,
                                                     *l_Printer_ColorMode, *l_Printer_Copies, *l_Printer_Orientation,
                                                     *l_Printer_Duplex, *l_Printer_PrintQuality,
                                                     fromCaller(sSecName), fromCaller(sIniFilePathName));
    } catch (...) {
        return -1;
    }
}

int qtrnpsd_RecallPrinterChoice(qtrnpsd_component *component, qtrnpsd_printer_choice *choice, int flags,
                                const char *sSecName, const char *sIniFilePathName)
{
    if (!component || !choice)
        return -1;
    try {
        // The third argument is true unless QTRNPSD_RECALL_STORED_ONLY is set: with flags 1 the
        // print service is not asked.
        const auto found = component->setup.recall(fromCaller(sSecName), fromCaller(sIniFilePathName),
                                                   !(flags & QTRNPSD_RECALL_STORED_ONLY));
        // The result is built in a zeroed local and copied out only at the end. With nothing
        // stored, every field except index is 0 or empty; after an exception, *choice keeps what
        // it held.
        qtrnpsd_printer_choice result{};
        result.index = found.index;
        // With nothing stored only index is set. Every other status carries the codes, the
        // replaced bits and the printer name.
        if (found.status != printersetup::PrinterSetup::Recall::Status::NothingStored) {
            const platform::cups::ChoiceCodes &codes = found.choice.codes;
            result.bin = codes.paperBin;
            result.paper = codes.paperSize;
            result.colorMode = codes.colorMode;
            result.copies = codes.copies;
            result.orientation = codes.orientation;
            result.duplex = codes.duplex;
            result.printQuality = codes.printQuality;
            result.replaced = found.choice.replaced;
            // A name longer than the field is cut before a whole UTF-8 character.
            copyText(result.printer, found.printerName);
            // The +1 below also copies the terminating NUL that QByteArray keeps after its data. A
            // text too long for the field leaves options as the zeroed empty text.
            const QByteArray options = platform::cups::optionsText(found.jobOptions);
            // Options are whole words or none: a cut one would ask the printer for something else.
            if (options.size() < qsizetype(sizeof result.options))
                std::memcpy(result.options, options.constData(), size_t(options.size()) + 1);
        }
        *choice = result;
        return recallResult(found.status);
    } catch (...) {
        return -1;
    }
}

} // extern "C"
