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
 * resolve the six entry points below with dlsym; the *_fn types are there for that. Linking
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
 * stored, when the print service does not answer, or when an argument is NULL: then only
 * *l_Printer_Index (when given) is written. When the printer is found, the other outputs
 * receive the stored settings in the codes described under "Codes" below, each one left as the
 * caller set it when its stored text is not a number. A stored value the printer cannot carry
 * out (a tray or paper it lacks, colour on a grey printer, a resolution it does not list, two
 * sides without a duplex unit, more copies than it makes) is replaced by the printer's own
 * setting; qtrnpsd_RecallPrinterChoice tells which were. Settings missing from the file give the
 * printer's own current settings, but for orientation and duplex: portrait and off. Needs no Qt
 * application and shows nothing. */
QTRNPSD_EXPORT int16_t qtrnpsd_RecallProgramPrinter(qtrnpsd_component *component, int16_t *l_Printer_Index,
                                                    int32_t *l_Printer_Bin, int32_t *l_Printer_Paper,
                                                    int16_t *l_Printer_ColorMode, int16_t *l_Printer_Copies,
                                                    int32_t *l_Printer_Orientation, int32_t *l_Printer_Duplex,
                                                    int32_t *l_Printer_PrintQuality, const char *sSecName,
                                                    const char *sIniFilePathName);

/* Codes
 *
 * Paper size (l_Printer_Paper, paper): a standard paper has its standard code: 1 Letter,
 *   3 Tabloid, 4 Ledger, 5 Legal, 6 Statement, 7 Executive, 8 A3, 9 A4, 11 A5, 12 B4 (JIS),
 *   13 B5 (JIS), 14 Folio, 19 envelope #9, 20 envelope #10, 27 envelope DL, 28 envelope C5,
 *   34 envelope B5, 37 envelope Monarch (and the other codes of the same standard numbering);
 *   the printer's other papers are numbered from 256 up in the order its driver lists them.
 *   0: the printer offers no choice of paper.
 * Paper source (l_Printer_Bin, bin): 1 upper or only tray, 2 lower, 3 middle, 4 manual feed,
 *   5 envelope feeder, 6 manual envelope feed, 7 automatic, 8 tractor, 9 small format,
 *   10 large format, 11 large capacity, 14 cassette, 15 form source; the printer's other sources
 *   from 256 up in its driver's order. 0: the printer has no choice of source.
 * Orientation: 1 portrait, 2 landscape.
 * Colour (l_Printer_ColorMode, colorMode): 1 monochrome (greyscale), 2 colour.
 * Duplex: l_Printer_Duplex counts as print objects do: 0 the printer has no duplex unit, 1 off,
 *   2 flip on the short edge, 3 flip on the long edge. The duplex field of
 *   qtrnpsd_printer_choice and the settings file count as the printer's own record does:
 *   0 no duplex unit, 1 off, 2 long edge, 3 short edge.
 * Print quality: -1 draft, -2 low, -3 medium, -4 high; a positive number is dots per inch;
 *   0 the printer's one fixed resolution.
 * Every code also reaches the host as CUPS job options (qtrnpsd_printer_choice.options), so that
 * a host that prints through CUPS needs no table of these codes: see below.
 */

/* Bits of qtrnpsd_printer_choice.replaced: stored values the printer cannot carry out, each
 * replaced in the choice by the printer's own setting. */
#define QTRNPSD_REPLACED_PAPER 0x01
#define QTRNPSD_REPLACED_BIN 0x02
#define QTRNPSD_REPLACED_COLOR_MODE 0x04
#define QTRNPSD_REPLACED_COPIES 0x08
#define QTRNPSD_REPLACED_ORIENTATION 0x10
#define QTRNPSD_REPLACED_DUPLEX 0x20
#define QTRNPSD_REPLACED_PRINT_QUALITY 0x40

/* Results of qtrnpsd_RecallPrinterChoice. */
#define QTRNPSD_RECALL_FOUND 0           /* the stored printer is installed: the choice is what it can do */
#define QTRNPSD_RECALL_NOTHING_STORED 1  /* no printer is stored in the section */
#define QTRNPSD_RECALL_PRINTER_GONE 2    /* no installed printer has the stored name */
#define QTRNPSD_RECALL_NO_PRINT_SERVICE 3 /* the print service is not running or did not answer */
#define QTRNPSD_RECALL_NOT_CHECKED 4     /* QTRNPSD_RECALL_STORED_ONLY: the service was not asked */

/* Flags of qtrnpsd_RecallPrinterChoice. */
#define QTRNPSD_RECALL_STORED_ONLY 0x1 /* read the stored choice without asking the print service */

#define QTRNPSD_PRINTER_NAME_SIZE 1024
#define QTRNPSD_OPTIONS_SIZE 1024

/* A recalled printer choice. */
typedef struct qtrnpsd_printer_choice
{
    int16_t index;        /* the printer's position in the print service's list; -1 when not found */
    int32_t bin;          /* the codes above */
    int32_t paper;
    int32_t colorMode;
    int32_t copies;
    int32_t orientation;
    int32_t duplex;       /* the printer's own numbering: 0 none, 1 off, 2 long edge, 3 short edge */
    int32_t printQuality;
    uint32_t replaced;    /* QTRNPSD_REPLACED_* bits */
    char printer[QTRNPSD_PRINTER_NAME_SIZE]; /* the stored printer's name (its CUPS queue), UTF-8 */
    /* The choice as CUPS job options, in the form cupsParseOptions reads ("copies=2
     * orientation-requested=4 media=iso_a4_210x297mm InputSlot=Upper sides=two-sided-long-edge
     * print-color-mode=monochrome print-quality=4" or "Resolution=600dpi"), leaving out what the
     * printer cannot do: hand them with the printer's name to cupsPrintFile. */
    char options[QTRNPSD_OPTIONS_SIZE];
} qtrnpsd_printer_choice;

/* Recalls the choice stored in section sSecName of sIniFilePathName (empty or NULL: as for the
 * dialog) into *choice, and returns one of the QTRNPSD_RECALL_* results; -1, with *choice
 * untouched, for a NULL component or choice.
 *   QTRNPSD_RECALL_FOUND: the stored printer is installed and becomes the library's current
 *     printer; every value is one the printer offers (missing ones are its own settings, but
 *     orientation and duplex, portrait and off), and the bits of `replaced` tell which stored
 *     values were replaced by the printer's own.
 *   QTRNPSD_RECALL_PRINTER_GONE, QTRNPSD_RECALL_NO_PRINT_SERVICE and QTRNPSD_RECALL_NOT_CHECKED:
 *     `printer` names the stored printer and the values are as stored (missing ones 0, but
 *     copies 1, orientation 1 and duplex 1); `options` holds only copies, orientation and a
 *     standard paper, which are known without the printer. `index` is -1.
 *   QTRNPSD_RECALL_NOTHING_STORED: every field is 0 or empty, `index` -1.
 * With flags QTRNPSD_RECALL_STORED_ONLY the print service is not asked, so the call never
 * waits on it: for laying out a page without printing it. Otherwise each question to the print
 * service has a deadline of a few seconds. Needs no Qt application and shows nothing. */
QTRNPSD_EXPORT int qtrnpsd_RecallPrinterChoice(qtrnpsd_component *component, qtrnpsd_printer_choice *choice,
                                               int flags, const char *sSecName, const char *sIniFilePathName);

/* The entry point types, for callers that resolve them by name. */
typedef qtrnpsd_component *(*qtrnpsd_create_fn)(const char *);
typedef void (*qtrnpsd_release_fn)(qtrnpsd_component *);
typedef const char *(*qtrnpsd_PlugNameVersion_fn)(qtrnpsd_component *);
typedef int (*qtrnpsd_ShowPrinterSelectDialog_fn)(qtrnpsd_component *, const char *, const char *);
typedef int16_t (*qtrnpsd_RecallProgramPrinter_fn)(qtrnpsd_component *, int16_t *, int32_t *, int32_t *, int16_t *,
                                                   int16_t *, int32_t *, int32_t *, int32_t *, const char *,
                                                   const char *);
typedef int (*qtrnpsd_RecallPrinterChoice_fn)(qtrnpsd_component *, qtrnpsd_printer_choice *, int, const char *,
                                              const char *);

#ifdef __cplusplus
}
#endif

#endif /* QTRNPSD_H */
