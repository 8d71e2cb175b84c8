// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLibrary>
#include <QString>

#include <vector>

namespace shell {

// Where the build and the installation put the program's modules: <program folder>/../lib/slabrook.
QString programModulePath(const QString &programFolder, const QString &fileName);

// A part of the program built as a module of its own, with the libraries only it needs (the help
// engine, the network), opened the first time it is asked for so that the program starts without
// them. Once open it stays open: its windows and objects live on until the program ends.
class ProgramModule
{
public:
    // `path`: the module's file; `entryPoints`: the functions it must export.
    ProgramModule(const QString &path, std::vector<const char *> entryPoints);
    Q_DISABLE_COPY_MOVE(ProgramModule)

    // Opens the module the first time, and answers at once later. False when it cannot be opened
    // or lacks an entry point; errorString() then says why. A failure is tried again next time.
    bool open();
    bool isOpen() const { return m_open; }
    QString path() const { return m_library.fileName(); }
    // Plain text naming the module's file.
    QString errorString() const { return m_error; }

    // An entry point of the open module (open() checked they are all there).
    template<typename Function>
    Function entry(const char *name)
    {
        return m_open ? reinterpret_cast<Function>(m_library.resolve(name)) : nullptr;
    }

private:
    QLibrary m_library;
    std::vector<const char *> m_entryPoints;
    bool m_open = false;
    QString m_error;
};

} // namespace shell
