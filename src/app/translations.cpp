// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations.h"

#include "platform/translator.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace app {

void installTranslations(const QLocale &locale, const QString &folder)
{
    if (locale.language() == QLocale::C)
        return;
    platform::installTranslator(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    platform::installTranslator(locale, QStringLiteral("slabrook"), folder);
}

void installTranslations()
{
    installTranslations(QLocale::system(),
                        QDir::cleanPath(QCoreApplication::applicationDirPath()
                                        + u"/../share/slabrook/translations"));
}

} // namespace app
