// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>

namespace settings { class SettingsStore; }

namespace printing {

// The contractor's name, address and logo at the top of an estimate.
struct Letterhead
{
    QString company;
    std::array<QString, 3> address;
    QString phone;
    QString email;
    QString logo; // the image file's path; empty for none

    bool isEmpty() const;
    friend bool operator==(const Letterhead &, const Letterhead &) = default;
};

Letterhead readLetterhead(const settings::SettingsStore &store);
// False when a key could not be written; the store's write error says why.
bool writeLetterhead(const settings::SettingsStore &store, const Letterhead &letterhead);

} // namespace printing
