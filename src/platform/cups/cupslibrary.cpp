// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cupslibrary.h"

#include <dlfcn.h>

namespace platform::cups {

std::optional<CupsLibrary> CupsLibrary::open(const char *fileName)
{
    // Local: the library's names stay out of the way of anything else the process loads.
    void *handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return std::nullopt;
    CupsLibrary library;
    bool complete = true;
#define SLABROOK_CUPS_RESOLVE(name)                                                                                   \
    library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, #name));                                    \
    complete = complete && library.name;
    SLABROOK_CUPS_FUNCTIONS(SLABROOK_CUPS_RESOLVE)
#undef SLABROOK_CUPS_RESOLVE
    if (!complete) {
        dlclose(handle);
        return std::nullopt;
    }
    return library;
}

const CupsLibrary *cupsLibrary()
{
    // The table holds only function pointers: nothing to tear down at exit, so a print server
    // closed by another static's destructor still finds it.
    static const std::optional<CupsLibrary> library = CupsLibrary::open("libcups.so.2");
    return library ? &*library : nullptr;
}

} // namespace platform::cups
