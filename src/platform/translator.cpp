// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translator.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace platform {

QTranslator *installTranslator(const QLocale &locale, const QString &name, const QString &folder)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return nullptr;
    auto *translator = new QTranslator(application);
    if (translator->load(locale, name, QStringLiteral("_"), folder) && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace platform
