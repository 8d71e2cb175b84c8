// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "require.h"
#include "shell/tools/updateinformation.h"

#include <cstddef>
#include <cstdint>

// Whatever a server sends as update information must end without a fault, and a version read
// from it must be one the program can write and read back as the same version.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using shell::tools::ProgramVersion;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto version = shell::tools::parseUpdateInformation(bytes);
    if (version) {
        require(ProgramVersion::parse(version->text()) == version, "a version read is written and read back the same");
        require(version->number() >= 0, "a version's number is not negative");
    }
    return 0;
}
