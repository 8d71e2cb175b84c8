// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLocale;
class QString;

namespace app {

// Installs on the running application the program's translation and Qt's own for the desktop's language
// (the first of its languages that has one). English needs none, and a desktop in the C locale
// keeps English whatever LANGUAGE says, as the C library does. The program's translations are
// looked for beside the program (<bin>/../share/slabrook/translations) unless a folder is given.
void installTranslations(const QLocale &locale, const QString &folder);
void installTranslations();

} // namespace app
