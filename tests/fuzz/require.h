// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>

// Stops the run as a finding, saying which promise the input broke.
inline void require(bool kept, const char *promise)
{
    if (!kept) {
        std::fprintf(stderr, "Broken: %s\n", promise);
        __builtin_trap();
    }
}
