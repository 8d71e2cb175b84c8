// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

// The library's C entry points: the component created by name and its three members.
// No exception crosses into the caller.
#include "qtrnpsd.h"

#include "printersetup.h"
#include "hostapplication.h"
#include "librarytranslation.h"
#include "printerservice.h"

#include "platformwidgets/widgetprompts.h"

#include <cstdio>
#include <cstring>
#include <memory>

struct qtrnpsd_component
{
    std::unique_ptr<printersetup::PrinterService> service = printersetup::makeCupsPrinterService();
    platform::WidgetPrompts prompts;
    printersetup::PrinterSetup setup{*service, prompts};
};

namespace {

QString fromCaller(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

const QByteArray &plugNameVersion()
{
    static const QByteArray text = printersetup::PrinterSetup::plugNameVersion().toUtf8();
    return text;
}

} // namespace

extern "C" {

qtrnpsd_component *qtrnpsd_create(const char *className)
{
    if (!className || std::strcmp(className, QTRNPSD_CLASS_NAME) != 0)
        return nullptr;
    try {
        return new qtrnpsd_component;
    } catch (...) {
        return nullptr;
    }
}

void qtrnpsd_release(qtrnpsd_component *component)
{
    delete component;
}

const char *qtrnpsd_PlugNameVersion(qtrnpsd_component *component)
{
    if (!component)
        return nullptr;
    return plugNameVersion().constData();
}

int qtrnpsd_ShowPrinterSelectDialog(qtrnpsd_component *component, const char *sSecName, const char *sIniFilePathName)
{
    if (!component)
        return 0;
    try {
        if (const QString why = printersetup::prepareDialogApplication(); !why.isEmpty()) {
            // The caller sees only 0; the reason goes where a developer will look.
            std::fprintf(stderr, "qtrnpsd: ShowPrinterSelectDialog shows no dialog: %s.\n", why.toLocal8Bit().constData());
            return 0;
        }
        printersetup::installLibraryTranslation();
        const bool confirmed = component->setup.showPrinterSelectDialog(fromCaller(sSecName), fromCaller(sIniFilePathName));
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
    if (!component || !l_Printer_Index || !l_Printer_Bin || !l_Printer_Paper || !l_Printer_ColorMode
        || !l_Printer_Copies || !l_Printer_Orientation || !l_Printer_Duplex || !l_Printer_PrintQuality)
        return -1;
    try {
        return component->setup.recallProgramPrinter(*l_Printer_Index, *l_Printer_Bin, *l_Printer_Paper,
                                                     *l_Printer_ColorMode, *l_Printer_Copies, *l_Printer_Orientation,
                                                     *l_Printer_Duplex, *l_Printer_PrintQuality,
                                                     fromCaller(sSecName), fromCaller(sIniFilePathName));
    } catch (...) {
        return -1;
    }
}

} // extern "C"
