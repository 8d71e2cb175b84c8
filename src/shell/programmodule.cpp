// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace shell {

QString programModulePath(const QString &programFolder, const QString &fileName)
{
    // cleanPath folds the "..": a program folder "/opt/app/bin" and file "x.so" give
    // "/opt/app/lib/slabrook/x.so".
    return QDir::cleanPath(programFolder + u"/../lib/slabrook/" + fileName);
}

ProgramModule::ProgramModule(const QString &path, std::vector<const char *> entryPoints)
    : m_entryPoints(std::move(entryPoints))
{
    m_library.setFileName(path);
    // Its windows and objects outlive any one caller.
    m_library.setLoadHints(QLibrary::PreventUnloadHint);
}

bool ProgramModule::open()
{
    // Once open, answers at once without loading or resolving again, and m_error stays empty.
    if (m_open)
        return true;
    const QString path = m_library.fileName();
    // Checked before load() so that a missing file gets its own message instead of QLibrary's
    // error string.
    if (!QFileInfo(path).isFile()) {
        m_error = QCoreApplication::translate("shell::ProgramModule", "The file %1 is missing.")
                      .arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (!m_library.load()) {
        m_error = QCoreApplication::translate("shell::ProgramModule", "The file %1 could not be opened: %2")
                      .arg(QDir::toNativeSeparators(path), m_library.errorString());
        return false;
    }
    // Every listed name must resolve; at the first one missing, m_open stays false, so the next
    // open() runs all the checks again.
    for (const char *name : m_entryPoints) {
        if (!m_library.resolve(name)) {
            m_error = QCoreApplication::translate("shell::ProgramModule", "The file %1 is not the one this program "
                                                                         "needs: it lacks %2.")
                          .arg(QDir::toNativeSeparators(path), QString::fromLatin1(name));
            return false;
        }
    }
    // Drops the message left by an earlier failed attempt.
    m_error.clear();
    m_open = true;
    return true;
}

} // namespace shell
