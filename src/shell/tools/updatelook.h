// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "programversion.h"
#include "updateresult.h"

#include <QObject>
#include <QPointer>

class QUrl;
namespace shell { class ProgramModule; }

namespace shell::tools {

// The program's network module, which holds the network libraries: opened the first time a look
// for a newer version starts, never to close it.
ProgramModule &networkModule();

// A look for a newer version (WebUpdater's, in the network module): it reads the update
// information and compares it with the running version, within one deadline. finished() follows
// each start once, also on failure, time-out and cancel, and as a failed look naming the module
// when that cannot be opened.
class UpdateLook : public QObject
{
    Q_OBJECT

public:
    explicit UpdateLook(QObject *parent = nullptr);
    // Through `module` rather than the program's own.
    explicit UpdateLook(ProgramModule &module, QObject *parent = nullptr);

    void setDeadline(int milliseconds) { m_deadlineMs = milliseconds; }
    void start(const QUrl &information, const ProgramVersion &running);
    void cancel();

Q_SIGNALS:
    void finished(const shell::tools::UpdateResult &result);

private:
    ProgramModule &m_module;
    QPointer<QObject> m_look;
    int m_deadlineMs = UpdateDeadlineMs;
};

} // namespace shell::tools
