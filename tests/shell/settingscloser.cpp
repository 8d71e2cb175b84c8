// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

// One program's settings at start-up and at its close, for tests that close several at once:
//   settingscloser INI GOFILE SECTION KEY VALUE RECENTPATH
// reads every setting as a start-up does and adds RECENTPATH to its recent files, prints "ready",
// waits for GOFILE to appear, then writes back every setting as a close does (only what changed),
// KEY changed to VALUE, and the recent files. Exit code 0 when every write worked.

#include "settings/settingsstore.h"
#include "shell/recentfiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() != 7)
        return 2;
    const settings::SettingsStore store(QFileInfo(args[1]).path(), args[1]);
    QList<QString> values;
    for (const settings::Key *key : settings::FixedKeys)
        values << store.read(*key);
    shell::RecentFiles recents;
    recents.load(store);
    recents.addFile(args[6]);
    std::puts("ready");
    std::fflush(stdout);

    for (int waited = 0; !QFileInfo::exists(args[2]); ++waited) {
        if (waited > 20000)
            return 3;
        QThread::usleep(500);
    }
    const settings::SettingsStore::ChangesOnly changesOnly(store);
    for (qsizetype i = 0; i < values.size(); ++i)
        store.write(*settings::FixedKeys[i], values[i]);
    store.writeValue(args[3], args[4], args[5]);
    recents.save(store);
    const QString error = store.takeWriteError();
    if (!error.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(error));
    return error.isEmpty() ? 0 : 1;
}
