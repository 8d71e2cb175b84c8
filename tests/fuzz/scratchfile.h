// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// For readers that take a path: a private folder for the run, and a file in it holding the
// input. The folder lives in memory where possible, so a run costs no disk writes.
namespace fuzzing {

QString scratchFolder();
// Writes the bytes over `name` in the scratch folder and returns the file's path.
QString writeScratchFile(const QString &name, const QByteArray &bytes);

} // namespace fuzzing
