// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "librarytranslation.h"

#include "basefolder.h"

#include "platform/translator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QStringList>
#include <QTranslator> // QPointer needs the whole type

namespace printersetup {
namespace {

// The application last looked at and the translator installed on it, if one was; both go with
// the application, so a later application (a test's next one) is looked at again.
QPointer<QCoreApplication> g_application; // used on the UI thread only
QPointer<QTranslator> g_installed;

} // namespace

QString libraryTranslationsFolder()
{
    // <prefix>/lib/libqtrnpsd.so.1 beside <prefix>/share, or a multiarch <prefix>/lib/<triplet>.
    const QString folder = libraryFolder();
    for (const char *up : {"/../share/slabrook/translations", "/../../share/slabrook/translations"}) {
        const QString candidate = QDir::cleanPath(folder + QLatin1StringView(up));
        if (QFileInfo(candidate).isDir())
            return candidate;
    }
    return QDir::cleanPath(folder + u"/../share/slabrook/translations");
}

bool installLibraryTranslation(const QLocale &locale, const QString &folder, bool withQtTexts)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || g_application == application)
        return g_installed;
    g_application = application;
    if (locale.language() == QLocale::C)
        return false;
    // Qt's buttons only in the language the dialog itself is shown in.
    const QStringList qtTexts = withQtTexts ? QStringList{QStringLiteral("qtbase")} : QStringList();
    g_installed = platform::installTranslationWithQt(locale, QStringLiteral("qtrnpsd"), folder, qtTexts);
    return g_installed;
}

bool installLibraryTranslation(bool withQtTexts)
{
    return installLibraryTranslation(QLocale::system(), libraryTranslationsFolder(), withQtTexts);
}

} // namespace printersetup
