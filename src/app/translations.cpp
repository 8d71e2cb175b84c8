// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations.h"

#include "platform/translator.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QStringList>

namespace app {

void installTranslations(const QLocale &locale, const QString &folder)
{
    // A C locale, such as LANG=C, installs nothing at all, so the program and Qt both stay in
    // English whatever LANGUAGE says.
    if (locale.language() == QLocale::C)
        return;
    platform::installTranslationWithQt(locale, QStringLiteral("slabrook"), folder,
                                       {QStringLiteral("qtbase"), QStringLiteral("qt_help")});
}

void installTranslations()
{
    // The folder is found from the executable's own folder, so a program in <prefix>/bin finds
    // <prefix>/share/slabrook/translations; cleanPath folds the "..".
    installTranslations(QLocale::system(),
                        QDir::cleanPath(QCoreApplication::applicationDirPath()
                                        + u"/../share/slabrook/translations"));
}

} // namespace app
