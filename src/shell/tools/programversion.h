// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace shell::tools {

// The program's version as major.minor.revision, and the one whole number built from it:
// the major number, then the minor and the revision each as four digits (2.1.3 is 200010003).
struct ProgramVersion
{
    int major = 0;
    int minor = 0;
    int revision = 0;

    qint64 number() const;
    QString text() const; // "2.1.3"

    // "2.1.3"; the parts must be whole numbers, minor and revision below 10000.
    static std::optional<ProgramVersion> parse(QStringView text);
    // The version this program was built as.
    static ProgramVersion current();

    friend bool operator==(const ProgramVersion &, const ProgramVersion &) = default;
};

} // namespace shell::tools
