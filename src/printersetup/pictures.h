// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>

// The dialog's small pictures, drawn rather than shipped so the library carries no resource files.
namespace printersetup::pictures {

// The duplex stock pictures: 0 a portrait page, 1 two portrait pages one above the other,
// 2 two portrait pages side by side, 3 to 5 the same in landscape.
QPixmap duplexPicture(int index);
QPixmap orientationPicture(bool landscape);
// Quality levels 1 (draft) to 4 (high): denser dots for better quality.
QPixmap qualityPicture(int level);
QPixmap missingPrinter();

} // namespace printersetup::pictures
