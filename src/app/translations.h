// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLocale;
class QString;

namespace app {

// Installs on the running application the program's translation for the desktop's language (the
// first of its languages that has one), and Qt's own, help viewer's included, for that language
// only: where the program has none it is English throughout. English needs none, and a desktop in the C locale
// keeps English whatever LANGUAGE says, as the C library does. The program's translations are
// looked for beside the program (<bin>/../share/slabrook/translations) unless a folder is given.
void installTranslations(const QLocale &locale, const QString &folder);
void installTranslations();

} // namespace app
