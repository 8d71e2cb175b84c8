// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace app {
namespace {

// A translator owned by the application, installed only when a file for the locale was found.
void installTranslator(QCoreApplication &application, const QLocale &locale, const QString &name,
                       const QString &folder)
{
    auto *translator = new QTranslator(&application);
    if (translator->load(locale, name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void installTranslations(QCoreApplication &application, const QLocale &locale, const QString &folder)
{
    if (locale.language() == QLocale::C)
        return;
    installTranslator(application, locale, QStringLiteral("qtbase"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installTranslator(application, locale, QStringLiteral("slabrook"), folder);
}

void installTranslations(QCoreApplication &application)
{
    installTranslations(application, QLocale::system(),
                        QDir::cleanPath(QCoreApplication::applicationDirPath()
                                        + u"/../share/slabrook/translations"));
}

} // namespace app
