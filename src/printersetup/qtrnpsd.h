// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

/* The printer setup library's one component, "qtrnpsd.clsPrinterSetup", for any program that
 * loads the library at run time (dlopen or QLibrary) and resolves these plain C entry points.
 *
 * Texts are UTF-8 and stay the caller's; integers come back through the pointers. Create a
 * component for each use and release it afterwards; nothing is kept between calls. Call on the
 * user-interface thread of a running Qt application (the dialog needs one; the recall does not).
 */
#ifndef QTRNPSD_H
#define QTRNPSD_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(QTRNPSD_BUILDING)
#define QTRNPSD_EXPORT __attribute__((visibility("default")))
#else
#define QTRNPSD_EXPORT
#endif

#define QTRNPSD_CLASS_NAME "qtrnpsd.clsPrinterSetup"

typedef struct qtrnpsd_component qtrnpsd_component;

/* A new component for the class name QTRNPSD_CLASS_NAME; NULL for any other name. */
QTRNPSD_EXPORT qtrnpsd_component *qtrnpsd_create(const char *className);
QTRNPSD_EXPORT void qtrnpsd_release(qtrnpsd_component *component);

/* 1. "qtrnpsd", a tab, and the version (major.minor.revision). The text is the library's own
 * and lives as long as the library stays loaded. */
QTRNPSD_EXPORT const char *qtrnpsd_PlugNameVersion(qtrnpsd_component *component);

/* 2. Shows the printer setup dialog for the section of the settings file (NULL or empty: the
 * library's defaults); 1 when the user confirmed a choice with OK, 0 otherwise. */
QTRNPSD_EXPORT int qtrnpsd_ShowPrinterSelectDialog(qtrnpsd_component *component, const char *sSecName,
                                                   const char *sIniFilePathName);

/* 3. Recalls the stored choice: the printer's 0-based position in the system's printer list,
 * or -1 when no installed printer has the stored name (then only *l_Printer_Index is written).
 * An output whose stored value cannot be read keeps the value the caller put there. */
QTRNPSD_EXPORT int16_t qtrnpsd_RecallProgramPrinter(qtrnpsd_component *component, int16_t *l_Printer_Index,
                                                    int32_t *l_Printer_Bin, int32_t *l_Printer_Paper,
                                                    int16_t *l_Printer_ColorMode, int16_t *l_Printer_Copies,
                                                    int32_t *l_Printer_Orientation, int32_t *l_Printer_Duplex,
                                                    int32_t *l_Printer_PrintQuality, const char *sSecName,
                                                    const char *sIniFilePathName);

/* The entry point types, for callers that resolve them by name. */
typedef qtrnpsd_component *(*qtrnpsd_create_fn)(const char *);
typedef void (*qtrnpsd_release_fn)(qtrnpsd_component *);
typedef const char *(*qtrnpsd_PlugNameVersion_fn)(qtrnpsd_component *);
typedef int (*qtrnpsd_ShowPrinterSelectDialog_fn)(qtrnpsd_component *, const char *, const char *);
typedef int16_t (*qtrnpsd_RecallProgramPrinter_fn)(qtrnpsd_component *, int16_t *, int32_t *, int32_t *, int16_t *,
                                                   int16_t *, int32_t *, int32_t *, int32_t *, const char *,
                                                   const char *);

#ifdef __cplusplus
}
#endif

#endif /* QTRNPSD_H */
