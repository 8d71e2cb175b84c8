// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobfiles/jobrecords.h"

#include <cstddef>
#include <cstdint>

// Any bytes read as a job file must end without a fault, and what is read must survive a
// save: once written, the rows read back unchanged however often they are saved again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace jobfiles::records;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto read = decodeRecords(bytes);
    const auto saved = decodeRecords(encodeRecords(read));
    if (saved.size() != read.size())
        __builtin_trap();
    if (decodeRecords(encodeRecords(saved)) != saved)
        __builtin_trap();
    return 0;
}
