// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class QLocale;
class QString;
class QTranslator;

namespace platform {

// Loads `name`_<language>.qm from `folder` for the first of the locale's languages that has one
// and installs it on the running application, which owns it. Null when no file was found or no
// application runs.
QTranslator *installTranslator(const QLocale &locale, const QString &name, const QString &folder);

// installTranslator() of `name`, then Qt's own catalogues `qtCatalogues` ("qtbase", "qt_help")
// for the language that translation is in, and for no other: a program shows one language,
// never Qt's buttons in a language it has no translation for. Null, and nothing installed,
// when `name` has no translation for the locale.
QTranslator *installTranslationWithQt(const QLocale &locale, const QString &name, const QString &folder,
                                      const QStringList &qtCatalogues);

} // namespace platform
