// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLocale;
class QString;
class QTranslator;

namespace platform {

// Loads `name`_<language>.qm from `folder` for the first of the locale's languages that has one
// and installs it on the running application, which owns it. Null when no file was found or no
// application runs.
QTranslator *installTranslator(const QLocale &locale, const QString &name, const QString &folder);

} // namespace platform
