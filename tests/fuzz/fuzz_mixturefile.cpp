// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mixyourown/mixturefile.h"

#include <cstddef>
#include <cstdint>

// Any bytes read as a mixture file must end without a fault, and the mixtures read must
// survive being written and read again, one record each.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<mixyourown::MixtureRow> rows = mixyourown::mixturefile::decode(bytes);
    const QList<mixyourown::MixtureRow> reread = mixyourown::mixturefile::decode(mixyourown::mixturefile::encode(rows));
    if (reread.size() != rows.size())
        __builtin_trap();
    return 0;
}
