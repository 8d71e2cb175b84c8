// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/cups/cupslibrary.h"
#include "platform/cups/printercodes.h"
#include "platform/cups/ppdreader.h"
#include "require.h"
#include "scratchfile.h"

#include <cstddef>
#include <cstdint>

namespace {

bool hasCode(const QList<platform::cups::CodedChoice> &choices, int code)
{
    if (code == 0)
        return true;
    for (const auto &choice : choices) {
        if (choice.code == code)
            return true;
    }
    return false;
}

} // namespace

// A queue's PPD comes from a driver package or a network printer: any bytes must be read
// without a fault, with and without the user's saved options marked over the defaults, and
// the defaults read must be choices the printer lists.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace platform::cups;
    // Without the library every input would be refused unread, and the run would look clean.
    require(cupsLibrary() != nullptr, "libcups.so.2 can be opened to read PPDs");
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = fuzzing::writeScratchFile(QStringLiteral("queue.ppd"), bytes);
    static const OptionList savedOptions = {{"PageSize", "Legal"},        {"InputSlot", "Tray2"},
                                            {"Duplex", "DuplexTumble"},   {"ColorModel", "Gray"},
                                            {"Resolution", "600x600dpi"}, {"orientation-requested", "4"},
                                            {"copies", "3"}};
    for (const OptionList &options : {OptionList(), savedOptions}) {
        const auto caps = readPpdCapabilities(path, options);
        if (!caps)
            continue;
        const DeviceMode &mode = caps->defaults;
        require(hasCode(caps->papers, mode.paperSize), "the default paper is one the printer lists");
        require(hasCode(caps->bins, mode.defaultSource), "the default source is one the printer lists");
        require(mode.duplex >= 1 && mode.duplex <= 3, "the duplex code is simplex, long or short edge");
        require(mode.color == 1 || mode.color == 2, "the colour code is monochrome or colour");
        require(mode.copies >= 1, "at least one copy");
    }
    return 0;
}
