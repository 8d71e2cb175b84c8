// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QLocale;

namespace printersetup {

// The folder the library's translations are installed in, beside the library's own folder
// (<lib>/../share/slabrook/translations), whichever program loaded it and by whatever link.
QString libraryTranslationsFolder();

// Installs, once per application, the library's own translation (qtrnpsd_<language>.qm) for the
// desktop's language, so that its dialog speaks it whatever the host program does. With
// withQtTexts, Qt's own translation too: for an application the library started itself, whose
// standard buttons nobody else translates. A desktop in the C locale keeps English. True when
// a translation of the library was installed (now or before).
bool installLibraryTranslation(bool withQtTexts = false);
bool installLibraryTranslation(const QLocale &locale, const QString &folder, bool withQtTexts);

} // namespace printersetup
