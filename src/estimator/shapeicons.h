// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QString>

namespace estimator {

// The pictures of the image list: the three shapes ("footslab", "blockfill", "columnpillar"),
// drawn rather than shipped so they stay sharp at any size.
QIcon shapeIcon(const QString &key);

} // namespace estimator
