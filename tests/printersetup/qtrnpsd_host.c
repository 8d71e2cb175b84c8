// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

/* A program with no Qt of its own that uses the printer setup library as any other program
 * would: it loads it by name with dlopen, resolves the entry points and calls them.
 *
 *   qtrnpsd_host dialog SETTINGS_FILE   shows the dialog on the main thread, then asks again
 *                                       from a second thread, then recalls the stored choice
 *   qtrnpsd_host thread SETTINGS_FILE   asks for the dialog from a second thread only, before
 *                                       anything started a Qt application
 *   qtrnpsd_host once SETTINGS_FILE     shows the dialog once and ends
 *
 * Each result is printed on a line of its own ("dialog 1", "decimal point .", "second thread 0",
 * "recall 2 orientation 2", "choice 0 NAME OPTIONS"); the library's messages go to standard
 * error. Exit code 0 when every entry point was found. */
#include "qtrnpsd.h"

#include <dlfcn.h>
#include <locale.h>
#include <pthread.h>
#include <stdio.h>
#include <string.h>

static qtrnpsd_create_fn create;
static qtrnpsd_release_fn release;
static qtrnpsd_ShowPrinterSelectDialog_fn show;
static qtrnpsd_RecallProgramPrinter_fn recall;
static qtrnpsd_RecallPrinterChoice_fn recallChoice;
static const char *settings;

static void *resolve(void *library, const char *name)
{
    void *entry = dlsym(library, name);
    if (!entry)
        fprintf(stderr, "qtrnpsd_host: %s is missing: %s\n", name, dlerror());
    return entry;
}

static int showDialog(void)
{
    qtrnpsd_component *component = create(QTRNPSD_CLASS_NAME);
    int result = component ? show(component, "Host", settings) : -1;
    release(component);
    return result;
}

static void *showFromThread(void *result)
{
    *(int *)result = showDialog();
    return NULL;
}

static int showOnSecondThread(void)
{
    pthread_t thread;
    int result = -1;
    if (pthread_create(&thread, NULL, showFromThread, &result) != 0)
        return -1;
    pthread_join(thread, NULL);
    return result;
}

int main(int argc, char **argv)
{
    if (argc != 3 || (strcmp(argv[1], "dialog") != 0 && strcmp(argv[1], "thread") != 0 && strcmp(argv[1], "once") != 0)) {
        fprintf(stderr, "usage: qtrnpsd_host dialog|thread|once SETTINGS_FILE\n");
        return 2;
    }
    settings = argv[2];
    /* By name, as the dynamic loader finds any installed library. */
    void *library = dlopen("libqtrnpsd.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        fprintf(stderr, "qtrnpsd_host: %s\n", dlerror());
        return 1;
    }
    create = (qtrnpsd_create_fn)resolve(library, "qtrnpsd_create");
    release = (qtrnpsd_release_fn)resolve(library, "qtrnpsd_release");
    show = (qtrnpsd_ShowPrinterSelectDialog_fn)resolve(library, "qtrnpsd_ShowPrinterSelectDialog");
    recall = (qtrnpsd_RecallProgramPrinter_fn)resolve(library, "qtrnpsd_RecallProgramPrinter");
    recallChoice = (qtrnpsd_RecallPrinterChoice_fn)resolve(library, "qtrnpsd_RecallPrinterChoice");
    if (!create || !release || !show || !recall || !recallChoice)
        return 1;

    if (strcmp(argv[1], "once") == 0) {
        printf("dialog %d\n", showDialog());
        return 0;
    }

    if (strcmp(argv[1], "dialog") == 0) {
        printf("dialog %d\n", showDialog());
        /* This program never chose a locale, so it still writes numbers as C does. */
        printf("decimal point %s\n", localeconv()->decimal_point);
        fflush(stdout);
    }
    printf("second thread %d\n", showOnSecondThread());
    fflush(stdout);

    qtrnpsd_component *component = create(QTRNPSD_CLASS_NAME);
    int16_t index = -1, colorMode = 0, copies = 0;
    int32_t bin = 0, paper = 0, orientation = 0, duplex = 0, quality = 0;
    int16_t found = recall(component, &index, &bin, &paper, &colorMode, &copies, &orientation, &duplex, &quality,
                           "Host", settings);
    printf("recall %d orientation %d\n", (int)found, (int)orientation);
    /* The queue's name and the job options, as a host that prints through CUPS hands them on. */
    qtrnpsd_printer_choice choice;
    int result = recallChoice(component, &choice, 0, "Host", settings);
    release(component);
    printf("choice %d %s %s\n", result, choice.printer, choice.options);
    fflush(stdout);
    /* The library stays loaded all the same: it keeps the application it may have started. */
    dlclose(library);
    return 0;
}
