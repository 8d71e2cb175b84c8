// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace platform {

QTranslator *installTranslator(const QLocale &locale, const QString &name, const QString &folder)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return nullptr;
    // The application is the parent, so an installed translator lives as long as it does; a failed
    // load or install deletes it at once, leaving nothing behind.
    auto *translator = new QTranslator(application);
    if (translator->load(locale, name, QStringLiteral("_"), folder) && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

QTranslator *installTranslationWithQt(const QLocale &locale, const QString &name, const QString &folder,
                                      const QStringList &qtCatalogues)
{
    QTranslator *own = installTranslator(locale, name, folder);
    if (!own)
        return nullptr;
    // Qt catalogues follow the language of the file actually loaded: a locale preferring French
    // then German, with only a German file, gets German Qt catalogues.
    const QLocale shown(own->language());
    for (const QString &catalogue : qtCatalogues)
        installTranslator(shown, catalogue, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return own;
}

} // namespace platform
