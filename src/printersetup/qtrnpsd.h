// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

/* qtrnpsd: the printer setup library's C interface.
 *
 * The library lets a program's user pick a printer and its page settings once (printer, paper
 * size and source, orientation, duplex, copies, quality, colour) and gives that choice back
 * later. The choice is kept in a settings file and section that the caller names, so several
 * programs can share one file, each in its own section.
 *
 * Programs load the library at run time by name (dlopen("libqtrnpsd.so.1", RTLD_NOW)) and
 * resolve the five entry points below with dlsym; the *_fn types are there for that. Linking
 * with -lqtrnpsd (pkg-config --libs qtrnpsd) works as well.
 *
 * Texts: every text argument is UTF-8 and stays the caller's: the library reads it during the
 * call and keeps no pointer to it. NULL counts as an empty text. The one text the library
 * returns (qtrnpsd_PlugNameVersion) is the library's own; never free it.
 *
 * Components: qtrnpsd_create returns a component that the caller owns and must give back with
 * qtrnpsd_release. Create one for each use and release it afterwards; it keeps nothing between
 * calls. Every member returns its failure value (0, -1 or NULL) when given a NULL component.
 *
 * Threads: qtrnpsd_ShowPrinterSelectDialog must be called on the program's main thread, or, in
 * a Qt program, on the thread of its QApplication. From any other thread it shows nothing,
 * returns 0 and writes the reason to standard error. The other entry points may be called from
 * any thread, but the library is not reentrant: make one call at a time.
 *
 * Qt: a Qt program's own QApplication is used for the dialog. In a program without Qt the
 * library starts a QApplication of its own on the main thread the first time the dialog is
 * asked for, and keeps it until the process ends. The recall never needs an application.
 * Once loaded, the library stays loaded until the process ends: dlclose leaves it in place.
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

/* A new component when className is QTRNPSD_CLASS_NAME; NULL for any other name, for NULL, or
 * when it cannot be made. The caller owns it and releases it with qtrnpsd_release. */
QTRNPSD_EXPORT qtrnpsd_component *qtrnpsd_create(const char *className);

/* Frees a component made by qtrnpsd_create; NULL is ignored. The component must not be used
 * afterwards. */
QTRNPSD_EXPORT void qtrnpsd_release(qtrnpsd_component *component);

/* "qtrnpsd", a tab, and the library's version as major.minor.revision ("qtrnpsd\t1.0.0");
 * NULL for a NULL component. The text is the library's own: do not free or change it. */
QTRNPSD_EXPORT const char *qtrnpsd_PlugNameVersion(qtrnpsd_component *component);

/* Shows the printer setup dialog, modally, starting from the choice stored in section sSecName
 * of the settings file sIniFilePathName, and on OK writes the new choice there. Returns only when
 * the dialog has closed: 1 when the user confirmed a choice with OK; 0 when the user cancelled,
 * and also, without showing anything, for a NULL component, a call from another thread than the
 * main one (see Threads above) or a process without a display. An empty or NULL section is
 * "default_section"; an empty or NULL file is printing.ini in "$XDG_DATA_HOME/Fernhollow
 * Software" (XDG_DATA_HOME defaults to ~/.local/share). */
QTRNPSD_EXPORT int qtrnpsd_ShowPrinterSelectDialog(qtrnpsd_component *component, const char *sSecName,
                                                   const char *sIniFilePathName);

/* Recalls the choice stored in section sSecName of sIniFilePathName (empty or NULL: as for the
 * dialog) and finds the stored printer among the printers installed now. Returns the printer's
 * 0-based position in the print service's list of printers, also written to *l_Printer_Index;
 * -1 when no installed printer has the stored name (exact, case-sensitive), when nothing is
 * stored, or when an argument is NULL: then only *l_Printer_Index (when given) is written.
 * When the printer is found, the other outputs receive the stored settings, each one left as
 * the caller set it when its stored text is not a number:
 *   l_Printer_Bin, l_Printer_Paper  paper source and paper size codes;
 *   l_Printer_ColorMode             1 monochrome, 2 colour;
 *   l_Printer_Copies                number of copies;
 *   l_Printer_Orientation           1 portrait, 2 landscape;
 *   l_Printer_Duplex                0 the printer has no duplex unit, 1 off, 2 flip on the
 *                                   short edge, 3 flip on the long edge;
 *   l_Printer_PrintQuality          -1 draft, -2 low, -3 medium, -4 high, or dots per inch.
 * Settings missing from the file give the printer's own current settings. Needs no Qt
 * application and shows nothing. */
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
