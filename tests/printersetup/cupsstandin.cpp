// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

// Built as a libcups.so.2 that has none of the print service library's functions, like a
// library that is too old or not the one it claims to be.
extern "C" int slabrook_cups_stand_in()
{
    return 0;
}
