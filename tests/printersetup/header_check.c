// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

/* Compiled, not run, as C and as C++ with warnings as errors: the installed header must stand on
 * its own, and each entry point's type must match the *_fn type that programs cast dlsym to. */
#include "qtrnpsd.h"

#include <stddef.h>

int header_check(void);

int header_check(void)
{
    qtrnpsd_create_fn create = qtrnpsd_create;
    qtrnpsd_release_fn release = qtrnpsd_release;
    qtrnpsd_PlugNameVersion_fn plugNameVersion = qtrnpsd_PlugNameVersion;
    qtrnpsd_ShowPrinterSelectDialog_fn show = qtrnpsd_ShowPrinterSelectDialog;
    qtrnpsd_RecallProgramPrinter_fn recall = qtrnpsd_RecallProgramPrinter;
    const char *className = QTRNPSD_CLASS_NAME;
    return create != NULL && release != NULL && plugNameVersion != NULL && show != NULL && recall != NULL
        && className[0] != '\0';
}
