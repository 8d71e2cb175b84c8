// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "capabilities.h"

#include <optional>

namespace platform::cups {

// Reads a PPD file with the given options marked over its defaults (the user's saved options
// of the queue, as lpoptions keeps them). nullopt when the file cannot be read as a PPD.
std::optional<Capabilities> readPpdCapabilities(const QString &ppdPath, const OptionList &options = {});

} // namespace platform::cups
