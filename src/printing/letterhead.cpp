// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "letterhead.h"

#include "settings/settingskeys.h"
#include "settings/settingsstore.h"

namespace printing {

namespace {

// Each text of the letterhead with its key, in the order the settings file lists them.
template<typename Letter, typename Visit>
void forEachText(Letter &letterhead, Visit visit)
{
    // This is one key list for both reading and writing. The template takes a const Letterhead for
    // writing and a mutable one for reading.
    visit(settings::LetterheadCompany, letterhead.company);
    visit(settings::LetterheadAddress1, letterhead.address[0]);
    visit(settings::LetterheadAddress2, letterhead.address[1]);
    visit(settings::LetterheadAddress3, letterhead.address[2]);
    visit(settings::LetterheadPhone, letterhead.phone);
    visit(settings::LetterheadEmail, letterhead.email);
    visit(settings::LetterheadLogo, letterhead.logo);
}

} // namespace

bool Letterhead::isEmpty() const
{
    // The logo path counts too, so a letterhead with only a logo is not empty.
    return *this == Letterhead{};
}

Letterhead readLetterhead(const settings::SettingsStore &store)
{
    Letterhead letterhead;
    // Stored values are trimmed, so stray blanks in the settings file never reach the layout.
    forEachText(letterhead, [&store](const settings::Key &key, QString &text) { text = store.read(key).trimmed(); });
    return letterhead;
}

bool writeLetterhead(const settings::SettingsStore &store, const Letterhead &letterhead)
{
    bool written = true;
    forEachText(letterhead, [&](const settings::Key &key, const QString &text) {
        // Only keys whose stored value differs are written. The write comes before `&& written`,
        // so later keys are still tried after one fails.
        if (store.read(key) != text)
            written = store.write(key, text) && written;
    });
    return written;
}

} // namespace printing
