// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/profilefile.h"
#include "platform/textencoding.h"

#include <cstddef>
#include <cstdint>

// Any bytes read as a profile file: decoding, lookups and an edit must end without a fault,
// and an edit must leave a text that reads back the value written.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    platform::ProfileText profile(platform::decodeTextFile(bytes));
    (void)profile.value(u"Truck", u"Min");
    (void)profile.value(u"", u"");
    profile.setValue(QStringLiteral("Truck"), QStringLiteral("Min"), QStringLiteral("7"));
    profile.removeKey(u"Recents", u"0000");
    const platform::ProfileText reread(profile.toText());
    if (reread.value(u"truck", u"MIN") != QStringLiteral("7"))
        __builtin_trap();
    return 0;
}
