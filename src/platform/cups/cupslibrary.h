// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cups/cups.h>
#include <cups/ppd.h>

#include <optional>

// The print service's client library, opened when printing is first asked for rather than at
// start-up: it brings TLS, Kerberos and service discovery with it, which no window needs before
// it prints. Each member is the library's function of the same name.
namespace platform::cups {

#define SLABROOK_CUPS_FUNCTIONS(X)                                                                                    \
    X(cupsAddOption) X(cupsCancelJob2) X(cupsCheckDestSupported) X(cupsCopyDestInfo) X(cupsCreateJob)                 \
    X(cupsDoRequest) X(cupsEncryption) X(cupsFinishDocument) X(cupsFreeDestInfo) X(cupsFreeDests) X(cupsFreeOptions)  \
    X(cupsGetDest) X(cupsGetDestMediaBySize) X(cupsGetDestMediaDefault) X(cupsGetDests2) X(cupsGetNamedDest)          \
    X(cupsGetPPD3) X(cupsLastErrorString) X(cupsMarkOptions) X(cupsParseOptions) X(cupsServer) X(cupsSetDests2)       \
    X(cupsStartDocument) X(cupsWriteRequestData)                                                                      \
    X(httpAssembleURI) X(httpClose) X(httpConnect2) X(httpError) X(httpSetTimeout)                                    \
    X(ippAddString) X(ippAddStrings) X(ippDelete) X(ippFindAttribute) X(ippFirstAttribute) X(ippGetBoolean)           \
    X(ippGetCount) X(ippGetGroupTag) X(ippGetInteger) X(ippGetName) X(ippGetRange) X(ippGetStatusCode)                \
    X(ippGetString) X(ippNewRequest) X(ippNextAttribute) X(ippPort)                                                   \
    X(ppdClose) X(ppdFindAttr) X(ppdFindMarkedChoice) X(ppdFindOption) X(ppdFirstOption) X(ppdInstallableConflict)    \
    X(ppdMarkDefaults) X(ppdNextOption) X(ppdOpenFile) X(ppdPageSize)                                                 \
    X(pwgMediaForPWG) X(pwgMediaForSize)

// The PPD functions are marked deprecated; they are still the only way to read a queue's options.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

struct CupsLibrary
{
#define SLABROOK_CUPS_MEMBER(name) decltype(&::name) name = nullptr;
    SLABROOK_CUPS_FUNCTIONS(SLABROOK_CUPS_MEMBER)
#undef SLABROOK_CUPS_MEMBER

    // The library of this file name with every function above; nullopt when it cannot be opened
    // or lacks one of them. A library that opened stays loaded for the life of the process.
    static std::optional<CupsLibrary> open(const char *fileName);
};

#pragma GCC diagnostic pop

// The system's library, opened on the first call from any thread; nullptr when it is not
// installed or too old, and every question to the print service then goes unanswered.
const CupsLibrary *cupsLibrary();

} // namespace platform::cups
